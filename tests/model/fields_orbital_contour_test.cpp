// The pi-orbital contour plot's numbers: the orbital n1 names, the pi atoms' signed densities,
// the amplitude grid, its levels, the strokes and the captions. Hückel orbitals serve as the
// oracle: butadiene laid out across a grid column, and divinylbenzene at its real geometry.

#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/contour_grid.h"
#include "fields/contour_trace.h"
#include "fields/orbital_contour.h"
#include "support/benzene_orbitals.h"
#include "support/test_data.h"

namespace vextal::fields {
namespace {

using base::Color;

// A window record with N orbitals stored, energies -k (filled) and +k (open) for column k.
core::MainWindowState stored(int64_t count) {
  core::MainWindowState s;
  s.mo_filled_energy.redim(20);
  s.mo_open_energy.redim(20);
  s.mo_filled_vecs.redim(100, 20);
  s.mo_open_vecs.redim(100, 20);
  s.mo_atoms.redim(100);
  s.mo_contour.redim(8000);
  s.Qatom.redim(8000);
  s.important_message.redim(2);
  s.mo_number_of_vecs = count;
  for (int64_t k = 1; k <= 20; ++k) {
    s.mo_filled_energy(k) = -static_cast<double>(k);
    s.mo_open_energy(k) = static_cast<double>(k);
  }
  return s;
}

TEST(OrbitalChoice, OffsetsPickColumnsOrAreRefused) {
  struct Case {
    int64_t count;
    bool homo;
    const char* n1;
    bool refuse_negative;
    OrbitalVerdict verdict;
    int64_t column;
    const char* message;
  };
  const Case cases[] = {
      {6, true, "2", false, OrbitalVerdict::Accepted, 4, ""},
      {6, true, "0", false, OrbitalVerdict::Accepted, 6, ""},
      {6, false, "0", false, OrbitalVerdict::Accepted, 1, ""},
      {6, false, "5", false, OrbitalVerdict::Accepted, 6, ""},
      {6, true, "2.9", false, OrbitalVerdict::Accepted, 4, ""},
      {6, true, "-0.7", false, OrbitalVerdict::Accepted, 6, ""},
      {6, true, "letters", false, OrbitalVerdict::Accepted, 6, ""},
      {6, false, "6", false, OrbitalVerdict::Refused, 0,
       "There are only 6 you can only plot to lumo + 5"},
      {6, true, "6", false, OrbitalVerdict::Refused, 0,
       "There are only 6 you can only plot to homo - 5"},
      {0, true, "0", false, OrbitalVerdict::Refused, 0,
       "There are only 0 you can only plot to homo - -1"},
      {6, true, "1e30", true, OrbitalVerdict::Refused, 0,
       "There are only 6 you can only plot to homo - 5"},
      // A negative offset names no orbital of the output.
      {6, true, "-1.5", false, OrbitalVerdict::Rejected, 0, ""},
      {6, false, "-1", false, OrbitalVerdict::Rejected, 0, ""},
      {3, true, "-1", true, OrbitalVerdict::Refused, 0,
       "There are only 3 you can only plot to homo - 2"},
      // A count past the tables' 20 columns cannot be read.
      {25, true, "0", true, OrbitalVerdict::Refused, 0,
       "There are only 25 you can only plot to homo - 24"},
  };
  for (const Case& c : cases) {
    const core::MainWindowState s = stored(c.count);
    const OrbitalChoice r = choose_orbital(s, c.homo, orbital_offset(c.n1), c.refuse_negative);
    SCOPED_TRACE(std::string(c.n1) + (c.homo ? " homo" : " lumo"));
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_EQ(r.message, c.message);
    if (c.verdict == OrbitalVerdict::Accepted) {
      EXPECT_EQ(r.column, c.column);
      EXPECT_EQ(r.energy, c.homo ? -static_cast<double>(c.column) : c.column);
    }
  }
}

TEST(OrbitalChoice, CycleOffsetAndSignedDensity) {
  for (const char* t : {"", "0", "-3", "1", "1.9", "x"}) EXPECT_EQ(orbital_field_offset(t), 1) << t;
  EXPECT_EQ(orbital_field_offset("3.9"), 3);
  EXPECT_EQ(orbital_field_offset("1e300"), 1000000);
  EXPECT_DOUBLE_EQ(signed_density(0.3), 0.09);
  EXPECT_DOUBLE_EQ(signed_density(-0.5), -0.25);
  EXPECT_TRUE(std::signbit(signed_density(0.0)));
}

TEST(OrbitalWeights, ByRowSumsRepeatsByAtomKeepsTheLastAndBothFlagThePiAtoms) {
  core::Globals g;
  g.natoms = 10;
  g.igx.redim(10);
  g.igy.redim(10);
  for (int64_t a = 1; a <= 10; ++a) g.igx(a) = 10 * a, g.igy(a) = a;
  core::MainWindowState s = stored(2);
  s.mo_number_pi_atoms = 4;
  const int64_t atoms[] = {2, 7, 9, 7};
  const double c[] = {0.5, -0.5, 0.0, 0.3};
  for (int q = 1; q <= 4; ++q) s.mo_atoms(q) = atoms[q - 1], s.mo_filled_vecs(q, 2) = c[q - 1];
  s.Qatom(1) = true;  // left from an earlier plot

  clear_orbital_flags(g, s, false);
  std::vector<OrbitalPoint> rows;
  ASSERT_TRUE(orbital_weights_by_row(g, s, true, 2, rows));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].x, 70);
  EXPECT_EQ(rows[3].weight, 0.09);
  EXPECT_DOUBLE_EQ(s.mo_contour(2), -0.25);  // by row
  for (int64_t a = 1; a <= 10; ++a) EXPECT_EQ(s.Qatom(a), a == 2 || a == 7 || a == 9) << a;

