// Replays a target's corpus: every file under <target folder>/seeds and <target folder>/regress
// goes through the target once, in name order. The folders are read at run time, so a new file
// needs no rebuild. Fails when a folder is missing or empty, when an input throws, or when one
// takes more processor time in user space than the limit (so a busy machine fails no input); a
// broken promise or a sanitizer report ends the process, after the input's name was printed.
//
// usage: replay_<target> <target folder> [--limit-ms N]

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/entry.h"

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A sanitized build runs several times slower; the limit is for the plain build.
constexpr long kDefaultLimitMs = kSanitized ? 10000 : 1000;

// Processor time this thread spent in its own code, in milliseconds. Time in the kernel
// (page faults of large inputs, slow when other processes crowd the memory) is left out.
double cpu_ms() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return static_cast<double>(u.ru_utime.tv_sec) * 1e3 +
         static_cast<double>(u.ru_utime.tv_usec) / 1e3;
}

std::vector<fs::path> files_in(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().filename().string().front() != '.') out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <target folder> [--limit-ms N]\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  long limit_ms = kDefaultLimitMs;
  if (argc >= 4 && std::string(argv[2]) == "--limit-ms") limit_ms = std::atol(argv[3]);

  int failures = 0, count = 0;
  for (const char* folder : {"seeds", "regress"}) {
    const std::vector<fs::path> files = files_in(root / folder);
    if (files.empty()) {
      std::printf("FAIL %s: no inputs\n", (root / folder).c_str());
      ++failures;
      continue;
    }
    for (const fs::path& p : files) {
      const std::string data = read_all(p);
      std::printf("%s/%s (%zu bytes) ... ", folder, p.filename().c_str(), data.size());
      std::fflush(stdout);
      const double start = cpu_ms();
      try {
        vextal::fuzz::one_input(data);
      } catch (const std::exception& e) {
        std::printf("FAIL: threw %s\n", e.what());
        ++failures;
        continue;
      } catch (...) {
        std::printf("FAIL: threw\n");
        ++failures;
        continue;
      }
      const auto ms = static_cast<long long>(cpu_ms() - start);
      ++count;
      if (ms > limit_ms) {
        std::printf("FAIL: %lld ms (limit %ld ms)\n", ms, limit_ms);
        ++failures;
      } else {
        std::printf("%lld ms\n", ms);
      }
    }
  }
  std::printf("%d inputs replayed, %d failed\n", count, failures);
  return failures == 0 ? 0 : 1;
}
