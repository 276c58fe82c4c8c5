// Residue names through the window, on a cut-out binding site: the internal residue list written
// and put back through the PDB Files menu, the fragment under the pointer, and the residue
// assignment dialog (its controls, how it fills itself and follows the user, and the
// fragment-labelling click that shows it, with Go, both Cancels and the close box).

#include <gtest/gtest.h>

#include <string>

#include "app/menu_bar.h"
#include "base/text.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "protein/assign_residues.h"
#include "protein/residue_list.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using vextal::test::messages;

int64_t selected_member(const protein::assign_residues& d) {
  int64_t found = -1;
  for (int64_t i = 0; i < 20; ++i) {
    if (!d.residue(i).Value()) continue;
    if (found >= 0) return -2;  // two at once
    found = i;
  }
  return found;
}

TEST(ResidueLabel, GoBuildsTheLabelFromBothFields) {
  const struct {
    const char* name;
    const char* number;
    const char* label;
  } cases[] = {{"gly", "12", "GLY12"},   {" Lys ", "296", "LYS296"}, {"glycine", "1", "GLY1"},
               {"GLY", "", "GLY0"},      {"GLY", "abc", "GLY0"},     {"GLY", "12abc", "GLY12"},
               {"GLY", "007", "GLY7"},   {"GLY", "12.5", "GLY12.5"}, {"GLY", "-3", "GLY-3"},
               {"GLY", "-0", "GLY0"},    {"GLY", "1e300", "GLY1E+300"},
               {"", "12", "12"},         {"", "123", "123"},         {"ab", "5", "AB5"},
               // Cut at three characters, never inside one.
               {"\xc3\xa9t\xc3\xa9x", "1", "\xc3\xa9T\xc3\xa9" "1"}};
  for (const auto& c : cases)
    EXPECT_EQ(protein::residue_label_from_fields(c.name, c.number), c.label)
        << "'" << c.name << "' '" << c.number << "'";
}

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
  void TearDown() override { ui::clear_dialog_scripts(); }

  // A new dialog opened with this suggestion (the one open before is closed).
  protein::assign_residues& opened(const std::string& name, const std::string& number) {
    if (protein::assign_residues* d = open_dialog) d->Close();
    w->state().Resname = name;
    w->state().Resnum = number;
    open_dialog = &protein::assign_residues::instance(*w);
    return *open_dialog;
  }
  int64_t atom_labelled(const std::string& label) const {
    for (int64_t i = 1; i <= globals().natoms; ++i)
      if (globals().residuename[i] == label) return i;
    return 0;
  }
  int64_t count_labelled(const std::string& label) const {
    int64_t n = 0;
    for (int64_t i = 1; i <= globals().natoms; ++i) n += globals().residuename[i] == label;
    return n;
  }
  protein::assign_residues* open_dialog = nullptr;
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
  const int64_t cb = atom_labelled("GLU113(CB)");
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