  clear_orbital_flags(g, s, true);
  const std::vector<OrbitalPoint> by_atom = orbital_weights_by_atom(g, s, true, 2);
  ASSERT_EQ(by_atom.size(), 3u);
  EXPECT_EQ(s.mo_contour(7), 0.09);  // the later row of atom 7
  EXPECT_EQ(by_atom[0].weight, 0.25);
  EXPECT_EQ(s.mo_contour(1), 0.0);

  // An atom the molecule lacks: skipped by atom; refused by row.
  s.mo_atoms(3) = 11;
  clear_orbital_flags(g, s, true);
  EXPECT_EQ(orbital_weights_by_atom(g, s, true, 2).size(), 2u);
  EXPECT_FALSE(orbital_weights_by_row(g, s, true, 2, rows));
  s.mo_atoms(3) = 0;
  EXPECT_FALSE(orbital_weights_by_row(g, s, true, 2, rows));
}

TEST(OrbitalField, AmplitudeDecaysWithDistanceAndScalesByTheCycleOffset) {
  const GridShape shape = grid_shape(550, 450, 4, 4);
  ASSERT_EQ(shape.columns, 137);
  ASSERT_EQ(shape.rows, 112);
  const double x = grid_x(shape, 30), y = grid_y(shape, 40);
  const std::vector<OrbitalPoint> one = {{x, y, 0.36}};
  ContourGrid a, b;
  ASSERT_TRUE(orbital_field(one, 4, 1, shape, a));
  EXPECT_NEAR(a.at(30, 40), 0.36 * std::exp(-1.0), 1e-15);
  EXPECT_DOUBLE_EQ(a.potential_max, a.at(30, 40));
  EXPECT_EQ(a.potential_min, 0.0);
  ASSERT_TRUE(orbital_field(one, 4, 2, shape, b));
  for (int64_t c : {1, 30, 77}) EXPECT_NEAR(b.at(c, 9), a.at(c, 9) * std::exp(-1.0), 1e-15);

  // A mix of signs against the plain sum at a point, and at the canvas scale.
  const std::vector<OrbitalPoint> two = {{100, 80, -0.2}, {300, 150, 0.5}};
  const GridShape canvas = grid_shape(600, 400, 0, 1);
  EXPECT_EQ(canvas.columns, 100);
  EXPECT_EQ(canvas.rows, 66);
  ASSERT_TRUE(orbital_field(two, 1, 3, canvas, a));
  EXPECT_NEAR(a.at(20, 17), orbital_amplitude_at(two, 1, 3, grid_x(canvas, 20), grid_y(canvas, 17)),
              1e-15);
  EXPECT_NEAR(orbital_amplitude_at(two, 1, 3, 100, 80),
              std::exp(-3.0) * (-0.2 + 0.5 * std::exp(-std::hypot(200.0, 70.0) / 20)), 1e-15);

  // The gate stops the evaluation at the start of its column.
  int64_t asked = 0;
  EXPECT_FALSE(orbital_field(two, 1, 1, canvas, a, [&](int64_t c) {
    asked = c;
    return c < 3;
  }));
  EXPECT_EQ(asked, 3);
}

