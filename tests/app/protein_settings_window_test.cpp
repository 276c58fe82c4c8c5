// The protein settings window on rhodopsin (1u19, two chains), opened through its menu command
// and driven through its handlers: a preset written into the labels and read back from the
// rewritten deck, the residue finder with its grab and drop, label presses, the normal form on
// exit, the guess, and the ways out that write nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "io/xyz_readers.h"
#include "mainwindow_support.h"
#include "protein/protein_window.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using protein::protein_window;
using vextal::test::messages;

constexpr const char* kHelices = "32-64,71-100,106-137,150-172,200-225,250-277,286-309,311-321";

struct ProteinSettings : ::testing::Test {
  test::TestWindow w;

  void SetUp() override {
    test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
    ui::script_open_file(vextal::test::data_path("pdb/1u19_rhodopsin.pdb"));
    Menu().choose(menu_item("open_protein_pdb_file", 0));
    ASSERT_EQ(globals().natoms, 5948);
    vextal::test::clear_messages();
  }
  void TearDown() override { ui::clear_dialog_scripts(); }

  // The menu command, with the window driven by `act`.
  void open_window(const std::function<void(protein_window&)>& act) {
    bool shown = false;
    ui::script_modal([&](ui::Window& win) {
      shown = true;
      act(dynamic_cast<protein_window&>(win));
    });
    Menu().choose(menu_item("open_protein_assignment_window"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(messages().empty());
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (int64_t i = 1; i <= globals().natoms; ++i) out.push_back(globals().residuename[i]);
    return out;
  }
  // The labels that carry a tag, in atom order.
  std::vector<std::string> tagged(const std::string& tag) const {
    std::vector<std::string> out;
    for (const std::string& l : labels())
      if (l.find(tag) != std::string::npos) out.push_back(l);
    return out;
  }
  // The atom number of the first label that begins with the residue part.
  int64_t first_atom_of(const std::string& residue) const {
    for (int64_t i = 1; i <= globals().natoms; ++i)
      if (globals().residuename[i].rfind(residue + "(", 0) == 0) return i;
    return 0;
  }
};

TEST_F(ProteinSettings, RhodopsinPresetWrittenIntoLabelsAndDeck) {
  open_window([](protein_window& pw) {
    EXPECT_EQ(pw.Title(), "Assign Secondary Structure and Selected Residues to Display");
    ASSERT_EQ(pw.protein_popup().RowCount(), 8);
    EXPECT_EQ(pw.protein_popup().ListIndex(), -1);
    EXPECT_EQ(pw.protein_popup().RowText(6), "PCP (peridinin chlorophyll protein)");
    EXPECT_EQ(pw.helices_field().Text(), "");
    // No row chosen, or one without a preset: nothing changes.
    pw.load_recommended().Push();
    pw.protein_popup().setListIndex(1);
    pw.load_recommended().Push();
    EXPECT_EQ(pw.helices_field().Text(), "");
    pw.protein_popup().setListIndex(0);
    pw.load_recommended().Push();
    EXPECT_EQ(pw.red_field().Text(), "glu113,glu181,glu122");
    pw.update_and_exit().Push();
  });
  core::Globals& g = globals();
  EXPECT_EQ(g.helices_list, "32-64,71-100,106-137,150-172, 200-225,250-277,286-309,311-321");
  EXPECT_EQ(g.beta_list, "178-181,186-189");
  EXPECT_EQ(tagged("<1>").size(), 414u);
  EXPECT_EQ(tagged("<2>").size(), 16u);
  // Entries are used up by chain A; ret350 and the waters name nothing in 1u19.
  const struct {
    const char* tag;
    std::vector<std::string> residues;
  } colours[] = {{"<12>", {"GLU113", "GLU122", "GLU181"}},
                 {"<13>", {"HIS211", "LYS296"}},
                 {"<14>", {"PHE208", "TRP265"}},
                 {"<17>", {"TYR268"}},
                 {"<11>", {}},
                 {"<18>", {}}};
  for (const auto& c : colours) {
    const std::vector<std::string> got = tagged(c.tag);
    ASSERT_EQ(got.size(), c.residues.size()) << c.tag;
    for (size_t k = 0; k < got.size(); ++k) {
      const int64_t first = first_atom_of(c.residues[k]);
      EXPECT_EQ(g.residuename[first], got[k]) << c.tag;
      EXPECT_EQ(got[k].find(c.tag), got[k].size() - 4) << got[k];
    }
  }
  for (const std::string& l : labels()) EXPECT_LE(std::count(l.begin(), l.end(), '<'), 1) << l;

  // The rewritten deck carries every label with its tag.
  const std::vector<std::string> written = labels();
  core::Globals back;
  back.maxatoms = g.maxatoms;
  back.maxresidues = g.maxresidues;
  back.size_to_capacity();
  ASSERT_TRUE(io::collect_protein_XYZ(back, w->TextField().Text()).ok);
  ASSERT_EQ(back.natoms, 5948);
  for (int64_t i = 1; i <= back.natoms; ++i)
    ASSERT_EQ(back.residuename[i], written[static_cast<size_t>(i - 1)]) << i;

  // Opened again: the tags shown as fields; leaving without update changes nothing.
  open_window([](protein_window& pw) {
    EXPECT_EQ(pw.helices_field().Text(), std::string(kHelices) + "," + kHelices);
    EXPECT_EQ(pw.beta_field().Text(), "178-181,186-189,178-181,186-189");
    EXPECT_EQ(pw.red_field().Text(), "glu113,glu122,glu181,");
    EXPECT_EQ(pw.blue_field().Text(), "his211,lys296,");
    EXPECT_EQ(pw.black_field().Text(), "phe208,trp265,");
    EXPECT_EQ(pw.teal_field().Text(), "tyr268,");
    EXPECT_EQ(pw.orange_field().Text(), "");
    pw.helices_field().setText("1-5");
    pw.exit_no_update().Push();
  });
  EXPECT_EQ(labels(), written);
  EXPECT_EQ(g.beta_list, "178-181,186-189");
}

TEST_F(ProteinSettings, FinderGrabDropLabelsAndTheClosingBox) {
  const std::vector<std::string> before = labels();
  globals().helices_list = "kept";
  // The menu is shared by every window: its check mark is put back at the end.
  const bool strands = w->auto_set_beta_strands().Checked();
  w->auto_set_beta_strands().setChecked(true);
  open_window([](protein_window& pw) {
    ui::Label& finder = pw.field_label(11);
    EXPECT_FALSE(pw.field_label_MouseDown(finder, 5, 5));
    EXPECT_EQ(pw.residue_code().Text(), "asp");
    const std::string asps = "asp83,asp190,asp282,asp330,asp331,";
    EXPECT_EQ(pw.show_set().Text(), asps + asps);
    // The program's own write of the code searches nothing on the next exit.
    pw.show_set().setText("kept");
    pw.residue_code().raiseMouseExit();
    EXPECT_EQ(pw.show_set().Text(), "kept");
    for (int k = 2; k <= 21; ++k) pw.field_label_MouseDown(finder, 0, 0);
    EXPECT_EQ(pw.residue_code().Text(), "asp") << "after gly comes asp again";

    // A typed code: chain B's retinal follows chain A's among the matching atoms.
    pw.residue_code().setText(" RET ");
    pw.residue_code().raiseMouseExit();
    EXPECT_EQ(pw.residue_code().Text(), "ret");
    EXPECT_EQ(pw.show_set().Text(), "ret1296,");
    pw.residue_code().setText("ab");
    pw.residue_code().raiseMouseExit();
    EXPECT_EQ(pw.show_set().Text(), protein::kNoResidueCode);
    EXPECT_FALSE(pw.show_set_MouseDown(300, 0));
    EXPECT_EQ(pw.show_set().Text(), protein::kNoResidueCode) << "a notice is never grabbed";

    // Nothing grabbed: a press in a colour field does nothing.
    pw.orange_field_MouseDown(0, 0);
    EXPECT_EQ(pw.orange_field().Text(), "");
    pw.show_set().setText("ret1296,tyr268,");
    EXPECT_FALSE(pw.show_set_MouseDown(199, 0));
    EXPECT_EQ(pw.show_set().Text(), "tyr268,");
    EXPECT_FALSE(pw.orange_field_MouseDown(0, 0));
    EXPECT_EQ(pw.orange_field().Text(), "ret1296,");
    pw.teal_field_MouseDown(0, 0);
    EXPECT_EQ(pw.teal_field().Text(), "") << "a grab drops once";
    // The whole list, then put back by a second press.
    pw.show_set_MouseDown(200, 0);
    EXPECT_EQ(pw.show_set().Text(), protein::kGrabbedWholeSet);
    pw.show_set_MouseDown(10, 0);
    EXPECT_EQ(pw.show_set().Text(), "tyr268,");
    pw.show_set().setText("ret,pid,");
    pw.show_set_MouseDown(10, 0);
    EXPECT_EQ(pw.show_set().Text(), "ret,pid,");
    pw.show_set().setText("tyr185");
    pw.show_set_MouseDown(10, 0);
    pw.green_field().setText("  lys296  ");
    pw.green_field_MouseDown(0, 0);
    EXPECT_EQ(pw.green_field().Text(), "lys296,tyr185,");

    // Caption presses cut and paste one kept text.
    pw.blue_field().setText("lys296,his12,");
    pw.field_label_MouseDown(pw.field_label(3), 0, 0);
    pw.field_label_MouseDown(pw.field_label(4), 0, 0);
    EXPECT_EQ(pw.blue_field().Text(), "");
    EXPECT_EQ(pw.red_field().Text(), "lys296,his12,");
    pw.black_field().setText("5-9");
    pw.field_label_MouseDown(pw.field_label(5), 0, 0);
    EXPECT_EQ(pw.black_field().Text(), "lys296,his12,");
    EXPECT_EQ(pw.last_click_contents, "lys296,his12,");

    // Leaving a colour field normalises it.
    pw.purple_field().setText(" D85, E113");
    pw.purple_field().raiseMouseExit();
    EXPECT_EQ(pw.purple_field().Text(), "asp85,glu113,");

    // The guess fills the ranges and only the empty colour fields.
    pw.yellow_field().setText("");
    pw.guess_helices().Push();
    EXPECT_NE(pw.helices_field().Text(), "");
    EXPECT_NE(pw.beta_field().Text(), "");
    EXPECT_EQ(pw.purple_field().Text(), "asp85,glu113,");
    pw.Close();
  });
  EXPECT_EQ(labels(), before);
  EXPECT_EQ(globals().helices_list, "kept");
  w->auto_set_beta_strands().setChecked(strands);
}

}  // namespace
}  // namespace vextal::app
