// The gray-line view on the shared frame: which atoms are drawn in full, the strokes of each
// pair by distance and element, discs, numbers and captions, the two styles' grid, contour and
// caption rules, and the lines of real proteins against Open Babel's bonds.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/convert.h"
#include "io/pdb_reader.h"
#include "model/io_support.h"
#include "render/atom_style.h"
#include "render/captions.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/frame_style.h"
#include "render/grayline_painter.h"
#include "render/grayline_plan.h"
#include "render/render_fixture.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"

namespace vextal::render {
namespace {

using base::Color;
using base::rgb;
using test::Scene;
using Pair = std::pair<int64_t, int64_t>;

// The canvas palette the expectations below are built on: red for oxygen, green for hydrogen, blue
// for nitrogen, dark gray for the rest, orange for a selected pair, and black for the bonds and
// outlines of atoms drawn in full.
const Color kRed = rgb(150, 0, 0), kGreen = rgb(0, 150, 0), kBlue = rgb(0, 0, 150),
            kDark = rgb(40, 40, 40), kOrange = rgb(220, 80, 0), kBlack = rgb(0, 0, 0);

// Records every pair's strokes (lower atom first) and draws them.
class RecordingGrayline : public GraylinePainter {
 public:
  using GraylinePainter::GraylinePainter;
  std::map<Pair, std::vector<GrayStroke>> strokes;