TEST(OrbitalLevels, CountsFromN3AndTheZeroLevel) {
  struct Case {
    bool checked;
    double n3;
    bool zero;
    size_t count;
  };
  const Case cases[] = {{false, 7, false, 40},   {false, 0, true, 41},    {true, 60, false, 60},
                        {true, 20, false, 20},   {true, 7.9, false, 6},   {true, 7, true, 7},
                        {true, 121, false, 120}, {true, 1000, true, 121}, {true, 1e30, false, 40},
                        {true, 0, false, 40},    {true, -5, false, 40},   {true, 0.9, false, 40},
                        {true, 1, false, 0},     {true, 1.5, true, 1}};
  for (const Case& c : cases) {
    const OrbitalLevels l = orbital_levels(0.2, -0.5, c.checked, c.n3, c.zero);
    EXPECT_EQ(l.values.size(), c.count) << c.n3;
    ASSERT_EQ(l.shades.size(), l.values.size());
    for (double v : l.values) EXPECT_TRUE(std::isfinite(v));
    if (!l.values.empty() && l.per_sign > 0) {
      EXPECT_DOUBLE_EQ(l.values.front(), -0.5);  // symmetric about zero from the larger side
      EXPECT_DOUBLE_EQ(l.values.back(), 0.5);
    }
  }
  const OrbitalLevels two = orbital_levels(1.0, 0.0, true, 4, true);
  EXPECT_EQ(two.values, (std::vector<double>{-1.0, -0.5, 0.0, 0.5, 1.0}));
  EXPECT_EQ(orbital_levels(1.0, 0.0, true, 1, true).shades[0], base::rgb(0, 170, 110));

  const OrbitalLevels twenty = orbital_levels(1.0, -1.0, false, 0, true);
  const auto shade = [&](int64_t i) { return twenty.shades[static_cast<size_t>(i + 20)]; };
  EXPECT_EQ(shade(1), base::rgb(185, 0, 0));
  EXPECT_EQ(shade(2), base::rgb(160, 0, 0));
  EXPECT_EQ(shade(6), base::rgb(252, 0, 0));
  EXPECT_EQ(shade(-1), base::rgb(0, 240, 185));
  EXPECT_EQ(shade(-2), base::rgb(0, 150, 160));
  EXPECT_EQ(shade(-16), base::rgb(0, 10, 2));
  EXPECT_EQ(shade(0), base::rgb(0, 170, 110));
}

// A 2 x 2 grid of spacing s: one cell from (s, s) to (2s, 2s), where the points are sampled,
// with corners a (top left), b (bottom left), c (bottom right), d (top right).
ContourGrid one_cell(int64_t s, double a, double b, double c, double d) {
  ContourGrid g;
  g.shape = {s, 2, 2, 3.0 * static_cast<double>(s), 3.0 * static_cast<double>(s)};
  g.values = {a, b, d, c};  // column-major: (1,1) (1,2) (2,1) (2,2)
  return g;
}

OrbitalLevels at(std::vector<double> values) {
  OrbitalLevels l;
  l.per_sign = 1;
  for (double v : values) {
    l.values.push_back(v);
    l.shades.push_back(base::rgb(1, 2, 3));
  }
  return l;
}

