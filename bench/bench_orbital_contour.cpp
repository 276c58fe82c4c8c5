// The pi-orbital contour plot. The canvas-sized amplitude grid at its largest, 480 x 320 points
// of 100 pi atoms, beside a bare loop forming the same terms. And the whole plot four times the
// canvas (2200 x 1800 for the laid-out 550 x 450) through a real main window, for heme's 75
// atoms all in the pi list with the Hückel HOMO of their bond graph, at grid steps 24, 12 and 4,
// without and with shadows; beside it the field evaluation alone and the tracing, strokes and
// captions alone.

#include <benchmark/benchmark.h>

#include <Eigen/Eigenvalues>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "bench_scene.h"
#include "core/globals.h"
#include "fields/contour_grid.h"
#include "fields/orbital_contour.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/window.h"

namespace {

using namespace vextal;

// 100 pi atoms scattered over a 480 x 320 canvas with alternating densities.
std::vector<fields::OrbitalPoint> scattered(int64_t n) {
  std::vector<fields::OrbitalPoint> p;
  // The factors 97 and 61 share no divisor with 480 and 320, so no two of the 100 atoms coincide.
  // Atom 5 lands at x = 485 % 480 = 5, y = 305, with weight -0.01 * 6 = -0.06.
  for (int64_t i = 0; i < n; ++i)
    p.push_back({static_cast<double>((i * 97) % 480), static_cast<double>((i * 61) % 320),
                 (i % 2 == 0 ? 1.0 : -1.0) * 0.01 * static_cast<double>(1 + i % 7)});
  return p;
}

void BM_OrbitalFieldCanvas(benchmark::State& state) {
  const std::vector<fields::OrbitalPoint> p = scattered(100);
  const fields::GridShape s = fields::grid_shape(480, 320, 1, 1);
  // The grid outlives the rounds, so each evaluation is handed the same object and its
  // construction stays out of the timing.
  fields::ContourGrid g;
  for (auto _ : state) {
    fields::orbital_field(p, 1, 1, s, g);
    benchmark::DoNotOptimize(g.values.data());
  }
  state.counters["points"] = static_cast<double>(s.columns * s.rows);
}

// The same terms point by point and atom by atom, as written down.
void BM_OrbitalFieldBareLoop(benchmark::State& state) {
  const std::vector<fields::OrbitalPoint> p = scattered(100);
  const fields::GridShape s = fields::grid_shape(480, 320, 1, 1);
  std::vector<double> v(static_cast<size_t>(s.columns * s.rows));
  for (auto _ : state) {
    size_t k = 0;
    // Columns run outside and rows inside, so one column's values lie next to each other in v; k
    // counts straight through and must restart at 0 each round.
    for (int64_t c = 1; c <= s.columns; ++c)
      for (int64_t r = 1; r <= s.rows; ++r) {
        const double x = fields::grid_x(s, c), y = fields::grid_y(s, r);
        double sum = 0;
        // Each atom's term falls off with distance d as exp(-(d + 20) / 20): about 0.37 of its
        // weight at the atom itself, 0.14 at 20 pixels. No atom is cut off by distance, so the
        // cost is points times atoms.
        for (const fields::OrbitalPoint& a : p)
          sum += a.weight * std::exp(-(std::hypot(a.x - x, a.y - y) + 20.0) / 20.0);
        v[k++] = sum;
      }
    benchmark::DoNotOptimize(v.data());
  }
}

// Heme's atoms projected onto the 4x picture, with their Hückel HOMO (bonds under 1.6 Angstrom).
struct Heme {
  // The three vectors run parallel, one entry per atom from index 0, and are all empty when the
  // fixture is absent.
  std::vector<double> x, y;
  std::vector<double> homo;
};

const Heme& heme() {
  // Built on the first call and kept, so the file read and the eigenvalue solution happen once per
  // process; an empty result is kept too.
  static const Heme h = [] {
    Heme out;
    const std::filesystem::path path =
        std::filesystem::path(VEXTAL_SHARED_FIXTURES) / "pdb/small/hem.pdb";
    if (!std::filesystem::exists(path)) return out;
    const std::vector<bench::PdbAtom> atoms = bench::read_pdb_atoms(path);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const bench::PdbAtom& a : atoms)
      x0 = std::min(x0, a.x), x1 = std::max(x1, a.x), y0 = std::min(y0, a.y),
      y1 = std::max(y1, a.y);
    // One factor serves both axes, so the shape is not stretched. The longer side spans 1400
    // pixels, which with the offsets below keeps x within 400 to 1800 and y within 200 to 1600,
    // inside 2200 x 1800.
    const double scale = 1400 / std::max(x1 - x0, y1 - y0);
    const auto n = static_cast<Eigen::Index>(atoms.size());
    Eigen::MatrixXd adj = Eigen::MatrixXd::Zero(n, n);
    for (Eigen::Index i = 0; i < n; ++i) {
      const bench::PdbAtom& a = atoms[static_cast<size_t>(i)];
      // Whole pixels here mean the cast to integer igx and igy in BM_OrbitalPlotHr loses nothing,
      // and both field benchmarks see the same positions.
      out.x.push_back(std::trunc(400 + (a.x - x0) * scale));
      out.y.push_back(std::trunc(200 + (a.y - y0) * scale));
      for (Eigen::Index j = 0; j < n; ++j) {
        const bench::PdbAtom& b = atoms[static_cast<size_t>(j)];
        // Bond lengths use z as well, though the picture drops it. Without i != j each atom would
        // bond to itself at distance 0; visiting both (i, j) and (j, i) keeps the matrix
        // symmetric, as the solver requires.
        if (i != j && std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < 1.6) adj(i, j) = -1;
      }
    }
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> huckel(adj);
    // Eigenvalues come in ascending order and bonds are -1, so the bonding orbitals come first.
    // One electron per atom, two to an orbital, fills n / 2 of them: 75 atoms give 37, the last at
    // index 36. The max keeps the index at 0 for a single atom.
    const Eigen::Index homo = std::max<Eigen::Index>(0, n / 2 - 1);
    for (Eigen::Index i = 0; i < n; ++i) out.homo.push_back(huckel.eigenvectors()(i, homo));
    return out;
  }();
  return h;
}

