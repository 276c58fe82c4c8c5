// The molecule slots' pure rules: captions and titles, the averages of slots and the charge
// difference of two slots, read from real MOPAC decks, archives and outputs.

#include "edit/slots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/deck_cartesian_write.h"
#include "core/deck_zmatrix_write.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"
#include "edit/slot_average.h"
#include "edit/slot_compare.h"
#include "jobs/mopac_output_read.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::read_data;

// The archive's final geometry block as a deck.
std::string final_geometry(const std::string& arc) {
  const std::string text = read_data(arc);
  // The heading's own line is dropped and all text after it is kept. If the heading were missing,
  // both searches would give npos, npos + 1 would wrap to 0 and the whole archive would come back.
  const size_t at = text.find("FINAL GEOMETRY OBTAINED");
  return text.substr(text.find('\n', at) + 1);
}

// The deck of the output's last geometry with its charges, as "Grab geometry, charges" leaves.
std::string grabbed_deck(const std::string& out) {
  // Works on its own globals, so the fixture's g and w never see the molecule that is read here.
  core::Globals g;
  core::MainWindowState w;
  (void)core::setmemory(4, g, w, {});
  g.loadelements();
  g.rtrn = "\n";
  jobs::apply_mopac_output(g, jobs::read_mopac_output(read_data(out)));
  // The Z-matrix writer is used only when the molecule is internal and not also Cartesian; every
  // other combination is written as Cartesian text.
  return g.Qint && !g.Qxyz ? core::Internal_To_Text(g) : core::XYZ_To_Text(g).text;
}

// GoogleTest builds a new fixture for each test, so slots filled by one test are empty again in
// the next.
class Slots : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)core::setmemory(4, g, w, {});
    g.loadelements();
    g.rtrn = "\n";
    in.n1_text = "1";
    in.n2_text = "2";
  }
  // Slots count from 1. Text, name and the loaded flag are set together; a test that wants an
  // empty slot can clear the flag alone, since the flag decides even when text remains.
  void put(int64_t k, const std::string& text, const std::string& name) {
    w.window_text[k] = text;
    w.window_name[k] = name;
    w.Qwindow[k] = true;
  }
  core::Globals g;
  core::MainWindowState w;
  core::CleanupInput in;
};

TEST(SlotRules, CaptionsAndTitles) {
  EXPECT_EQ(slot_caption(3, ""), "load window(3)=");
  EXPECT_EQ(slot_caption(2, "benzene.in"), "load window(2)=benzene.in");
  // A name counts from two characters on: "x" is treated as no name, while two blanks pass and
  // come back unchanged.
  for (auto [i, name, caption] : {std::tuple{0, "", "window 0 has no name"},
                                  {2, "x", "window 2 has no name"},
                                  {3, "  ", "  "},
                                  {4, "ab", "ab"}})
    EXPECT_EQ(window_name_caption(i, name), caption) << name;
  struct Case {
    const char *a, *b, *average;
  };
  // The cases fix the order of stripping: one .xyz goes first, then one .in. So x.in.xyz loses
  // both and becomes x, while x.xyz.in loses only .in and keeps .xyz. Case is ignored, and other
  // endings stay.
  for (const Case& c : {Case{"a.xyz", "b.in", "a+b"}, Case{"my.input.xyz", "b", "my.input+b"},
                        Case{"x.in.xyz", "y", "x+y"}, Case{"x.xyz.in", "y", "x.xyz+y"},
                        Case{"A", "B.XYZ", "A+B"}, Case{"", "", "+"}})
    EXPECT_EQ(average_title(c.a, c.b), c.average) << c.a << " + " << c.b;
  // Only one trailing .xyz, in either case, turns into .in; a name without it, or "xyz" without
  // the dot, is left alone.
  for (auto [in, out] : {std::pair{"b.xyz", "b.in"},
                         {"b.xyz.xyz", "b.xyz.in"},
                         {"b", "b"},
                         {"B.XYZ", "B.in"},
                         {"xyz", "xyz"}})
    EXPECT_EQ(redescription_title(in), out) << in;
  // Each line-end character becomes one blank, so "\r\n" gives two. The marker has to stay on a
  // single line because it is stored as the deck's third line.
  EXPECT_EQ(compare_marker(4, "a\nb", "c\r\nd"),
            "{Compare Structures} <natoms_first_structure=4>  a b  -  c  d");
}