TEST(OrbitalStrokes, CutsCornersPensShadowsAndColours) {
  // The worked cell (2, 3) of the 91 x 75 grid over 2200 x 1800 (spacing 24): case 6 gives cut
  // a, then cut c. The cell spans x 48..72 and y 72..96, where its points were sampled.
  ContourGrid g;
  g.shape = grid_shape(550, 450, 0, 4);
  ASSERT_EQ(g.shape.step, 24);
  ASSERT_EQ(g.shape.columns, 91);
  ASSERT_EQ(g.shape.rows, 75);
  g.values.assign(91 * 75, -1.0);
  const auto set = [&](int64_t c, int64_t r, double v) {
    g.values[static_cast<size_t>((c - 1) * 75 + (r - 1))] = v;
  };
  set(2, 3, 0.8), set(2, 4, -0.2), set(3, 4, 0.6), set(3, 3, -0.4);
  const std::vector<ExactSegment> segments = trace_exact_segments(g, {0.0});
  bool found = false;
  // Cut a: the left edge at 0.8 / (0.8 + 0.2) of the way down, the top edge at 0.8 / 1.2 across.
  // Cut c: the bottom edge at 0.2 / 0.8 across, the right edge at 0.4 / 1.0 down.
  for (size_t i = 0; i + 1 < segments.size(); ++i) {
    const ExactSegment& p = segments[i];
    if (std::fabs(p.x1 - 48.0) > 1e-9 || std::fabs(p.y1 - 91.2) > 1e-9) continue;
    found = true;
    EXPECT_NEAR(p.x2, 64.0, 1e-9);
    EXPECT_NEAR(p.y2, 72.0, 1e-9);
    const ExactSegment& q = segments[i + 1];
    EXPECT_NEAR(q.x1, 54.0, 1e-9);
    EXPECT_NEAR(q.y1, 96.0, 1e-9);
    EXPECT_NEAR(q.x2, 72.0, 1e-9);
    EXPECT_NEAR(q.y2, 81.6, 1e-9);
  }
  EXPECT_TRUE(found);

  // The saddle at the zero level: two black segments, one per corner above it.
  OrbitalStrokeStyle style;
  const std::vector<OrbitalStroke> saddle =
      orbital_strokes(one_cell(10, 1, -1, 1, -1), at({0.0}), style);
  ASSERT_EQ(saddle.size(), 2u);
  EXPECT_EQ(saddle[0], (OrbitalStroke{1, 1, 1, Color{}, 10, 15, 15, 10}));
  EXPECT_EQ(saddle[1], (OrbitalStroke{1, 1, 1, Color{}, 15, 20, 20, 15}));
  // A corner on the level counts as below it; all corners at or below the lowest draw nothing.
  EXPECT_TRUE(orbital_strokes(one_cell(10, 0, 0, 0, 0), at({0.0}), style).empty());
  EXPECT_EQ(orbital_strokes(one_cell(10, 0, 1, 1, 1), at({0.0}), style).size(), 1u);

  // Pens at the two scales, and shadows: every grey segment first, shifted before truncation.
  struct Pen {
    int scale;
    double width;
    int64_t pen;
  };
  for (const Pen& p : {Pen{1, 1.8, 1}, Pen{1, 2.0, 2}, Pen{4, 1.0, 4}, Pen{4, 1.2, 4},
                       Pen{4, 1.9999999999999998, 7}}) {
    style.scale = p.scale;
    style.line_width = p.width;
    EXPECT_EQ(orbital_strokes(one_cell(10, 1, -1, -1, -1), at({0.0}), style)[0].pen, p.pen);
  }
  style.scale = 4;
  style.shadows = true;
  style.shadow_width = 2.0;
  style.shadow_lightness = 200;
  style.shadow_dx = 8;
  style.shadow_dy = -3;
  // Segment from (1, 1.5) to (1.5, 1) on the cell of spacing 1: 1.5 - 3 truncates to -1 (-2 if
  // truncated before the shift), 1.5 + 8 to 9.
  const std::vector<OrbitalStroke> shadowed =
      orbital_strokes(one_cell(1, 1, -1, -1, -1), at({0.0}), style);
  ASSERT_EQ(shadowed.size(), 2u);
  EXPECT_EQ(shadowed[0], (OrbitalStroke{0, 1, 8, base::rgb(200, 200, 200), 9, -1, 9, -2}));
  EXPECT_EQ(shadowed[1].pass, 1);
  EXPECT_EQ(shadowed[1].color, Color{});
  style.shadow_width = 0.1;
  EXPECT_EQ(orbital_strokes(one_cell(1, 1, -1, -1, -1), at({0.0}), style)[0].pen, 0);
  style.shadow_pen_at_least_one = true;
  EXPECT_EQ(orbital_strokes(one_cell(1, 1, -1, -1, -1), at({0.0}), style)[0].pen, 1);

  // Line colours by sign and position: 20 a side, the outer ones first.
  style = OrbitalStrokeStyle{};
  const OrbitalLevels forty = orbital_levels(1.0, -1.0, false, 0, false);
  const auto colour_of = [&](size_t pos, const OrbitalStrokeStyle& st) {
    const double v = forty.values[pos - 1];
    // A cell whose top-left corner alone lies just above this level, the rest just below.
    const double e = 1e-9;
    const std::vector<OrbitalStroke> one =
        orbital_strokes(one_cell(4, v + e, v - e, v - e, v - e), forty, st);
    EXPECT_EQ(one.size(), 1u);
    return one.empty() ? Color{} : one[0].color;
  };
  EXPECT_EQ(colour_of(1, style), base::rgb(0, 0, 220));
  EXPECT_EQ(colour_of(20, style), base::rgb(0, 0, 150));
  EXPECT_EQ(colour_of(21, style), base::rgb(220, 0, 0));
  EXPECT_EQ(colour_of(40, style), base::rgb(180, 0, 0));
  style.grayscale = true;
  EXPECT_EQ(colour_of(1, style), base::rgb(180, 180, 180));
  EXPECT_EQ(colour_of(20, style), base::rgb(130, 130, 130));
  EXPECT_EQ(colour_of(21, style), base::rgb(80, 80, 80));
  EXPECT_EQ(colour_of(40, style), base::rgb(20, 20, 20));
  style.shading = true;  // shades override grey, but never the black zero level
  EXPECT_EQ(colour_of(21, style), forty.shades[20]);
  EXPECT_EQ(orbital_strokes(one_cell(1, 1, -1, -1, -1), at({0.0}), style)[0].color, Color{});
}

