// The residue hit search: its matching rules, the progress bar it leaves, the gradient
// comparison against a second text of the protein and what that writes into the mode arrays
// and the main window; the gradient file's load and switch rules.

#include "protein/residue_hits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "protein/gradient_file.h"
#include "protein/residue_gradient.h"
#include "protein/residue_templates.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

// One atom record in the usual columns; `name` fills columns 13-16 as given.
std::string atom(const char* record, const char* name, const char* res, char chain, int num,
                 double x, double y, double z, const char* element) {
  char b[96];
  // With values that fit their columns the record is 78 characters long, so the buffer has room,
  // and x starts at offset 30, where a later test writes over it. The serial is 1 on every record,
  // so it cannot tell two atoms apart.
  std::snprintf(b, sizeof b, "%-6s%5d %-4s %3s %c%4d    %8.3f%8.3f%8.3f  1.00  0.00          %2s",
                record, 1, name, res, chain, num, x, y, z, element);
  return b;
}

std::vector<std::string> boxes_of(std::initializer_list<const char*> texts) {
  return {texts.begin(), texts.end()};
}

// Turns the first n box marks into letters by the numeric order of BoxMark: W white, Y yellow, G
// compared but unmoved, h a moved hydrogen, H a moved heavy atom. Another order in the enum would
// change what the expected strings mean. n must not exceed the number of boxes in the result.
std::string marks(const ResidueHits& r, size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += "WYGhH"[static_cast<int>(r.boxes[i])];
  return s;
}

// Every form of box the hit search knows, on one small text whose first line is an atom that
// must never count.
const std::vector<std::string>& rule_lines() {
  // The expected counts are read off this list: Asp28 finds CA and CB on chains A and B, which
  // makes 4. The CG at index 0 would make it 5 if the first line were read.
  static const std::vector<std::string> lines = {
      atom("ATOM", " CG ", "ASP", 'A', 28, 1, 0, 0, "C"),  // 0: never read
      atom("ATOM", " N  ", "ASP", 'A', 28, 1, 0, 0, "N"),  // passed over
      atom("ATOM", " CA ", "ASP", 'A', 28, 1, 1, 0, "C"),
      atom("ATOM", " C  ", "ASP", 'A', 28, 1, 2, 0, "C"),  // passed over
      atom("ATOM", " O  ", "ASP", 'A', 28, 1, 3, 0, "O"),  // passed over
      atom("ATOM", " CB ", "ASP", 'A', 28, 1, 4, 0, "C"),
      atom("ATOM", " HA ", "ASP", 'A', 28, 1, 5, 0, "H"),  // passed over
      atom("ATOM", "1HA ", "ASP", 'A', 28, 1, 6, 0, "H"),  // read as HA: passed over
      atom("ATOM", " CA ", "ASP", 'B', 28, 2, 1, 0, "C"),  // other chain counts too
      atom("ATOM", " CB ", "ASP", 'B', 28, 2, 2, 0, "C"),
      "REMARK   no atom here",
      atom("HETATM", " C1 ", "RET", 'A', 1296, 3, 0, 0, "C"),
      atom("HETATM", " C2 ", "RET", 'A', 1296, 3, 1, 0, "C"),
      atom("HETATM", "NA  ", " NA", 'A', 501, 4, 0, 0, "NA"),
      atom("HETATM", " O  ", "HOH", 'A', 301, 5, 0, 0, "O"),  // a water without hydrogens
      atom("ATOM", " CA ", "  K", 'A', 1, 6, 0, 0, "C"),
      atom("ATOM", " CA ", "  K", 'A', 101, 6, 1, 0, "C"),
      atom("ATOM", " CA ", "GLY", 'A', 0, 7, 0, 0, "C"),
      atom("ATOM", " CA ", "UNK", 'A', 7, 7, 1, 0, "C"),
  };
  return lines;
}

