// The protein settings window's tag work on the 8007 labels of the synthetic 8000-atom
// rhodopsin (read with the atom capacity raised), tagged with the rhodopsin preset and a yellow
// list of every chain-A residue: the opening (tags to fields), the update (fields to labels)
// and the helix guess, each beside the first-specified loops written plainly in the same run
// (the merge over every number up to the largest, the per-atom substring searches and removals
// in the colour texts).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "bench_fixtures.h"
#include "bench_peers.h"
#include "core/geometry_points.h"
#include "io/pdb_reader.h"
#include "protein/display_tags.h"
#include "protein/helix_guess.h"
#include "protein/protein_presets.h"
#include "protein/range_text.h"
#include "protein/residue_names.h"
#include "protein/residue_numbers.h"

namespace {

using namespace vextal;

struct Tagged {
  bool ok = false;
  std::vector<std::string> untagged, labels;
  std::vector<core::detail::Point> at;
  protein::DisplayFields fields;
  int64_t chain_a_residues = 0;
};

const Tagged& tagged() {
  static const Tagged t = [] {
    Tagged out;
    const std::string path = bench::shared_fixture("pdb/synthetic/synth_1u19_8000atoms.pdb");
    if (path.empty()) return out;
    const std::string text = bench::file_text(path);
    io::PdbReadOptions options;
    options.max_atoms = 9000;
    const io::PdbReadResult r = io::read_pdb(text, options);
    if (!r.ok()) return out;
    for (const io::PdbAtom& a : r.atoms) {
      out.untagged.push_back(a.label);
      out.at.push_back({a.x, a.y, a.z});
    }
    out.fields = *protein::protein_preset("rhodopsin");
    // Every chain-A amino-acid residue (ATOM records), once each.
    std::string yellow, last;
    size_t from = 0;
    while (from < text.size()) {
      size_t end = text.find('\n', from);
      if (end == std::string::npos) end = text.size();
      const std::string_view line(text.data() + from, end - from);
      from = end + 1;
      if (!line.starts_with("ATOM") || line.size() < 27 || line[21] != 'A') continue;
      const std::string entry = base::Lowercase(base::Trim(line.substr(17, 3))) +
                                std::to_string(std::stoll(std::string(line.substr(22, 4))));
      if (entry == last) continue;
      last = entry;
      yellow += entry + ",";
      ++out.chain_a_residues;
    }
    out.fields.colours[protein::kYellow] = yellow;
    out.labels = protein::update_labels(out.untagged, out.fields).labels;
    out.ok = true;
    return out;
  }();
  return t;
}

}  // namespace