TEST(OrbitalCaptions, TextsAndPlacesAtBothScales) {
  using C = OrbitalCaption;
  EXPECT_EQ(orbital_captions(1, true, 0, -12.545, 400),
            (std::vector<C>{{"  MO Energy = -12.5450 eV", 5, 20},
                            {"  Homo (Highest Energy Occupied Molecular Pi Orbital)", 5, 380}}));
  EXPECT_EQ(orbital_captions(1, false, 2, 0, 400)[1], (C{"  Lumo + 2", 5, 380}));
  EXPECT_EQ(orbital_captions(1, true, 2, 123.5, 400),
            (std::vector<C>{{"  MO Energy = +123.5000 eV", 5, 20}, {"  Homo - 2", 5, 380}}));
  EXPECT_EQ(orbital_captions(1, false, 0, -9.87654, 300)[0].text, "  MO Energy = -9.8765 eV");
  EXPECT_EQ(orbital_captions(4, true, 0, -9.1234567, 450),
            (std::vector<C>{{"  MO Energy = -9.1235 eV (homo)", 20, 80},
                            {"  Homo (Highest Energy Occupied Molecular Pi Orbital)", 5, 1720}}));
  EXPECT_EQ(
      orbital_captions(4, false, 2, 1.5, 300),
      (std::vector<C>{{"  MO Energy = +1.5000 eV (lumo + 2)", 20, 80}, {"  Lumo + 2", 20, 1120}}));
  EXPECT_EQ(orbital_captions(4, true, 3, -12.25, 450)[0].text,
            "  MO Energy = -12.2500 eV (homo - 3)");
  EXPECT_EQ(orbital_captions(4, false, 0, 0, 450)[1],
            (C{"  Lumo (Lowest Energy Unoccupied Molecular Pi Orbital)", 5, 1720}));
  EXPECT_EQ(orbital_rejection_caption(1, 400), (C{kOrbitalRejected, 5, 380}));
  EXPECT_EQ(orbital_rejection_caption(4, 400), (C{kOrbitalRejected, 5, 1520}));
}