TEST(ResidueHits, MatchingRules) {
  const struct {
    // Letter case and outer blanks do not matter, but a leading zero in the number does. Without a
    // usable number the name alone decides, so Retx finds both RET atoms; Unk leaves the name
    // open, so Unk28 finds the four atoms numbered 28.
    std::vector<std::string> boxes;
    // The total over all boxes. An atom that two boxes match counts once: Unk28 with Asp28 gives
    // 4, not 8.
    int64_t counted;
    // One letter per box. The first box that matches takes the atom, so in the pair Unk28, Asp28
    // the second stays white.
    const char* marks;
  } cases[] = {
      {boxes_of({"Asp28"}), 4, "Y"},
      {boxes_of({" asp28 "}), 4, "Y"},
      {boxes_of({"ASP28"}), 4, "Y"},
      {boxes_of({"Asp028"}), 0, "W"},
      {boxes_of({"Ret"}), 2, "Y"},
      {boxes_of({"Retx"}), 2, "Y"},
      {boxes_of({"Ret0"}), 2, "Y"},
      {boxes_of({"Unk28"}), 4, "Y"},
      {boxes_of({"Unk0"}), 2, "Y"},  // GLY 0 and UNK 7, nothing else
      {boxes_of({"Na501"}), 1, "Y"},
      {boxes_of({"Na0"}), 0, "W"},  // " NA" is not "Na0"
      {boxes_of({"K1"}), 0, "W"},   // under three characters: ignored
      {boxes_of({"Unk1"}), 1, "Y"},
      {boxes_of({"K101"}), 1, "Y"},
      {boxes_of({"Hoh0"}), 0, "W"},
      {boxes_of({"Unk28", "Asp28"}), 4, "YW"},
      {boxes_of({"", "ab", "Asp28", "Ret0"}), 6, "WWYY"},
      {boxes_of({"Asp1e30", "Asp28"}), 4, "WY"},  // a number out of range matches no rule
  };
  for (const auto& c : cases) {
    const ResidueHits r = residue_hits(rule_lines(), c.boxes);
    EXPECT_EQ(r.counted(), c.counted) << c.boxes.back();
    EXPECT_EQ(marks(r, c.boxes.size()), c.marks) << c.boxes.back();
    EXPECT_FALSE(r.gradient);
  }
  // Index 20 is the twenty-first box. A text there counts nothing, which fixes the number of boxes
  // searched at twenty or fewer.
  std::vector<std::string> beyond(21);
  beyond[20] = "Asp28";
  EXPECT_EQ(residue_hits(rule_lines(), beyond).counted(), 0);
}

TEST(ResidueHits, ProgressBarAndShortTexts) {
  const std::vector<std::string> boxes = {"Asp28"};
  const std::string hit = atom("ATOM", " CB ", "ASP", 'A', 28, 0, 0, 0, "C");
  // A text of count lines with a single atom in it. atom_at must be below count, since the element
  // is written without a bounds check.
  const auto text = [&](size_t count, size_t atom_at) {
    std::vector<std::string> lines(count, "REMARK");
    lines[atom_at] = hit;
    return lines;
  };
  // The maximum is the index of the last line. The values fit a bar set at every 40th line and at
  // a counted atom, the later write staying: with 101 lines and the atom at 57 the write at 80 is
  // last, with the atom at 99 the atom's own is.
  const struct {
    size_t count, atom_at;
    int64_t maximum, value;
  } cases[] = {{101, 57, 100, 80}, {1011, 900, 1010, 1000}, {101, 99, 100, 99}};
  for (const auto& c : cases) {
    const ResidueHits r = residue_hits(text(c.count, c.atom_at), boxes);
    EXPECT_EQ(r.bar_maximum, c.maximum);
    EXPECT_EQ(r.bar_value, c.value) << c.count << " " << c.atom_at;
  }
  // Below 40 lines and no atom: the bar is never written and keeps what it showed.
  EXPECT_EQ(residue_hits(text(30, 0), boxes).bar_value, std::nullopt);
  // An empty text has no last index, and a single line is the unread first one, so both must end
  // with a maximum of 0 and not with one that has wrapped below zero.
  for (size_t n : {0, 1}) {
    const ResidueHits r = residue_hits(std::vector<std::string>(n, hit), boxes);
    EXPECT_EQ(r.bar_maximum, 0);
    EXPECT_EQ(r.counted(), 0);
    EXPECT_EQ(hits_odometer_text(r), "00000000");
  }
}

