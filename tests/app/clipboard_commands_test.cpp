// Cut, Copy and Paste from the Edit menu: atoms while the canvas works, text while the deck has
// the focus.

#include <gtest/gtest.h>

#include <string>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "core/sizing.h"
#include "mainwindow_support.h"
#include "support/ui_scripts.h"

namespace vextal::app {
namespace {

using test::TestWindow;

TEST(ClipboardCommands, CutRemovesAtomsOrDeckText) {
  TestWindow w;
  core::Globals& g = globals();
  core::setmemory(4, g, w->state(), {});
  g.loadelements();
  w->load_deck_text(" PM7\nt\n\nC 0 1 0 1 0 1\nO 1.2 1 0 1 0 1\nH -1 1 0 1 0 1\n");
  w->cleanup_input_file(1);
  vextal::test::clear_messages();
  g.Qcopy_from_textfield = false;
  g.selected[3] = true;
  g.Qselected = true;
  w->EditCut_Action();
  EXPECT_EQ(g.natoms, 2);
  EXPECT_EQ(w->state().n_atoms_copied, 1);
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");  // this window's first copy
  w->EditPaste_Action();
  EXPECT_EQ(g.natoms, 3);
  EXPECT_EQ(g.atom[3], "H");
  EXPECT_TRUE(vextal::test::messages().empty());
  // With the deck focused, Cut takes the selected text and leaves the atoms alone.
  g.Qcopy_from_textfield = true;
  w->TextField().setSelStart(0);
  w->TextField().setSelLength(4);
  const std::string text = w->TextField().Text();
  w->EditCut_Action();
  EXPECT_EQ(g.natoms, 3);
  EXPECT_EQ(w->TextField().Text(), text.substr(4));
  g.Qcopy_from_textfield = false;
}

}  // namespace
}  // namespace vextal::app
