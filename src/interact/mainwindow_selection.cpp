#include "interact/mainwindow_selection.h"

#include <algorithm>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/text.h"
#include "interact/selection_sets.h"

namespace vextal::app {

MainWindow& MainWindowSelection::self() { return static_cast<MainWindow&>(*this); }

bool MainWindowSelection::n1_input_KeyDown(const std::string& key) {
  (void)key;  // the arrow keys' rotations and moves come with the atom-number tools
  return false;
}

void MainWindowSelection::n1_input_Open() { self().n1_input().setText("1"); }

void MainWindowSelection::n2_input_Open() {
  // Lines as the text's own line end counts them (CR unless LF splits it into more).
  const std::string& text = self().TextField().Text();
  const int64_t lines = std::max(base::CountFields(text, "\n"), base::CountFields(text, "\r"));
  self().n2_input().setText(base::str(std::max<int64_t>(lines, 1)));
}

bool MainWindowSelection::SymLevel_MouseDown(int64_t x, int64_t y) {
  (void)x;
  (void)y;
  return false;  // the dihedral tool's snapping comes with the conformation tools
}

void MainWindowSelection::SymLevel_Open() {
  MainWindow& w = self();
  w.SymLevel().setText(base::str(w.sym_slider().Value() + 1));
}

void MainWindowSelection::selectnone() { interact::selectnone(globals()); }

}  // namespace vextal::app