TEST(ResidueHits, GradientMovesAndColours) {
  const std::string h0 = atom("ATOM", " HB ", "ASP", 'A', 28, 1, 1, 1, "H");
  const std::string c0 = atom("ATOM", " CB ", "ASP", 'A', 28, 2, 2, 2, "C");
  const std::string c1 = atom("ATOM", " CG ", "ASP", 'A', 28, 3, 3, 3, "C");
  const std::vector<std::string> main = {"HEADER", h0, c0, c1};
  const auto text = [](std::vector<std::string> l) {
    std::string s;
    for (const std::string& x : l) s += x + "\n";
    return s;
  };
  const std::vector<std::string> boxes = {"Asp28"};
  // The hydrogen cases are named by the sum of the shifts along the axes: 0.005 + 0.003 + 0.003 =
  // 0.011 counts as a move, three times 0.003 = 0.009 does not. Such shifts survive the record's
  // three decimals.
  const struct {
    const char* what;
    std::string gradient;
    int64_t moved;
    BoxMark mark;
  } cases[] = {
      {"identical", text(main), 0, BoxMark::Unmoved},
      {"hydrogen by 0.011",
       text({"HEADER", atom("ATOM", " HB ", "ASP", 'A', 28, 1.005, 1.003, 1.003, "H"), c0, c1}), 1,
       BoxMark::MovedHydrogen},
      {"hydrogen by 0.009",
       text({"HEADER", atom("ATOM", " HB ", "ASP", 'A', 28, 1.003, 1.003, 1.003, "H"), c0, c1}), 0,
       BoxMark::Unmoved},
      // The box's last atom stands still: the moved carbon before it still decides.
      {"heavy, then still",
       text({"HEADER", h0, atom("ATOM", " CB ", "ASP", 'A', 28, 2.3, 2, 2, "C"), c1}), 1,
       BoxMark::MovedHeavy},
  };
  for (const auto& c : cases) {
    // Passing a gradient text switches the comparison on; without the pointer the same call gives
    // a plain pass, with yellow boxes and no moved count.
    const ResidueHits r = residue_hits(main, boxes, &c.gradient);
    EXPECT_EQ(r.counted(), 3) << c.what;
    EXPECT_EQ(r.moved, c.moved) << c.what;
    EXPECT_EQ(r.unpaired, 0) << c.what;
    EXPECT_EQ(r.boxes[0], c.mark) << c.what;
    // With a gradient the text holds the counted atoms in four digits, a point and the moved atoms
    // in three. The prefix ends in two zeros, so this expectation works for moved counts of one
    // digit.
    EXPECT_EQ(hits_odometer_text(r), "0003.00" + std::to_string(c.moved)) << c.what;
  }
  // The 0.009 shift counts in the sums though the atom did not move.
  const std::string small =
      text({"HEADER", atom("ATOM", " HB ", "ASP", 'A', 28, 1.003, 1.003, 1.003, "H"), c0, c1});
  const ResidueHits r = residue_hits(main, boxes, &small);
  EXPECT_NEAR(r.sum_x + r.sum_y + r.sum_z, 0.009, 1e-9);
  // The shift is the gradient position minus the main one, 1.003 - 1, so its sign points from the
  // main text towards the gradient text.
  EXPECT_NEAR(r.atoms[0].dx, 0.003, 1e-9);

  EXPECT_EQ(box_colour(BoxMark::White), base::rgb(255, 255, 255));
  EXPECT_EQ(box_colour(BoxMark::Yellow), base::rgb(255, 255, 0));
  EXPECT_EQ(box_colour(BoxMark::Unmoved), base::rgb(50, 255, 50));
  EXPECT_EQ(box_colour(BoxMark::MovedHydrogen), base::rgb(255, 100, 100));
  EXPECT_EQ(box_colour(BoxMark::MovedHeavy), base::rgb(255, 50, 150));
}

core::Globals sized_globals() {
  core::Globals g;
  // The capacity must be set before the arrays are sized from it. The rhodopsin pass counts 118
  // atoms, more than the 100 that the arrays of a fresh Globals hold.
  g.maxatoms = 8000;
  g.size_to_capacity();
  return g;
}

