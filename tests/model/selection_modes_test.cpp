/*
 * Checks the menu commands that change what a click on an atom does, and the fragment click that
 * follows from them. The modes are flags in the window record; each command sets or clears them
 * and returns the captions and radio choice that the window should show. Labelling takes two
 * steps: selectfragment selects the fragment and pre-fills the residue fields, then
 * apply_fragment_label writes fragment_name to the atoms still selected. The selection must
 * therefore survive between the two calls.
 */
#include "interact/selection_modes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "interact/selection_fragment.h"
#include "model/selection_fixture.h"

namespace vextal::interact {
namespace {

using test::SelectionMolecule;

TEST(ClickModes, SelectByMouseTwiceReturnsToRotate) {
  SelectionMolecule m;
  // A caption is marked by putting the check symbol in front of the plain text, so the same
  // command can restore it by returning the plain text.
  const std::string marked = m.g.chksym + std::string(kSelectByMouseCaption);
  ClickModeOutcome out = Selectbymouse_Action(m.g, m.w);
  EXPECT_TRUE(m.w.Qselectbymouse);
  EXPECT_EQ(out.selectbymouse_caption, marked);
  EXPECT_EQ(out.radio, RadioChoice::select);
  // Entering the mode leaves renumbering alone; only leaving it asks for renumbering to end.
  EXPECT_FALSE(out.end_renumber_mode);
  out = Selectbymouse_Action(m.g, m.w);
  EXPECT_FALSE(m.w.Qselectbymouse);
  EXPECT_EQ(out.selectbymouse_caption, std::string(kSelectByMouseCaption));
  EXPECT_EQ(out.radio, RadioChoice::rotate);
  EXPECT_TRUE(out.end_renumber_mode);
}

TEST(ClickModes, FragmentItemsShareOneFlag) {
  SelectionMolecule m;
  const std::string on0 = m.g.chksym + std::string(kSelectFragmentCaption);
  const std::string on1 = m.g.chksym + std::string(kLabelFragmentCaption);
  // Item 0 on, then item 1 turns the mode off (item 1's caption unmarked, labelling off).
  ClickModeOutcome out = select_fragment_Action(m.g, m.w, 0);
  // Fragment picking relies on select-by-mouse, so the two flags go on and off together.
  EXPECT_TRUE(m.w.Qselectfragment && m.w.Qselectbymouse);
  EXPECT_FALSE(m.w.Qlabelfragment);
  EXPECT_EQ(out.fragment_caption[0], on0);
  EXPECT_EQ(out.fragment_caption[1], std::string(kLabelFragmentCaption));
  // Any fragment item clicked while the mode is on ends it, whichever item started it.
  out = select_fragment_Action(m.g, m.w, 1);
  EXPECT_FALSE(m.w.Qselectfragment || m.w.Qlabelfragment || m.w.Qselectbymouse);
  EXPECT_EQ(out.fragment_caption[1], std::string(kLabelFragmentCaption));
  EXPECT_EQ(out.radio, RadioChoice::select_off_then_rotate);
  // Labelling on with item 1, off with item 0: labelling ends too, so a later plain fragment
  // pick cannot rename residues.
  out = select_fragment_Action(m.g, m.w, 1);
  EXPECT_TRUE(m.w.Qselectfragment && m.w.Qlabelfragment);
  EXPECT_EQ(out.fragment_caption[1], on1);
  out = select_fragment_Action(m.g, m.w, 0);
  EXPECT_FALSE(m.w.Qselectfragment || m.w.Qlabelfragment);
  EXPECT_EQ(out.fragment_caption[0], std::string(kSelectFragmentCaption));
  EXPECT_EQ(out.fragment_caption[1], std::string(kLabelFragmentCaption));
  // Entering with item 0 while the labelling flag is left over from elsewhere drops it.
  m.w.Qlabelfragment = true;
  select_fragment_Action(m.g, m.w, 0);
  EXPECT_TRUE(m.w.Qselectfragment);
  EXPECT_FALSE(m.w.Qlabelfragment);
}

TEST(ClickModes, SelectPiAtomsEntersSelectByMouseEvenWhenTheTypingRefuses) {
  SelectionMolecule m({{"C"}, {"C"}});
  for (const bool refuses : {false, true}) {
    m.w.Qselectbymouse = false;
    // The selection is reset for each round, or the atom chosen in the first would make the
    // refusing round look successful.
    m.g.selected[1] = m.g.selected[2] = false;
    const ClickModeOutcome out = select_pi_atoms_Action(m.g, m.w, [&](core::Globals& g) {
      if (!refuses) g.selected[2] = true;
    });
    // Qselected follows what the typing really selected, so a refusal leaves it false although the
    // click mode is entered all the same.
    EXPECT_EQ(m.g.Qselected, !refuses);
    EXPECT_TRUE(m.w.Qselectbymouse);
    EXPECT_TRUE(out.end_renumber_mode);
    EXPECT_EQ(out.radio, RadioChoice::select);
    EXPECT_EQ(out.selectbymouse_caption, m.g.chksym + std::string(kSelectByMouseCaption));
  }
}

TEST(ClickModes, ShowInternalsEntry) {
  SelectionMolecule m({{"C", 2, 0, 0}, {"C", 4, 2, 0}});
  m.select({1});
  // Old text is planted in a message and in a hint line, to show that entry clears what it does
  // not overwrite.
  m.w.important_message[1] = "old";
  m.w.gtext[3] = "old";
  const ShowInternalsOutcome out =
      mouse_click_show_internals_Action(m.g, m.w, "benzene.mop", "deck text");
  EXPECT_TRUE(m.selection().empty());
  EXPECT_TRUE(m.w.Qshowinternals && m.w.Qselectbymouse);
  EXPECT_EQ(m.w.savewindowname, "benzene.mop");
  EXPECT_EQ(m.w.savecoords, "deck text");
  EXPECT_EQ(m.w.important_message[1], "");
  EXPECT_EQ(m.w.gtext[1], kShowInternalsHint1);
  EXPECT_EQ(m.w.gtext[4], kShowInternalsHint2);
  EXPECT_EQ(m.w.gtext[3], "");
  // The molecule is centred on entry: the middle of the two atoms, (3, 1, 0), moves to the origin,
  // so x of atom 1 becomes 2 - 3 = -1 and y of atom 2 becomes 2 - 1 = 1.
  EXPECT_EQ(m.g.x[1], -1);
  EXPECT_EQ(m.g.y[2], 1);
  EXPECT_EQ(out.title, kShowInternalsTitle);
  EXPECT_TRUE(out.uncheck_high_resolution && out.redraw);
  EXPECT_EQ(out.radio, RadioChoice::select);
}

// Water (1-3) and a methane carbon with one hydrogen (4, 5).
SelectionMolecule two_fragments() {
  SelectionMolecule m({{"O", 0, 0, 0},
                       {"H", 0.9572, 0, 0},
                       {"H", -0.24, 0.9266, 0},
                       {"C", 10, 0, 0},
                       {"H", 11.09, 0, 0}});
  // Each atom gets its own label so that a later check can tell exactly which ones were rewritten.
  for (int64_t i = 1; i <= 5; ++i) m.g.residuename[i] = "HOH" + std::to_string(i);
  m.g.residuename[4] = "GLU12(CB)";
  m.g.residuename[5] = "dangling H";
  return m;
}

TEST(FragmentClick, PlainSelectionEndsTheMode) {
  SelectionMolecule m = two_fragments();
  m.w.Qselectfragment = m.w.Qselectbymouse = true;
  // Atom 5 is selected beforehand. A plain fragment click keeps it and grows its fragment too,
  // which is how carbon 4 joins the result beside the water that was clicked.
  m.select({5});
  const FragmentOutcome out = selectfragment(m.g, m.w, 2);
  EXPECT_EQ(m.selection(), (std::set<int64_t>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(m.g.Qselected);
  EXPECT_FALSE(m.w.Qselectfragment || m.w.Qselectbymouse);
  EXPECT_EQ(out.fragment_caption0, std::string(kSelectFragmentCaption));
  EXPECT_EQ(out.radio, RadioChoice::select_off_then_rotate);
  EXPECT_TRUE(out.redraw);
  EXPECT_FALSE(out.show_residue_dialog);
}

TEST(FragmentClick, LabellingAsksForTheResidueAndAppliesIt) {
  SelectionMolecule m = two_fragments();
  m.w.Qselectfragment = m.w.Qlabelfragment = true;
  // When labelling, the earlier selection is dropped instead: atom 1 must not receive the label
  // meant for 4 and 5.
  m.select({1});
  int64_t analysed = 0;
  // The first service accepts or refuses a residue name, and the second is told the clicked atom.
  const FragmentServices services{[](const std::string& s) { return s == "GLU" || s == "HOH"; },
                                  [&](int64_t a) { analysed = a; }};
  FragmentOutcome out = selectfragment(m.g, m.w, 4, services);
  EXPECT_TRUE(out.show_residue_dialog);
  EXPECT_EQ(m.selection(), (std::set<int64_t>{4, 5}));
  EXPECT_EQ(m.w.Resname, "GLU");
  // "GLU12(CB)" is split into the name GLU and the number 12; the atom part in brackets is left
  // out.
  EXPECT_EQ(m.w.Resnum, "12");
  EXPECT_EQ(analysed, 4);
  // Unlike a plain pick, labelling keeps the mode on, so further fragments can be labelled.
  EXPECT_TRUE(m.w.Qselectfragment);

  // Cancelled: the fragment stays selected, labels unchanged.
  m.w.fragment_name = "";
  SelectionOutcome applied = apply_fragment_label(m.g, m.w);
  EXPECT_EQ(m.selection(), (std::set<int64_t>{4, 5}));
  EXPECT_EQ(m.g.residuename[4], "GLU12(CB)");
  EXPECT_FALSE(applied.rewrite_deck || applied.push_undo);

  m.w.fragment_name = "GLU12";
  applied = apply_fragment_label(m.g, m.w);
  EXPECT_EQ(m.g.residuename[4], "GLU12");
  EXPECT_EQ(m.g.residuename[5], "GLU12");
  EXPECT_EQ(m.g.residuename[1], "HOH1");
  // Applying a label clears the selection, so each label needs a new selectfragment call first.
  EXPECT_TRUE(m.selection().empty());
  EXPECT_FALSE(m.g.Qselected);
  EXPECT_TRUE(m.g.Qlistresidue);
  EXPECT_TRUE(applied.push_undo && applied.rewrite_deck && applied.redraw);

  // A label the validation refuses gives no pre-fill; a Z-matrix deck is written as one.
  out = selectfragment(m.g, m.w, 5, services);
  EXPECT_EQ(m.w.Resname, "GLU");  // "GLU12" is a known name now
  m.g.residuename[1] = "dangling H";
  selectfragment(m.g, m.w, 1, services);
  // Both fields are blanked, so the GLU from the previous click is not offered for this fragment.
  EXPECT_EQ(m.w.Resname, "");
  EXPECT_EQ(m.w.Resnum, "");
  m.g.Qxyz = false;
  m.w.fragment_name = "HOH3";
  applied = apply_fragment_label(m.g, m.w);
  EXPECT_TRUE(applied.rewrite_zmatrix_deck);
  EXPECT_FALSE(applied.rewrite_deck);
}

}  // namespace
}  // namespace vextal::interact