namespace {

constexpr std::string_view kClassTags[] = {"<11>", "<12>", "<13>", "<14>",
                                           "<16>", "<17>", "<18>", "<19>"};

bool ready(benchmark::State& state) {
  if (!bench::have_input(state, bench::shared_fixture("pdb/synthetic/synth_1u19_8000atoms.pdb"),
                         "pdb/synthetic/synth_1u19_8000atoms.pdb"))
    return false;
  if (tagged().ok) return true;
  state.SkipWithError("the synthetic rhodopsin was not read");
  return false;
}

void BM_DisplayTags_Open_8000(benchmark::State& state) {
  if (!ready(state)) return;
  const Tagged& t = tagged();
  size_t n = 0;
  for (auto _ : state) {
    const protein::OpenedTags o = protein::open_from_labels(t.labels);
    n = o.fields.helices.size() + o.fields.colours[protein::kYellow].size();
    benchmark::DoNotOptimize(n);
  }
  state.counters["labels"] = static_cast<double>(t.labels.size());
  state.counters["chain_a_residues"] = static_cast<double>(t.chain_a_residues);
}
BENCHMARK(BM_DisplayTags_Open_8000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The opening as first specified: the running texts merged by a loop over every residue number
// up to the largest, each colour residue searched for anywhere in its growing field text.
void BM_DisplayTags_OpenLiteral_8000(benchmark::State& state) {
  if (!ready(state)) return;
  const Tagged& t = tagged();
  for (auto _ : state) {
    std::vector<std::string> resnames;
    std::string running[2];
    int64_t last[2] = {-10, -10}, largest = 0;
    std::string colours[8];
    for (const std::string& label : t.labels) {
      const std::string entry = base::NthField(label, "(", 1);
      const int64_t n = protein::residue_number(entry);
      largest = std::max(largest, n);
      const int kind = base::InStr(label, "<1>") > 0 ? 0 : base::InStr(label, "<2>") > 0 ? 1 : -1;
      if (kind >= 0) {
        std::string& r = running[kind];
        if (last[kind] < 0)
          r = protein::four_digit(n) + "-";
        else if (n == last[kind] + 1)
          r += protein::four_digit(n) + "*";
        else
          r += "," + protein::four_digit(n) + "-";
        last[kind] = n;
      }
      for (int c = 0; c < 8; ++c) {
        if (base::InStr(label, kClassTags[c]) == 0) continue;
        if (base::InStr(colours[c], entry) == 0) colours[c] += "," + entry;
        break;
      }
      resnames.push_back(base::InStr(label, "<") > 0 ? base::NthField(label, "<", 1) : label);
    }
    for (std::string& r : running) {
      for (int64_t j = 2; j - 1 <= largest; ++j)
        r = base::ReplaceAll(r, protein::four_digit(j - 1) + "*" + protein::four_digit(j),
                             protein::four_digit(j));
      r = protein::finish_range_text(r);
    }
    for (std::string& c : colours) c = protein::cleanup(c);
    benchmark::DoNotOptimize(running[0].size() + colours[7].size() + resnames.size());
  }
}
BENCHMARK(BM_DisplayTags_OpenLiteral_8000)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_DisplayTags_Update_8000(benchmark::State& state) {
  if (!ready(state)) return;
  const Tagged& t = tagged();
  for (auto _ : state) {
    const protein::UpdatedTags u = protein::update_labels(t.untagged, t.fields);
    benchmark::DoNotOptimize(u.labels.size());
  }
}
BENCHMARK(BM_DisplayTags_Update_8000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The update as first specified: per atom, its key searched for in each colour text in turn and
// every occurrence removed from the first that holds it.
void BM_DisplayTags_UpdateLiteral_8000(benchmark::State& state) {
  if (!ready(state)) return;
  const Tagged& t = tagged();
  for (auto _ : state) {
    std::string colours[8];
    for (int c = 0; c < 8; ++c) colours[c] = protein::cleanup(t.fields.colours[size_t(c)]);
    std::vector<std::string> out;
    int64_t last = 0;
    for (const std::string& label : t.untagged) {
      std::string l = label;
      const std::string part = base::NthField(label, "(", 1);
      const std::string key = base::Trim(part) + ",";
      for (int c = 0; c < 8; ++c) {
        if (base::InStr(colours[c], key) == 0) continue;
        colours[c] = base::ReplaceAll(colours[c], key, "");
        l += kClassTags[c];
        break;
      }
      const int64_t n = protein::residue_number(part);
      if (n != last && base::InStr(l, "<") == 0) {
        if (protein::check_in_list(n, t.fields.helices)) {
          l += "<1>";
          last = n;
        } else if (protein::check_in_list(n, t.fields.beta)) {
          l += "<2>";
          last = n;
        }
      }
      out.push_back(std::move(l));
    }
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_DisplayTags_UpdateLiteral_8000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The guess and the colour lists its second pass gives.
void our_guess(const Tagged& t) {
  const protein::HelixGuess g = protein::guess_helices(t.labels, t.at, true);
  std::array<std::string, protein::kColourClasses> start;
  const auto lists = protein::colour_lists_of(t.labels, start);
  benchmark::DoNotOptimize(g.helices.size() + lists[protein::kYellow].size());
}

void BM_DisplayTags_Guess_8000(benchmark::State& state) {
  if (!ready(state)) return;
  const Tagged& t = tagged();
  for (auto _ : state) our_guess(t);
}
BENCHMARK(BM_DisplayTags_Guess_8000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The guess as first specified: slots filled as the atoms pass, the second pass's names
// searched for anywhere in their growing lists.
void literal_guess(const Tagged& t) {
  std::vector<core::detail::Point> ca(1), co(t.labels.size() + 2);
  std::vector<int> mark(1, 0);
  int64_t count = 0;
  for (size_t i = 0; i < t.labels.size(); ++i) {
    const std::string& l = t.labels[i];
    if (base::InStr(l, "(O)") > 0) {
      co[size_t(count)] = t.at[i];
    } else if (base::InStr(l, "(CA)") > 0) {
      ++count;
      ca.push_back(t.at[i]);
      mark.push_back(0);
      const size_t k = size_t(count);
      if (k >= 4) {
        const double r = core::dihed_of(ca[k - 3], ca[k - 2], ca[k - 1], ca[k]) / 0.0174532925199433;
        const double c = core::dihed_of(co[k - 1], ca[k - 1], ca[k], co[k]) / 0.0174532925199433;
        if (r > 35 && r < 65)
          mark[k - 3] = mark[k - 2] = mark[k - 1] = mark[k] = 1;
        else if (c > 130 && c < 200)
          mark[k - 1] = mark[k] = 2;
      }
    }
  }
  std::string lists[8];
  for (const std::string& l : t.labels) {
    for (int c = 0; c < 8; ++c) {
      if (base::InStr(l, kClassTags[c]) == 0) continue;
      const std::string name = base::NthField(l, "(", 1);
      if (base::InStr(lists[c], name) == 0) lists[c] += "," + name;
      break;
    }
  }
  benchmark::DoNotOptimize(mark.size() + lists[7].size());
}

void BM_DisplayTags_GuessLiteral_8000(benchmark::State& state) {
  if (!ready(state)) return;
  const Tagged& t = tagged();
  for (auto _ : state) literal_guess(t);
}
BENCHMARK(BM_DisplayTags_GuessLiteral_8000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Both guesses interleaved, 20 runs of each a pair: the ratio is the plain loops' time over ours.
void BM_DisplayTags_Guess_vs_literal_8000(benchmark::State& state) {
  if (!ready(state)) return;
  const Tagged& t = tagged();
  const auto timed = [](const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) f();
    return bench::seconds_since(t0) / 20;
  };
  bench::run_pairs(
      state, 15, [&] { return timed([&] { literal_guess(t); }); },
      [&] { return timed([&] { our_guess(t); }); }, "");
}
BENCHMARK(BM_DisplayTags_Guess_vs_literal_8000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
