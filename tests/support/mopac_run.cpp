#include "support/mopac_run.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vextal::test {

namespace fs = std::filesystem;

bool mopac_installed() { return std::system("command -v mopac >/dev/null 2>&1") == 0; }

MopacRun::MopacRun(const std::string& tag)
    : m_dir(fs::temp_directory_path() / ("vextal_" + tag + "_" + std::to_string(::getpid()))) {
  fs::create_directories(m_dir);
}

MopacRun::~MopacRun() {
  std::error_code ignored;
  if (!std::getenv("KEEP")) fs::remove_all(m_dir, ignored);
}

std::string MopacRun::run(const std::string& name, const std::string& deck) {
  std::ofstream(m_dir / (name + ".mop"), std::ios::binary) << deck;
  const std::string cmd = "cd '" + m_dir.string() + "' && OMP_NUM_THREADS=1 mopac '" + name +
                          ".mop' >/dev/null 2>&1";
  m_clean = std::system(cmd.c_str()) == 0;
  return file(name + ".out");
}

std::string MopacRun::file(const std::string& file_name) const {
  std::ifstream in(m_dir / file_name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace vextal::test