TEST(ResidueHits, GradientSumsSignsAndSummary) {
  const std::vector<std::string> main = {"HEADER",
                                         atom("ATOM", " CB ", "ASP", 'A', 28, 1, 0, 0, "C"),
                                         atom("ATOM", " CG ", "ASP", 'A', 28, 2, 0, 0, "C")};
  const std::string gradient = "HEADER\n" + atom("ATOM", " CB ", "ASP", 'A', 28, 1.3, 0, 0, "C") +
                               "\n" + atom("ATOM", " CG ", "ASP", 'A', 28, 1.6, 0, 0, "C") + "\n";
  core::Globals g = sized_globals();
  core::MainWindowState w;
  g.xmode[5] = 7;  // beyond this pass's atoms: kept
  // The second run works on the same globals and must give the same numbers, which shows that a
  // pass replaces the earlier sums and does not add to them.
  for (int run = 0; run < 2; ++run) {
    start_hits_pass(g);
    const GradientOutcome o =
        apply_gradient_pass(g, w, residue_hits(main, std::vector<std::string>{"Asp28"}, &gradient));
    EXPECT_TRUE(o.summary);
    EXPECT_NEAR(g.xmode[1], 0.3, 1e-9);
    EXPECT_NEAR(g.xmode[2], -0.4, 1e-9);
    // Element 0 holds the length with the sign of the summed shift: sqrt(0.3² + 0.4²) = 0.5, made
    // negative because 0.3 - 0.4 is below zero. The dipole entry and the Gradient text carry the
    // length without a sign.
    EXPECT_NEAR(g.xmode[0], -0.5, 1e-9);
    EXPECT_EQ(g.ymode[0], 0);
    EXPECT_EQ(g.zmode[0], 0);
    EXPECT_EQ(g.xmode[5], 7);
    EXPECT_NEAR(w.dipole_moment[4], 0.5, 1e-9);
    EXPECT_TRUE(g.Qpdb_gradient_show);
    EXPECT_TRUE(w.Qshowvibrations);
    // A missing edit comes back as a null pointer, so the test has to stop here before the next
    // line reads through it.
    ASSERT_NE(o.edits.last("Gradient", app::ControlProperty::Text), nullptr);
    EXPECT_EQ(o.edits.last("Gradient", app::ControlProperty::Text)->text, "0.500");
    EXPECT_EQ(o.edits.last("StaticText3", app::ControlProperty::Text)->text, "Gradient Magnifier");
    EXPECT_EQ(o.edits.last("sym_slider", app::ControlProperty::Maximum)->number, 100);
    EXPECT_EQ(o.edits.last("sym_slider", app::ControlProperty::Value)->number, 30);
    EXPECT_TRUE(o.messages.empty());
  }
  // A plain pass clears element 0 and the flag, and writes no mode entry.
  start_hits_pass(g);
  const ResidueHits plain = residue_hits(main, std::vector<std::string>{"Asp28"});
  EXPECT_TRUE(apply_gradient_pass(g, w, plain).edits.empty());
  EXPECT_EQ(g.xmode[0], 0);
  // The entry still holds the shift of the gradient run. After a plain pass it is element 0 and
  // the flag that show no gradient is in force, not the atom entries.
  EXPECT_NEAR(g.xmode[2], -0.4, 1e-9);
  EXPECT_FALSE(g.Qpdb_gradient_show);
}

TEST(ResidueHits, GradientPartnersByAtomNotByLine) {
  const std::string a = atom("ATOM", " CB ", "ASP", 'A', 28, 1, 0, 0, "C");
  const std::string b = atom("ATOM", " CB ", "ASP", 'B', 28, 5, 0, 0, "C");
  const std::vector<std::string> main = {"HEADER", "REMARK 1", a, b};
  // The gradient file lost a line, holds chain B first and has no chain A atom at all.
  const std::string gradient = "HEADER\n" + atom("ATOM", " CB ", "ASP", 'B', 28, 5.5, 0, 0, "C") +
                               "\n" + atom("ATOM", " CG ", "ASP", 'A', 28, 9, 0, 0, "C") + "\n";
  // Pairing by line would set chain A's CB at index 2 against the CG on that line of the gradient
  // text and find a shift of 8. By residue and name that CB has no partner, while chain B's CB
  // goes from 5 to 5.5.
  const ResidueHits r = residue_hits(main, std::vector<std::string>{"Asp28"}, &gradient);
  ASSERT_EQ(r.counted(), 2);
  EXPECT_FALSE(r.atoms[0].paired);
  EXPECT_EQ(r.atoms[0].dx, 0);
  EXPECT_TRUE(r.atoms[1].paired);
  EXPECT_NEAR(r.atoms[1].dx, 0.5, 1e-9);
  EXPECT_EQ(r.unpaired, 1);
  EXPECT_EQ(r.moved, 1);

  core::Globals g = sized_globals();
  core::MainWindowState w;
  start_hits_pass(g);
  const GradientOutcome o = apply_gradient_pass(g, w, r);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0],
            "1 counted atoms have no atom of the same residue and name in the gradient file; "
            "their shifts are left at zero.");

  // Coordinates at the double limit on either side: a shift that is no number pairs with
  // nothing.
  std::string far = a, farther = a;
  // Both replacements are exactly eight characters, so the later columns stay in place. Each
  // coordinate is finite by itself, but 1e308 - (-1e308) exceeds the largest double and becomes
  // infinite; such a shift must not reach the sums.
  far.replace(30, 8, "  -1e308");
  farther.replace(30, 8, "   1e308");
  const std::string far_gradient = "HEADER\nREMARK 1\n" + farther + "\n";
  const ResidueHits f = residue_hits(std::vector<std::string>{"HEADER", "REMARK 1", far},
                                     std::vector<std::string>{"Asp28"}, &far_gradient);
  ASSERT_EQ(f.counted(), 1);
  EXPECT_EQ(f.unpaired, 1);
  EXPECT_EQ(f.sum_x, 0);

  // Texts of any content find no partner and say so; none moved, so no summary.
  for (std::string junk : {std::string(), std::string("\0\1\2binary", 9), std::string(5000, 'A')}) {
    const ResidueHits j = residue_hits(main, std::vector<std::string>{"Asp28"}, &junk);
    EXPECT_EQ(j.unpaired, 2);
    // Yellow says that atoms were counted. Green would claim that a comparison had found them in
    // place, and here no atom had a partner to compare with.
    EXPECT_EQ(j.boxes[0], BoxMark::Yellow);
    EXPECT_FALSE(apply_gradient_pass(g, w, j).summary);
  }
}