// Index 1 averages slots 1 and 2 in internal coordinates, while index 11 describes slot 2 alone
// through slot 1's references. The second half therefore shows one of the two values behind each
// mean in the first half.
TEST_F(Slots, InternalAverageOfZmatrixAndArchive) {
  put(1, read_data("mopac/formaldehyde_zmat.mop"), "formaldehyde_zmat.mop");
  put(2, final_geometry("mopac/formaldehyde_zmat.arc"), "final.xyz");
  const double x1 = g.x[1];
  const SlotAverage r = load_average(g, w, 1, in);
  ASSERT_TRUE(r.ok) << r.refusal;
  const core::Globals& m = *r.molecule;
  ASSERT_EQ(m.natoms, 4);
  // Slot 2 measures 1.2061903 here, as index 11 confirms below, so with slot 1's 1.22 the mean is
  // (1.22 + 1.2061903) / 2 = 1.21309515.
  EXPECT_NEAR(m.r43[2], 1.21309515, 1e-7);
  EXPECT_NEAR(m.r43[3], 1.095839625, 1e-7);
  EXPECT_NEAR(m.r43[4], 1.095839625, 1e-7);
  // By the same rule, (122 + 121.1817666) / 2 = 121.5908833.
  EXPECT_NEAR(m.a432[3], 121.5908833, 1e-6);
  EXPECT_NEAR(m.a432[4], 121.5908833, 1e-6);
  // 180 and -180 are the same planar torsion, so the sign is dropped before comparing.
  EXPECT_NEAR(std::fabs(m.t4321[4]), 180, 1e-6);
  for (int64_t i = 1; i <= 4; ++i) EXPECT_EQ(m.residuename[i], "ave") << i;
  // Slot 1's own references.
  EXPECT_EQ(m.n3[4], 1);
  EXPECT_EQ(m.n2[4], 2);
  EXPECT_EQ(m.n1[4], 3);
  EXPECT_EQ(r.title, "formaldehyde_zmat.mop+final");
  // Fewer digits than the computed 1.21309515 are searched for, so the check does not depend on
  // how the last places are printed.
  EXPECT_NE(r.deck.find("1.2130952"), std::string::npos) << r.deck;
  EXPECT_EQ(g.x[1], x1);  // read on copies

  // No averaging happens here: the lengths and angles are slot 2's own, and the title comes from
  // slot 2's name with .xyz replaced.
  const SlotAverage d = load_average(g, w, 11, in);
  ASSERT_TRUE(d.ok) << d.refusal;
  EXPECT_NEAR(d.molecule->r43[2], 1.20619030, 1e-7);
  EXPECT_NEAR(d.molecule->r43[3], 1.09167925, 1e-7);
  EXPECT_NEAR(d.molecule->a432[4], 121.1817666, 1e-6);
  EXPECT_NEAR(std::fabs(d.molecule->t4321[4]), 180, 1e-6);
  EXPECT_EQ(d.title, "final.in");
}

// Atom 5 is bonded to 3 with angle partner 2 and dihedral partner 1 in both slots; in slot 2
// atoms 3, 2 and 1 lie in a line, so atom 5 gets dihedral partner 4 there.
TEST_F(Slots, NewDihedralPartnerIsMeasuredInBothSlots) {
  const std::string head = "PM7\nchain\n\n";
  const std::string tail =
      "C 1.5 1 0 1 0 1\n"
      "C 2.25 1 1.3 1 0 1\n"
      "O -1.2 1 0.5 1 0.8 1\n"
      "C 3.75 1 1.3 1 0.5 1\n";
  put(1, head + "C 0 1 0 1 0 1\n" + tail, "one");
  // Only atom 1 differs from slot 1. At (0.75, -1.3) its step to atom 2 is (0.75, 1.3), the same
  // as the step from atom 2 to atom 3, so the three are collinear and the torsion through them is
  // undefined.
  put(2, head + "C 0.75 1 -1.3 1 0 1\n" + tail, "two");
  const SlotAverage r = load_average(g, w, 1, in);
  ASSERT_TRUE(r.ok) << r.refusal;
  const core::Globals& m = *r.molecule;
  ASSERT_EQ(m.natoms, 5);
  EXPECT_EQ(m.n3[5], 3);
  EXPECT_EQ(m.n2[5], 2);
  EXPECT_EQ(m.n1[5], 4);
  // Atoms 2 to 5 stand alike in both slots: the torsion about atom 4 is one value.
  const ParsedSlot one = parse_slot(g, w, 1, in);
  double t = one.g.dihedral(5, 3, 2, 4);
  // Folds the measured angle to at most 180, for example 270 to -90, to match the sign convention
  // of the stored torsion.
  if (t > 180) t -= 360;
  // Averaging the result with the expected angle must return that angle, which checks the circular
  // mean as well as the value.
  EXPECT_NEAR(core::dihedave(m.t4321[5], t), t, 1e-6);
  EXPECT_NEAR(m.t4321[5], t, 1e-6);
}

