// Exchanging two atoms' numbers in an 8000-atom molecule: every per-atom datum and the forced
// pair tables follow; the tables cost the rows that hold a mark, not their 8001 columns.

#include <benchmark/benchmark.h>

#include "core/globals.h"
#include "interact/selection_renumber.h"
#include "support/molecule.h"

namespace {

using namespace vextal;

void BM_SwapAtomRecords8000(benchmark::State& state) {
  test::Molecule m;
  m.g.natoms = 0;
  for (int i = 0; i < 8000; ++i)
    m.add({"C", 1.5 * (i % 20), 1.5 * ((i / 20) % 20), 1.5 * (i / 400)});
  for (int64_t i = 1; i < 8000; i += 50) {
    m.w.forced_singles.set(i, i + 1, true);
    m.w.forced_singles.set(i + 1, i, true);
  }
  int64_t k = 1;
  for (auto _ : state) {
    interact::swap_atom_records(m.g, m.w, k, 8001 - k);
    k = k % 3999 + 1;
  }
}
BENCHMARK(BM_SwapAtomRecords8000)->Unit(benchmark::kMicrosecond);

}  // namespace
