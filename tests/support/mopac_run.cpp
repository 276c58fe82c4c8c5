/*
 * Builds a PM7 input deck from a list of atoms, runs the external mopac program on it through the
 * shell and hands back its output as text. A MopacRun makes its folder first, and run() and file()
 * then work inside it until the destructor. The process id in the folder name keeps test processes
 * that run side by side apart.
 */
#include "support/mopac_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vextal::test {

namespace fs = std::filesystem;

std::string pm7_single_point_deck(const std::vector<MopacAtom>& atoms, const std::string& title,
                                  int odd_charge) {
  int electrons = 0;
  std::string lines;
  for (const MopacAtom& a : atoms) {
    const std::string& s = a.symbol;
    // Only the parity of this sum is used. CH3 gives 4 + 3 = 7, so the deck gets the CHARGE
    // keyword; CH4 gives 8 and does not.
    electrons += s == "H" ? 1 : s == "C" ? 4 : s == "N" ? 5 : 6;
    char line[96];
    std::snprintf(line, sizeof line, "%-2s %12.6f 0 %12.6f 0 %12.6f 0\n", s.c_str(), a.x, a.y, a.z);
    lines += line;
  }
  const std::string charge = electrons % 2 ? " CHARGE=" + std::to_string(odd_charge) : "";
  return "1SCF PM7 GEO-OK" + charge + "\n" + title + "\n\n" + lines;
}

std::string mopac_formula(const std::string& out) {
  const size_t at = out.find("Empirical Formula:");
  if (at == std::string::npos) return {};
  return out.substr(at, out.find('\n', at) - at);
}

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
  // The unnamed stream closes at the end of this statement, so the deck is flushed to disk before
  // mopac opens it.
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
