// The binding site by distance on the 100k-atom 1TW7 system (every atom present twice): the
// run's pure phases from the distance pass to the taking walk, report text included, beside the
// plain distance loop in the same run (per protein atom, per chromophore atom, a root each,
// a strict per-residue minimum). Chromophores: TRP 6 of the first PROA copy (serials 86-109)
// and serials 86-584 (499 atoms); delta 5.6, plane option on. And the atom table built from
// the file's lines. Then the automatic model on the same file: picks TRP 6, waters within 12 A
// and Arg and Lys within 16 A; its read, and its steps after the read beside those steps
// written plainly (every model atom against every candidate with its residue-code tests and
// the search of the chosen labels, then every candidate label against every chosen label and
// every model atom). Then the steps after them with the 24 A carbonyls (carbonyl phase, charges,
// the clean-up of atoms on atoms, no hydrogens); and the clean-up on 8000 atoms (the first 4000
// ATOM records of 1R19 twice, every seventh copy moved 0.2 A along x) beside the search, the
// removal of copies and the second search each written as a plain loop over every pair.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench_fixtures.h"
#include "bench_peers.h"
#include "base/text.h"
#include "protein/analysis_atoms.h"
#include "core/globals.h"
#include "io/pdb_reader.h"
#include "protein/auto_extraction.h"
#include "protein/auto_extraction_cleanup.h"
#include "protein/auto_extraction_finish.h"
#include "protein/pdb_analysis.h"
#include "protein/site_extraction.h"
#include "protein/site_report.h"
#include "support/molecule.h"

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

// The steps of the finished model on the 1TW7 case with option 14: the carbonyl phase, the
// charges, the model stored and its atoms on atoms cleared. The read and the key residues before
// them are not timed.
void BM_AutoExtractFinish_1tw7(benchmark::State& state) {
  const std::string* text = big_text();
  if (!bench::have_input(state, text ? "x" : "", "pdb/large/1tw7_100k_hybrid36.pdb")) return;
  protein::AutoFlags f = trp6_options();
  f[14] = true;
  const std::array<double, 9> plane{};
  const protein::AutoModel before = protein::auto_extract(*text, kTrp6, f, plane);
  test::Molecule molecule;
  std::vector<double> times;
  protein::CoincidentAtoms out;
  size_t carbonyls = 0;
  for (auto _ : state) {
    for (int k = 0; k < 5; ++k) {
      protein::AutoModel m = before;
      times.push_back(seconds([&] {
        protein::auto_extraction_finish(m, f, plane);
        protein::store_auto_model(molecule.g, m);
        out = protein::clean_up_coincident_atoms(molecule.g, molecule.w);
      }));
      carbonyls = m.carbonyl_atoms.size();
    }
    state.SetIterationTime(bench::median(times));
  }
  state.counters["model_atoms"] = static_cast<double>(before.atoms.size());
  state.counters["carbonyl_atoms"] = static_cast<double>(carbonyls);
  state.counters["marked"] = static_cast<double>(out.marked);
  state.counters["removed"] = static_cast<double>(out.removed);
  state.counters["natoms"] = static_cast<double>(molecule.g.natoms);
}
BENCHMARK(BM_AutoExtractFinish_1tw7)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The seven arrays that the removal of copies moves, as plain vectors from atom 1.
struct PlainAtoms {
  std::vector<double> x, y, z, charge;
  std::vector<std::string> valence, label, symbol;
  size_t n = 0;
};

// Later atoms within 0.316 A of an earlier one, every pair tested; the marks and whether any.
bool plain_search(const PlainAtoms& a, std::vector<bool>& selected) {
  selected.assign(a.n + 1, false);
  bool found = false;
  for (size_t i = 1; i <= a.n; ++i)
    for (size_t j = i + 1; j <= a.n; ++j) {
      const double dx = a.x[i] - a.x[j], dy = a.y[i] - a.y[j], dz = a.z[i] - a.z[j];
      if (dx * dx + dy * dy + dz * dz < 0.1) {
        selected[j] = true;
        found = true;
      }
    }
  return found;
}

// Copies dropped: every pair tested by the sum of differences, then the kept atoms moved down.
void plain_remove_copies(PlainAtoms& a) {
  const PlainAtoms copy = a;
  std::vector<bool> drop(a.n + 1, false);
  for (size_t j = 1; j < a.n; ++j)
    for (size_t k = j + 1; k <= a.n; ++k)
      if (std::abs(copy.x[j] - copy.x[k]) + std::abs(copy.y[j] - copy.y[k]) +
              std::abs(copy.z[j] - copy.z[k]) <
          0.0001)
        drop[k] = true;
  size_t kept = 0;
  for (size_t k = 1; k <= a.n; ++k) {
    if (drop[k]) continue;
    ++kept;
    a.x[kept] = copy.x[k];
    a.y[kept] = copy.y[k];
    a.z[kept] = copy.z[k];
    a.charge[kept] = copy.charge[k];
    a.valence[kept] = copy.valence[k];
    a.label[kept] = copy.label[k];
    a.symbol[kept] = copy.symbol[k];
  }
  a.n = kept;
}

