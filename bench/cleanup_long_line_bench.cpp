// The deck cleanup on one 20 MB line of fields (the longest line the fuzz corpus holds), beside a
// plain split of the same text into lines and blank-separated fields: the least any reader of the
// line must do. The text is the corpus input byte for byte, made here.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "core/deck_cleanup.h"
#include "core/deck_cleanup_support.h"

namespace {

using namespace vextal;

// A deck header, then "C" and " 1.0 1" over and over up to 20 MiB of line.
const std::string& long_line_deck() {
  static const std::string text = [] {
    constexpr std::size_t kLine = std::size_t{20} << 20;
    std::string t = "PM7 XYZ\ntitle\n\nC";
    t.reserve(t.size() + kLine + 1);
    for (std::size_t n = 1; n + 6 <= kLine; n += 6) t += " 1.0 1";
    t.resize(15 + kLine, ' ');
    t += '\n';
    return t;
  }();
  return text;
}

void BM_CleanupLongLine20MB(benchmark::State& state) {
  const std::string& text = long_line_deck();
  for (auto _ : state) {
    state.PauseTiming();
    test::Deck m = test::earlier_molecule();
    state.ResumeTiming();
    benchmark::DoNotOptimize(core::cleanup_input_file(m.g, m.w, test::cleanup_input(text, 0)));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CleanupLongLine20MB)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The peer: every line cut into its blank-separated fields, each field looked at once.
void BM_SplitLongLine20MB(benchmark::State& state) {
  const std::string_view text = long_line_deck();
  for (auto _ : state) {
    std::size_t fields = 0, bytes = 0;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      const std::string_view line = text.substr(start, end - start);
      std::size_t i = 0;
      while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t from = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > from) {
          ++fields;
          bytes += line[from];
        }
      }
      start = end + 1;
    }
    benchmark::DoNotOptimize(fields);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitLongLine20MB)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