bool have(benchmark::State& state) {
  // SkipWithError only marks the run and does not leave the function, so callers must return on
  // false before touching the empty vectors.
  if (heme().x.empty()) state.SkipWithError("../shared/fixtures/pdb/small/hem.pdb is missing");
  return !heme().x.empty();
}

std::vector<fields::OrbitalPoint> heme_points() {
  std::vector<fields::OrbitalPoint> p;
  for (size_t i = 0; i < heme().x.size(); ++i)
    p.push_back({heme().x[i], heme().y[i], fields::signed_density(heme().homo[i])});
  return p;
}

// Arguments: grid step k, shadows.
void BM_OrbitalPlotHr(benchmark::State& state) {
  if (!have(state)) return;
  bench::ensure_application();
  app::MainWindow& w = ui::make_window<app::MainWindow>();
  core::Globals& g = app::globals();
  core::MainWindowState& s = w.state();
  const Heme& h = heme();
  g.natoms = static_cast<int64_t>(h.x.size());
  s.mo_number_of_vecs = 1;
  s.mo_number_pi_atoms = g.natoms;
  s.mo_filled_energy(1) = -8.5;
  // The program's arrays count from 1 and Heme's vectors from 0, hence a - 1. Pi atom a is simply
  // molecule atom a, and the coefficients fill column 1, the single orbital announced above.
  for (int64_t a = 1; a <= g.natoms; ++a) {
    g.igx(a) = static_cast<int64_t>(h.x[static_cast<size_t>(a - 1)]);
    g.igy(a) = static_cast<int64_t>(h.y[static_cast<size_t>(a - 1)]);
    s.mo_atoms(a) = a;
    s.mo_filled_vecs(a, 1) = h.homo[static_cast<size_t>(a - 1)];
  }
  s.Qcontour_mos = true;
  s.contour_line_width = 1.0;
  // The shadow width, lightness and offset match those in BM_OrbitalStrokesHr, so the two rows can
  // be compared; change them together.
  s.shadow_width = 2.0;
  s.shadow_lightness = 200;
  s.ixshadow = s.iyshadow = 8;
  w.Show_Contours().setChecked(true);
  w.contour_homo_minus_n1().setChecked(true);
  w.contour_shadows().setChecked(state.range(1) != 0);
  w.n1_input().setText("0");
  w.Cycle().setText("1");
  // Sized once before the loop, so the timing leaves this call out; a 550 x 450 canvas gives 2200
  // x 1800.
  ui::Picture& p = w.g0.prepare(4 * w.Canvas1().Width(), 4 * w.Canvas1().Height());
  for (auto _ : state) w.plot_molec_orbital_hr(state.range(0));
  // Reported so that a canvas laid out at another size shows up: 2200 is expected.
  state.counters["width"] = static_cast<double>(p.Width());
  w.contour_shadows().setChecked(false);
  w.contour_homo_minus_n1().setChecked(false);
  w.Show_Contours().setChecked(false);
  s.Qcontour_mos = false;
  w.Close();
}