// Butadiene's Hückel HOMO on four atoms 60 pixels apart along y = 200, symmetric about the
// grid's middle column X0: the zero line runs down that column, the positive lobes on the side
// of the positive coefficients.
TEST(OrbitalHuckel, ButadieneHomoHasItsNodeOnTheMirrorColumn) {
  // Columns 1..99 at x = 6..594: column c mirrors column 100 - c about column 50, at x 300.
  const GridShape shape = grid_shape(594, 400, 6, 1);
  ASSERT_EQ(shape.columns, 99);
  const double x0 = grid_x(shape, 50);
  ASSERT_EQ(x0, 300.0);
  ASSERT_EQ(grid_x(shape, 1) + grid_x(shape, 99), 2 * x0);
  const double c[] = {0.6015, 0.3717, -0.3717, -0.6015};
  std::vector<OrbitalPoint> points;
  for (int i = 0; i < 4; ++i) points.push_back({x0 - 90 + 60 * i, 200, signed_density(c[i])});
  ContourGrid grid;
  ASSERT_TRUE(orbital_field(points, 1, 1, shape, grid));
  const OrbitalLevels levels =
      orbital_levels(grid.potential_max, grid.potential_min, false, 0, true);
  EXPECT_NEAR(grid.potential_max, -grid.potential_min, 1e-15);
  int zero = 0;
  for (const ExactSegment& p : trace_exact_segments(grid, levels.values)) {
    const double v = levels.values[p.level];
    if (v == 0) {
      ++zero;
      EXPECT_NEAR(p.x1, x0, 1e-9);
      EXPECT_NEAR(p.x2, x0, 1e-9);
    } else if (v > 0) {
      EXPECT_LT(std::max(p.x1, p.x2), x0);
    } else {
      EXPECT_GT(std::min(p.x1, p.x2), x0);
    }
  }
  EXPECT_GT(zero, 20);
}

// Divinylbenzene at its real geometry with Hückel orbitals of its ten carbons: at the grid
// point nearest each carbon that carries much of an orbital, the amplitude has the coefficient's
// sign, for every orbital.
TEST(OrbitalHuckel, DivinylbenzeneLobesFollowTheCoefficients) {
  std::ifstream in(test::data_path("mopac/mopac2016_dvb_gopt.mop"));
  ASSERT_TRUE(in) << "tests/data/mopac/mopac2016_dvb_gopt.mop is missing";
  std::string line;
  core::Globals g;
  g.igx.redim(30);
  g.igy.redim(30);
  std::vector<int64_t> carbons;
  std::vector<std::array<double, 2>> xy;
  for (int i = 0; std::getline(in, line); ++i) {
    std::istringstream f(line);
    std::string symbol;
    double x = 0, flag = 0, y = 0;
    if (i < 3 || !(f >> symbol >> x >> flag >> y)) continue;
    ++g.natoms;
    g.igx(g.natoms) = 300 + static_cast<int64_t>(std::trunc(40 * x));
    g.igy(g.natoms) = 300 - static_cast<int64_t>(std::trunc(40 * y));
    if (symbol == "C") carbons.push_back(g.natoms), xy.push_back({x, y});
  }
  ASSERT_EQ(carbons.size(), 10u);
  const auto n = static_cast<Eigen::Index>(carbons.size());
  Eigen::MatrixXd h = Eigen::MatrixXd::Zero(n, n);
  for (Eigen::Index i = 0; i < n; ++i)
    for (Eigen::Index j = 0; j < n; ++j)
      if (i != j && std::hypot(xy[i][0] - xy[j][0], xy[i][1] - xy[j][1]) < 1.6) h(i, j) = -1;
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> huckel(h);

  core::MainWindowState s = stored(5);
  s.mo_number_pi_atoms = n;
  for (Eigen::Index q = 0; q < n; ++q) {
    s.mo_atoms(q + 1) = carbons[static_cast<size_t>(q)];
    // Occupied 1..5 from the bottom, the HOMO at 5; empty 1..5 from the LUMO up.
    for (Eigen::Index k = 0; k < 5; ++k) {
      s.mo_filled_vecs(q + 1, k + 1) = huckel.eigenvectors()(q, k);
      s.mo_open_vecs(q + 1, k + 1) = huckel.eigenvectors()(q, k + 5);
    }
  }
  const GridShape shape = grid_shape(600, 600, 4, 1);
  int checked = 0;
  for (bool homo : {true, false})
    for (int64_t column = 1; column <= 5; ++column) {
      std::vector<OrbitalPoint> points;
      clear_orbital_flags(g, s, false);
      ASSERT_TRUE(orbital_weights_by_row(g, s, homo, column, points));
      ContourGrid grid;
      ASSERT_TRUE(orbital_field(points, 1, 1, shape, grid));
      for (int64_t q = 1; q <= n; ++q) {
        const double c = homo ? s.mo_filled_vecs(q, column) : s.mo_open_vecs(q, column);
        if (std::fabs(c) < 0.4) continue;
        const int64_t a = s.mo_atoms(q);
        // Point (c, r) lies at (c, r) x step: the nearest one to the atom.
        const auto step = static_cast<double>(shape.step);
        const auto col = static_cast<int64_t>(std::lround(static_cast<double>(g.igx(a)) / step));
        const auto row = static_cast<int64_t>(std::lround(static_cast<double>(g.igy(a)) / step));
        ASSERT_TRUE(col >= 1 && col <= shape.columns && row >= 1 && row <= shape.rows);
        ASSERT_LE(std::fabs(grid_x(shape, col) - static_cast<double>(g.igx(a))), step / 2);
        ASSERT_LE(std::fabs(grid_y(shape, row) - static_cast<double>(g.igy(a))), step / 2);
        EXPECT_GT(grid.at(col, row) * c, 0) << (homo ? "filled " : "open ") << column << " q " << q;
        ++checked;
      }
    }
  EXPECT_GT(checked, 15);
}