void BM_CoincidentAtoms_vs_pair_loop_8000(benchmark::State& state) {
  const std::string path = bench::shared_fixture("pdb/protein/1r19_8216atoms.pdb");
  if (!bench::have_input(state, path, "pdb/protein/1r19_8216atoms.pdb")) return;
  std::vector<io::PdbLineAtom> records;
  {
    const std::string text = bench::file_text(path);
    size_t at = 0;
    while (records.size() < 4000 && at < text.size()) {
      const size_t end = std::min(text.find('\n', at), text.size());
      const std::string_view line(text.data() + at, end - at);
      at = end + 1;
      if (!line.starts_with("ATOM")) continue;
      const io::PdbLineAtom a = io::analyze_pdb_line(line);
      if (a.ok) records.push_back(a);
    }
  }
  PlainAtoms plain;
  plain.n = 2 * records.size();
  for (auto* v : {&plain.x, &plain.y, &plain.z, &plain.charge}) v->assign(plain.n + 1, 0);
  for (auto* v : {&plain.valence, &plain.label, &plain.symbol}) v->assign(plain.n + 1, "");
  for (size_t copy = 0; copy < 2; ++copy)
    for (size_t k = 0; k < records.size(); ++k) {
      const io::PdbLineAtom& r = records[k];
      const size_t i = copy * records.size() + k + 1;
      plain.x[i] = r.x + (copy == 1 && k % 7 == 0 ? 0.2 : 0.0);
      plain.y[i] = r.y;
      plain.z[i] = r.z;
      plain.symbol[i] = r.element;
      plain.label[i] = r.resname + std::to_string(r.resnum) + "(" + r.atomname + ")";
    }
  test::Molecule molecule;
  core::Globals& g = molecule.g;
  auto load = [&] {
    g.natoms = static_cast<int64_t>(plain.n);
    g.natoms_total = 0;
    for (size_t i = 1; i <= plain.n; ++i) {
      const int64_t a = static_cast<int64_t>(i);
      g.x[a] = plain.x[i];
      g.y[a] = plain.y[i];
      g.z[a] = plain.z[i];
      g.atom[a] = plain.symbol[i];
      g.residuename[a] = plain.label[i];
      g.atomcharge[a] = 0;
    }
  };
  size_t peer_marked = 0, peer_left = 0, peer_remain = 0;
  std::vector<double> search_s;
  protein::CoincidentAtoms out;
  int64_t selected_after = 0;
  bench::run_pairs(
      state, 5,
      [&] {
        PlainAtoms a = plain;  // the copy is not timed
        std::vector<bool> selected;
        bool remain = false;
        const auto t0 = std::chrono::steady_clock::now();
        if (plain_search(a, selected)) {
          search_s.push_back(bench::seconds_since(t0));
          peer_marked = static_cast<size_t>(std::count(selected.begin(), selected.end(), true));
          plain_remove_copies(a);
          remain = plain_search(a, selected);
        }
        const double t = bench::seconds_since(t0);
        peer_left = a.n;
        peer_remain =
            remain ? static_cast<size_t>(std::count(selected.begin(), selected.end(), true)) : 0;
        return t;
      },
      [&] {
        load();  // not timed
        const double t = seconds([&] { out = protein::clean_up_coincident_atoms(g, molecule.w); });
        selected_after = 0;
        for (int64_t i = 1; i <= g.natoms; ++i) selected_after += g.selected[i] ? 1 : 0;
        return t;
      },
      "");
  state.counters["atoms"] = static_cast<double>(plain.n);
  state.counters["peer_search_ms"] = bench::median(search_s) * 1e3;
  state.counters["peer_marked"] = static_cast<double>(peer_marked);
  state.counters["marked"] = static_cast<double>(out.marked);
  state.counters["peer_left"] = static_cast<double>(peer_left);
  state.counters["left"] = static_cast<double>(g.natoms);
  state.counters["peer_still_on"] = static_cast<double>(peer_remain);
  state.counters["still_on"] = static_cast<double>(selected_after);
}
BENCHMARK(BM_CoincidentAtoms_vs_pair_loop_8000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
