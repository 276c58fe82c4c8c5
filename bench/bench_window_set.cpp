// Window sets and QST decks of the largest molecules the slots take: four 8000-atom decks (the
// 2000-atom fragment four times over, about 1.45 MB in all) written as a window set and read
// back, beside a plain pass that joins the same file and splits it at LF into the slots; and a
// QST3 deck from three 8000-atom Gaussian decks, beside one Gaussian read and write of one
// such deck. Baselines and rows run in the same process.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench_scene.h"
#include "edit/qst_input.h"
#include "edit/window_set.h"
#include "jobs/gaussian_deck.h"

namespace {

using namespace vextal;

std::string mopac_deck(double dx) {
  std::string deck = "PM7 XYZ\nc-Src fragment four times\n\n";
  char line[160];
  for (const bench::PdbAtom& a : bench::protein_atoms(4)) {
    std::snprintf(line, sizeof line, "%s %.6f 1 %.6f 1 %.6f 1\n", a.symbol.c_str(), a.x + dx, a.y,
                  a.z);
    deck += line;
  }
  return deck;
}

std::string gaussian_deck(double dx) {
  std::string deck = "# B3LYP/6-31G(d) opt\n\nc-Src fragment four times\n\n0 1\n";
  char line[160];
  for (const bench::PdbAtom& a : bench::protein_atoms(4)) {
    std::snprintf(line, sizeof line, " %s %14.8f %14.8f %14.8f\n", a.symbol.c_str(), a.x + dx, a.y,
                  a.z);
    deck += line;
  }
  return deck + "\n";
}

const edit::WindowSet& four_decks() {
  static const edit::WindowSet set = [] {
    edit::WindowSet s;
    for (size_t k = 0; k < 4; ++k) s[k] = {mopac_deck(0.1 * k), "slot " + std::to_string(k), true};
    return s;
  }();
  return set;
}

void BM_WindowSetPlainBaseline(benchmark::State& state) {
  const edit::WindowSet& set = four_decks();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string file;
    for (const edit::WindowSlot& s : set) file += s.name + "\n" + s.text + "EOW\n";
    std::vector<std::string> slots(1);
    std::string_view rest = file;
    for (size_t at; (at = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(at + 1)) {
      const std::string_view line = rest.substr(0, at);
      if (line == "EOW")
        slots.emplace_back();
      else
        slots.back().append(line).push_back('\n');
    }
    bytes = file.size();
    benchmark::DoNotOptimize(slots);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WindowSetPlainBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_WindowSetWriteRead(benchmark::State& state) {
  const edit::WindowSet& set = four_decks();
  size_t bytes = 0;
  for (auto _ : state) {
    const edit::WindowSetWrite out = edit::write_window_set(set);
    const edit::WindowSetRead back = edit::read_window_set(out.text, "bench.bkw");
    bytes = out.text.size();
    benchmark::DoNotOptimize(back);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WindowSetWriteRead)->Unit(benchmark::kMillisecond)->Repetitions(5);

struct QstSlots {
  core::Globals g;
  core::MainWindowState w;
  QstSlots() {
    core::setmemory(4, g, w, {});
    g.loadelements();
    g.rtrn = "\n";
    for (int64_t k = 1; k <= 3; ++k) {
      w.window_text[k] = gaussian_deck(0.1 * static_cast<double>(k));
      w.Qwindow[k] = true;
    }
  }
};

QstSlots& qst_slots() {
  static QstSlots s;
  return s;
}

void BM_QstReadWriteBaseline(benchmark::State& state) {
  QstSlots& s = qst_slots();
  int64_t atoms = 0;
  for (auto _ : state) {
    core::Globals g = s.g;
    (void)jobs::Collect_Gaussian_XYZ(g, s.w.window_text[1]);
    benchmark::DoNotOptimize(jobs::XYZ_To_Gaussian(g));
    atoms = g.natoms;
  }
  state.counters["atoms"] = static_cast<double>(atoms);
}
BENCHMARK(BM_QstReadWriteBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_Qst3Deck(benchmark::State& state) {
  QstSlots& s = qst_slots();
  size_t bytes = 0;
  for (auto _ : state) {
    const edit::QstDeck r = edit::qst_input(s.g, s.w, 1, true);
    bytes = r.deck.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Qst3Deck)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