struct RhodopsinHits : ::testing::Test {
  // The protein is read and split on first use and then shared by the tests of this fixture, so it
  // is handed out as const.
  static const std::vector<std::string>& lines() {
    static const std::vector<std::string> l =
        open_pdb_text(test::read_data("pdb/1u19_rhodopsin.pdb"), "\n").lines;
    return l;
  }
  static std::vector<std::string> template7() {
    // The texts are held in a local so that both iterators come from the same container; two
    // separate calls could give iterators into different ones.
    const auto t = template_box_texts(7);
    return {t.begin(), t.end()};
  }
};

TEST_F(RhodopsinHits, TemplateSevenHits) {
  const ResidueHits r = residue_hits(lines(), template7());
  EXPECT_EQ(r.counted(), 118);
  EXPECT_EQ(marks(r, 9), "YYYYYYYWW");
  EXPECT_EQ(hits_odometer_text(r), "00000118");
  EXPECT_EQ(r.bar_maximum, 7175);
  // 7160 is 179 times 40, the last 40th line before the end at 7175. The last counted atom, at
  // 6580, comes earlier and so does not decide where the bar stops.
  EXPECT_EQ(r.bar_value, 7160);
  EXPECT_EQ(r.atoms.back().line, 6580);
}

TEST_F(RhodopsinHits, GradientOfShiftedRetinal) {
  // Both files must give the same result: a dropped line moves the later atoms to other line
  // numbers, but not to other partners.
  const struct {
    const char* file;
  } cases[] = {{"pdb/1u19_ret_a_shifted.pdb"}, {"pdb/1u19_line_dropped.pdb"}};
  for (const auto& c : cases) {
    const std::string gradient = test::read_data(c.file);
    core::Globals g = sized_globals();
    core::MainWindowState w;
    const auto [r, o] = run_hits_pass(g, w, lines(), template7(), &gradient);
    EXPECT_EQ(hits_odometer_text(r), "0118.020") << c.file;
    EXPECT_EQ(marks(r, 8), "GGGGGGHW") << c.file;
    EXPECT_EQ(r.unpaired, 0);
    // Atom entries start at 1, because element 0 holds the whole vector. Atoms 79 to 98 are the
    // twenty that moved, each by -0.3 along x.
    for (int64_t k = 1; k <= 118; ++k)
      EXPECT_NEAR(g.xmode[k], k >= 79 && k <= 98 ? -0.3 : 0.0, 1e-9) << c.file << " " << k;
    EXPECT_NEAR(g.xmode[0], -std::sqrt(20 * 0.09), 1e-6);
    EXPECT_EQ(g.ymode[0], 0);
    EXPECT_EQ(g.zmode[0], 0);
    EXPECT_NEAR(w.dipole_moment[4], 1.341641, 1e-6);
    EXPECT_EQ(o.edits.last("Gradient", app::ControlProperty::Text)->text, "1.342");
    EXPECT_TRUE(g.Qpdb_gradient_show);
    EXPECT_TRUE(w.Qshowvibrations);
    EXPECT_TRUE(o.messages.empty());
  }
  // The protein against itself: all green, nothing moved, no summary.
  const std::string same = test::read_data("pdb/1u19_rhodopsin.pdb");
  core::Globals g = sized_globals();
  core::MainWindowState w;
  const auto [r, o] = run_hits_pass(g, w, lines(), template7(), &same);
  EXPECT_EQ(hits_odometer_text(r), "0118.000");
  EXPECT_EQ(marks(r, 8), "GGGGGGGW");
  EXPECT_FALSE(o.summary);
  EXPECT_TRUE(o.edits.empty());
  EXPECT_FALSE(g.Qpdb_gradient_show);
  EXPECT_FALSE(w.Qshowvibrations);
}

