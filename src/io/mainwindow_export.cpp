/*
 * Writes the current molecule or its drawing to a file the user chooses. The text commands propose
 * a name made from the window title, ask for the target, and only then compose the coordinates
 * from the shared globals. The picture commands may first switch the high-resolution state and
 * redraw, since export_picture takes whatever picture was drawn last.
 */
#include "io/mainwindow_export.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/platform.h"
#include "core/globals.h"
#include "io/coordinate_exports.h"
#include "io/write_failure.h"
#include "ui/files.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

// Type code of the save dialog's filter: the text types and all files.
const std::string kTextType = "TEXT";

constexpr std::string_view kNotSaved =
    "Your graphics were not saved due to an internal error or operator choice.";

// The chosen file after the save dialog, nullopt when cancelled.
std::optional<ui::FileRef> choose(const std::string& proposed) {
  return ui::GetSaveFile(kTextType, proposed);
}

}  // namespace

// Valid only while this object is the base part of a MainWindow; on a standalone MainWindowExport
// the cast would be undefined behaviour.
MainWindow& MainWindowExport::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowExport::save_as_fortran_Action(int64_t index) {
  MainWindow& w = self();
  const core::Globals& g = globals();
  // Index 0 does not use the ribbon arrays. For the ribbon they are checked before the dialog, so
  // no file name is asked for when the export cannot be made.
  if (index != 0) {
    if (std::optional<std::string> problem = io::ribbon_arrays_problem(g)) {
      base::msgbox(*problem);
      return false;
    }
  }
  const std::string title = w.Title();
  std::optional<ui::FileRef> f = choose(io::fortran_file_name(title));
  if (!f) return false;
  io::write_text_file(
      *f, index == 0 ? io::fortran_coordinates(title, g) : io::ribbon_coordinates(title, g));
  return false;
}

bool MainWindowExport::save_as_tabulor_Action() {
  MainWindow& w = self();
  const std::string title = w.Title();
  std::optional<ui::FileRef> f = choose(io::tabulor_file_name(title));
  if (!f) return false;
  io::write_text_file(*f, io::tabulor_coordinates(title, globals()));
  return false;
}

void MainWindowExport::export_picture(int dpi) {
  // Null when there is no picture to export; the resolution calls below need a real one.
  ui::Picture* p = self().g0.picture();
  if (!p) {
    base::msgbox(std::string(kNotSaved));
    return;
  }
  p->setHorizontalResolution(dpi);
  p->setVerticalResolution(dpi);
  if (ui::ExportPicture(*p))
    base::msgbox("Your graphics were saved at " + std::to_string(dpi) + " dpi");
  else
    base::msgbox(std::string(kNotSaved));
}

bool MainWindowExport::save_graphics_72dpi_Action() {
  MainWindow& w = self();
  if (w.high_resolution().Checked()) {
    w.high_resolution().setText("Use high resolution (slow)");
    w.high_resolution().setChecked(false);
    core::MainWindowState& s = w.state();
    // A quarter of the thickness, cut to a whole number but at least 1: 10 gives 2, and 3 gives 1.
    s.kmodethickness =
        static_cast<int64_t>(std::max(1.0, static_cast<double>(s.kmodethickness) * 0.25));
    w.drawmolfancy();
  }
  // A 360 dpi export that did not redraw left its mark on the picture.
  export_picture(72);
  return false;
}

bool MainWindowExport::save_graphics_360dpi_Action() {
  MainWindow& w = self();
  // While the box stays checked, a repeated export skips this block, so the thickness is not
  // doubled again each time.
  if (!w.high_resolution().Checked() && !w.display_protein_mode_analysis().Checked()) {
    w.high_resolution().setChecked(true);
    w.state().kmodethickness *= 2;
    w.drawmolfancy();
  }
  export_picture(360);
  return false;
}

}  // namespace vextal::app