TEST_F(Residues, DialogControlsAsLaidOut) {
  protein::assign_residues& d = opened("", "");
  EXPECT_EQ(d.Title(), "Assign Amino Acid Residues by Fragment or File Merge");
  EXPECT_EQ(d.Width(), 637);
  EXPECT_EQ(d.Height(), 278);
  EXPECT_EQ(d.MinWidth(), 64);
  EXPECT_EQ(d.MaxHeight(), 32000);
  EXPECT_TRUE(d.Resizeable());

  const struct {
    int64_t index;
    const char* caption;
    int64_t left, top, width;
  } members[] = {{0, "Gly(G)", 14, 24, 65},   {4, "Leu(L)", 14, 106, 65},
                 {5, "Phe(F)", 75, 24, 65},   {12, "Thr(T)", 145, 65, 65},
                 {18, "Asp(D)", 207, 85, 65}, {19, "Glu(E)", 207, 106, 56}};
  for (const auto& m : members) {
    const ui::RadioButton& b = d.residue(m.index);
    EXPECT_EQ(b.Caption(), m.caption);
    EXPECT_EQ(b.Left(), m.left) << m.caption;
    EXPECT_EQ(b.Top(), m.top) << m.caption;
    EXPECT_EQ(b.Width(), m.width) << m.caption;
    EXPECT_EQ(b.Height(), 20);
    EXPECT_EQ(b.InitialParent(), "GroupBox1");
  }
  EXPECT_EQ(d.GroupBox1().Caption(), "Amino Acid");

  // Nothing presses from the keyboard; the merge has no routine behind it.
  for (ui::PushButton* b : {&d.go_fragment(), &d.cancel_fragment(), &d.PushButton1(),
                            &d.cancel_file()}) {
    EXPECT_FALSE(b->Default()) << b->Name();
    EXPECT_FALSE(b->Cancel()) << b->Name();
  }
  EXPECT_FALSE(d.PushButton1().Enabled());
  EXPECT_TRUE(d.cancel_file().Enabled());
  EXPECT_EQ(d.StaticText5().Text(), "\u2013");
  EXPECT_EQ(d.StaticText5().TextSize(), 18);
  EXPECT_EQ(d.StaticText6().Text(), "amino acid");
  EXPECT_EQ(d.StaticText7().Text(), "number");
  EXPECT_TRUE(d.StaticText4().Multiline());
  // The paragraph's buttons lie within it, over its bottom edge.
  EXPECT_EQ(d.cancel_file().Top() + d.cancel_file().Height(),
            d.StaticText4().Top() + d.StaticText4().Height());

  // Resizing moves and stretches nothing.
  d.setWidth(900);
  d.setHeight(400);
  EXPECT_EQ(d.go_fragment().Left(), 574);
  EXPECT_EQ(d.Separator1().Width(), 598);

  // The slider: 1 to 1000 in steps of 1, every value written into the number field; the name
  // field and the selection stay.
  ui::Slider& s = d.Slider1();
  EXPECT_EQ(s.Minimum(), 1);
  EXPECT_EQ(s.Maximum(), 1000);
  EXPECT_EQ(s.LineStep(), 1);
  EXPECT_EQ(s.PageStep(), 1);
  EXPECT_TRUE(s.LiveScroll());
  for (int64_t v : {2, 250, 1000}) {
    s.setValue(v);
    EXPECT_EQ(d.acid_number_field().Text(), std::to_string(v));
  }
  s.setValue(5000);
  EXPECT_EQ(s.Value(), 1000);
  s.setValue(-7);
  EXPECT_EQ(d.acid_number_field().Text(), "1");
  EXPECT_EQ(d.acid_name_field().Text(), "Gly");
  EXPECT_EQ(selected_member(d), 0);
  // Typing a number leaves the slider.
  d.acid_number_field().setText("400");
  EXPECT_EQ(s.Value(), 1);
  d.Close();
  open_dialog = nullptr;
}

TEST_F(Residues, DialogFillsFromTheSuggestionAndFollowsTheUser) {
  const struct {
    const char* name;
    const char* number;
    int64_t member;
    const char* name_field;
    const char* number_field;
  } openings[] = {{"", "", 0, "Gly", "1"},           {"ASP", "85", 18, "ASP", "85"},
                  {"asp", "85", 18, "asp", "85"},     {"HOH", "301", 0, "HOH", "301"},
                  {"RET", "301", 0, "RET", "301"},    {"GL", "7", 0, "Gly", "1"},
                  {"LYS", "12.9", 17, "LYS", "12"},   {"LYS", "-3.5", 17, "LYS", "-3"},
                  {"LYS", "1e300", 17, "LYS", "9223372036854775807"}};
  for (const auto& o : openings) {
    protein::assign_residues& d = opened(o.name, o.number);
    EXPECT_EQ(selected_member(d), o.member) << o.name;
    EXPECT_EQ(d.acid_name_field().Text(), o.name_field) << o.name;
    EXPECT_EQ(d.acid_number_field().Text(), o.number_field) << o.name;
    EXPECT_EQ(d.Slider1().Value(), 1) << o.name;
  }

  // A click names the residue in capitals and leaves the number.
  protein::assign_residues& d = opened("", "");
  d.acid_name_field().setText("glycine");
  d.acid_number_field().setText("77");
  d.residue(17).setValue(true);
  EXPECT_EQ(selected_member(d), 17);
  EXPECT_EQ(d.acid_name_field().Text(), "LYS");
  EXPECT_EQ(d.acid_number_field().Text(), "77");
  d.residue(3).setValue(true);
  EXPECT_EQ(selected_member(d), 3);  // one at a time

  // A key in the name field selects what the text before it names, and never changes it.
  const struct {
    const char* text;
    int64_t member;  // from Val(V)
  } keys[] = {{"his", 15}, {"  lys", 17}, {"Glutamate", 19}, {"xyz", 3}, {"gl", 3}, {"", 3}};
  for (const auto& k : keys) {
    d.residue(3).setValue(true);
    d.acid_name_field().setText(k.text);
    EXPECT_FALSE(d.acid_name_field_KeyDown("x"));
    EXPECT_EQ(selected_member(d), k.member) << k.text;
    EXPECT_EQ(d.acid_name_field().Text(), k.text);
  }
  EXPECT_FALSE(d.acid_number_field_KeyDown("\r"));
  d.Close();
  open_dialog = nullptr;
}

