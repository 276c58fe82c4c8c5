/*
 * Turns page settings into a string and back, starts print jobs on a QPrinter, and flows a
 * laid-out text onto their pages. ShowPrintDialog() copies a PageSetup's layout into the job's
 * printer, so later changes to the setup do not reach that job. The PrintSurface owns printer and
 * painter; a TextBlockPrinter holds only a reference to the surface, which must therefore outlive
 * it. Callers give points, while the text layout works in the printer's device units, and the
 * conversion happens on the way in. Both dialogs ask for a scripted answer before they need a GUI.
 */
#include "ui/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "ui/files.h"
#include "ui/services.h"

namespace vextal::ui {

namespace {

// False with no application object and also with a plain QCoreApplication, since widgets need a
// QApplication.
bool have_gui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Without a GUI the result is portrait A4 with margins of 36 points, half an inch, so a PageSetup
// can be built in a program that has no QApplication.
QPageLayout default_layout() {
  if (have_gui()) {
    QPrinter printer(QPrinter::HighResolution);
    return printer.pageLayout();
  }
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                     QPageLayout::Point);
}

// Paper between half an inch and 200 inches a side.
constexpr double kMinPaper = 36, kMaxPaper = 14400;

}  // namespace

struct PageSetup::Impl {
  QPageLayout layout = default_layout();
};

PageSetup::PageSetup() : m_impl(std::make_unique<Impl>()) {}
PageSetup::~PageSetup() = default;

std::string PageSetup::SetupString() const {
  const QPageLayout& l = m_impl->layout;
  // This is the size of the upright sheet whatever the orientation: landscape A4 is written as
  // page=595x842 with orientation=landscape.
  const QSizeF size = l.pageSize().size(QPageSize::Point);
  const QMarginsF m = l.margins(QPageLayout::Point);
  // QString::number writes a dot as the decimal sign in every locale, so the commas between the
  // margins stay unambiguous.
  auto n = [](double v) { return QString::number(v, 'g', 10); };
  const QString s =
      "page=" + n(size.width()) + "x" + n(size.height()) +
      ";orientation=" + (l.orientation() == QPageLayout::Landscape ? "landscape" : "portrait") +
      ";margins=" + n(m.left()) + "," + n(m.top()) + "," + n(m.right()) + "," + n(m.bottom());
  return s.toStdString();
}