TEST_F(RhodopsinHits, ModeArraysSmallerThanThePass) {
  const std::string gradient = test::read_data("pdb/1u19_ret_a_shifted.pdb");
  core::Globals g;  // mode arrays of 100 atoms, as before start-up sizing
  core::MainWindowState w;
  // The pass counts 118 atoms, so 18 have no entry in arrays of 100. That must end in a message
  // and not in writes past the end.
  const GradientOutcome o = run_hits_pass(g, w, lines(), template7(), &gradient).gradient;
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], "Only the first 100 counted atoms get mode vectors.");
  EXPECT_NEAR(g.xmode[98], -0.3, 1e-9);
  // The atoms beyond the arrays still count in the whole vector.
  EXPECT_NEAR(w.dipole_moment[4], 1.341641, 1e-6);
}

TEST(GradientFile, LoadFlipAndVisibility) {
  core::MainWindowState w;
  // The window state remembers that the notice was given, so the second call with the same state
  // returns nothing.
  EXPECT_EQ(gradient_notice(w), std::string(kGradientNotice));
  EXPECT_EQ(gradient_notice(w), std::nullopt);

  // The three kinds of line end all become the one passed in, and two more are put at the end.
  const GradientLoadOutcome ok =
      gradient_load(std::string("a\r\nb\rc\nd"), false, "Show Gradient pdb File", "\n");
  EXPECT_EQ(ok.stored, "a\nb\nc\nd\n\n");
  EXPECT_TRUE(ok.Qgradient && ok.flip_visible && ok.show_vibrations);
  EXPECT_TRUE(ok.message.empty());
  // An empty file is still a loaded file and gets its two line ends; a failed load is the missing
  // value used in the cases below.
  EXPECT_EQ(gradient_load(std::string(), false, "", "\n").stored, "\n\n");

  const struct {
    bool reader_told;
    // The button's caption names what the next press will show, so Show Original PDB File means
    // that the gradient text is on display. A failed load then has to lead back to the main text.
    const char* caption;
    const char* message;
    bool back;
  } failures[] = {{false, "Show Gradient pdb File",
                   "User did not select a file, or file was not found.", false},
                  {true, "Show Original PDB File", "", true}};
  for (const auto& f : failures) {
    const GradientLoadOutcome o = gradient_load(std::nullopt, f.reader_told, f.caption, "\n");
    EXPECT_EQ(o.message, f.message);
    EXPECT_TRUE(o.stored.empty());
    EXPECT_FALSE(o.Qgradient || o.flip_visible || o.show_vibrations);
    EXPECT_EQ(o.back_to_main, f.back);
  }

  // Three presses: gradient, main, gradient; the stored text then ends in five line ends.
  std::string caption = "Show Gradient pdb File";
  // A press adds three line ends to the text it shows: the stored gradient text has two already
  // and ends in five, the main text in three. The third press gives five again, so nothing piles
  // up.
  const char* expected[] = {"G\n\n\n\n\n", "M\n\n\n", "G\n\n\n\n\n"};
  const char* captions[] = {"Show Original PDB File", "Show Gradient PDB File",
                            "Show Original PDB File"};
  for (int press = 0; press < 3; ++press) {
    const FlipOutcome f = flip_gradient(caption, "M", "G\n\n", "\n");
    EXPECT_EQ(f.text, expected[press]);
    EXPECT_EQ(f.caption, captions[press]);
    // The returned caption is the state that carries over to the next press. It spells PDB in
    // capitals where the first one had pdb, and the third press shows that both lead to the
    // gradient text.
    caption = f.caption;
  }

  EXPECT_FALSE(flip_gradient_visible(std::string(100, 'x')));
  EXPECT_TRUE(flip_gradient_visible(std::string(101, 'x')));
}

}  // namespace
}  // namespace vextal::protein