TEST_F(Residues, LabellingClickShowsTheDialog) {
  core::Globals& g = globals();
  const int64_t cb = atom_labelled("GLU113(CB)");
  ASSERT_GT(cb, 0);
  Menu().choose(menu_item("select_fragment", 1));
  ASSERT_TRUE(w->state().Qlabelfragment);

  // The click pre-fills the dialog from the atom's label; Go labels the fragment's 9 atoms.
  ui::script_modal([](ui::Window& win) {
    auto& d = dynamic_cast<protein::assign_residues&>(win);
    EXPECT_EQ(d.acid_name_field().Text(), "GLU");
    EXPECT_EQ(d.acid_number_field().Text(), "113");
    EXPECT_EQ(selected_member(d), 19);
    d.go_fragment().Push();
  });
  w->selectfragment(cb);
  EXPECT_EQ(ui::pending_dialog_scripts(), 0u);
  EXPECT_EQ(count_labelled("GLU113"), 9);
  EXPECT_EQ(w->state().fragment_name, "GLU113");
  EXPECT_NE(w->TextField().Text().find("GLU113"), std::string::npos);
  for (int64_t i = 1; i <= g.natoms; ++i) EXPECT_FALSE(g.selected[i]);

  // Go with the fields typed; the labelling stays on for the next click.
  const struct {
    const char* name;
    const char* number;
    const char* label;  // "" labels nothing
  } goes[] = {{" Lys ", "296", "LYS296"}, {"GLY", "12abc", "GLY12"}, {"", "12", ""}};
  std::string label = "GLU113";
  for (const auto& c : goes) {
    ui::script_modal([&c](ui::Window& win) {
      auto& d = dynamic_cast<protein::assign_residues&>(win);
      d.acid_name_field().setText(c.name);
      d.acid_number_field().setText(c.number);
      d.go_fragment().Push();
    });
    w->selectfragment(cb);
    if (*c.label) label = c.label;
    EXPECT_EQ(count_labelled(label), 9) << c.name;
    EXPECT_EQ(g.selected[cb], !*c.label) << c.name;
  }

  // Either Cancel, and the close box after a stale label, leave the fragment selected and its
  // labels as they were.
  const std::string text = w->TextField().Text();
  for (int way = 0; way < 3; ++way) {
    w->state().fragment_name = "TRP9";
    ui::script_modal([way](ui::Window& win) {
      auto& d = dynamic_cast<protein::assign_residues&>(win);
      d.acid_name_field().setText("ALA");
      if (way == 0) d.cancel_fragment().Push();
      if (way == 1) d.cancel_file().Push();
      if (way == 2) d.Close();
    });
    w->selectfragment(cb);
    EXPECT_EQ(count_labelled(label), 9) << way;
    EXPECT_EQ(count_labelled("TRP9"), 0) << way;
    EXPECT_TRUE(g.selected[cb]) << way;
    EXPECT_TRUE(w->TextField().Text() == text) << way;
  }
}

}  // namespace
}  // namespace vextal::app