// Parses into locals and assigns the layout last, so a refused string changes nothing. Items may
// come in any order and a repeated key takes its last value, but an unknown key, an empty item (as
// after a trailing semicolon) or a missing key refuses the whole string.
bool PageSetup::setSetupString(const std::string& setup) {
  double width = 0, height = 0;
  double margins[4] = {-1, -1, -1, -1};
  std::optional<QPageLayout::Orientation> orientation;
  bool have_page = false, have_margins = false;
  for (const QString& item : QString::fromStdString(setup).split(';')) {
    const auto eq = item.indexOf('=');
    if (eq < 0) return false;
    const QString key = item.left(eq), value = item.mid(eq + 1);
    bool ok1 = false, ok2 = false;
    if (key == "page") {
      const QStringList wh = value.split('x');
      if (wh.size() != 2) return false;
      width = wh[0].toDouble(&ok1);
      height = wh[1].toDouble(&ok2);
      if (!ok1 || !ok2) return false;
      have_page = true;
    } else if (key == "orientation") {
      if (value == "portrait")
        orientation = QPageLayout::Portrait;
      else if (value == "landscape")
        orientation = QPageLayout::Landscape;
      else
        return false;
    } else if (key == "margins") {
      const QStringList parts = value.split(',');
      if (parts.size() != 4) return false;
      for (int i = 0; i < 4; ++i) {
        margins[i] = parts[i].toDouble(&ok1);
        if (!ok1) return false;
      }
      have_margins = true;
    } else {
      return false;
    }
  }
  if (!have_page || !have_margins || !orientation) return false;
  // toDouble refuses NaN and infinities, so plain comparisons suffice.
  if (width < kMinPaper || width > kMaxPaper || height < kMinPaper || height > kMaxPaper)
    return false;
  for (double m : margins)
    if (m < 0) return false;
  // Margins belong to the sheet as turned, the page size to the upright one. For 595x842 in
  // landscape, across is 842 and down is 595, so left and right margins must total less than 842.
  const bool landscape = *orientation == QPageLayout::Landscape;
  const double across = landscape ? height : width, down = landscape ? width : height;
  if (margins[0] + margins[2] >= across || margins[1] + margins[3] >= down) return false;
  // FuzzyMatch turns a size very close to a standard one into that standard, so the stored size
  // can differ slightly from the string's.
  const QPageSize size(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
  QPageLayout layout(size, *orientation, QMarginsF(margins[0], margins[1], margins[2], margins[3]),
                     QPageLayout::Point);
  if (!layout.isValid()) return false;
  m_impl->layout = layout;
  return true;
}

bool PageSetup::ShowDialog() {
  if (auto a = detail::take_scripted_answer({DialogKind::PageSetup, "", ""}); a.scripted) {
    if (!a.answer) return false;
    return a.answer->empty() || setSetupString(*a.answer);
  }
  if (!have_gui())
    throw base::Exception("The page-setup dialog needs the GUI, which is not running.");
  // The dialog edits this temporary printer; its layout is copied back only after Accepted.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(m_impl->layout);
  QPageSetupDialog dlg(&printer, QApplication::activeWindow());
  if (dlg.exec() != QDialog::Accepted) return false;
  m_impl->layout = printer.pageLayout();
  return true;
}

// The painter is declared after the printer so that it is destroyed first, as a QPainter must not
// outlive the device it paints on. ok stays false after the first failure.
struct PrintSurface::Impl {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  int pages = 1;
  bool finished = false;
  bool ok = true;
};

PrintSurface::PrintSurface(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// The result is lost here, so a caller who needs to know whether printing worked calls Finish()
// first.
PrintSurface::~PrintSurface() { Finish(); }

// A page that could not be started is still counted; the failure surfaces in Finish().
void PrintSurface::NextPage() {
  if (m_impl->finished) return;
  if (!m_impl->printer->newPage()) m_impl->ok = false;
  ++m_impl->pages;
}

int PrintSurface::PageCount() const { return m_impl->pages; }

double PrintSurface::PageWidth() const {
  return m_impl->printer->pageLayout().paintRect(QPageLayout::Point).width();
}

double PrintSurface::PageHeight() const {
  return m_impl->printer->pageLayout().paintRect(QPageLayout::Point).height();
}

// Ending the painter completes the document, so the printer's state is read after that. Later
// calls return the stored result.
bool PrintSurface::Finish() {
  if (!m_impl->finished) {
    m_impl->finished = true;
    if (!m_impl->painter.end()) m_impl->ok = false;
    if (m_impl->printer->printerState() == QPrinter::Error) m_impl->ok = false;
  }
  return m_impl->ok;
}

std::unique_ptr<PrintSurface> ShowPrintDialog(const PageSetup* setup) {
  auto impl = std::make_unique<PrintSurface::Impl>();
  if (auto a = detail::take_scripted_answer({DialogKind::Print, "", ""}); a.scripted) {
    if (!a.answer) return nullptr;
    impl->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impl->printer->setOutputFormat(QPrinter::PdfFormat);
    impl->printer->setOutputFileName(QFile::decodeName(a.answer->c_str()));
    if (setup) impl->printer->setPageLayout(setup->impl().layout);
  } else {
    if (!have_gui()) throw base::Exception("The print dialog needs the GUI, which is not running.");
    impl->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Must precede the dialog, which opens on the printer's present settings and puts the user's
    // choices into the same printer.
    if (setup) impl->printer->setPageLayout(setup->impl().layout);
    QPrintDialog dlg(impl->printer.get(), QApplication::activeWindow());
    if (dlg.exec() != QDialog::Accepted) return nullptr;
  }
  // Opens the first page, which is why pages starts at 1.
  if (!impl->painter.begin(impl->printer.get())) return nullptr;
  return std::make_unique<PrintSurface>(std::move(impl));
}

void script_page_setup(std::optional<std::string> setup) {
  detail::push_scripted_answer(DialogKind::PageSetup, std::move(setup));
}

void script_print_to_pdf(std::optional<std::string> pdf_path) {
  detail::push_scripted_answer(DialogKind::Print, std::move(pdf_path));
}

struct TextBlockPrinter::Impl {
  PrintSurface& surface;
  QTextDocument doc;
  double scale = 1;  // device units per point
  double width = 0;  // device units
  // Vertical extent of one laid-out line, in device units from the top of the document.
  struct Line {
    double top, bottom;
  };
  std::vector<Line> lines;
  std::size_t next = 0;

  explicit Impl(PrintSurface& s) : surface(s) {}
};

TextBlockPrinter::TextBlockPrinter(PrintSurface& surface, const std::string& text, double width,
                                   const std::string& font_family, double point_size)
    : m_impl(std::make_unique<Impl>(surface)) {
  Impl& d = *m_impl;
  QPrinter& printer = *surface.impl().printer;
  // At 600 dpi the scale is 600 / 72, about 8.33, so a width of 72 points becomes 600 units.
  d.scale = printer.resolution() / 72.0;
  d.width = std::max(1.0, width * d.scale);

  QString s = QString::fromStdString(to_utf8_from_latin1_if_invalid(text));
  // CR LF has to go first; replacing single CRs first would make two line ends of each pair.
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  QFont font = QApplication::font();
  if (!font_family.empty()) font.setFamily(QString::fromStdString(font_family));
  if (point_size > 0) font.setPointSizeF(point_size);
  d.doc.setDefaultFont(font);
  d.doc.setDocumentMargin(0);
  // Measuring fonts against the printer puts line positions in its device units, matching d.width.
  d.doc.documentLayout()->setPaintDevice(&printer);
  d.doc.setTextWidth(d.width);
  d.doc.setPlainText(s);
  if (s.isEmpty()) return;
  (void)d.doc.documentLayout()->documentSize();  // lays the whole text out

  // Ends one past the last line whose block has text, so trailing empty lines are cut and inner
  // ones stay: "a\n\nb\n\n" makes five lines and keeps three.
  std::size_t last_with_text = 0;
  for (QTextBlock b = d.doc.begin(); b.isValid(); b = b.next()) {
    const QTextLayout* layout = b.layout();
    if (!layout) continue;
    // Line positions are relative to their block, so the block's own position is added.
    const double y0 = layout->position().y();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      d.lines.push_back({y0 + line.y(), y0 + line.y() + line.height()});
      if (!b.text().isEmpty()) last_with_text = d.lines.size();
    }
  }
  d.lines.resize(last_with_text);
}

TextBlockPrinter::~TextBlockPrinter() = default;

void TextBlockPrinter::DrawBlock(double left, double top, double height) {
  Impl& d = *m_impl;
  if (d.next >= d.lines.size() || d.surface.impl().finished) return;
  const double start = d.lines[d.next].top;
  const double limit = start + height * d.scale;
  std::size_t end = d.next + 1;  // at least one line, so every call moves on
  while (end < d.lines.size() && d.lines[end].bottom <= limit) ++end;
  const double stop = std::min(d.lines[end - 1].bottom, limit);
  QPainter& p = d.surface.impl().painter;
  p.save();
  // Moves the document so that the block's first line lands at top; the rectangle below clips away
  // the lines before and after.
  p.translate(left * d.scale, top * d.scale - start);
  d.doc.drawContents(&p, QRectF(0, start, d.width, std::max(0.0, stop - start)));
  p.restore();
  d.next = end;
}

bool TextBlockPrinter::AtEnd() const { return m_impl->next >= m_impl->lines.size(); }
int TextBlockPrinter::LineCount() const { return static_cast<int>(m_impl->lines.size()); }
int TextBlockPrinter::LinesDrawn() const { return static_cast<int>(m_impl->next); }

}  // namespace vextal::ui
