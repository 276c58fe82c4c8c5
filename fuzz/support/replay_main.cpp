// Replays a target's corpus: every file under <target folder>/seeds and <target folder>/regress
// goes through the target once, in name order. The folders are read at run time, so a new file
// needs no rebuild. Fails when a folder is missing or empty or when an input throws; a broken
// promise or a sanitizer report ends the process, after the input's name was printed. Time is no
// measure here (speed goals are benchmarks): an input that has not ended after the hang limit
// (60 s, 300 s sanitized) ends the process as a hang.
//
// usage: replay_<target> <target folder> [--hang-seconds N]

#include <unistd.h>

#include <algorithm>
#include <csignal>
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

// Far beyond what any input needs even on a crowded machine: only a reader that never ends
// reaches it. A sanitized build runs several times slower.
constexpr unsigned kDefaultHangSeconds = kSanitized ? 300 : 60;

void on_hang(int) {
  static const char text[] = "FAIL: hangs (no end within the hang limit)\n";
  // Only async-signal-safe calls here; the input's name is already on stdout.
  (void)!write(STDOUT_FILENO, text, sizeof text - 1);
  _exit(1);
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
    std::fprintf(stderr, "usage: %s <target folder> [--hang-seconds N]\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  unsigned hang_seconds = kDefaultHangSeconds;
  if (argc >= 4 && std::string(argv[2]) == "--hang-seconds") {
    const long n = std::atol(argv[3]);
    if (n > 0) hang_seconds = static_cast<unsigned>(n);
  }
  std::signal(SIGALRM, on_hang);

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
      alarm(hang_seconds);
      try {
        vextal::fuzz::one_input(data);
      } catch (const std::exception& e) {
        alarm(0);
        std::printf("FAIL: threw %s\n", e.what());
        ++failures;
        continue;
      } catch (...) {
        alarm(0);
        std::printf("FAIL: threw\n");
        ++failures;
        continue;
      }
      alarm(0);
      ++count;
      std::printf("ok\n");
    }
  }
  std::printf("%d inputs replayed, %d failed\n", count, failures);
  return failures == 0 ? 0 : 1;
}