// Index 0 averages all four slots atom by atom. With start and final each loaded twice, the result
// is (2s + 2f) / 4, simply the midpoint of the two geometries.
TEST_F(Slots, CartesianAverageOfFourSlots) {
  const std::string start = read_data("mopac/dvb_cart.mop");
  const std::string final = final_geometry("mopac/dvb_cart.arc");
  put(1, start, "start");
  put(2, final, "final");
  put(3, start, "start");
  put(4, final, "final");
  const SlotAverage r = load_average(g, w, 0, in);
  ASSERT_TRUE(r.ok) << r.refusal;
  const core::Globals& m = *r.molecule;
  ASSERT_EQ(m.natoms, 20);
  EXPECT_NEAR(m.x[1], 0.27386695, 1e-9);
  EXPECT_NEAR(m.y[1], -1.395265045, 1e-9);
  EXPECT_NEAR(m.z[1], 0, 1e-9);
  EXPECT_NEAR(m.x[2], -1.05416979, 1e-9);
  EXPECT_NEAR(m.y[2], -0.920854505, 1e-9);
  // The expected value is only 5e-9, so the 1e-9 tolerance used above would allow an error of a
  // fifth of it.
  EXPECT_NEAR(m.z[2], 5e-9, 1e-12);
  // The third line is built from the last slot's, so slot 4 is parsed again to get the expected
  // text.
  const ParsedSlot last = parse_slot(g, w, 4, in);
  EXPECT_EQ(m.thirdline, "average of 4 windows, " + last.g.thirdline);
  EXPECT_FALSE(r.title);
}

// Each refusal must come back with ok false, no molecule and a message that names the window at
// fault.
TEST_F(Slots, AveragesRefuseBeforeChangingAnything) {
  const std::string dvb = read_data("mopac/dvb_cart.mop");
  const std::string zmat = read_data("mopac/formaldehyde_zmat.mop");
  const std::string benzene = read_data("mopac/benzene_cart.mop");
  std::string swapped = zmat;  // O and C change places in atom 1's line
  // Two characters overwrite two, turning one C into N. The atom count and layout stay the same,
  // so the refusal can only come from comparing the elements.
  swapped.replace(swapped.find(" C    0.0"), 2, " N");
  struct Case {
    // 0 averages all four slots, 1 to 3 average that slot with the next one, and 11 describes slot
    // 2 through slot 1. Index 2 with slot 3 empty therefore names window 3.
    int64_t index;
    std::vector<std::string> slots;  // "" leaves a slot empty
    std::string message;
  };
  const std::vector<Case> cases = {
      {0, {"", "", dvb, dvb}, "You cannot get average because window 1 is empty"},
      {0, {dvb, "", dvb, dvb}, "You cannot get average because window 2 is empty"},
      {0,
       {dvb, dvb, zmat, dvb},
       "window 3 is not in cartesian coordinates.  Correct and then run this option again."},
      {0,
       {dvb, dvb, dvb, benzene},
       "The molecules in windows 1 and 4 are not the same, so this operation is cancelled"},
      {1, {"", "", "", ""}, "There is no data loaded in window 1 so averaging is canceled"},
      {2, {"", zmat, "", ""}, "There is no data loaded in window 3 so averaging is canceled"},
      {3,
       {"", "", dvb, zmat},
       "The molecules in windows 3 and 4 are not the same, so this operation is cancelled"},
      {1,
       {zmat, swapped},
       " While the two molecules in windows 1 and 2 have the same number of atoms the atoms "
       "are either different or not in the same order.  The averaging is cancelled."},
      {11,
       {zmat, "PM7\nnot a deck\n\nthis is no atom line\n"},
       "window 2 does not read as a deck: "},
      {1, {zmat, "PM7\ntitle\n\n"}, "window 2 does not read as a deck: "},
  };
  for (const Case& c : cases) {
    // Every case starts from a new copy of the untouched window state, so slots from an earlier
    // case cannot leak in; slots that a case does not list stay unloaded.
    core::MainWindowState slots = w;
    for (size_t k = 0; k < c.slots.size(); ++k) {
      // The list counts from 0 and the windows from 1, so entry 0 fills window 1.
      slots.window_text[static_cast<int64_t>(k) + 1] = c.slots[k];
      slots.Qwindow[static_cast<int64_t>(k) + 1] = !c.slots[k].empty();
    }
    const SlotAverage r = load_average(g, slots, c.index, in);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.molecule);
    // Only the beginning is compared, because the messages ending in "deck: " may go on with
    // details of the reading error.
    EXPECT_EQ(r.refusal.substr(0, c.message.size()), c.message) << r.refusal;
  }
  // The symbols compare ignoring case.
  std::string lower = zmat;
  lower.replace(lower.find(" C    0.0"), 2, " c");
  put(1, zmat, "a");
  put(2, lower, "b");
  EXPECT_TRUE(load_average(g, w, 1, in).ok);
}

