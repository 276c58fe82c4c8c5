// The residue view's plan: projection of the inset, bond strokes, faces, labels and captions.

#include "render/residue_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "render/atom_style.h"
#include "render/render_fixture.h"

namespace vextal::render {
namespace {

struct InsetAtom {
  const char* symbol;
  double x, y, z;
  int64_t atom = 0;  // mgn; 0 names the inset slot's own number
};

// An inset of the given atoms over a molecule of 20 atoms; mgn(k) = k unless given.
struct Inset : test::Scene {
  explicit Inset(std::initializer_list<InsetAtom> atoms = {}) {
    for (int i = 0; i < 20; ++i) add({"C", 0, 0, 0});
    int64_t k = 0;
    for (const InsetAtom& a : atoms) {
      ++k;
      g.mgatom[k] = a.symbol;
      g.mgx[k] = a.x;
      g.mgy[k] = a.y;
      g.mgz[k] = a.z;
      g.mglabel[k] = "L" + std::to_string(k);
      g.mgn[k] = a.atom != 0 ? a.atom : k;
    }
    g.nresidueatoms = k;
  }
  std::vector<std::vector<ResidueBond>> bonds(bool small = false) {
    const int64_t n = residue_count(g);
    return residue_bonds(g, w, drawing_order(g.mgz, n), n, small);
  }
};

TEST(ResidueProjection, FitsCentresAndOrdersNearestLast) {
  struct Case {
    double w, h;  // Angstrom
    int64_t x0, x1, y0, y1;
  };
  // 550 x 421, edge 40, xyscale 0.8: the square fits 421 x 421 (shifts 87 and 22), twice as
  // wide fits 550 x 275 (shifts 35 and 80).
  for (const Case c : {Case{10, 10, 127, 463, 22, 359}, Case{20, 10, 75, 515, 81, 301}}) {
    Inset s({{"C", 0, 0, 3}, {"C", c.w, c.h, 1}, {"C", c.w / 2, c.h / 2, 2}});
    project_residue(s.g, 3, 550, 421);
    EXPECT_EQ(s.g.igx[1], c.x0) << c.w;
    EXPECT_EQ(s.g.igx[2], c.x1) << c.w;
    EXPECT_EQ(s.g.igy[1], c.y1) << c.w;
    EXPECT_EQ(s.g.igy[2], c.y0) << c.w;
  }
  // Smallest z first: the nearest atom is drawn last, on top (z 3, 1, 2 gives 2, 3, 1).
  Inset s({{"C", 0, 0, 3}, {"C", 1, 1, 1}, {"C", 2, 2, 2}});
  const base::Array<int64_t> order = drawing_order(s.g.mgz, 3);
  EXPECT_EQ((std::vector<int64_t>{order[1], order[2], order[3]}), (std::vector<int64_t>{2, 3, 1}));
}

TEST(ResidueProjection, DegenerateAndJunkCoordinatesStayInRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // One atom, a column, a heap on one spot: finite places, the same for every atom of a heap.
  for (const std::initializer_list<InsetAtom> atoms :
       {std::initializer_list<InsetAtom>{{"C", 2, 3, 0}},
        std::initializer_list<InsetAtom>{{"C", 2, 0, 0}, {"C", 2, 5, 0}},
        std::initializer_list<InsetAtom>{{"C", 1, 1, 1}, {"O", 1, 1, 1}, {"N", 1, 1, 1}}}) {
    Inset s(atoms);
    const int64_t n = residue_count(s.g);
    project_residue(s.g, n, 550, 421);
    for (int64_t k = 1; k <= n; ++k) {
      EXPECT_GE(s.g.igx[k], 0);
      EXPECT_LE(s.g.igx[k], 550);
      EXPECT_GE(s.g.igy[k], 0);
      EXPECT_LE(s.g.igy[k], 421);
    }
  }
  // A point that is not finite takes no part in the extent or the centring; 1e300 is far but
  // finite and held to a pixel.
  Inset clean({{"C", 0, 0, 0}, {"C", 10, 10, 0}});
  project_residue(clean.g, 2, 550, 421);
  Inset junk({{"C", 0, 0, 0}, {"C", 10, 10, 0}, {"C", nan, 5, 0}, {"C", inf, -inf, 0}});
  project_residue(junk.g, 4, 550, 421);
  for (int64_t k = 1; k <= 2; ++k) {
    EXPECT_EQ(junk.g.igx[k], clean.g.igx[k]);
    EXPECT_EQ(junk.g.igy[k], clean.g.igy[k]);
  }
  EXPECT_FALSE(residue_atom(junk.g, 3, residue_sizes(false), true).drawn);
  Inset far({{"C", 0, 0, 0}, {"C", 1e300, 1e300, 0}});
  project_residue(far.g, 2, 550, 421);
  EXPECT_EQ(far.g.igx[2] - far.g.igx[1], 336);
}

TEST(ResidueBonds, StrokesByDistanceElementAndForcedFlag) {
  using S = ResidueStroke;
  struct Case {
    const char *a, *b;
    double r;
    bool small;
    int forced;  // 1 single, 2 double, 3 both, 4 no-bond
    std::vector<S> strokes;
  };
  const Case cases[] = {
      {"C", "C", 1.5, false, 0, {{4, 2}}},
      {"C", "C", 1.34, false, 0, {{4, 2}, {8, 4}}},
      {"C", "C", 1.34, true, 0, {{4, 2}, {4, 2}}},
      {"C", "N", 1.399, false, 0, {{4, 2}}},
      {"C", "C", 1.9, false, 0, {}},
      {"C", "H", 1.09, false, 0, {{4, 0}}},
      {"C", "h", 1.399, false, 0, {{4, 0}}},
      {"C", "H", 1.4, false, 0, {}},
      {"H", "D", 0.74, false, 0, {{4, 0}}},
      {"c", "Cl", 1.8, false, 0, {{4, 2}}},
      {"C", "C", 3.0, false, 1, {{4, 2}}},
      {"C", "C", 3.0, true, 1, {{2, 1}}},
      {"C", "C", 1.3, false, 2, {{8, 4}}},
      {"C", "C", 1.3, true, 2, {{4, 2}}},
      {"C", "C", 1.3, false, 3, {{4, 2}}},
      {"C", "C", 1.5, false, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "-" + c.b + " " + std::to_string(c.r) + " forced " +
                 std::to_string(c.forced) + (c.small ? " small" : ""));
    // Inset atoms 1 and 2 are molecule atoms 7 and 9; the flags are set on those.
    Inset s({{c.a, 0, 0, 0}, {c.b, c.r, 0, 0}, {"C", 20, 20, 0}});
    s.g.mgn[1] = 7;
    s.g.mgn[2] = 9;
    // At one depth inset 1 is drawn first: the tables are read at (7, 9).
    if (c.forced & 1 && c.forced != 4) s.w.forced_singles.set(7, 9, true);
    if (c.forced & 2 && c.forced != 4) s.w.forced_doubles.set(7, 9, true);
    if (c.forced == 4) s.w.forced_nobond.set(7, 9, true);
    const auto bonds = s.bonds(c.small);
    std::vector<S> got;
    for (const auto& place : bonds)
      for (const ResidueBond& b : place)
        for (int m = 0; m < b.strokes.count; ++m) got.push_back(b.strokes.stroke[m]);
    EXPECT_EQ(got, c.strokes);
  }
}

TEST(ResidueBonds, ForcedFlagsAreReadAtTheMoleculeAtoms) {
  // Inset slots 1 and 2 hold molecule atoms 12 and 15, 3 Angstrom apart: a forced single on
  // (12, 15) joins them, one on the slot numbers (1, 2) does not; an mgn outside the molecule
  // reads no flag.
  struct Case {
    int64_t row, col, mgn1;
    size_t lines;
  };
  for (const Case c :
       {Case{15, 12, 12, 1}, Case{2, 1, 12, 0}, Case{15, 12, 0, 0}, Case{15, 12, 40000, 0}}) {
    Inset s({{"C", 0, 0, 1}, {"C", 3, 0, 0}});
    s.g.mgn[1] = c.mgn1;
    s.g.mgn[2] = 15;
    s.w.forced_singles.set(c.row, c.col, true);
    const auto bonds = s.bonds();
    size_t lines = 0;
    for (const auto& place : bonds) lines += place.size();
    EXPECT_EQ(lines, c.lines) << c.row << "," << c.col << " mgn " << c.mgn1;
  }
}

TEST(ResidueBonds, AHeapOnOneSpotCostsABondPerAtom) {
  Inset s;
  const int64_t n = 3000;
  for (auto* a : {&s.g.mgx, &s.g.mgy, &s.g.mgz}) a->redim(n);
  s.g.mgatom.redim(n);
  s.g.mglabel.redim(n);
  for (int64_t k = 1; k <= n; ++k) {
    s.g.mgatom[k] = k % 2 ? "C" : "H";
    s.g.mgx[k] = s.g.mgy[k] = s.g.mgz[k] = 1.0;
  }
  s.g.nresidueatoms = n;
  const auto bonds = s.bonds();
  size_t lines = 0;
  for (const auto& place : bonds) {
    EXPECT_LE(place.size(), 2U);
    lines += place.size();
  }
  EXPECT_GT(lines, 0U);
}

TEST(ResidueFace, ElevenDiscsLighterInward) {
  // Carbon at (100, 50), face 21: (89, 39, 23) ... (94, 44, 13), grey 100 + 4k.
  const auto face = residue_face(base::rgb(100, 100, 100), 100, 50, 21);
  const int64_t lefts[] = {89, 89, 90, 90, 91, 91, 92, 92, 93, 93, 94};
  for (int k = 1; k <= 11; ++k) {
    const ResidueFaceDisc& f = face[static_cast<size_t>(k - 1)];
    EXPECT_EQ(f.box.left, lefts[k - 1]) << k;
    EXPECT_EQ(f.box.top, lefts[k - 1] - 50) << k;
    EXPECT_EQ(f.box.side, 24 - k) << k;
    EXPECT_EQ(f.color, base::rgb(100 + 4 * k, 100 + 4 * k, 100 + 4 * k)) << k;
  }
  // A channel at 250 caps at 255 from step 2 on.
  const auto bright = residue_face(base::rgb(250, 0, 0), 0, 0, 21);
  EXPECT_EQ(bright[0].color, base::rgb(254, 4, 4));
  EXPECT_EQ(bright[1].color, base::rgb(255, 8, 8));
  // Hydrogen 18 .. 8 from 9 pixels left; small carbon 12 .. 2 from 6 pixels left.
  struct Case {
    const char* symbol;
    bool small;
    int64_t first_side, last_side, first_left;
  };
  for (const Case c :
       {Case{"H", false, 18, 8, -9}, Case{"C", true, 12, 2, -6}, Case{"d", true, 10, 0, -5}}) {
    Inset s({{c.symbol, 0, 0, 0}});
    const ResidueAtom a = residue_atom(s.g, 1, residue_sizes(c.small), false);
    const auto discs = residue_face(a.color, 0, 0, a.face);
    EXPECT_EQ(discs[0].box.side, c.first_side) << c.symbol;
    EXPECT_EQ(discs[10].box.side, c.last_side) << c.symbol;
    EXPECT_EQ(discs[0].box.left, c.first_left) << c.symbol;
  }
}

TEST(ResidueAtomLook, ColourSizeAndLabel) {
  struct Case {
    int64_t slot;
    const char* symbol;
    bool small, labels;
    int64_t disc;
    float size;  // 0: no label step
    bool text;
    int64_t dx, dy;
  };
  const Case cases[] = {
      {7, "C", false, true, 30, 10, true, -7, 6},   {99, "c", false, true, 30, 10, true, -7, 6},
      {100, "C", false, true, 30, 9, true, -10, 5}, {99, "N", true, true, 15, 10, true, -3, 3},
      {100, "O", true, true, 15, 9, true, -5, 2},   {5, "H", false, true, 16, 10, false, 0, 0},
      {5, "Cl", false, true, 30, 10, true, -7, 6},  {5, "C", false, false, 30, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + c.symbol);
    Inset s;
    s.g.mgatom[c.slot] = c.symbol;
    s.g.mglabel[c.slot] = "ARG10";
    s.g.mgn[c.slot] = 3;
    s.g.nresidueatoms = c.slot;
    const ResidueAtom a = residue_atom(s.g, c.slot, residue_sizes(c.small), c.labels);
    EXPECT_EQ(a.disc, c.disc);
    EXPECT_EQ(a.label.set_black, c.labels);
    EXPECT_EQ(a.label.size.value_or(0), c.size);
    ASSERT_EQ(a.label.text.has_value(), c.text);
    if (c.text) {
      EXPECT_EQ(a.label.text->text, "ARG10");
      EXPECT_EQ(a.label.text->dx, c.dx);
      EXPECT_EQ(a.label.text->dy, c.dy);
    }
  }
  // Colours: "c" is carbon, "Cl" takes the other elements' pair; the selection is read at mgn,
  // and an mgn outside the molecule selects nothing.
  Inset s({{"c", 0, 0, 0, 5}, {"Cl", 0, 0, 0, 6}, {"O", 0, 0, 0, 0}});
  s.g.mgn[3] = 500;
  s.g.selected[5] = true;
  s.g.selected[1] = true;
  s.g.selected[3] = true;
  const ResidueSizes sizes = residue_sizes(false);
  EXPECT_EQ(residue_atom(s.g, 1, sizes, false).color, s.g.carbon_selected);
  EXPECT_EQ(residue_atom(s.g, 2, sizes, false).color, s.g.w_color);
  EXPECT_EQ(residue_atom(s.g, 3, sizes, false).color, s.g.oxygen_color);
}

TEST(ResidueCaptions, ReadOutsOnly) {
  struct Case {
    bool internals, onthefly, modes;
    float size;  // 0: no caption
  };
  for (const Case c :
       {Case{true, true, false, 14}, Case{true, false, false, 10}, Case{false, true, true, 14},
        Case{false, false, true, 0}, Case{false, false, false, 0}}) {
    Inset s;
    s.w.Qshowinternals = c.internals;
    s.w.Qshowonthefly = c.onthefly;
    s.w.Qshowvibrations = c.modes;
    s.w.gtext[0] = "zero";
    s.w.gtext[1] = "ARG10";
    s.w.gtext[3] = " 1.5";
    s.w.gtext[5] = "low";
    s.w.important_message[1] = "a long message of the user";
    s.s.canvas_height = 421;
    const CaptionPlan p = caption_plan(s.g, s.w, s.s, kResidue);
    EXPECT_EQ(p.size.value_or(0), c.size) << c.internals << c.onthefly << c.modes;
    if (c.size == 0) {
      EXPECT_FALSE(p.top || p.bottom);
      continue;
    }
    EXPECT_EQ(p.color, base::rgb(60, 0, 0));
    EXPECT_EQ(p.top, "ARG10 1.5");
    EXPECT_EQ(p.bottom, "low");
    EXPECT_EQ(p.top_x, 5);
    EXPECT_EQ(p.top_y, 20);
    EXPECT_EQ(p.bottom_y, 401);
  }
}

}  // namespace
}  // namespace vextal::render
