// The binding site by distance on the 100k-atom 1TW7 system (every atom present twice): the
// run's pure phases from the distance pass to the taking walk, report text included, beside the
// plain distance loop in the same run (per protein atom, per chromophore atom, a root each,
// a strict per-residue minimum). Chromophores: TRP 6 of the first PROA copy (serials 86-109)
// and serials 86-584 (499 atoms); delta 5.6, plane option on. And the atom table built from
// the file's lines. Then the automatic model on the same file: picks TRP 6, waters within 12 A
// and Arg and Lys within 16 A; its read, and its steps after the read beside those steps
// written plainly (every model atom against every candidate with its residue-code tests and
// the search of the chosen labels, then every candidate label against every chosen label and
// every model atom).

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
#include "base/text.h"
#include "protein/analysis_atoms.h"
#include "protein/auto_extraction.h"
#include "protein/pdb_analysis.h"
#include "protein/site_extraction.h"
#include "protein/site_report.h"

namespace {

using namespace vextal;

// The 100k-atom file once for every row; null when the shared fixtures are absent.
const std::string* big_text() {
  static std::optional<std::string> text;
  static bool tried = false;
  if (!tried) {
    tried = true;
    const std::string p = bench::shared_fixture("pdb/large/1tw7_100k_hybrid36.pdb");
    if (!p.empty()) {
      std::ifstream in(p, std::ios::binary);
      text.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return text ? &*text : nullptr;
}

const protein::AnalysisLoad* big_load() {
  static std::optional<protein::AnalysisLoad> load;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (const std::string* text = big_text()) load = protein::load_analysis_pdb(*text, "\n");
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


protein::AutoFlags trp6_options() {
  protein::AutoFlags f{};
  f[16] = f[23] = true;
  return f;
}

const std::vector<protein::AutoPick> kTrp6 = {{"trp", 6}};

void BM_AutoExtractRead_1tw7_100k(benchmark::State& state) {
  const std::string* text = big_text();
  if (!bench::have_input(state, text ? "x" : "", "pdb/large/1tw7_100k_hybrid36.pdb")) return;
  size_t candidates = 0, picked = 0;
  for (auto _ : state) {
    const protein::AutoModel m = protein::auto_extract_read(*text, kTrp6, trp6_options());
    candidates = m.candidates.size();
    picked = m.picked;
    benchmark::DoNotOptimize(m.atoms.data());
  }
  state.counters["model_atoms"] = static_cast<double>(picked);
  state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_AutoExtractRead_1tw7_100k)->Repetitions(5)->Unit(benchmark::kMillisecond);

bool code_is(std::string_view code, std::string_view t) { return base::equals_nocase(code, t); }

// The selection pass and the addition as written plainly; returns the atoms appended.
size_t literal_steps(const protein::AutoModel& read, std::vector<std::string>& add_label) {
  const protein::AutoCutoffs& c = read.cutoffs;
  std::vector<protein::AutoAtom> atoms(read.atoms.begin(), read.atoms.end());
  size_t nadd = 0;
  add_label.assign(100, std::string());
  for (size_t i = 0; i < atoms.size(); ++i) {
    const protein::AutoAtom& a = atoms[i];
    for (const protein::AutoCandidate& k : read.candidates) {
      const std::string s1 = k.label.substr(0, 3);
      double cut = code_is(s1, "asp") || code_is(s1, "glu") ? c.glu_asp_sq : c.water_sq;
      if (code_is(s1, "arg") || code_is(s1, "lys")) cut = c.arg_lys_sq;
      if (code_is(s1, "tyr") || code_is(s1, "ser") || code_is(s1, "thr") || code_is(s1, "asn") ||
          code_is(s1, "gln"))
        cut = c.polar_sq;
      const double d2 =
          (a.x - k.x) * (a.x - k.x) + (a.y - k.y) * (a.y - k.y) + (a.z - k.z) * (a.z - k.z);
      if (!(cut >= d2)) continue;
      if (add_label.size() < nadd + 1) add_label.resize(nadd + 51);
      add_label[nadd] = k.label;
      bool seen = false;
      for (size_t l = nadd; l-- > 0;)
        if (base::equals_nocase(add_label[l], k.label)) {
          seen = true;
          break;
        }
      if (!seen) ++nadd;
    }
  }
  add_label.resize(nadd);
  size_t appended = 0;
  for (const protein::AutoCandidate& k : read.candidates) {
    bool member = false;
    for (size_t l = 0; l < nadd; ++l)
      if (base::equals_nocase(k.label, add_label[l])) member = true;
    if (!member) continue;
    bool on_atom = false;
    for (const protein::AutoAtom& a : atoms)
      if ((a.x - k.x) * (a.x - k.x) + (a.y - k.y) * (a.y - k.y) + (a.z - k.z) * (a.z - k.z) < 0.1)
        on_atom = true;
    if (on_atom) continue;
    atoms.push_back({k.element, k.label + "(" + k.atomname + ")", k.x, k.y, k.z});
    ++appended;
  }
  return appended;
}

void BM_AutoExtractSteps_vs_literal_1tw7(benchmark::State& state) {
  const std::string* text = big_text();
  if (!bench::have_input(state, text ? "x" : "", "pdb/large/1tw7_100k_hybrid36.pdb")) return;
  const protein::AutoModel read = protein::auto_extract_read(*text, kTrp6, trp6_options());
  size_t literal_labels = 0, literal_appended = 0, chosen = 0, appended = 0;
  const std::array<double, 9> plane{};
  bench::run_pairs(
      state, 5,
      [&] {
        std::vector<std::string> labels;
        const double t = seconds([&] { literal_appended = literal_steps(read, labels); });
        literal_labels = labels.size();
        return t;
      },
      [&] {
        protein::AutoModel m = read;  // the copy is not timed
        const double t = seconds([&] { protein::add_key_residues(m, plane); });
        chosen = m.chosen.size();
        appended = static_cast<size_t>(m.appended);
        return t;
      },
      "");
  state.counters["model_atoms"] = static_cast<double>(read.picked);
  state.counters["candidates"] = static_cast<double>(read.candidates.size());
  state.counters["literal_labels"] = static_cast<double>(literal_labels);
  state.counters["literal_appended"] = static_cast<double>(literal_appended);
  state.counters["chosen"] = static_cast<double>(chosen);
  state.counters["appended"] = static_cast<double>(appended);
}
BENCHMARK(BM_AutoExtractSteps_vs_literal_1tw7)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