// Benzene's MNDO orbitals on the 2200 x 1800 picture of a 550 x 450 canvas, the ring centred on
// the grid's own middle, (1104, 904) for points at 16..2192 x 16..1792: the field keeps the
// orbitals' mirror symmetries only while every grid point is sampled where the grid places it
// (and so where the tracing draws it), and each phase's lines stay on its side of the mirror.
TEST(OrbitalBenzene, FieldKeepsTheOrbitalsMirrorSymmetry) {
  const test::BenzeneOrbitals b = test::read_benzene_orbitals();
  const GridShape shape = grid_shape(550, 450, 4, 4);
  const int64_t C = shape.columns, R = shape.rows;
  const double cx = (grid_x(shape, 1) + grid_x(shape, C)) / 2;
  const double cy = (grid_y(shape, 1) + grid_y(shape, R)) / 2;
  ASSERT_EQ(cx, 1104.0);
  ASSERT_EQ(cy, 904.0);
  core::Globals g;
  g.natoms = 6;
  g.igx.redim(6);
  g.igy.redim(6);
  for (size_t a = 1; a <= 6; ++a) {
    g.igx(static_cast<int64_t>(a)) = 1104 + static_cast<int64_t>(std::trunc(300 * b.xy[a][0]));
    g.igy(static_cast<int64_t>(a)) = 904 - static_cast<int64_t>(std::trunc(300 * b.xy[a][1]));
  }
  core::MainWindowState s = stored(0);
  test::store_benzene_orbitals(b, s);
  const auto field = [&](bool homo, int64_t column) {
    clear_orbital_flags(g, s, true);
    ContourGrid grid;
    EXPECT_TRUE(orbital_field(orbital_weights_by_atom(g, s, homo, column), 4, 1, shape, grid));
    return grid;
  };

  const ContourGrid homo = field(true, 3);
  const double weights[] = {-0.0, 0.25, 0.25, -0.0, -0.25, -0.25};
  for (int64_t a = 1; a <= 6; ++a) EXPECT_NEAR(s.mo_contour(a), weights[a - 1], 1e-12) << a;
  const double top = homo.potential_max;
  EXPECT_NEAR(top, -homo.potential_min, 1e-12 * top);
  for (int64_t i = 1; i <= C; i += 7)
    for (int64_t j = 1; j <= R; ++j)
      ASSERT_NEAR(homo.at(i, j), -homo.at(i, R + 1 - j), 1e-12 * top) << i << " " << j;
  const OrbitalLevels levels =
      orbital_levels(homo.potential_max, homo.potential_min, false, 0, false);
  for (const ExactSegment& p : trace_exact_segments(homo, levels.values)) {
    const double v = levels.values[p.level];
    EXPECT_TRUE(v < 0 || std::max(p.y1, p.y2) <= cy) << v;
    EXPECT_TRUE(v > 0 || std::min(p.y1, p.y2) >= cy) << v;
  }

  const ContourGrid lumo = field(false, 1);
  for (int64_t i = 1; i <= C; ++i)
    for (int64_t j = 1; j <= R; j += 7)
      ASSERT_NEAR(lumo.at(i, j), -lumo.at(C + 1 - i, j), 1e-12 * lumo.potential_max) << i;

  const ContourGrid a2u = field(true, 1);  // HOMO - 2: one sign on every carbon
  EXPECT_EQ(a2u.potential_min, 0.0);
  EXPECT_GT(a2u.potential_max, 0.0);
}

}  // namespace
}  // namespace vextal::fields