 protected:
  void stroke(ui::Graphics& gr, int64_t a, int64_t b, const GrayStroke& s) override {
    // Ordering the key lets a test look up {2, 3} whichever way round the painter names the atoms.
    // Appending keeps the drawing order, on which count() relies when it takes the first stroke's
    // pen.
    strokes[{std::min(a, b), std::max(a, b)}].push_back(s);
    // The base call still paints the line, so tests that read pixels can share this painter.
    GraylinePainter::stroke(gr, a, b, s);
  }
};

// Goes through base::val as text from the two fields, so blanks, words and huge numbers can be
// tried here. The result is indexed from 1 and depends on the flags in sc.w, which must be set
// before the call.
base::Array<bool> highlights(Scene& sc, const std::string& n1, const std::string& n2) {
  return compare_highlights(sc.g, sc.w, base::val(n1), base::val(n2), false);
}

// Open Babel's bonds through mol2, which holds molecules of any size (1-based, lower first).
std::set<Pair> obabel_mol2_bonds(const std::string& relative) {
  // Error output is dropped, so a failed conversion shows up as an empty set of bonds rather than
  // as an exception.
  const test::CommandOutput out =
      test::run_command("obabel -ipdb '" + test::data_path(relative) + "' -omol2 2>/dev/null");
  std::istringstream in(out.text);
  std::string line;
  std::set<Pair> bonds;
  bool in_bonds = false;
  while (std::getline(in, line)) {
    // A section header of another kind ends the bond section, so numbered rows elsewhere are not
    // taken for bonds.
    if (line.rfind("@<TRIPOS>", 0) == 0) {
      in_bonds = line.rfind("@<TRIPOS>BOND", 0) == 0;
      continue;
    }
    std::istringstream f(line);
    int64_t id = 0, a = 0, b = 0;
    // A row counts once its number and two atoms are read. The bond type after them is ignored, so
    // a double or aromatic bond is one pair like a single one.
    if (in_bonds && f >> id >> a >> b) bonds.insert({std::min(a, b), std::max(a, b)});
  }
  return bonds;
}

// Holds the strokes after the painter that recorded them is gone.
struct Frame {
  FrameResult result;
  std::map<Pair, std::vector<GrayStroke>> strokes;
};

// Draws one frame with a fresh recording painter. The defaults "0" and "0" put no atom in full.
// Style and look must belong to the same scale, since one sizes the picture and the other the pens
// and discs.
Frame draw(Scene& sc, FramePicture& pic, const std::string& n1 = "0",
           const std::string& n2 = "0", const FrameStyle& style = kGrayline,
           const GraylineLook& look = kGraylineLook) {
  RecordingGrayline painter(look);
  // The painter gets its atoms in full before the pass starts; flags changed in the scene after
  // this line do not reach that choice.
  painter.set_frame(sc.g, sc.w, highlights(sc, n1, n2), sc.s.number_heavies);
  Frame f;
  f.result = draw_frame_pass(sc.g, sc.w, sc.s, style, painter, pic);
  f.strokes = std::move(painter.strokes);
  return f;
}

using test::load_pdb;

// Pairs with black strokes (and how many of those have the wide pen too), and the others.
struct Counts {
  // Here wide is a part of bonds, not a third group, so bonds + lines is the number of pairs
  // drawn.
  int64_t bonds = 0, wide = 0, lines = 0;
};
Counts count(const std::map<Pair, std::vector<GrayStroke>>& strokes, int64_t bond_pen) {
  Counts c;
  for (const auto& [pair, list] : strokes) {
    // The first stroke tells the kinds apart: at canvas size a bond of an atom in full starts with
    // pen 4 and a gray line with pen 2. A list is never empty, because an entry is created by its
    // first stroke.
    if (list.front().pen == bond_pen) {
      ++c.bonds;
      c.wide += list.size() > 1;
    } else {
      // A line in two colours has two strokes but is still one pair, so it adds one here.
      ++c.lines;
    }
  }
  return c;
}

TEST(GraylineView, AtomsDrawnInFullFromTheFieldsOrTheOptimisationFlags) {
  Scene sc;
  for (int i = 0; i < 20; ++i) sc.add({"C", 1.5 * i, 0, 0});
  // Turns the flags into a list of atom numbers, so that a failure prints the atoms themselves.
  auto drawn = [&](const std::string& n1, const std::string& n2) {
    const base::Array<bool> h = highlights(sc, n1, n2);
    std::vector<int64_t> out;
    for (int64_t i = 1; i <= sc.g.natoms; ++i)
      if (h[i]) out.push_back(i);
    return out;
  };
  sc.w.Qn1n2_gray_line = true;
  sc.w.Qatom.redim(20);
  // Atom 7 lies outside the wanted range in all the cases but the full one, so joining these flags
  // to the fields would fail them.
  sc.w.Qatom[7] = true;  // kept by other commands: not joined here
  const std::vector<int64_t> all = [] {
    std::vector<int64_t> v;
    for (int64_t i = 1; i <= 20; ++i) v.push_back(i);
    return v;
  }();
  // Fractions are cut, not rounded: 2.9 to 4.2 gives atoms 2 to 4. Limits are held to the
  // molecule, so -4 to 100 gives 1 to 20, and an empty first field starts at atom 1. A reversed
  // range is empty, and 1e300 must not wrap round to a valid atom number.
  const struct {
    const char *n1, *n2;
    std::vector<int64_t> want;
  } cases[] = {{"2.9", "4.2", {2, 3, 4}}, {"", "3", {1, 2, 3}}, {"-4", "100", all},
               {"5", "3", {}},           {"0", "0", {}},     {"abc", "", {}},
               {"1e300", "1e300", {}},   {"-1e300", "2", {1, 2}}};
  for (const auto& c : cases) EXPECT_EQ(drawn(c.n1, c.n2), c.want) << c.n1 << " " << c.n2;

  // The optimised atoms: a flag of 1 counts, -1 and 0 do not; both modes set: the range.
  sc.w.Qn1n2_gray_line = false;
  sc.w.Qoptd_gray_line = true;
  // The six arrays are sized to the molecule first, so that an index from 1 to 20 is valid in
  // them.
  for (auto* flags : {&sc.g.oppx, &sc.g.oppy, &sc.g.oppz, &sc.g.oppa432, &sc.g.oppr43,
                      &sc.g.oppt4321})
    flags->redim(20);
  sc.g.oppt4321[3] = 1;
  sc.g.oppx[5] = -1;
  sc.g.oppy[6] = 0;
  // The fields say 1 to 2, but with the range mode off they are ignored and the flag on atom 3
  // decides.
  EXPECT_EQ(drawn("1", "2"), (std::vector<int64_t>{3}));
  sc.w.Qn1n2_gray_line = true;
  EXPECT_EQ(drawn("1", "2"), (std::vector<int64_t>{1, 2}));
}

TEST(GraylineView, PairStrokesByDistanceElementAndTheLaterAtom) {
  auto line = [](Color c) { return CompareLine{0, 0, 100, 40, c}; };
  // The second half starts at the midpoint (50, 20) of the line from (0, 0) to (100, 40). It is
  // drawn over the whole line, so the first atom's colour stays visible on the near half and the
  // second atom's on the far half.
  auto half = [](Color c) { return CompareLine{50, 20, 100, 40, c}; };
  const Color gray70 = rgb(70, 70, 70);
  // The distances sit on both sides of the limits. C-C at exactly 1.9 draws nothing, so the limit
  // itself is excluded. A heavy pair at 1.34 gets a second, wider stroke, so the single stroke of
  // O-d at 0.97 shows that d is treated as a hydrogen. Orange replaces the dark gray of C-C, while
  // a selected O-H keeps its element colours.
  const struct {
    const char* name;
    const char *a, *b;
    double d;
    // The in_full flag belongs to the second atom of the pair: it alone chooses between black bond
    // strokes and gray lines.
    bool in_full, selected, small, modes;
    std::vector<GrayStroke> want;
  } cases[] = {
      {"bond C-C 1.9", "C", "C", 1.9, true, false, false, false, {}},
      {"bond C-C 1.5", "C", "C", 1.5, true, false, false, false, {{4, line(kBlack)}}},
      {"bond C=C 1.34", "C", "C", 1.34, true, false, false, false,
       {{4, line(kBlack)}, {8, line(kBlack)}}},
      {"bond C=C small", "C", "C", 1.34, true, false, true, false,
       {{4, line(kBlack)}, {4, line(kBlack)}}},
      {"bond C-H 1.09", "C", "H", 1.09, true, false, false, false, {{4, line(kBlack)}}},
      {"bond C-H 1.45", "C", "H", 1.45, true, false, false, false, {}},
      {"bond O-d 0.97", "O", "d", 0.97, true, false, false, false, {{4, line(kBlack)}}},
      {"bond modes", "C", "C", 1.5, true, false, false, true, {{4, line(gray70)}}},
      {"gray C-C", "C", "C", 1.5, false, false, false, false, {{2, line(kDark)}}},
      {"gray C-C short once", "C", "C", 1.35, false, false, false, false, {{2, line(kDark)}}},
      {"gray C-C selected", "C", "C", 1.5, false, true, false, false, {{2, line(kOrange)}}},
      {"gray O-H", "O", "H", 0.97, false, false, false, false,
       {{2, line(kRed)}, {2, half(kGreen)}}},
      {"gray H-O", "H", "O", 0.97, false, false, false, false,
       {{2, line(kGreen)}, {2, half(kRed)}}},
      {"gray O-H selected", "O", "H", 0.97, false, true, false, false,
       {{2, line(kRed)}, {2, half(kGreen)}}},
      {"gray C=O", "C", "O", 1.22, false, false, false, false,
       {{2, line(kDark)}, {2, half(kRed)}}},
      {"gray O-O", "O", "O", 1.48, false, false, false, false,
       {{2, line(kRed)}, {2, half(kRed)}}},
      {"gray N-C", "N", "C", 1.47, false, false, false, false,
       {{2, line(kBlue)}, {2, half(kDark)}}},
      {"gray nitrile", "C", "N", 1.16, false, false, false, false,
       {{2, line(kDark)}, {2, half(kBlue)}}},
      {"gray O-D", "O", "D", 0.97, false, false, false, false,
       {{2, line(kRed)}, {2, half(kGreen)}}},
      {"gray C-H 1.5", "C", "H", 1.5, false, false, false, false, {}},
      {"gray O-H 1.5", "H", "O", 1.5, false, false, false, false, {}},
      {"gray 2.0", "C", "C", 2.0, false, false, false, false, {}},
      {"bond 2.0", "C", "C", 2.0, true, false, false, false, {}},
  };
  for (const auto& c : cases) {
    PairInput p;
    // The plan takes the squared distance, so the table's value in Angstrom is squared first.
    p.d2 = c.d * c.d;
    p.a = c.a;
    p.b = c.b;
    p.xb = 100;
    p.yb = 40;
    p.b_in_full = c.in_full;
    p.selected = c.selected;
    p.small_atoms = c.small;
    p.modes = c.modes;
    // Comparing whole lists checks the number and order of the strokes too. Order matters where a
    // later stroke covers part of an earlier one.
    EXPECT_EQ(grayline_pair(kGraylineLook, p, structure_colors(1)), c.want) << c.name;
  }
  // Four times: pens 16 and 32 (16 small), grey 100 with modes, thin lines 6.
  PairInput p;
  p.d2 = 1.34 * 1.34;
  p.a = p.b = "C";
  p.b_in_full = true;
  const std::vector<GrayStroke> hq = grayline_pair(kGraylineHqLook, p, structure_colors(1));
  // A hard stop, because the second stroke is indexed just below.
  ASSERT_EQ(hq.size(), 2u);
  EXPECT_EQ(hq[0].pen, 16);
  EXPECT_EQ(hq[1].pen, 32);
  p.small_atoms = p.modes = true;
  EXPECT_EQ(grayline_pair(kGraylineHqLook, p, structure_colors(1))[1].pen, 16);
  EXPECT_EQ(grayline_pair(kGraylineHqLook, p, structure_colors(1))[1].line.color,
            rgb(100, 100, 100));
  // The small-atom and mode flags are still set, and the thin line keeps its pen of 6.
  p.b_in_full = false;
  EXPECT_EQ(grayline_pair(kGraylineHqLook, p, structure_colors(1))[0].pen, 6);
}

TEST(GraylineView, PalettesDiscsAndNumbers) {
  // Atom 2 is the hydrogen that the label checks at the end of this test refer to.
  Scene sc{{"C", 0, 0, 0}, {"H", 1, 0, 0}};
  // Grayscale is a four-times palette only.
  const StructureColors plain = grayline_palette(sc.g, kGraylineLook, true);
  EXPECT_EQ(plain.oxygen, kRed);
  EXPECT_EQ(plain.plain, kDark);
  EXPECT_EQ(plain.selected, kOrange);
  const StructureColors gray = grayline_palette(sc.g, kGraylineHqLook, true);
  // In grayscale the element colours are borrowed from the scene's own settings, so they are
  // compared with those fields rather than with fixed values. The selection colour stays orange.
  EXPECT_EQ(gray.oxygen, kBlack);
  EXPECT_EQ(gray.hydrogen, sc.g.carbon_selected);
  EXPECT_EQ(gray.nitrogen, sc.g.H_color);
  EXPECT_EQ(gray.plain, sc.g.carbon_color);
  EXPECT_EQ(gray.selected, kOrange);
  EXPECT_EQ(grayline_palette(sc.g, kGraylineHqLook, false).nitrogen, kBlue);

  // Outer discs: {look, hydrogen, small} -> corner and side at (400, 300).
  const struct {
    // The corner is the centre less half the side, with the half cut to a whole number: 400 - 30 /
    // 2 = 385, and for the odd side 15, 400 - 7 = 393.
    const GraylineLook* look;
    bool h, small;
    int64_t x, side;
  } outer[] = {{&kGraylineLook, false, false, 385, 30},    {&kGraylineLook, true, false, 392, 16},
               {&kGraylineLook, false, true, 393, 15},     {&kGraylineLook, true, true, 396, 8},
               {&kGraylineHqLook, false, false, 340, 120}, {&kGraylineHqLook, true, false, 368, 64},
               {&kGraylineHqLook, false, true, 370, 60},   {&kGraylineHqLook, true, true, 384, 32}};
  for (const auto& o : outer) {
    const OuterDisc d = grayline_outer(*o.look, 400, 300, o.h, o.small, false);
    EXPECT_EQ(d.x, o.x) << o.side;
    // The disc's centre is 100 lower in y than in x, and so is its corner.
    EXPECT_EQ(d.y, o.x - 100) << o.side;
    EXPECT_EQ(d.side, o.side);
    EXPECT_EQ(d.outline, kBlack);
  }
  EXPECT_EQ(grayline_outer(kGraylineLook, 0, 0, false, false, true).outline, rgb(100, 100, 100));

  // Inner rings of a heavy atom at (100, 200): corner and side, colour + 4 per ring.
  const std::vector<Ring> r = grayline_inner_rings(false, false);
  ASSERT_EQ(r.size(), 11u);
  // Sides run from 23 down to 13, and the corner is 100 less half the side, cut: 23 and 22 both
  // give 89, 21 and 20 both give 90. The corner thus moves on every second ring.
  const int64_t corner[] = {89, 89, 90, 90, 91, 91, 92, 92, 93, 93, 94};
  for (size_t n = 0; n < r.size(); ++n) {
    EXPECT_EQ(100 + r[n].offset, corner[n]) << n + 1;
    EXPECT_EQ(r[n].side, 23 - static_cast<int64_t>(n)) << n + 1;
    const Color c = ring_color(rgb(100, 250, 0), kGraylineRingStep, r[n].k, kGraylineRingLift);
    const auto lift = static_cast<int>(4 * (n + 1));
    // The lift stops at 255 for a channel: green goes 250, 254, then 255 instead of 258, while red
    // and blue go on rising.
    EXPECT_EQ(c, rgb(100 + lift, std::min(250 + lift, 255), lift)) << n + 1;
  }
  EXPECT_EQ(grayline_inner_rings(true, false).front().offset, -9);  // 18 over the outline's 16
  EXPECT_EQ(grayline_inner_rings(true, false).front().side, 18);
  // The smallest atoms run out of size: the last ring has side 0, not a negative one.
  EXPECT_EQ(grayline_inner_rings(true, true).back().side, 0);
  EXPECT_EQ(grayline_inner_side(false, true), 10);

  // Numbers: by the atom number, hydrogens sized but not numbered.
  for (int i = 3; i <= 100; ++i) sc.add({"C", 2.0 * i, 0, 0});
  // From atom 100 on, the number has three digits, so the font drops from 10 to 9 and the text
  // starts further left. Small atoms have their own offsets but the same font sizes.
  const struct {
    int64_t atom;
    bool small;
    float size;
    int64_t dx, dy;
  } labels[] = {{99, false, 10, -7, 6}, {100, false, 9, -10, 5}, {99, true, 10, -3, 3},
                {100, true, 9, -5, 2}};
  for (const auto& l : labels) {
    const AtomLabel a = grayline_label(kGraylineLook, sc.g, l.atom, l.small);
    // Stops the test here if there is no text, since the checks below dereference it.
    ASSERT_TRUE(a.text) << l.atom;
    EXPECT_EQ(*a.size, l.size);
    EXPECT_EQ(a.text->text, base::str(l.atom));
    EXPECT_FALSE(a.text->centred);
    EXPECT_EQ(a.text->dx, l.dx);
    EXPECT_EQ(a.text->dy, l.dy);
  }
  const AtomLabel h = grayline_label(kGraylineLook, sc.g, 2, false);
  EXPECT_TRUE(h.set_black);
  EXPECT_EQ(*h.size, 10);
  EXPECT_FALSE(h.text);
  // At four times the font is 40 or 36 and the text is centred, so the vertical shift is what
  // remains to check.
  const AtomLabel big99 = grayline_label(kGraylineHqLook, sc.g, 99, false);
  EXPECT_EQ(*big99.size, 40);
  EXPECT_EQ(big99.text->dy, 20);
  EXPECT_TRUE(big99.text->centred);
  const AtomLabel big100 = grayline_label(kGraylineHqLook, sc.g, 100, true);
  EXPECT_EQ(*big100.size, 36);
  EXPECT_EQ(big100.text->dy, 7);
  EXPECT_FALSE(grayline_label(kGraylineHqLook, sc.g, 2, false).text);
}

TEST(GraylineView, CaptionsOfBothScales) {
  Scene sc{{"C", 0, 0, 0}};
  sc.w.gtext.redim(6);
  // Each status text is its own number, so the joined captions show which texts went where.
  for (int64_t k = 1; k <= 6; ++k) sc.w.gtext[k] = base::str(k);
  sc.w.important_message.redim(2);
  // This message is present but must not turn up in the captions checked next.
  sc.w.important_message[1] = "a long message";
  // No messages and no size line.
  EXPECT_FALSE(caption_plan(sc.g, sc.w, sc.s, kGrayline).top);
  EXPECT_FALSE(caption_plan(sc.g, sc.w, sc.s, kGrayline).bottom);
  sc.w.Qshowinternals = true;
  CaptionPlan p = caption_plan(sc.g, sc.w, sc.s, kGrayline);
  EXPECT_EQ(*p.size, 10);
  EXPECT_EQ(*p.top, "123");
  EXPECT_EQ(*p.bottom, "456");
  EXPECT_EQ(p.bottom_y, 380);
  sc.w.Qshowonthefly = true;
  EXPECT_EQ(*caption_plan(sc.g, sc.w, sc.s, kGrayline).size, 14);
  // Switched off again so that its larger font does not carry over into the checks below.
  sc.w.Qshowonthefly = false;
  // Four times: status texts 1-5 while Qshowinternals is set, even with modes.
  sc.w.Qshowvibrations = true;
  p = compare_caption_plan(sc.g, sc.w, 1600);
  EXPECT_EQ(*p.size, 40);
  // The sixth text is left out at this scale, where the canvas caption above showed "456".
  EXPECT_EQ(*p.bottom, "45");
  EXPECT_EQ(p.bottom_y, 1520);

  // With the status texts off, the mode captions take their place.
  sc.w.Qshowinternals = false;
  sc.w.symvib.redim(300);
  sc.w.showmode_vibration_number = 7;
  sc.w.symvib[7] = "B2";
  sc.w.showmode_freq = 987.65;
  // The scaled frequency is the product, 987.65 * 0.96 = 948.144, shown with two decimals as
  // 948.14.
  sc.g.scale_factor = 0.96;
  sc.w.showmode_fosc = 12.3456;
  p = caption_plan(sc.g, sc.w, sc.s, kGrayline);
  EXPECT_EQ(*p.size, 14);
  EXPECT_EQ(*p.top, "Mode Sym = B2,   Frequency (mode= 7)=   987.65 cm^-1 (scaled =    948.14 cm^-1)");
  EXPECT_EQ(*p.bottom, "  IR intensity (mode 7)=    12.35 KM/Mole");
  p = compare_caption_plan(sc.g, sc.w, 1600);
  EXPECT_EQ(*p.size, 70);
  // Planning captions also leaves the symmetry part of the text in the shared window state.
  EXPECT_EQ(sc.w.s1, "Mode Sym = B2, ");
  // A mode beyond the table: an empty label.
  sc.w.showmode_vibration_number = 301;
  EXPECT_EQ(caption_plan(sc.g, sc.w, sc.s, kGrayline).top->rfind("Mode Sym = , ", 0), 0u);
}

TEST(GraylineView, FrameDiscsLinesGridAndRefinement) {
  // A carbon drawn in full at the origin, an O-H pair in lines far off, a hidden water and an
  // "X" dummy next to the carbon, and a lost atom.
  Scene sc{{"C", 0, 0, 0},   {"O", 6, 3, 0},     {"H", 6.96, 3, 0}, {"O", 0.9, 0, 0},
           {"X", -1.0, 0, 0}, {"C", std::numeric_limits<double>::quiet_NaN(), 0, 0},
           {"C", 6, -3, 0}};
  // The hidden oxygen is 0.9 from the carbon, near enough for a bond if it were not hidden.
  sc.w.Qhide.redim(7);
  sc.w.Qhide[4] = true;
  sc.w.Qn1n2_gray_line = true;
  sc.g.Qshowgrids = true;
  sc.s.window_width = 100;
  sc.s.window_height = 52;
  // A step of 6 becomes 4 after the frame without ending the refinement; the step of 5 further
  // down ends it.
  sc.w.nresolution = 6;
  FramePicture pic;
  Frame f = draw(sc, pic, "1", "1");
  ASSERT_TRUE(f.result.drawn);
  EXPECT_FALSE(f.result.stop_timer1);
  EXPECT_EQ(sc.w.nresolution, 4);
  // The only pair is the O-H in its two halves.
  ASSERT_EQ(f.strokes.size(), 1u);
  // The carbon has near neighbours, but one is hidden and the other is a dummy, so no pair with
  // atom 1 may appear.
  ASSERT_EQ(f.strokes.count({2, 3}), 1u);
  // This reference belongs to pic, which is drawn again below; the last check therefore asks for
  // the picture afresh.
  const ui::Picture& p = *pic.picture();
  const core::Globals& g = sc.g;
  // Reads the pixel at fraction t of the way from atom a to atom b, using the screen positions the
  // pass left in the scene.
  auto along = [&](int64_t a, int64_t b, double t) {
    return p.Pixel(g.igx[a] + std::lround(t * static_cast<double>(g.igx[b] - g.igx[a])),
                   g.igy[a] + std::lround(t * static_cast<double>(g.igy[b] - g.igy[a])));
  };
  EXPECT_EQ(along(2, 3, 0.25), kRed);
  EXPECT_EQ(along(2, 3, 0.75), kGreen);
  // The carbon's innermost ring and its outline.
  const Color c = g.carbon_color;
  // Eleven rings of 4 each lift the atom's colour by 44 at its centre.
  EXPECT_EQ(p.Pixel(g.igx[1], g.igy[1]), rgb(c.red() + 44, c.green() + 44, c.blue() + 44));
  // The outer disc is 30 wide, so its outline lies 15 pixels left of the centre.
  EXPECT_EQ(p.Pixel(g.igx[1] - 15, g.igy[1]), kBlack);
  // The grid follows the window less 5, every 5 pixels.
  const Color grid = rgb(178, 178, 254);
  // The window of 100 x 52 less 5 gives a grid of 95 x 47. The vertical line at x = 95 ends at y =
  // 47, and the horizontal one at y = 45 ends at x = 95, so the points just beyond are white.
  EXPECT_EQ(p.Pixel(95, 47), grid);
  EXPECT_EQ(p.Pixel(95, 48), rgb(255, 255, 255));
  EXPECT_EQ(p.Pixel(97, 45), rgb(255, 255, 255));
  EXPECT_EQ(p.Pixel(0, 10), grid);

  // The plain refinement rule: 5 ends it; contours at four times are drawn at 4 at once.
  sc.w.nresolution = 5;
  EXPECT_TRUE(draw(sc, pic, "1", "1").result.stop_timer1);
  sc.s.Show_Contours = true;
  sc.w.nresolution = 24;
  int64_t drawn_at = 0;
  // Calls the pass directly because draw() takes no hooks, and the contour hook is what reports
  // the step used.
  RecordingGrayline painter(kGraylineHqLook);
  painter.set_frame(sc.g, sc.w, highlights(sc, "1", "1"), false);
  FrameHooks hooks;
  hooks.plot_contour = [&](ui::Picture&, int64_t step, int64_t) { drawn_at = step; };
  EXPECT_TRUE(draw_frame_pass(sc.g, sc.w, sc.s, kGraylineHq, painter, pic, hooks).stop_timer1);
  EXPECT_EQ(drawn_at, 4);
  EXPECT_EQ(sc.w.nresolution, 4);
  // The same FramePicture held the canvas-size frames above, so this shows that it now has the
  // four-times size.
  EXPECT_EQ(pic.picture()->Width(), 2400);
}

// The outer disc filled whole before the painter's own first stage: the picture the painter
// gives must not change, though it leaves out the middle that the inner disc paints later.
class WholeOuterDisc : public GraylinePainter {
 public:
  // Look and scene are kept by reference and must outlive the painter; the flags are its own copy.
  WholeOuterDisc(const GraylineLook& look, const Scene& sc, base::Array<bool> full)
      : GraylinePainter(look), m_look(look), m_sc(sc), m_full(std::move(full)) {}
  void first_stage(ui::Graphics& gr, const PaintedAtom& a) override {
    // Gray atoms have no disc, so filling one for them would change the picture by itself.
    if (m_full[a.atom]) {
      // Uses the same corner and side as the real painter, with the scene's current flags, so the
      // extra fill cannot reach past the real disc.
      const OuterDisc o = grayline_outer(m_look, a.x, a.y, hydrogen_like(m_sc.g.atom[a.atom]),
                                         m_sc.w.Qsmallatoms, m_sc.w.Qshowvibrations);
      const auto side = static_cast<double>(o.side);
      gr.setForeColor(a.color);
      gr.FillOval(static_cast<double>(o.x), static_cast<double>(o.y), side, side);
    }
    // The real stage comes second and paints its outline over the plain fill; the other order
    // would cover it.
    GraylinePainter::first_stage(gr, a);
  }

