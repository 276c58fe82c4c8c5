#pragma once
// Printing a text: page settings kept as one opaque string, the print dialog, a print surface
// with pages, and a printer that lays a text out in a fixed width and draws it one block per
// page. Lengths on a print surface are points (1/72 inch), measured from the top left corner of
// the printable area, whatever the printer's own resolution.

#include <memory>
#include <optional>
#include <string>

namespace vextal::ui {

/// Page settings: paper size, orientation and margins.
class PageSetup {
 public:
  /// The platform's default settings.
  PageSetup();
  ~PageSetup();
  PageSetup(const PageSetup&) = delete;
  PageSetup& operator=(const PageSetup&) = delete;

  /// The settings as one string, for setSetupString() to read back.
  std::string SetupString() const;
  /// Loads the settings a string from SetupString() holds. A string it cannot read (damaged,
  /// from elsewhere, sizes out of range) changes nothing and gives false.
  bool setSetupString(const std::string& setup);

  /// The page-setup dialog; true when the user confirmed it (the settings are then the
  /// confirmed ones), false when cancelled (nothing changed).
  bool ShowDialog();

  struct Impl;
  Impl& impl() const { return *m_impl; }

 private:
  std::unique_ptr<Impl> m_impl;
};

/// A print job. Drawing goes on the current page; the job is finished (the document complete)
/// by Finish() or when the surface is destroyed.
class PrintSurface {
 public:
  ~PrintSurface();
  PrintSurface(const PrintSurface&) = delete;
  PrintSurface& operator=(const PrintSurface&) = delete;

  /// Ends the current page and begins a new one.
  void NextPage();
  /// Pages begun so far (1 on a new surface).
  int PageCount() const;
  /// The printable area in points.
  double PageWidth() const;
  double PageHeight() const;
  /// Ends the job; false when the printer reported a failure. Later drawing is ignored.
  bool Finish();

  struct Impl;
  Impl& impl() const { return *m_impl; }
  explicit PrintSurface(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> m_impl;
};

/// The print dialog, opening on setup's settings (the platform's defaults when setup is
/// nullptr); nullptr when the user cancelled or the printer could not be started.
std::unique_ptr<PrintSurface> ShowPrintDialog(const PageSetup* setup = nullptr);

/// Lays out a text in lines of a given width and draws it block by block. Whole lines only: a
/// block ends before the first line that does not fit in its height (a single line taller than
/// the block is drawn alone, clipped). Line ends may be LF, CR or CR LF; invalid UTF-8 is shown
/// as Latin-1. An empty text is at its end at once, and empty lines after the last text draw
/// nothing.
class TextBlockPrinter {
 public:
  /// width and point_size in points; an empty font_family takes the application's default font.
  TextBlockPrinter(PrintSurface& surface, const std::string& text, double width,
                   const std::string& font_family = "", double point_size = 12);
  ~TextBlockPrinter();
  TextBlockPrinter(const TextBlockPrinter&) = delete;
  TextBlockPrinter& operator=(const TextBlockPrinter&) = delete;

  /// Draws the next block at (left, top), at most height points tall, on the current page.
  void DrawBlock(double left, double top, double height);
  /// True when every line has been drawn.
  bool AtEnd() const;
  /// Lines the layout made (wrapped lines count one each), and lines drawn so far.
  int LineCount() const;
  int LinesDrawn() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

/// Test seams, consumed in order like the file dialogs' answers (see services.h).
/// The page-setup dialog: nullopt cancels; a string confirms, after loading those settings when
/// it is not empty.
void script_page_setup(std::optional<std::string> setup);
/// The print dialog: a path prints to that PDF file; nullopt cancels.
void script_print_to_pdf(std::optional<std::string> pdf_path);

}  // namespace vextal::ui
