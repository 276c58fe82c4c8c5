/*
 * Gives the process one temporary folder and points environment variables into it. The static
 * string in process_folder() holds the path and is also the flag that the work is done: it stays
 * empty until mkdtemp succeeds, and a later call returns at once when it is set. The exit handler
 * reads the same string to know what to delete.
 */
#include "support/process_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace vextal::test {

namespace {

std::string& process_folder() {
  static std::string dir;
  return dir;
}

void remove_process_folder() {
  std::error_code ec;
  if (!process_folder().empty()) std::filesystem::remove_all(process_folder(), ec);
}

}  // namespace

void isolate_process() {
  if (!process_folder().empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "vextal-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("vextal tests: no temporary folder of their own");
    return;
  }
  process_folder() = pattern;
  // The string was constructed by the calls above, before this registration, so at exit the
  // handler runs while it still exists.
  std::atexit(remove_process_folder);
  setenv("TMPDIR", pattern.c_str(), 1);
  if (const char* env = std::getenv("VEXTAL_DATA_DIR"); !env || !*env)
    setenv("VEXTAL_DATA_DIR", (pattern + "/data").c_str(), 1);
  // Qt wants a private runtime folder and warns in every process when it has to make one up.
  if (const char* env = std::getenv("XDG_RUNTIME_DIR"); !env || !*env) {
    const std::string runtime = pattern + "/runtime";
    if (mkdir(runtime.c_str(), 0700) == 0) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
}

}  // namespace vextal::test