 private:
  const GraylineLook& m_look;
  const Scene& m_sc;
  base::Array<bool> m_full;
};

TEST(GraylineView, OuterDiscsLeftOpenInTheMiddleGiveTheSamePicture) {
  Scene sc;
  load_pdb(sc, "pdb/1crn_crambin.pdb");
  sc.w.Qn1n2_gray_line = true;
  sc.s.canvas_width = 300;
  sc.s.canvas_height = 220;
  // Four runs: both atom sizes at both scales, since the sizes of the outer and inner discs depend
  // on both.
  for (const bool small : {false, true})
    for (const auto& [style, look] : {std::pair{&kGrayline, &kGraylineLook},
                                      std::pair{&kGraylineHq, &kGraylineHqLook}}) {
      sc.w.Qsmallatoms = small;
      // Atoms in full among gray ones, their discs over each other's and over lines.
      GraylinePainter plain(*look);
      plain.set_frame(sc.g, sc.w, highlights(sc, "1", "200"), false);
      WholeOuterDisc whole(*look, sc, highlights(sc, "1", "200"));
      whole.set_frame(sc.g, sc.w, highlights(sc, "1", "200"), false);
      // Two pictures, because the first must survive the second pass to be compared.
      FramePicture a, b;
      draw_frame_pass(sc.g, sc.w, sc.s, *style, plain, a);
      draw_frame_pass(sc.g, sc.w, sc.s, *style, whole, b);
      // Compares the images pixel by pixel. A plain true or false keeps the test from trying to
      // print them.
      EXPECT_TRUE(ui::qimage(*a.picture()) == ui::qimage(*b.picture()))
          << "scale " << style->scale << (small ? ", small atoms" : "");
    }
}

TEST(GraylineView, ModeArrowsForEveryAtomAtCanvasSizeAndInFullAtFourTimes) {
  Scene sc{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 3, 0, 0}};
  sc.w.Qn1n2_gray_line = sc.w.Qshowvibrations = true;
  // Atom 2 is the one in full. At canvas size all three atoms get an arrow, at four times just
  // that one.
  for (const auto& [style, look, want] :
       {std::tuple{&kGrayline, &kGraylineLook, std::set<int64_t>{1, 2, 3}},
        std::tuple{&kGraylineHq, &kGraylineHqLook, std::set<int64_t>{2}}}) {
    std::set<int64_t> arrows;
    FrameHooks hooks;
    // A set records which atoms were asked for, not how often.
    hooks.showmode = [&](ui::Picture&, int64_t atom) { arrows.insert(atom); };
    GraylinePainter painter(*look);
    painter.set_frame(sc.g, sc.w, highlights(sc, "2", "2"), false);
    FramePicture pic;
    draw_frame_pass(sc.g, sc.w, sc.s, *style, painter, pic, hooks);
    EXPECT_EQ(arrows, want) << style->scale;
  }
}

TEST(GraylineView, ProteinsLinesAreOpenBabelsBonds) {
  const bool obabel = test::have_obabel();
  const struct {
    const char* file;
    const char *n1, *n2;
    // The last number is how many of Open Babel's bonds the view leaves out. The water box shows
    // the arithmetic: 648 atoms are 216 molecules with two O-H lines each, 432 in all. Crambin has
    // 334 pairs whether they are drawn as lines or as bonds.
    int64_t bonds, wide, lines, obabel_missing;
  } cases[] = {{"pdb/1ubi_ubiquitin.pdb", "0", "0", 0, 0, 608, 0},
               {"pdb/1crn_crambin.pdb", "0", "0", 0, 0, 334, 3},
               {"pdb/1crn_crambin.pdb", "1", "327", 334, 121, 0, 3},
               {"pdb/2src_kinase_atp_analog.pdb", "3616", "3646", 33, 10, 3700, 1},
               {"pdb/water_box_648.pdb", "0", "0", 0, 0, 432, 0}};
  for (const auto& c : cases) {
    Scene sc;
    load_pdb(sc, c.file);
    sc.w.Qn1n2_gray_line = true;
    sc.s.canvas_width = 600;
    sc.s.canvas_height = 450;
    FramePicture pic;
    const Frame f = draw(sc, pic, c.n1, c.n2);
    // 4 is the bond pen at canvas size, the scale draw() uses by default.
    const Counts n = count(f.strokes, 4);
    EXPECT_EQ(n.bonds, c.bonds) << c.file;
    EXPECT_EQ(n.wide, c.wide) << c.file;
    EXPECT_EQ(n.lines, c.lines) << c.file;
    if (std::string(c.file) == "pdb/1crn_crambin.pdb") {
      EXPECT_EQ(f.strokes.count({167, 168}), 1u);  // GLU 23 CD-OE1, 1.193 A
    }
    // The counts above hold without the program; the comparison below needs it.
    if (!obabel) continue;
    const std::set<Pair> judge = obabel_mol2_bonds(c.file);
    std::set<Pair> drawn;
    for (const auto& [pair, list] : f.strokes) drawn.insert(pair);
    int64_t missing = 0;
    for (const Pair& b : judge) missing += drawn.count(b) == 0;
    EXPECT_EQ(missing, c.obabel_missing) << c.file;
    // Open Babel's bonds less the missing ones are the pairs both have. If that equals the number
    // drawn, no line is extra: for crambin 337 - 3 = 334.
    EXPECT_EQ(static_cast<int64_t>(drawn.size()), static_cast<int64_t>(judge.size()) - missing)
        << c.file << ": every line is one of Open Babel's bonds";
  }
  // Skipping comes last, after the counts have been checked for all the files.
  if (!obabel) GTEST_SKIP() << "Open Babel (obabel) is not installed: counts checked only";
}

TEST(GraylineView, ContourPlaneAtomOutsideTheMoleculeIsReportedOnceAndTheFrameDrawn) {
  // With three atoms, 0.9 is cut to 0 and falls below the first, 4 is past the last, and abc holds
  // no number.
  for (const char* n1 : {"0.9", "4", "abc"}) {
    // The message list is shared, so it is emptied on each round for the count of one to mean this
    // frame.
    test::clear_messages();
    Scene sc{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"O", 3, 0, 0}};
    sc.w.Qcontour_n1_plane = true;
    sc.s.Show_Contours = true;
    sc.s.n1_text = n1;
    FramePicture pic;
    const Frame f = draw(sc, pic, "1", "3");
    EXPECT_TRUE(f.result.drawn) << n1;
    EXPECT_TRUE(f.result.contour_option_cleared) << n1;
    // The option itself is switched off, so a later frame has nothing left to report.
    EXPECT_FALSE(sc.w.Qcontour_n1_plane) << n1;
    EXPECT_EQ(test::messages().size(), 1u) << n1;
    // Neighbours are 1.5 apart and give two pairs; the outer atoms are 3 apart and give none.
    EXPECT_EQ(f.strokes.size(), 2u) << n1;
  }
}

TEST(GraylineView, CoincidentHeapStaysNearOneLinePerSpot) {
  Scene sc;
  // Carbon and oxygen alternate at one point, and the atom added after them is within bonding
  // distance of the whole heap.
  for (int i = 0; i < 7999; ++i) sc.add({i % 2 ? "O" : "C", 0, 0, 0});
  sc.add({"C", 1.5, 0, 0});
  sc.w.Qn1n2_gray_line = true;
  FramePicture pic;
  const Frame f = draw(sc, pic, "0", "0");
  EXPECT_TRUE(f.result.drawn);
  // A few pairs per atom (the last partner of each kind at the spot), not one per pair.
  EXPECT_LT(f.strokes.size(), 4u * 8000u);
}

}  // namespace
}  // namespace vextal::render
