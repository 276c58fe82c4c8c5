#pragma once
// Asking Debian's python3 with cclib what it reads from a Gaussian log.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace vextal::test {

inline bool have_cclib() {
  return std::system("/usr/bin/python3 -c 'import cclib' >/dev/null 2>&1") == 0;
}

/// What a shell command prints on its standard output ("" when it cannot be started).
inline std::string command_output(const std::string& cmd) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) return out;
  char buf[4096];
  while (fgets(buf, sizeof buf, pipe.get())) out += buf;
  return out;
}

}  // namespace vextal::test
