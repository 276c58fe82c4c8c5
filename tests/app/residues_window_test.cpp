// Residue names through the window: the internal residue list written and put back through the
// PDB Files menu on a cut-out binding site, and the fragment under the pointer.

#include <gtest/gtest.h>

#include <string>

#include "app/menu_bar.h"
#include "base/text.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "protein/residue_list.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::messages;

struct Residues : ::testing::Test {
  test::TestWindow w;

  void SetUp() override {
    test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
    ui::script_open_file(vextal::test::data_path("pdb/site7_1u19.pdb"));
    Menu().choose(menu_item("open_molecule_pdb_file", 0));
    ASSERT_EQ(globals().natoms, 83);
    vextal::test::clear_messages();
  }
  std::string line(int64_t n) const {
    return base::NthField(w->TextField().Text(), globals().rtrn, n);
  }
};

TEST_F(Residues, ListWrittenAndPutBackThroughTheMenu) {
  const std::string undo = w->EditUndo().Text();
  Menu().choose(menu_item("pdb_restore_list"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(line(3), "E113 A117 E122 W265 Y268 A292 K296 ");
  EXPECT_NE(w->EditUndo().Text(), undo);
  const std::string listed = w->TextField().Text();
  const std::string after_list = w->EditUndo().Text();

  // The same list again changes nothing and pushes no undo copy (called as it stands: the
  // menu first reads the text typed since, which keeps a copy of its own).
  w->pdb_restore_list_Action();
  EXPECT_EQ(w->TextField().Text(), listed);
  EXPECT_EQ(w->EditUndo().Text(), after_list);

  Menu().choose(menu_item("pdb_restore_labels"));
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(line(4).ends_with("    GLU113")) << line(4);
  EXPECT_TRUE(line(3 + 83).ends_with("    LYS296"));
  EXPECT_NE(w->EditUndo().Text(), after_list);

  // No list on line three: the message, the text and the undo store as they were.
  std::string text = w->TextField().Text();
  text.replace(text.find("E113"), 35, "K296");
  w->TextField().setText(text);
  const std::string before = w->EditUndo().Text();
  w->pdb_restore_labels_Action();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], protein::kNoResidueList);
  EXPECT_EQ(w->TextField().Text(), text);
  EXPECT_EQ(w->EditUndo().Text(), before);
}

TEST_F(Residues, HoverReadsTheFragmentUnderThePointer) {
  core::Globals& g = globals();
  w->drawmolfancy();
  int64_t cb = 0;
  for (int64_t i = 1; i <= g.natoms && !cb; ++i)
    if (g.residuename[i] == "GLU113(CB)") cb = i;
  ASSERT_GT(cb, 0);
  w->Canvas1_MouseEnter();
  w->Canvas1_MouseMove(g.igx[cb], g.igy[cb]);
  bool found = false;
  for (int64_t k = 0; k <= w->state().gtext.ubound(); ++k)
    found = found || w->state().gtext[k].find("GLU113(CB)   fragment = C5O3N1") != std::string::npos;
  EXPECT_TRUE(found) << w->state().gtext[1];
  int64_t in_fragment = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) in_fragment += w->state().local_selected[i];
  EXPECT_EQ(in_fragment, 9);
  w->Canvas1_MouseExit();
}

}  // namespace
}  // namespace vextal::app
