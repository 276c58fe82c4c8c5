// The deck road on protein-sized molecules: the cleanup of Cartesian decks of 2000 and 8000
// atoms (every Cartesian deck is also turned into a Z-matrix), of the 8000-atom Z-matrix deck
// it writes, the Z-matrix builder alone, and one default frame of 8000 coincident atoms beside
// one of the 8000-atom protein.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/convert.h"
#include "bench_scene.h"
#include "core/deck_cleanup.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/drawmolfancy_default.h"
#include "render/frame_picture.h"
#include "support/molecule.h"

namespace {

using namespace vextal;

// The molecule as an opened window sizes it, with the element and radius tables loaded.
using Molecule = test::Molecule;

std::string cartesian_deck(int copies) {
  std::string deck = " PM7 XYZ\nprotein fragment\n\n";
  for (const bench::PdbAtom& a : bench::protein_atoms(copies))
    deck += " " + a.symbol + "  " + base::format(a.x, "-###0.00000") + " 1 " +
            base::format(a.y, "-###0.00000") + " 1 " + base::format(a.z, "-###0.00000") + " 1\n";
  return deck;
}

core::CleanupInput cleanup_input(const std::string& text) {
  core::CleanupInput in;
  in.text = text;
  // assign(1, c) rather than = "1": GCC 12 warns falsely (-Wrestrict) on the literal here.
  in.n1_text.assign(1, '1');
  in.n2_text.assign(1, '2');
  return in;
}

void run_cleanup(benchmark::State& state, const std::string& text) {
  auto m = std::make_unique<Molecule>();
  for (auto _ : state) {
    const core::DeckOutcome out = core::cleanup_input_file(m->g, m->w, cleanup_input(text));
    benchmark::DoNotOptimize(out.text);
  }
  state.counters["atoms"] = static_cast<double>(m->g.natoms);
}

void BM_CleanupCartesianDeck(benchmark::State& state) {
  run_cleanup(state, cartesian_deck(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CleanupCartesianDeck)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// One atom far from the rest, beside the plain 8000-atom deck above (Arg(4)): 1200 carbons in
// a row 1.4 Angstrom apart with one more at x = 99999 (Arg(0)), and a cloud of 7990 atoms with
// one at (99999, 99999, 99999) (Arg(1)). The cleanup should cost what the plain deck costs.
std::string outlier_deck(int shape) {
  std::string deck = " PM7 XYZ\nan atom far out\n\n";
  auto line = [&](const std::string& symbol, double x, double y, double z) {
    deck += " " + symbol + "  " + base::format(x, "-####0.00000") + " 1 " +
            base::format(y, "-####0.00000") + " 1 " + base::format(z, "-####0.00000") + " 1\n";
  };
  if (shape == 0) {
    for (int i = 0; i < 1200; ++i) line("C", 1.4 * i, 0, 0);
    line("C", 99999, 0, 0);
  } else {
    const std::vector<bench::PdbAtom> atoms = bench::protein_atoms(4);
    for (size_t i = 0; i < 7990 && i < atoms.size(); ++i)
      line(atoms[i].symbol, atoms[i].x, atoms[i].y, atoms[i].z);
    line("C", 99999, 99999, 99999);
  }
  return deck;
}

void BM_CleanupOutlierDeck(benchmark::State& state) {
  run_cleanup(state, outlier_deck(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CleanupOutlierDeck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CleanupZmatrixDeck(benchmark::State& state) {
  static const std::string zmatrix = [] {
    auto m = std::make_unique<Molecule>();
    core::cleanup_input_file(m->g, m->w, cleanup_input(cartesian_deck(4)));
    return m->g.originalint;
  }();
  run_cleanup(state, zmatrix);
}
BENCHMARK(BM_CleanupZmatrixDeck)->Unit(benchmark::kMillisecond);

void BM_xyzint(benchmark::State& state) {
  auto m = std::make_unique<Molecule>();
  core::cleanup_input_file(m->g, m->w, cleanup_input(cartesian_deck(4)));
  core::ZmatOptions options;
  options.n1_text.assign(1, '1');
  options.n2_text.assign(1, '2');
  for (auto _ : state) {
    m->g.xyzint(options);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(m->g.natoms);
}
BENCHMARK(BM_xyzint)->Unit(benchmark::kMillisecond);

// The builder where the searches reach furthest: 8000 atoms in one heap (every candidate ties),
// on one straight line (every dihedral reference must be repaired), and fixed atoms whose
// earlier neighbours all move (every near candidate carries the 2000 penalty).
void BM_xyzintShapes(benchmark::State& state) {
  auto m = std::make_unique<Molecule>();
  for (int64_t i = 1; i <= 8000; ++i) {
    m->g.atom[i].assign(1, i % 3 ? 'C' : 'H');
    const double t = static_cast<double>(i);
    m->g.x[i] = state.range(0) == 1 ? 1.4 * t : state.range(0) == 2 ? std::cos(t) * 40 : 0;
    m->g.y[i] = state.range(0) == 2 ? std::sin(t) * 40 : 0;
    m->g.z[i] = state.range(0) == 2 ? 0.01 * t : 0;
    m->g.Qoppatom[i] = state.range(0) == 2 ? i % 50 != 0 : true;
  }
  m->g.natoms = 8000;
  core::ZmatOptions options;
  options.n1_text.assign(1, '1');
  options.n2_text.assign(1, '2');
  for (auto _ : state) {
    m->g.xyzint(options);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_xyzintShapes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void run_frame(benchmark::State& state, const std::vector<bench::PdbAtom>& atoms) {
  bench::ensure_application();
  auto scene = std::make_unique<bench::Scene>(atoms);
  render::FramePicture frame;
  for (auto _ : state) {
    render::drawmolfancy_default(scene->g, scene->w, scene->s, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene->g.natoms);
}

void BM_DrawProtein8000(benchmark::State& state) { run_frame(state, bench::protein_atoms(4)); }
BENCHMARK(BM_DrawProtein8000)->Unit(benchmark::kMillisecond);

void BM_DrawCoincident8000(benchmark::State& state) {
  run_frame(state, std::vector<bench::PdbAtom>(8000, bench::PdbAtom{"C", 1.5, -2.0, 0.5}));
}
BENCHMARK(BM_DrawCoincident8000)->Unit(benchmark::kMillisecond);

// The same count in eight heaps at the corners of the protein's box, so the frame is scaled as
// the protein's and its discs are as small: what is left beside it is the bond decisions.
void BM_DrawCoincidentHeaps8000(benchmark::State& state) {
  std::vector<bench::PdbAtom> atoms;
  for (int i = 0; i < 8000; ++i)
    atoms.push_back({i % 5 ? "C" : "H", 120.0 * (i % 2), 120.0 * (i / 2 % 2), 40.0 * (i / 4 % 2)});
  run_frame(state, atoms);
}
BENCHMARK(BM_DrawCoincidentHeaps8000)->Unit(benchmark::kMillisecond);

}  // namespace
