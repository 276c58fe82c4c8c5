// Hydrogens for a large protein: the completion from the geometry of 3MHT's heavy atoms
// (3211 atoms; about 3050 hydrogens go on) against one Z-matrix of the same atoms, which the
// completion makes on its way. The completion should take at most twice the Z-matrix.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "edit/hydrogen_completion.h"
#include "support/molecule.h"

namespace {

using namespace vextal;

// The heavy atoms of the shared fixture as a Cartesian molecule; false when it is absent.
bool load_heavy_atoms(test::Molecule& m) {
  std::ifstream in(std::filesystem::path(VEXTAL_SHARED_FIXTURES) / "pdb" / "protein" /
                   "3mht_sah.pdb");
  if (!in) return false;
  m.g.natoms = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("ATOM", 0) != 0 && line.rfind("HETATM", 0) != 0) continue;
    std::string sym = line.size() >= 78 ? line.substr(76, 2) : line.substr(12, 2);
    sym.erase(0, sym.find_first_not_of(' '));
    if (sym.empty() || sym == "H") continue;
    m.add({sym, std::stod(line.substr(30, 8)), std::stod(line.substr(38, 8)),
           std::stod(line.substr(46, 8))});
  }
  m.g.firstline = "PM7";
  m.g.secondline = "3mht";
  m.g.rtrn = "\n";
  m.g.Qxyz = true;
  m.g.Qint = false;
  return true;
}

// Times `step` on a fresh copy of the heavy atoms each round.
template <typename Step>
void run_on_heavy_atoms(benchmark::State& state, Step step) {
  test::Molecule m;
  if (!load_heavy_atoms(m)) {
    state.SkipWithError("shared fixtures absent: pdb/protein/3mht_sah.pdb");
    return;
  }
  const core::Globals start = m.g;
  for (auto _ : state) {
    state.PauseTiming();
    m.g = start;
    state.ResumeTiming();
    step(m);
  }
}

void BM_Rectifyatoms3mht(benchmark::State& state) {
  run_on_heavy_atoms(state, [](test::Molecule& m) {
    benchmark::DoNotOptimize(edit::rectifyatoms(m.g, m.w, 0, {}));
  });
}
BENCHMARK(BM_Rectifyatoms3mht)->Unit(benchmark::kMillisecond);

void BM_XyzToInternal3mht(benchmark::State& state) {
  run_on_heavy_atoms(state, [](test::Molecule& m) {
    m.g.XYZ_To_Internal(1, {});
    benchmark::DoNotOptimize(m.g.natoms);
  });
}
BENCHMARK(BM_XyzToInternal3mht)->Unit(benchmark::kMillisecond);

}  // namespace