// Index 0 joins slots 1 and 2. Atoms 1 to 4 come from slot 1 and atoms 5 to 8 from slot 2 with
// their charges negated, so adding the charges of matching atoms gives the difference between the
// slots.
TEST_F(Slots, DeltaQJoinsAlignedStructuresWithNegatedCharges) {
  put(1, read_data("mopac/formaldehyde_zmat.mop"), "start");
  put(2, grabbed_deck("mopac/formaldehyde_zmat.out"), "final");
  const SlotCompare r = delta_q(g, w, 0, in);
  ASSERT_TRUE(r.ok) << r.refusal;
  EXPECT_EQ(r.notes, std::vector<std::string>{
                         "window 1 carries no atomic charges: its atoms count as uncharged"});
  const core::Globals& m = *r.molecule;
  ASSERT_EQ(m.natoms, 8);
  EXPECT_EQ(m.natoms_first_structure, 4);
  EXPECT_TRUE(m.Qcompare_structures && m.Qcharges && m.Qxyz);
  EXPECT_FALSE(m.Qint);
  // The four zeros belong to slot 1, which has no charges; the rest are slot 2's with the sign
  // turned, so its first atom carries 0.2022.
  const double q[] = {0, 0, 0, 0, -0.2022, 0.4025, -0.1002, -0.1002};
  for (int64_t i = 1; i <= 8; ++i) {
    EXPECT_NEAR(m.atomcharge[i], q[i - 1], 1e-9) << i;
    EXPECT_FALSE(m.selected[i]);
  }
  // Both structures lie in the Z-matrix frame, with atom 1 at the origin and atom 2 on the x axis.
  // For length 1.1 and angle 122, atom 3 has x = 1.1 cos 122 = -0.582911 and y = 1.1 sin 122 =
  // 0.932853.
  EXPECT_NEAR(m.x[3], -0.582911, 1e-4);
  EXPECT_NEAR(m.y[3], 0.932853, 1e-4);
  // Atom 6 is slot 2's second atom, so its x is the bond length 1.20619 and its y is 0.
  EXPECT_NEAR(m.x[6], 1.20619, 1e-4);
  EXPECT_NEAR(m.y[6], 0, 1e-9);
  EXPECT_NEAR(m.x[7], -0.565222, 1e-4);
  EXPECT_NEAR(m.y[7], 0.933963, 1e-4);
  EXPECT_EQ(m.thirdline, "{Compare Structures} <natoms_first_structure=4>  start  -  final");
  EXPECT_NE(r.deck.text.find(m.thirdline), std::string::npos);
  EXPECT_NE(r.deck.text.find("-0.2022"), std::string::npos) << r.deck.text;

  // The joined deck read again: compare mode and the charges come back.
  core::Globals again = g;
  // The deck is read into copies, so only its text can bring back the compare mode and the
  // charges.
  core::MainWindowState ws = w;
  core::CleanupInput reread = in;
  reread.text = r.deck.text;
  const core::DeckOutcome out = core::cleanup_input_file(again, ws, reread);
  ASSERT_EQ(out.cleanup, core::CleanupKind::cartesian);
  EXPECT_TRUE(again.Qcompare_structures);
  EXPECT_EQ(again.natoms_first_structure, 4);
  EXPECT_NEAR(again.atomcharge[6], 0.4025, 1e-9);
}

