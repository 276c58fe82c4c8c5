/*
 * Checks the renderer that draws two structures from one atom list, where natoms_first_structure
 * says how many atoms belong to the first. The early tests take its parts one by one: highlights,
 * the lines of a bond, the pair search, discs, numbers, captions and the refinement step. The
 * later ones draw frames into a picture four times the canvas size, which is then reduced into the
 * frame picture. Drawing also stores the atoms' screen positions in the scene, so pixel probes and
 * line lists made from them must come after the draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/color.h"
#include "core/deck_cartesian_read.h"
#include "model/io_support.h"
#include "render/atom_style.h"
#include "render/drawmolfancy_compare.h"
#include "render/drawmolfancy_compare_plan.h"
#include "render/frame_picture.h"
#include "render/render_fixture.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using base::Color;
using base::rgb;
using test::Scene;

// The colour sets of structures 1 and 2. Plain bonds are dark grey (40) in the first and lighter
// grey (100) in the second, which is how the tests tell them apart.
const StructureColors kOne = structure_colors(1), kTwo = structure_colors(2);

// The flags are worked out afresh from the range or the optimisation marks, then joined with the
// stored Qatom flags. The stored array is only read, so a highlight vanishes when its switch or
// range changes.
TEST(CompareRenderer, HighlightsAreMadeEachDrawAndJoinedWithTheKeptFlags) {
  Scene sc;
  for (int k = 0; k < 6; ++k) sc.add({"C", 2.0 * k, 0, 0});
  // Gives the highlighted atoms as a list of numbers counted from 1, which is easier to compare
  // than the flag array.
  auto marked = [&](double n1, double n2) {
    const base::Array<bool> f = compare_highlights(sc.g, sc.w, n1, n2);
    std::vector<int64_t> out;
    for (int64_t k = 1; k <= sc.g.natoms; ++k)
      if (f[k]) out.push_back(k);
    return out;
  };
  EXPECT_TRUE(marked(2.7, 4.2).empty());  // no highlight choice
  sc.w.Qn1n2_gray_line = true;
  sc.w.Qoptd_gray_line = true;  // the range wins
  // Range ends are cut to whole numbers: 2.7 to 4.2 becomes 2 to 4.
  EXPECT_EQ(marked(2.7, 4.2), (std::vector<int64_t>{2, 3, 4}));
  // A range whose end lies before its start marks nothing; the ends are not swapped.
  EXPECT_TRUE(marked(5, 2).empty());
  // Limits far beyond the integer range must still select the six atoms rather than overflow.
  EXPECT_EQ(marked(-1e300, 1e300).size(), 6u);
  sc.w.Qn1n2_gray_line = false;
  // Only a 1 marks an atom. Atom 2 is marked by a single 1, while atom 3 has -1 in six arrays and
  // stays unmarked.
  sc.g.oppt4321[2] = 1;
  sc.g.oppx[3] = sc.g.oppy[3] = sc.g.oppz[3] = -1;
  sc.g.oppa432[3] = sc.g.oppr43[3] = sc.g.oppt4321[3] = -1;
  EXPECT_EQ(marked(0, 0), (std::vector<int64_t>{2}));
  sc.w.Qatom[6] = true;  // an orbital command's mark stays, and is not written by the draw
  EXPECT_EQ(marked(0, 0), (std::vector<int64_t>{2, 6}));
  EXPECT_FALSE(sc.w.Qatom[2]);
}

// compare_bond takes the squared distance and gives no line, one line or two. Two are needed as
// soon as oxygen or nitrogen takes part: the whole bond in the first atom's colour, then the half
// next to the partner in the partner's colour. Letter case does not matter and D counts as H. C-C
// at exactly 1.9 is already too long.
TEST(CompareRenderer, BondLinesByElementAndDistance) {
  using Lines = std::vector<CompareLine>;
  const Color O = kOne.oxygen, N = kOne.nitrogen, H = kOne.hydrogen, P = kOne.plain;
  struct Case {
    const char *a, *b;
    double r;
    std::vector<Color> colors;  // the whole bond, then the partner's half
  };
  const Case cases[] = {
      {"C", "C", 1.54, {P}},    {"C", "C", 1.34, {P}},    {"C", "C", 1.9, {}},
      {"C", "H", 1.09, {P}},    {"C", "H", 1.4, {}},      {"H", "H", 0.74, {P}},
      {"H", "H", 1.5, {}},      {"S", "S", 2.05, {}},     {"Cl", "C", 1.77, {P}},
      {"O", "H", 0.96, {O, H}}, {"H", "O", 0.96, {H, O}}, {"N", "h", 1.01, {N, H}},
      {"O", "D", 0.96, {O, H}}, {"O", "H", 1.5, {}},      {"O", "H", 1.8, {}},
      {"C", "O", 1.43, {P, O}}, {"o", "c", 1.43, {O, P}}, {"C", "N", 1.47, {P, N}},
      {"O", "O", 1.48, {O, O}}, {"N", "O", 1.22, {N, O}}, {"O", "N", 1.22, {O, N}},
      {"C", "N", 1.16, {P, N}}, {"C", "O", 1.13, {P, O}}, {"N", "N", 1.10, {N, N}},
      {"O", "Si", 1.6, {O, P}}, {"C", "O", 1.2, {P, O}},  {"C", "O", 1.75, {}},
  };
  for (const Case& c : cases) {
    const Lines lines = compare_bond(c.r * c.r, c.a, c.b, 10, 20, 31, 41, kOne);
    std::vector<Color> colors;
    for (const CompareLine& l : lines) colors.push_back(l.color);
    EXPECT_EQ(colors, c.colors) << c.a << "-" << c.b << " " << c.r;
    // The second line is drawn over the first, so this order must hold. For x from 10 to 31 the
    // midpoint is 41 / 2 = 20, and for y from 20 to 41 it is 61 / 2 = 30.
    if (lines.size() == 2) {
      EXPECT_EQ(lines[0], (CompareLine{10, 20, 31, 41, c.colors[0]}));
      EXPECT_EQ(lines[1], (CompareLine{20, 30, 31, 41, c.colors[1]}));  // midpoint truncated
    }
  }
  // Index 1 is the oxygen half, here in the tint of the second structure.
  EXPECT_EQ(compare_bond(1.43 * 1.43, "C", "O", 0, 0, 1, 1, kTwo)[1].color, rgb(150, 100, 100));
}

// A pair must pass two tests: squared distance strictly below the threshold, then the element
// limits of compare_bond. Atoms 5 and 6 are 1.5 apart, so their 2.25 fails against a threshold of
// 2.25 but passes against 8. Atoms 1 and 2, with 4.0, pass the threshold of 8 and are then refused
// for their length.
TEST(CompareRenderer, PairsJoinOneStructureOnlyInsideTheThreshold) {
  Scene sc{{"C", 0, 0, 0}, {"C", 0, 0, 2.0}, {"C", 5, 0, 0}, {"C", 5, 0, 0}, {"C", 9, 0, 0}};
  sc.add({"C", 9, 0, 1.5});
  sc.g.natoms_first_structure = 3;  // atoms 3 and 4 lie on one spot in different structures
  // With this order, place p is atom p. lines(p) takes a place in the drawing order, not an atom
  // number, and gives only the bonds to later places.
  base::Array<int64_t> order(6);
  for (int64_t k = 1; k <= 6; ++k) order[k] = k;
  sc.w.rij2test = 2.25;  // atoms 5 and 6 lie exactly at the threshold
  ComparePairs a(sc.g, order, sc.w.rij2test);
  for (int64_t p = 1; p <= 6; ++p) EXPECT_TRUE(a.lines(p).empty()) << p;
  sc.w.rij2test = 8;
  ComparePairs b(sc.g, order, sc.w.rij2test);
  EXPECT_TRUE(b.lines(1).empty());  // 2.0 Angstrom: beyond the carbons' 1.9
  EXPECT_TRUE(b.lines(3).empty());
  EXPECT_EQ(b.lines(5).size(), 1u);
  EXPECT_EQ(b.lines(5)[0].color, kTwo.plain);
}

// Against every pair tested in turn: the same lines in the same order, partners at one spot
// that draw alike given once (the last drawn), the two structures apart, no pair for an atom
// whose coordinates are not finite.
TEST(CompareRenderer, PairsAreThoseOfTestingEveryPair) {
  Scene sc;
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> at(0, 9);
  const char* const symbols[] = {"C", "O", "N", "H", "D", "h", "S", "o"};
  for (int k = 0; k < 160; ++k) sc.add({symbols[k % 8], at(rng), at(rng), at(rng)});
  // Heaps on earlier atoms' spots, of their kind or not, within a structure and across.
  for (int k = 0; k < 40; ++k) {
    // Since 37 and 160 share no factor, the 40 steps hit 40 different atoms. The copies become
    // atoms 161 to 200 and belong to structure 2, so a source up to 100 gives a heap across
    // structures and a later one a heap within structure 2.
    const int64_t src = 1 + (k * 37) % 160;
    sc.add({k % 3 == 0 ? "O" : sc.g.atom[src], sc.g.x[src], sc.g.y[src], sc.g.z[src]});
  }
  // In the reference loop a NaN distance compares false and an infinite one is never below the
  // threshold, so atoms 5 and 77 get no pairs.
  sc.g.x[5] = std::nan("");
  sc.g.z[77] = INFINITY;
  sc.g.natoms_first_structure = 100;
  const int64_t n = sc.g.natoms;
  // Each atom gets its own screen position, so a line to the wrong partner cannot pass as equal.
  for (int64_t i = 1; i <= n; ++i) {
    sc.g.igx[i] = 3 * i;
    sc.g.igy[i] = 1000 - 2 * i;
  }
  // Sorts symbols into the groups that matter for colour: oxygen, nitrogen, hydrogen-like and the
  // rest. Partners on one spot are merged only within a group.
  auto kind = [](const std::string& s) {
    return s == "O" || s == "o" ? 1 : s == "N" || s == "n" ? 2 : hydrogen_like(s) ? 3 : 0;
  };
  const base::Array<int64_t> order = drawing_order(sc.g.z, n);
  for (const double threshold : {8.0, 2.25}) {
    ComparePairs pairs(sc.g, order, threshold);
    size_t total = 0;
    for (int64_t p = 1; p <= n; ++p) {
      const int64_t a = order[p];
      // A later partner with the same spot and group overwrites the earlier one, which leaves the
      // last drawn. The key holds exact coordinates, so nearly equal positions stay separate.
      std::map<std::tuple<double, double, double, int>, int64_t> last;  // by spot and kind
      for (int64_t q = p + 1; q <= n; ++q) {
        const int64_t b = order[q];
        const double dx = sc.g.x[a] - sc.g.x[b], dy = sc.g.y[a] - sc.g.y[b];
        const double dz = sc.g.z[a] - sc.g.z[b];
        if (structure_of(sc.g, a) == structure_of(sc.g, b) &&
            dx * dx + dy * dy + dz * dz < threshold)
          last[{sc.g.x[b], sc.g.y[b], sc.g.z[b], kind(sc.g.atom[b])}] = q;
      }
      // The map is sorted by coordinates, so the surviving places are put back into drawing order
      // before the lines are made.
      std::set<int64_t> later;
      for (const auto& [spot, q] : last) later.insert(q);
      std::vector<CompareLine> want;
      for (const int64_t q : later) {
        const int64_t b = order[q];
        const double dx = sc.g.x[a] - sc.g.x[b], dy = sc.g.y[a] - sc.g.y[b];
        const double dz = sc.g.z[a] - sc.g.z[b];
        compare_bond(dx * dx + dy * dy + dz * dz, sc.g.atom[a], sc.g.atom[b], sc.g.igx[a],
                     sc.g.igy[a], sc.g.igx[b], sc.g.igy[b],
                     structure_colors(structure_of(sc.g, a)), false, want);
      }
      EXPECT_EQ(pairs.lines(p), want) << "place " << p << ", threshold " << threshold;
      total += want.size();
    }
    EXPECT_GT(total, 40u) << threshold;  // the case holds bonds of every kind to compare
  }
}

// Each disc consists of 21 squares' worth of circles, drawn from the outside in. Every step moves
// the corner by 1 and cuts the side by 2, so side 93 at 454 ends as 53 at 474, still around 500.
// Each step also adds 2 to the colour channels, capped at 255: green 0 ends as 42, while red 250
// reaches the cap at the third.
TEST(CompareRenderer, DiscsShadeInwardsAndNumbersSitOnThem) {
  Scene sc{{"C", 0, 0, 0}, {"H", 0, 0, 0}, {"Cl", 0, 0, 0}};
  sc.g.carbon_color = rgb(250, 0, 10);
  const auto heavy = compare_disc(sc.g, 1, 500, 600, false);
  ASSERT_EQ(heavy.size(), 21u);
  EXPECT_EQ(std::make_tuple(heavy[0].x, heavy[0].y, heavy[0].side), std::make_tuple(454, 554, 93));
  EXPECT_EQ(std::make_tuple(heavy[20].x, heavy[20].y, heavy[20].side),
            std::make_tuple(474, 574, 53));
  EXPECT_EQ(heavy[0].color, rgb(252, 2, 12));
  EXPECT_EQ(heavy[1].color, rgb(254, 4, 14));
  EXPECT_EQ(heavy[2].color, rgb(255, 6, 16));
  EXPECT_EQ(heavy[20].color, rgb(255, 42, 52));
  const auto small = compare_disc(sc.g, 1, 500, 600, true);
  EXPECT_EQ(std::make_tuple(small[0].x, small[0].side), std::make_tuple(475, 50));
  // A small hydrogen has shrunk to nothing at the last step; its side must not turn negative.
  EXPECT_EQ(compare_disc(sc.g, 2, 0, 0, true)[20].side, 0);
  EXPECT_EQ(compare_disc(sc.g, 2, 0, 0, false)[0].side, 72);
  EXPECT_EQ(compare_disc(sc.g, 3, 0, 0, false)[0].color,
            rgb(sc.g.w_color.red() + 2, sc.g.w_color.green() + 2, sc.g.w_color.blue() + 2));

  // Atom numbers from 100 on use size 36 instead of 40 and a smaller drop, and small atoms halve
  // the drop: 15 / 2 = 7. Only the exact symbols H and D, in either case, go without a number; He,
  // Hg and H1 keep theirs.
  struct Case {
    const char* symbol;
    int64_t atom;
    bool small_atoms;
    int64_t size, drop;
    bool drawn;
  };
  const Case cases[] = {{"C", 99, false, 40, 20, true}, {"C", 100, false, 36, 15, true},
                        {"C", 99, true, 40, 10, true},  {"C", 100, true, 36, 7, true},
                        {"H", 5, false, 40, 20, false}, {"h", 5, false, 40, 20, false},
                        {"D", 5, false, 40, 20, false}, {"d", 5, false, 40, 20, false},
                        {"He", 5, false, 40, 20, true}, {"Hg", 5, false, 40, 20, true},
                        {"XX", 5, false, 40, 20, true}, {"H1", 5, false, 40, 20, true}};
  for (const Case& c : cases) {
    Scene m;
    // The scene is filled up to the tested atom number so that this index exists.
    for (int64_t k = 1; k <= c.atom; ++k) m.add({c.symbol, 0, 0, 0});
    const CompareNumber n = compare_number(m.g, c.atom, c.small_atoms);
    EXPECT_EQ(std::make_tuple(n.text, n.size, n.drop, n.drawn),
              std::make_tuple(std::to_string(c.atom), c.size, c.drop, c.drawn))
        << c.symbol << " " << c.atom;
  }
}

// Vibration captions use size 70, with the scaled value 1650.456 * 0.9613 = 1586.58. The internals
// texts replace them at size 40, and with both switches off there is no caption at all.
TEST(CompareRenderer, CaptionsAndRefinement) {
  Scene sc;
  sc.w.Qshowvibrations = true;
  sc.w.showmode_vibration_number = 7;
  sc.w.symvib[7] = "A1";
  sc.w.showmode_freq = 1650.456;
  sc.w.showmode_fosc = 45.3;
  sc.g.scale_factor = 0.9613;
  auto c = compare_captions(sc.g, sc.w);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->size, 70);
  EXPECT_EQ(c->top,
            "Mode Sym = A1,   Frequency (mode= 7)=  1650.46 cm^-1 (scaled =   1586.58 cm^-1)");
  EXPECT_EQ(c->bottom, "  IR intensity (mode 7)=    45.30 KM/Mole");
  sc.w.showmode_vibration_number = 400;  // beyond the labels: no label
  EXPECT_EQ(compare_captions(sc.g, sc.w)->top.substr(0, 14), "Mode Sym = ,  ");
  sc.w.Qshowinternals = true;
  for (int k = 1; k <= 5; ++k) sc.w.gtext[k] = std::to_string(k);
  c = compare_captions(sc.g, sc.w);
  EXPECT_EQ(std::make_tuple(c->size, c->top, c->bottom), std::make_tuple(40, "123", "45"));
  sc.w.Qshowinternals = sc.w.Qshowvibrations = false;
  EXPECT_FALSE(compare_captions(sc.g, sc.w));

  // Each step lowers the value by 2 but not below 4, and asks to stop when it started under 6. So
  // 6 goes to 4 without stopping and needs one more call, while 5 is held at 4 and stops at once.
  struct Step {
    int64_t before, after;
    bool stop;
  };
  for (const Step s :
       {Step{6, 4, false}, Step{5, 4, true}, Step{24, 22, false}, Step{4, 4, true}}) {
    sc.w.nresolution = s.before;
    EXPECT_EQ(refine_contour_step(sc.w), s.stop) << s.before;
    EXPECT_EQ(sc.w.nresolution, s.after) << s.before;
  }
}

// A comparison deck: the start geometry of a MOPAC job as structure 1, its optimised geometry
// (after FINAL GEOMETRY OBTAINED in the archive) as structure 2.
std::string comparison_deck(const std::string& name) {
  std::istringstream start(test::read_data("mopac/" + name + ".mop"));
  std::istringstream arc(test::read_data("mopac/" + name + ".arc"));
  std::string line, deck;
  std::vector<std::string> first, second;
  // Passes over the three lines ahead of the atoms.
  for (int k = 0; k < 3 && std::getline(start, line); ++k) {
  }
  // A blank line ends the atom list. The carriage return counts as blank, so files with Windows
  // line ends stop at the same place.
  while (std::getline(start, line) && line.find_first_not_of(" \r") != std::string::npos)
    first.push_back(line);
  // Reads on until the marker line has been consumed; three more lines then stand before the
  // optimised atoms.
  while (std::getline(arc, line) && line.find("FINAL GEOMETRY OBTAINED") == std::string::npos) {
  }
  for (int k = 0; k < 3 && std::getline(arc, line); ++k) {
  }
  while (std::getline(arc, line) && line.find_first_not_of(" \r") != std::string::npos)
    second.push_back(line);
  // The third line of the deck tells the reader where structure 2 begins, so it must give the
  // number of atoms actually read.
  deck = "PM7 XYZ\ncomparison\nnatoms_first_structure = " + std::to_string(first.size()) + "\n";
  for (const auto& l : first) deck += l + "\n";
  for (const auto& l : second) deck += l + "\n";
  return deck;
}

// A line has no field for its structure, so the number is kept beside it.
struct Drawn {
  CompareLine line;
  int structure;
};

// Lists the bond lines of a scene in drawing order by running the pair search again. Both ends of
// a line belong to one structure, so the atom at place p is enough to name it.
std::vector<Drawn> every_line(Scene& sc) {
  const base::Array<int64_t> order = drawing_order(sc.g.z, sc.g.natoms);
  ComparePairs pairs(sc.g, order, sc.w.rij2test);
  std::vector<Drawn> out;
  for (int64_t p = 1; p <= sc.g.natoms; ++p)
    for (const CompareLine& l : pairs.lines(p)) out.push_back({l, structure_of(sc.g, order[p])});
  return out;
}

// Divinylbenzene, C10H10, has 6 ring bonds, 4 in the two vinyl groups and 10 C-H bonds, 20 in all.
// Without oxygen or nitrogen each bond is one line, so lines can be counted as bonds.
TEST(CompareRenderer, DivinylbenzeneStartAndOptimisedHaveTheirOwnBonds) {
  Scene sc;
  ASSERT_TRUE(core::Collect_Cartesian(sc.g, comparison_deck("dvb_cart")).ok);
  ASSERT_TRUE(sc.g.Qcompare_structures);
  ASSERT_EQ(sc.g.natoms, 40);
  ASSERT_EQ(sc.g.natoms_first_structure, 20);
  FramePicture big, frame;
  sc.s.canvas_width = 500;
  sc.s.canvas_height = 400;
  ASSERT_TRUE(drawmol_compare_frame(sc.g, sc.w, sc.s, {}, big, frame).drawn);
  EXPECT_EQ(big.picture()->Width(), 2000);
  EXPECT_EQ(big.picture()->Height(), 1600);
  EXPECT_EQ(frame.picture()->Width(), 500);
  EXPECT_EQ(frame.picture()->Height(), 400);
  // Indexed by structure number, so element 0 stays unused.
  int per_structure[3] = {0, 0, 0};
  for (const Drawn& d : every_line(sc)) {
    ++per_structure[d.structure];
    EXPECT_EQ(d.line.color, d.structure == 1 ? rgb(40, 40, 40) : rgb(100, 100, 100));
  }
  EXPECT_EQ(per_structure[1], 20);
  EXPECT_EQ(per_structure[2], 20);

  // The checks above need no outside program; only the comparison with Open Babel is skipped.
  if (!test::have_obabel()) GTEST_SKIP() << "Open Babel (obabel) is not installed";
  for (int s = 0; s < 2; ++s) {
    std::string xyz = "20\ndvb\n";
    for (int64_t i = 1 + 20 * s; i <= 20 + 20 * s; ++i)
      xyz += sc.g.atom[i] + " " + std::to_string(sc.g.x[i]) + " " + std::to_string(sc.g.y[i]) +
             " " + std::to_string(sc.g.z[i]) + "\n";
    const test::CommandOutput out =
        test::run_command("printf '" + xyz + "' | obabel -ixyz -osdf 2>/dev/null");
    std::istringstream in(out.text);
    std::string line;
    // The fourth line of an SDF record is the counts line. Its first three columns hold the atoms
    // and the next three the bonds.
    for (int k = 0; k < 4; ++k) std::getline(in, line);
    EXPECT_EQ(std::stoi(line.substr(3, 3)), per_structure[s + 1]) << "structure " << s + 1;
  }
}

// A C-O bond has exactly one line in the oxygen colour, whichever atom is drawn first. Two such
// lines in each structure therefore stand for acetate's two C-O bonds, and the others must be
// plain.
TEST(CompareRenderer, AcetateCarbonOxygenHalvesInEachStructuresColours) {
  Scene sc;
  ASSERT_TRUE(core::Collect_Cartesian(sc.g, comparison_deck("acetate_charge")).ok);
  ASSERT_EQ(sc.g.natoms_first_structure, 7);
  FramePicture big, frame;
  drawmol_compare_frame(sc.g, sc.w, sc.s, {}, big, frame);
  int co_halves[3] = {0, 0, 0};
  for (const Drawn& d : every_line(sc)) {
    const StructureColors c = structure_colors(d.structure);
    if (d.line.color == c.oxygen) ++co_halves[d.structure];
    EXPECT_TRUE(d.line.color == c.oxygen || d.line.color == c.plain);
  }
  EXPECT_EQ(co_halves[1], 2);
  EXPECT_EQ(co_halves[2], 2);
}

TEST(CompareRenderer, FrameShowsBondsDiscsRectangleAndCopiesAQuarter) {
  // Two ethanes far apart, structure 2 entirely behind.
  Scene sc{{"C", 0, 0, 0}, {"C", 1.54, 0, 0}, {"C", 0, 4, -1}, {"C", 1.54, 4, -1}};
  sc.g.natoms_first_structure = 2;
  // Both ends of the range are given as "2", so atom 2 alone is highlighted.
  sc.w.Qn1n2_gray_line = true;
  sc.s.n1_text = "2";
  sc.s.canvas_width = 400;
  sc.s.canvas_height = 300;
  sc.w.Qdrawarea = true;
  sc.w.xdown = 100;
  sc.w.ydown = 80;
  sc.w.xup = 300;
  sc.w.yup = 200;
  CompareInput in;
  in.n2_text = "2";
  FramePicture big, frame;
  sc.w.nresolution = 24;
  ASSERT_TRUE(drawmol_compare_frame(sc.g, sc.w, sc.s, in, big, frame).drawn);
  EXPECT_EQ(sc.w.nresolution, 22);
  const auto& g = sc.g;
  const ui::Picture& p = *big.picture();
  // Reads the colour halfway along a bond. It looks up the screen positions at each call, so it
  // follows a redraw.
  auto mid = [&](int64_t a, int64_t b) {
    return p.Pixel((g.igx[a] + g.igx[b]) / 2, (g.igy[a] + g.igy[b]) / 2);
  };
  EXPECT_EQ(mid(1, 2), rgb(40, 40, 40));
  EXPECT_EQ(mid(3, 4), rgb(100, 100, 100));
  // Atom 2 is highlighted: its disc covers its centre; atom 1 has none.
  EXPECT_EQ(p.Pixel(g.igx[2], g.igy[2]), rgb(169, 169, 169));
  EXPECT_EQ(p.Pixel(g.igx[1] + 2, g.igy[1] + 2), rgb(40, 40, 40));
  // The rectangle under the pointer: at four times the drag corners.
  EXPECT_EQ(p.Pixel(800, 320), rgb(200, 0, 0));
  EXPECT_EQ(p.Pixel(400, 500), rgb(200, 0, 0));
  // The point (800, 320) on the rectangle's upper edge lands at (200, 80) after reduction by 4.
  // The check asks only for a clearly red pixel, which leaves room for blending with its
  // neighbours.
  const Color shown = frame.picture()->Pixel(200, 80);
  EXPECT_GT(shown.red(), shown.green() + 40) << std::hex << shown.value();

  // The hidden-atom view: no bonds, and no refinement step.
  in.hide_atoms = true;
  drawmol_compare_frame(sc.g, sc.w, sc.s, in, big, frame);
  EXPECT_EQ(sc.w.nresolution, 22);
  EXPECT_EQ(mid(1, 2), rgb(255, 255, 255));
}

}  // namespace
}  // namespace vextal::render

namespace vextal::render {
namespace {

// The atom number is read from text and cut to a whole number, so "3.9" means atom 3 and "-0.5"
// means 0. Atom 3 has its igz set to 0. A result of 0 names no atom: the option is cleared with
// one message.
TEST(CompareRenderer, ContourPlaneAtomIsCheckedEvenWhileDrawingFast) {
  for (const auto& [text, n1] : {std::pair{"3.9", 3}, {"0", 0}, {"-0.5", 0}}) {
    test::clear_messages();
    Scene sc{{"C", 0, 0, 0}, {"C", 1.5, 0, 0.5}, {"C", 3, 0, 1.0}, {"C", 4.5, 0, 1.3}};
    sc.g.natoms_first_structure = 2;
    sc.w.Qcontour_n1_plane = true;
    sc.w.Q_draw_faster = true;
    sc.s.Show_Contours = true;
    sc.s.n1_text = text;
    sc.w.nresolution = 24;
    // A value other than 0, so that a write to igz[3] can be seen.
    sc.g.igz[3] = -9;
    FramePicture big, frame;
    const FrameResult r = drawmol_compare_frame(sc.g, sc.w, sc.s, {}, big, frame);
    EXPECT_EQ(r.contour_option_cleared, n1 == 0) << text;
    EXPECT_EQ(test::messages().size(), n1 == 0 ? 1u : 0u) << text;
    EXPECT_EQ(sc.g.igz[3], n1 == 3 ? 0 : -9) << text;
    EXPECT_TRUE(sc.w.Q_draw_faster);
    // Contours are drawn at the finest step at once, and the refinement is over.
    EXPECT_EQ(sc.w.nresolution, 4);
    EXPECT_TRUE(r.stop_timer1);
    test::clear_messages();
    // The second draw must stay silent even for a bad number, because the first one already
    // cleared the option.
    drawmol_compare_frame(sc.g, sc.w, sc.s, {}, big, frame);
    EXPECT_TRUE(test::messages().empty()) << "asked once: " << text;
  }
}

}  // namespace
}  // namespace vextal::render
