// The pi-atom selection and the valence assignment on a 4196-atom protein file, neighbours found
// through the cell grid, beside the scan of every atom measured in the same run. The grid should
// be at least 20 times faster, with the same codes; the counters report the ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "support/molecule.h"
#include "verivu/valence_typing.h"

namespace {

using namespace vextal;

// Loads one molecule from disk, then runs each typing routine on copies of it, once with the grid
// search and once with the full scan. Both results must agree atom by atom, or the benchmark stops
// with an error. The loaded molecule itself is never typed, so every round starts from the same
// state.
bool load_xyz(core::Globals& g, const std::string& path) {
  std::ifstream in(path);
  std::string line;
  // The two header lines are skipped unread; the atom count comes from the rows that parse.
  if (!std::getline(in, line) || !std::getline(in, line)) return false;
  g.natoms = 0;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    std::string symbol;
    double x, y, z;
    // Malformed rows and rows past the arrays' capacity are dropped, so the index below stays
    // within maxatoms.
    if (!(f >> symbol >> x >> y >> z) || g.natoms >= g.maxatoms) continue;
    const int64_t i = ++g.natoms;
    g.atom[i] = symbol;
    g.x[i] = x;
    g.y[i] = y;
    g.z[i] = z;
  }
  g.Qxyz = true;
  return g.natoms > 0;
}

template <typename Run>
void compare(benchmark::State& state, Run run) {
  test::Molecule m;
  if (!load_xyz(m.g, VEXTAL_BENCH_DATA "/../../tests/data/xyz/aaron_input_4196atoms.xyz")) {
    state.SkipWithError("tests/data/xyz/aaron_input_4196atoms.xyz is missing");
    return;
  }
  double grid_s = 0, scan_s = 0;
  for (auto _ : state) {
    // The copy is made before the clock is read, so grid_s leaves it out, though the benchmark's
    // own time includes it.
    core::Globals a = m.g;
    auto t0 = std::chrono::steady_clock::now();
    run(a, verivu::NeighbourSearch::grid);
    auto t1 = std::chrono::steady_clock::now();
    grid_s += std::chrono::duration<double>(t1 - t0).count();
    // The scan and the comparison run with the timer paused, which keeps them out of the reported
    // time; scan_s is clocked by hand.
    state.PauseTiming();
    core::Globals b = m.g;
    t0 = std::chrono::steady_clock::now();
    run(b, verivu::NeighbourSearch::scan);
    t1 = std::chrono::steady_clock::now();
    scan_s += std::chrono::duration<double>(t1 - t0).count();
    for (int64_t i = 1; i <= a.natoms; ++i)
      if (a.atom_valence[i] != b.atom_valence[i] || a.selected[i] != b.selected[i]) {
        state.SkipWithError("the grid and the scan typed an atom apart");
        return;
      }
    state.ResumeTiming();
  }
  // Totals over all rounds: 0.5 s of scan against 0.02 s of grid gives 25.
  state.counters["scan_over_grid"] = grid_s > 0 ? scan_s / grid_s : 0;
}

void BM_SelectPiAtoms4196(benchmark::State& state) {
  compare(state, [](core::Globals& g, verivu::NeighbourSearch how) {
    core::MainWindowState w;
    benchmark::DoNotOptimize(verivu::select_piatoms(g, w, how));
  });
}
BENCHMARK(BM_SelectPiAtoms4196)->Unit(benchmark::kMillisecond);

void BM_AssignAtomValencies4196(benchmark::State& state) {
  compare(state, [](core::Globals& g, verivu::NeighbourSearch how) {
    benchmark::DoNotOptimize(verivu::assign_atom_valencies(g, how));
  });
}
BENCHMARK(BM_AssignAtomValencies4196)->Unit(benchmark::kMillisecond);

}  // namespace
