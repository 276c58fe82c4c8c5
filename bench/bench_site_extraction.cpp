// The binding site by distance on the 100k-atom 1TW7 system (every atom present twice): the
// run's pure phases from the distance pass to the taking walk, report text included, beside the
// plain distance loop in the same run (per protein atom, per chromophore atom, a root each,
// a strict per-residue minimum). Chromophores: TRP 6 of the first PROA copy (serials 86-109)
// and serials 86-584 (499 atoms); delta 5.6, plane option on. And the atom table built from
// the file's lines.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_fixtures.h"
#include "bench_peers.h"
#include "protein/analysis_atoms.h"
#include "protein/pdb_analysis.h"
#include "protein/site_extraction.h"
#include "protein/site_report.h"

namespace {

using namespace vextal;

const protein::AnalysisLoad* big_load() {
  static std::optional<protein::AnalysisLoad> load;
  static bool tried = false;
  if (!tried) {
    tried = true;
    const std::string p = bench::shared_fixture("pdb/large/1tw7_100k_hybrid36.pdb");
    if (!p.empty()) {
      std::ifstream in(p, std::ios::binary);
      std::string t{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      load = protein::load_analysis_pdb(std::move(t), "\n");
    }
  }
  return load && load->ok ? &*load : nullptr;
}

protein::ChromophoreAtoms serials(const std::vector<protein::AnalysisAtom>& atoms, int64_t from,
                                  int64_t to) {
  protein::ChromophoreAtoms c;
  for (const protein::AnalysisAtom& a : atoms) {
    if (a.serial < from || a.serial > to) continue;
    c.symbols.push_back(a.element);
    c.x.push_back(a.x);
    c.y.push_back(a.y);
    c.z.push_back(a.z);
    if (a.serial == to) break;  // the first copy only
  }
  return c;
}

// The distance pass as written plainly: a root per pair, the per-residue minimum by key.
double plain_loop(const std::vector<protein::AnalysisAtom>& atoms,
                  const protein::ChromophoreAtoms& c) {
  std::unordered_map<std::string, double> nearest;
  double sum = 0;
  for (const protein::AnalysisAtom& a : atoms) {
    std::string key = std::string(1, a.chain) + a.icode + std::to_string(a.resnum) + "|" + a.segid;
    double& d = nearest.try_emplace(std::move(key), 10000.0).first->second;
    for (size_t k = 0; k < c.count(); ++k) {
      const double r = std::sqrt((a.x - c.x[k]) * (a.x - c.x[k]) + (a.y - c.y[k]) * (a.y - c.y[k]) +
                                 (a.z - c.z[k]) * (a.z - c.z[k]));
      if (r < d) d = r;
    }
  }
  for (const auto& [k, d] : nearest) sum += d;
  return sum;
}

double seconds(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return bench::seconds_since(t0);
}

void phases_beside_plain_loop(benchmark::State& state, int64_t last_serial) {
  const protein::AnalysisLoad* load = big_load();
  if (!bench::have_input(state, load ? "x" : "", "pdb/large/1tw7_100k_hybrid36.pdb")) return;
  const std::vector<protein::AnalysisAtom>& atoms = load->atoms;
  const protein::ChromophoreAtoms c = serials(atoms, 86, last_serial);
  protein::SiteOptions o;
  o.in_plane = true;
  o.plane = {c.x[0], c.y[0], c.z[0], c.x[1], c.y[1], c.z[1], c.x[4], c.y[4], c.z[4]};
  const protein::SiteFieldsVerdict f = protein::read_site_fields("5.6", "", "", "Ala,Gly,Val,Leu");
  size_t taken = 0;
  bench::run_pairs(
      state, 5, [&] { return seconds([&] { benchmark::DoNotOptimize(plain_loop(atoms, c)); }); },
      [&] {
        return seconds([&] {
          protein::SiteRun run = protein::measure_residues(atoms, c, o);
          protein::classify_residues(run, atoms, c, f.fields, o);
          int64_t errors = 4;  // past the messages
          protein::write_site_report(run, f.fields, o, {"1tw7", c.count(), "\n"}, errors);
          taken = protein::taken_records(atoms, run, o).size();
          benchmark::DoNotOptimize(run.report.size());
        });
      },
      "");
  state.counters["chromophore"] = static_cast<double>(c.count());
  state.counters["taken"] = static_cast<double>(taken);
}

void BM_SitePhases_vs_plain_loop_24(benchmark::State& state) {
  phases_beside_plain_loop(state, 109);
}
BENCHMARK(BM_SitePhases_vs_plain_loop_24)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
void BM_SitePhases_vs_plain_loop_499(benchmark::State& state) {
  phases_beside_plain_loop(state, 584);
}
BENCHMARK(BM_SitePhases_vs_plain_loop_499)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The atom table of the 100k lines, from the lines the load keeps.
void BM_AnalysisAtomTable_1tw7_100k(benchmark::State& state) {
  const protein::AnalysisLoad* load = big_load();
  if (!bench::have_input(state, load ? "x" : "", "pdb/large/1tw7_100k_hybrid36.pdb")) return;
  size_t n = 0;
  for (auto _ : state) {
    const std::vector<protein::AnalysisAtom> atoms = protein::analysis_atoms(load->kept, false);
    n = atoms.size();
    benchmark::DoNotOptimize(atoms.data());
  }
  state.counters["atoms"] = static_cast<double>(n);
}
BENCHMARK(BM_AnalysisAtomTable_1tw7_100k)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
