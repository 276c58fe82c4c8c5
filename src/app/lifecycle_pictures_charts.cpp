// The help charts and the splash among the stand-in pictures.

#include <cmath>
#include <numbers>

#include "app/lifecycle_pictures_draw.h"

namespace vextal::app::pictures {

namespace {

using base::rgb;

// One near-black ink for the text of the three charts; the splash picks its own light colours.
const base::Color kInk = rgb(30, 30, 30);

// A cell of the chart's grid, both numbers counted from 1 and columns running to 18. No element
// gets row 8: an f-block row is its period plus 3, so periods 6 and 7 give 9 and 10.
struct Place {
  int64_t row = 0, column = 0;  ///< rows 1..7 the periods, 9 and 10 the f-block rows
};

// Periods and groups of atomic numbers 1..103; the lanthanides 57-71 and actinides 89-103
// stand in the two rows below the table.
Place periodic_place(int64_t z) {
  // Hydrogen and helium stand at the two ends of period 1, where none of the formulas below would
  // put them.
  if (z == 1) return {1, 1};
  if (z == 2) return {1, 18};
  if (z <= 18) {
    const int64_t row = z <= 10 ? 2 : 3;
    // Periods 2 and 3 hold eight elements each, so k is the place along the period: silicon, z =
    // 14, gives k = 4.
    const int64_t k = z - (row == 2 ? 2 : 10);  // 1..8 along the period
    // The first two stay in columns 1 and 2 and the other six jump the ten empty columns:
    // silicon's k = 4 becomes column 14, neon's k = 8 column 18.
    return {row, k <= 2 ? k : k + 10};
  }
  if (z <= 54) {
    const int64_t row = z <= 36 ? 4 : 5;
    // Periods 4 and 5 fill all 18 columns, so the column is z less the last number of the period
    // before: iron, 26 - 18 = 8.
    return {row, z - (row == 4 ? 18 : 36)};
  }
  const int64_t row = z <= 86 ? 6 : 7;
  const int64_t first = row == 6 ? 55 : 87;
  // Periods 6 and 7 have 32 elements for 18 columns, so k = 2..16 must leave the row. These tests
  // run in order, each relying on the ones before it.
  const int64_t k = z - first;  // 0-based along the period
  if (k <= 1) return {row, k + 1};
  if (k <= 16) return {row + 3, k + 1};  // f-block row, columns 3..17
  // Behind the f-block the main row resumes at column 4: hafnium, 72 - 55 = 17, gives 17 - 13 = 4,
  // and radon, k = 31, gives 18.
  return {row, k - 13};
}

// Picks a tint from the grid position alone. The f test has to come first, since f-block rows
// reach column 17 and their right end would otherwise pass for p; helium needs its own test
// because it sits in column 18.
base::Color block_color(const Place& p) {
  if (p.row >= 9) return rgb(210, 244, 210);              // f
  if (p.column <= 2 || (p.row == 1 && p.column == 18)) {  // s (helium with them)
    return rgb(250, 206, 206);
  }
  if (p.column >= 13) return rgb(250, 238, 190);  // p
  return rgb(204, 222, 250);                      // d
}

}  // namespace

// Lays out one framed cell per element from `periodic_place`, then the two range cells and the
// legend. Shapes are drawn in the order they are added, so each cell's fill precedes its frame and
// texts.
void periodic_table(PictureRecipe& r) {
  // The chart shows the real elements; the program's own table holds deck symbols (the dummy
  // atom among them) at some atomic numbers.
  static constexpr const char* kSymbols[] = {
      "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
      "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
      "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
      "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
      "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
      "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
      "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No"};
  r.background = rgb(255, 255, 255);
  Sketch s(r.shapes);
  s.text(0, 8, 1500, 56, "Periodic Table of the Elements", 34, kInk, true);
  constexpr int64_t kCell = 80, kPitch = 82, kTop = 76, kGap = 24;
  // Centres the 18 columns in a width of 1500: they take 17 * 82 + 80 = 1474, which leaves a
  // margin of 13 on the left.
  constexpr int64_t kLeft = (1500 - (17 * kPitch + kCell)) / 2;
  // The bound must match the length of `kSymbols`, which ends at 102, although `periodic_place`
  // also handles 103.
  for (int64_t z = 1; z <= 102; ++z) {
    const Place p = periodic_place(z);
    const int64_t x = kLeft + (p.column - 1) * kPitch;
    // Rows 9 and 10 move up by one pitch, for the unused row 8, and down by the gap. Row 7 ends at
    // 648 and row 9 starts at 76 + 656 + 24 - 82 = 674.
    const int64_t y = kTop + (p.row - 1) * kPitch + (p.row >= 9 ? kGap - kPitch : 0);
    s.fill(x, y, kCell, kCell, block_color(p));
    s.frame(x, y, kCell, kCell, rgb(120, 120, 120));
    s.text(x, y + 2, kCell, 22, std::to_string(z), 15, kInk);
    s.text(x, y + 22, kCell, 50, kSymbols[z - 1], 32, kInk, true);
  }
  // Where the f-block rows belong in the table.
  for (int64_t row : {6, 7}) {
    // Column 3 of periods 6 and 7 is left empty by the loop above, as 57 and 89 go to the f-block
    // rows. The second label stops at 102 like the chart.
    const int64_t x = kLeft + 2 * kPitch, y = kTop + (row - 1) * kPitch;
    s.frame(x, y, kCell, kCell, rgb(120, 120, 120));
    s.text(x, y, kCell, kCell, row == 6 ? "57-71" : "89-102", 16, kInk);
  }
  // Each legend entry names a sample cell instead of a colour, so the legend follows `block_color`
  // when a tint changes there.
  const struct {
    Place sample;
    const char* label;
  } kLegend[] = {
      {{1, 1}, "s block"}, {{2, 13}, "p block"}, {{4, 3}, "d block"}, {{9, 3}, "f block"}};
  for (int64_t k = 0; k < 4; ++k) {
    const int64_t x = kLeft + 2 * kPitch + k * 300, y = 872;
    s.fill(x, y, 40, 40, block_color(kLegend[k].sample));
    s.frame(x, y, 40, 40, rgb(120, 120, 120));
    s.text(x + 50, y, 180, 40, kLegend[k].label, 24, kInk);
  }
}

// Sets the twenty amino acids out as tiles, five to a row and four rows, in the order of the
// table. A tile shows the name, both codes, the side chain and the kind, which also chooses its
// tint.
void amino_acid_chart(PictureRecipe& r) {
  struct Amino {
    const char *name, *three, *one, *side, *kind;
  };
  static constexpr Amino kAminos[] = {
      {"Alanine", "Ala", "A", "-CH3", "nonpolar"},
      {"Arginine", "Arg", "R", "-(CH2)3NHC(NH)NH2", "basic"},
      {"Asparagine", "Asn", "N", "-CH2CONH2", "polar"},
      {"Aspartic acid", "Asp", "D", "-CH2COOH", "acidic"},
      {"Cysteine", "Cys", "C", "-CH2SH", "polar"},
      {"Glutamic acid", "Glu", "E", "-(CH2)2COOH", "acidic"},
      {"Glutamine", "Gln", "Q", "-(CH2)2CONH2", "polar"},
      {"Glycine", "Gly", "G", "-H", "nonpolar"},
      {"Histidine", "His", "H", "-CH2-imidazole", "basic"},
      {"Isoleucine", "Ile", "I", "-CH(CH3)CH2CH3", "nonpolar"},
      {"Leucine", "Leu", "L", "-CH2CH(CH3)2", "nonpolar"},
      {"Lysine", "Lys", "K", "-(CH2)4NH2", "basic"},
      {"Methionine", "Met", "M", "-(CH2)2SCH3", "nonpolar"},
      {"Phenylalanine", "Phe", "F", "-CH2C6H5", "nonpolar"},
      {"Proline", "Pro", "P", "ring -(CH2)3- to N", "nonpolar"},
      {"Serine", "Ser", "S", "-CH2OH", "polar"},
      {"Threonine", "Thr", "T", "-CH(OH)CH3", "polar"},
      {"Tryptophan", "Trp", "W", "-CH2-indole", "nonpolar"},
      {"Tyrosine", "Tyr", "Y", "-CH2C6H4OH", "polar"},
      {"Valine", "Val", "V", "-CH(CH3)2", "nonpolar"},
  };
  r.background = rgb(255, 255, 255);
  Sketch s(r.shapes);
  s.text(0, 10, 1400, 60, "Amino Acids   H2N-CH(R)-COOH", 36, kInk, true);
  constexpr int64_t kW = 264, kH = 210, kLeft = 30, kTop = 90, kPitchX = 270, kPitchY = 224;
  for (size_t i = 0; i < std::size(kAminos); ++i) {
    const Amino& a = kAminos[i];
    // The remainder gives the column and the quotient the row: entry 6, glutamine, lands in column
    // 1 of row 1, at x = 300 and y = 314.
    const int64_t x = kLeft + static_cast<int64_t>(i % 5) * kPitchX;
    const int64_t y = kTop + static_cast<int64_t>(i / 5) * kPitchY;
    // As a string_view the kind is compared by its characters; `==` on the bare `const char*`
    // would compare addresses.
    const std::string_view kind = a.kind;
    // Any kind other than these three gets the last tint, so a misspelt kind would look nonpolar
    // without an error.
    const base::Color tint = kind == "acidic"  ? rgb(250, 210, 210)
                             : kind == "basic" ? rgb(210, 220, 250)
                             : kind == "polar" ? rgb(215, 245, 215)
                                               : rgb(240, 240, 228);
    s.fill(x, y, kW, kH, tint);
    s.frame(x, y, kW, kH, rgb(120, 120, 120), 2);
    s.text(x, y + 10, kW, 40, a.name, 26, kInk, true);
    s.text(x, y + 56, kW, 40, std::string(a.three) + "   " + a.one, 28, kInk);
    s.text(x, y + 104, kW, 40, std::string("R = ") + a.side, 18, kInk);
    s.text(x, y + 152, kW, 36, a.kind, 20, rgb(90, 90, 90));
  }
}

// Builds a table with a heading row and one row per basis set, the column edges shared by cells
// and rules.
void basis_set_chart(PictureRecipe& r) {
  // The counts are kept as text because they are only printed. For carbon, 6-31G(d) has the 9 of
  // 6-31G plus six d functions, 15; 6-311G(d,p) has 13 plus five, 18.
  struct Basis {
    const char *name, *on_h, *on_c, *about;
  };
  // Contracted functions per atom (spherical d where the set's convention has them).
  static constexpr Basis kSets[] = {
      {"STO-3G", "1", "5", "minimal: three Gaussians per Slater orbital"},
      {"3-21G", "2", "9", "split valence"},
      {"6-31G", "2", "9", "split valence"},
      {"6-31G(d)", "2", "15", "d polarisation on heavy atoms (6D)"},
      {"6-31G(d,p)", "5", "15", "and p polarisation on hydrogen"},
      {"6-31+G(d)", "2", "19", "diffuse sp on heavy atoms"},
      {"6-311G(d,p)", "6", "18", "triple split valence (5D)"},
      {"cc-pVDZ", "5", "14", "correlation consistent, double zeta"},
      {"cc-pVTZ", "14", "30", "correlation consistent, triple zeta"},
      {"aug-cc-pVDZ", "9", "23", "cc-pVDZ with diffuse functions"},
  };
  r.background = rgb(255, 255, 255);
  Sketch s(r.shapes);
  s.text(0, 20, 2787, 100, "Basis Sets", 72, kInk, true);
  constexpr int64_t kLeft = 120, kTop = 170, kRow = 112;
  // Five edges bound four columns: column c runs from `kCols[c]` to `kCols[c + 1]`, so a new
  // column needs a new edge and wider loops.
  constexpr int64_t kCols[] = {kLeft, 760, 1160, 1560, 2667};  // column edges
  const char* heads[] = {"basis set", "functions on H", "functions on C", "what it adds"};
  s.fill(kLeft, kTop, kCols[4] - kLeft, kRow, rgb(210, 222, 246));
  for (int c = 0; c < 4; ++c)
    s.text(kCols[c], kTop, kCols[c + 1] - kCols[c], kRow, heads[c], 44, kInk, true);
  for (size_t i = 0; i < std::size(kSets); ++i) {
    // The heading takes the first row, hence i + 1: the first set starts at 170 + 112 = 282.
    const int64_t y = kTop + static_cast<int64_t>(i + 1) * kRow;
    if (i % 2 == 1) s.fill(kLeft, y, kCols[4] - kLeft, kRow, rgb(244, 244, 238));
    const char* cells[] = {kSets[i].name, kSets[i].on_h, kSets[i].on_c, kSets[i].about};
    for (int c = 0; c < 4; ++c) {
      s.text(kCols[c], y, kCols[c + 1] - kCols[c], kRow, cells[c], c == 3 ? 36 : 44, kInk, c == 0);
    }
  }
  // Ten sets and the heading make eleven rows, so the table ends at 170 + 11 * 112 = 1402. The
  // frame and rules come after the row fills, which would otherwise paint over them.
  const int64_t bottom = kTop + static_cast<int64_t>(std::size(kSets) + 1) * kRow;
  s.frame(kLeft, kTop, kCols[4] - kLeft, bottom - kTop, rgb(110, 110, 110), 3);
  for (int c = 1; c < 4; ++c) s.line(kCols[c], kTop, kCols[c], bottom, rgb(150, 150, 150), 2);
}

// Paints a stepped gradient, then the molecule, then the texts on top.
void splash(PictureRecipe& r) {
  r.background = rgb(8, 24, 60);
  Sketch s(r.shapes);
  for (int64_t band = 0; band < 15; ++band) {
    // Bands climb from the bottom edge and brighten: band 0 covers y 1400 to 1500 in the
    // background colour, band 14 reaches y = 0 with (50, 94, 144).
    s.fill(0, 1500 - (band + 1) * 100, 2100, 100, rgb(8 + 3 * band, 24 + 5 * band, 60 + 6 * band));
  }
  // A benzene ring with its hydrogens.
  constexpr double kCx = 1050, kCy = 1060;
  // Gives one coordinate, x or y, of corner k, at 60k + 30 degrees round the ring's centre. Corner
  // 0 at radius 170 is (1197, 1145); y grows downwards, so corners advance clockwise.
  auto at = [](double radius, int k, bool x) {
    const double a = std::numbers::pi / 3 * k + std::numbers::pi / 6;
    return static_cast<int64_t>(
        std::lround(x ? kCx + radius * std::cos(a) : kCy + radius * std::sin(a)));
  };
  // Each turn adds a ring side and the bond out to a hydrogen. At k = 5 the side ends at corner 6,
  // a full turn on from corner 0, which closes the ring.
  for (int k = 0; k < 6; ++k) {
    s.line(at(170, k, true), at(170, k, false), at(170, k + 1, true), at(170, k + 1, false),
           rgb(200, 210, 230), 14);
    s.line(at(170, k, true), at(170, k, false), at(290, k, true), at(290, k, false),
           rgb(200, 210, 230), 10);
  }
  // The atoms need a second loop so that their discs cover the ends of all the bonds. Subtracting
  // 44 or 28, half the disc's size, turns a centre into the corner of its box.
  for (int k = 0; k < 6; ++k) {
    s.oval(at(170, k, true) - 44, at(170, k, false) - 44, 88, 88, rgb(150, 150, 160));
    s.oval(at(290, k, true) - 28, at(290, k, false) - 28, 56, 56, rgb(120, 200, 130));
  }
  s.text(0, 300, 2100, 300, "Vextal", 240, rgb(250, 250, 250), true);
  s.text(0, 620, 2100, 110, "A desktop workbench for computational chemistry", 70,
         rgb(220, 230, 250));
  s.text(0, 1330, 2100, 90, "MOPAC  -  Gaussian  -  CNDO/2 and INDO  -  proteins", 52,
         rgb(200, 212, 240));
}

}  // namespace vextal::app::pictures