TEST_F(Slots, DeltaQOfOneDeckCancels) {
  core::Globals d;
  core::MainWindowState dw;
  (void)core::setmemory(4, d, dw, {});
  d.loadelements();
  d.rtrn = "\n";
  jobs::apply_mopac_output(d, jobs::read_mopac_output(read_data("mopac/dvb_cart.out")));
  // Without charges the zero sum at the end would hold trivially, so their presence is required
  // first.
  ASSERT_TRUE(d.Qcharges);
  const std::string deck = core::XYZ_To_Text(d).text;
  put(3, deck, "a");
  put(4, deck, "b");
  const SlotCompare r = delta_q(g, w, 1, in);
  ASSERT_TRUE(r.ok) << r.refusal;
  EXPECT_TRUE(r.notes.empty());
  const core::Globals& m = *r.molecule;
  ASSERT_EQ(m.natoms, 40);
  double sum = 0;
  // Atom k and atom 20 + k are the same atom from the two slots: they must coincide after
  // alignment, and their charges must cancel.
  for (int64_t k = 1; k <= 20; ++k) {
    EXPECT_NEAR(m.x[k], m.x[20 + k], 1e-9);
    EXPECT_NEAR(m.y[k], m.y[20 + k], 1e-9);
    EXPECT_NEAR(m.z[k], m.z[20 + k], 1e-9);
    EXPECT_EQ(m.atom[k], m.atom[20 + k]);
    sum += m.atomcharge[k] + m.atomcharge[20 + k];
  }
  EXPECT_NEAR(sum, 0, 1e-12);
}

// Index 1 compares slots 3 and 4, and the messages must give those window numbers, not the index.
// Unequal atom counts only add a note: the join goes ahead with 20 + 4 = 24 atoms.
TEST_F(Slots, DeltaQWarnsNamesRealSlotsAndRefusesLargeOrEmpty) {
  put(3, read_data("mopac/dvb_cart.mop"), "dvb");
  put(4, read_data("mopac/formaldehyde_zmat.mop"), "form");
  const SlotCompare r = delta_q(g, w, 1, in);
  ASSERT_TRUE(r.ok) << r.refusal;
  ASSERT_EQ(r.notes.size(), 3u);
  EXPECT_EQ(r.notes[2],
            "natoms(window 3)=20, natoms(window 4)=4; Warning-  the number of atoms in the two "
            "windows differ, so be careful");
  EXPECT_EQ(r.molecule->natoms, 24);
  EXPECT_EQ(r.molecule->natoms_first_structure, 20);

  std::string big = "PM7\nbig\n\n";
  // Places the atoms on a grid 40 wide with a spacing of 1.5, so no two coincide; i = 41, for
  // example, lands at (1.5, 1.5). Size is then the only reason to refuse.
  for (int i = 0; i < 4001; ++i)
    big +=
        "C " + std::to_string(1.5 * (i % 40)) + " 1 " + std::to_string(1.5 * (i / 40)) + " 1 0 1\n";
  core::MainWindowState large = w;
  large.window_text[4] = big;
  EXPECT_EQ(delta_q(g, large, 1, in).refusal, kCompareTooLarge);
  core::MainWindowState empty = w;
  // Only the flag is cleared; the text stays in place, which shows that the flag alone marks a
  // slot as empty.
  empty.Qwindow[3] = false;
  EXPECT_EQ(delta_q(g, empty, 1, in).refusal,
            "There is no data loaded in window 3 so averaging is canceled");
  // Two atoms at one place give the Z-matrix, and so the aligned atom, no defined position.
  core::MainWindowState twice = w;
  twice.window_text[4] =
      "PM7\nx\n\nC 0 1 0 1 0 1\nC 1.5 1 0 1 0 1\nC 1.5 1 0 1 0 1\nH 2 1 1 1 0 1\n";
  // rfind from position 0 can match only at the start, so a result of 0 means that the message
  // begins with this text.
  EXPECT_EQ(delta_q(g, twice, 1, in).refusal.rfind("window 4 cannot be brought into the frame", 0),
            0u)
      << delta_q(g, twice, 1, in).refusal;
  // Both windows now hold the same deck with coinciding atoms. They match each other, so the
  // refusal concerns the averaged result and names an atom.
  twice.window_text[3] = twice.window_text[4];
  EXPECT_EQ(
      load_average(g, twice, 3, in).refusal.rfind("The result of windows 3 and 4 gives atom", 0),
      0u)
      << load_average(g, twice, 3, in).refusal;
  // The flag is set again so that slot 3 passes, and the header without atoms in slot 4 is refused
  // by the deck reader, not by the empty-slot check.
  empty.Qwindow[3] = true;
  empty.window_text[4] = "PM7\ntitle\n\n";
  EXPECT_EQ(delta_q(g, empty, 1, in).refusal.substr(0, 34), "window 4 does not read as a deck: ");
}

}  // namespace
}  // namespace vextal::edit
