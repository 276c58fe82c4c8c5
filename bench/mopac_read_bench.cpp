// The MOPAC output and archive readers on large molecules: a few thousand atoms with their
// Cartesian table and net-charge table, read whole.

#include <benchmark/benchmark.h>

#include <string>

#include "jobs/mopac_archive_read.h"
#include "jobs/mopac_output_read.h"

namespace {

// Times two text readers on synthetic input built in memory, so no file from disk is needed. Each
// benchmark builds its text once, before the timed loop, and every iteration then parses that same
// unchanged string from the start. The atom count comes from the benchmark argument, and the byte
// count set after the loop turns the time into throughput.
std::string large_output(int atoms) {
  std::string s = "PM7 XYZ\n title\n\n  ATOM    CHEMICAL\n\n          CARTESIAN COORDINATES\n\n";
  for (int i = 1; i <= atoms; ++i) {
    // The x column grows with the atom, so rows differ and widen: atom 10 gets 7.000000, atom 4000
    // gets 2800.000000.
    s += "  " + std::to_string(i) + "    C        " + std::to_string(i * 0.7) +
         "     1.250000000    -0.500000000\n";
  }
  s += "\n          FINAL HEAT OF FORMATION =   -12.34567 KCAL/MOL\n";
  s += "              NET ATOMIC CHARGES AND DIPOLE CONTRIBUTIONS\n\n  ATOM NO.   TYPE   CHARGE\n";
  for (int i = 1; i <= atoms; ++i) s += "    " + std::to_string(i) + "   C   -0.012345   4.0123\n";
  s += " SUM            1.291     1.694     0.000     2.129\n";
  return s;
}

void BM_read_mopac_output(benchmark::State& state) {
  const std::string text = large_output(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vextal::jobs::read_mopac_output(text));
  // Bytes per second lets the 100 and 4000 atom runs be compared directly: a reader of linear cost
  // keeps about the same rate.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_read_mopac_output)->Arg(100)->Arg(4000);

void BM_read_mopac_archive(benchmark::State& state) {
  std::string text =
      "\n SUMMARY\n\n HEAT OF FORMATION = -1.0 KCAL/MOL\n DIPOLE = 1.0 DEBYE\n\n"
      "          FINAL GEOMETRY OBTAINED\n PM7 XYZ\n title\n\n";
  for (int i = 1; i <= state.range(0); ++i) {
    text += "  C     " + std::to_string(i * 0.7) + " +1    1.25000000 +1   -0.50000000 +1\n";
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(vextal::jobs::read_mopac_archive(text, 0, "", "\n"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_read_mopac_archive)->Arg(4000);

}  // namespace