// Arguments: grid step k, canvas width and height.
void BM_OrbitalFieldHr(benchmark::State& state) {
  if (!have(state)) return;
  const std::vector<fields::OrbitalPoint> p = heme_points();
  // The step is argument 0 but comes third here, after width and height. The scale of 4 must agree
  // with the one given to orbital_field below.
  const fields::GridShape s = fields::grid_shape(state.range(1), state.range(2), state.range(0), 4);
  fields::ContourGrid g;
  for (auto _ : state) {
    fields::orbital_field(p, 4, 1, s, g);
    benchmark::DoNotOptimize(g.values.data());
  }
}

// Arguments: grid step k, shadows. Levels, strokes and captions drawn into a 2200 x 1800 picture.
void BM_OrbitalStrokesHr(benchmark::State& state) {
  if (!have(state)) return;
  bench::ensure_application();
  const fields::GridShape s = fields::grid_shape(550, 450, state.range(0), 4);
  fields::ContourGrid g;
  // Evaluated once, outside the loop, so the rounds time only levels, tracing and drawing. It must
  // come first, since the levels are taken from the extremes it leaves in g.
  fields::orbital_field(heme_points(), 4, 1, s, g);
  ui::Picture picture(2200, 1800);
  ui::Graphics& gr = picture.graphics();
  fields::OrbitalStrokeStyle style;
  style.scale = 4;
  style.shadows = state.range(1) != 0;
  style.shadow_width = 2.0;
  style.shadow_lightness = 200;
  style.shadow_dx = style.shadow_dy = 8;
  size_t strokes = 0;
  // The picture is not cleared between rounds; each one draws the same strokes over the last.
  for (auto _ : state) {
    const fields::OrbitalLevels l =
        fields::orbital_levels(g.potential_max, g.potential_min, false, 0, false);
    const std::vector<fields::OrbitalStroke> st = fields::orbital_strokes(g, l, style);
    for (const fields::OrbitalStroke& k : st) {
      // Pen and colour travel with each stroke, so they are set again for every line.
      gr.setPenWidth(k.pen);
      gr.setPenHeight(k.pen);
      gr.setForeColor(k.color);
      gr.DrawLine(static_cast<double>(k.x1), static_cast<double>(k.y1), static_cast<double>(k.x2),
                  static_cast<double>(k.y2));
    }
    gr.setTextSize(56);
    for (const fields::OrbitalCaption& c : fields::orbital_captions(4, true, 0, -8.5, 450))
      gr.DrawString(c.text, static_cast<double>(c.x), static_cast<double>(c.y));
    strokes = st.size();
  }
  state.counters["strokes"] = static_cast<double>(strokes);
}

void hr_args(benchmark::internal::Benchmark* b) {
  // Gives six runs, each step without and then with shadows: (24, 0), (24, 1), (12, 0) and so on.
  for (int64_t k : {24, 12, 4})
    for (int64_t shadows : {0, 1}) b->Args({k, shadows});
}

// Real time is used because the default, the main thread's CPU time, would miss work done on other
// threads.
BENCHMARK(BM_OrbitalFieldCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrbitalFieldBareLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrbitalPlotHr)->Apply(hr_args)->Unit(benchmark::kMillisecond)->UseRealTime();
// The last row keeps step 4 and the same atoms but doubles both canvas sides, showing how the cost
// grows with the area.
BENCHMARK(BM_OrbitalFieldHr)
    ->Args({24, 550, 450})
    ->Args({12, 550, 450})
    ->Args({4, 550, 450})
    ->Args({4, 1100, 900})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OrbitalStrokesHr)->Apply(hr_args)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
