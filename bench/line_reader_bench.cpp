// The line reader on a 200 MB text of one line (what a binary or damaged "output" can be),
// beside a plain memchr over the same bytes, and the Gaussian readers refusing or reading it.

#include <benchmark/benchmark.h>

#include <cstring>
#include <istream>
#include <streambuf>
#include <string>

#include "base/line_reader.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/gaussian_direct.h"
#include "jobs/gaussian_output.h"

namespace {

// 200 * 1,048,576 = 209,715,200 bytes, the figure each benchmark here reports per pass.
constexpr size_t kSize = size_t{200} << 20;

// The text holds no LF, so a search for the line end has to run through to the last byte.
const std::string& one_line() {
  static const std::string text(kSize, 'x');
  return text;
}

/// A stream over bytes in memory, so the reader's chunked path runs without a copy or a disk.
struct MemoryBuf : std::streambuf {
  // setg takes char*, hence the const_cast; only a get area is set, so nothing writes through it.
  // The buffer borrows the bytes, so the string must outlive it, as the static text does. Once the
  // area is used up, the inherited underflow reports end of file.
  explicit MemoryBuf(const std::string& s) {
    char* p = const_cast<char*>(s.data());
    setg(p, p, p + s.size());
  }
};

void BM_line_reader_200MB_one_line(benchmark::State& state) {
  for (auto _ : state) {
    // A pass leaves the stream at its end, so each one needs a new buffer and stream. The buffer
    // is declared first because the stream keeps a pointer to it.
    MemoryBuf buf(one_line());
    std::istream in(&buf);
    vextal::base::LineReader r(in);
    size_t bytes = 0;
    for (std::string_view l; r.next(l);) bytes += l.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_line_reader_200MB_one_line)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_memchr_200MB_one_line(benchmark::State& state) {
  // With no LF to find, memchr scans all kSize bytes and returns null.
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(one_line().data(), '\n', kSize));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_memchr_200MB_one_line)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_gaussian_read_200MB_one_line(benchmark::State& state) {
  for (auto _ : state) {
    MemoryBuf buf(one_line());
    std::istream in(&buf);
    vextal::jobs::GaussianReadOptions o;
    o.keep_all_tables = false;
    benchmark::DoNotOptimize(vextal::jobs::read_gaussian_output(in, o));
  }
  // The rate counts the whole text whether or not the reader consumed it, so a reader that gives
  // up early shows a very high rate.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_gaussian_read_200MB_one_line)->Unit(benchmark::kMillisecond)->Repetitions(3);

class NoSink : public vextal::jobs::DirectSink {
 public:
  bool table_completed(vextal::jobs::DirectReadState&) override { return true; }
  void charges_summed(double) override {}
  void rms_force(double) override {}
  void method_recognised() override {}
};

void BM_direct_read_200MB_one_line(benchmark::State& state) {
  // The globals and window state are built once and reused by every pass, which keeps their setup
  // out of the timing; direct_prepare_tables runs before each read and is timed with it.
  vextal::core::Globals g;
  g.maxatoms = 8000;
  g.size_to_capacity();
  g.loadelements();
  vextal::core::MainWindowState w;
  for (auto _ : state) {
    vextal::jobs::direct_prepare_tables(w);
    vextal::jobs::DirectReadState st;
    NoSink sink;
    MemoryBuf buf(one_line());
    std::istream in(&buf);
    benchmark::DoNotOptimize(vextal::jobs::open_gaussian_output_directly(g, w, st, in, sink));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_direct_read_200MB_one_line)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
