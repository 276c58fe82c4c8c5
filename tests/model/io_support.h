#pragma once
// Helpers for the structure-reader tests: PDB records written column by column, and running the
// outside judges (gemmi through the system python, Open Babel) when they are installed.

#include <cstdint>
#include <cstdio>
#include <string>

namespace vextal::test {

/// One PDB atom record: name is the four characters of columns 13-16 as they stand, element
/// the two of columns 77-78 ("" leaves the line at column 66).
inline std::string pdb_record(const std::string& record, const std::string& name,
                              const std::string& resname, int64_t resnum, double x, double y,
                              double z, const std::string& element = "", double occupancy = 1.0) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%-6s%5d %-4.4s %3.3s A%4lld    %8.3f%8.3f%8.3f%6.2f%6.2f",
                record.c_str(), 1, name.c_str(), resname.c_str(), static_cast<long long>(resnum), x,
                y, z, occupancy, 0.0);
  std::string line = buf;
  if (!element.empty()) {
    char el[8];
    std::snprintf(el, sizeof el, "%2.2s", element.c_str());
    line += std::string(10, ' ') + el;
  }
  return line;
}

/// The whole output of a command, and whether it ran and exited with 0.
struct CommandOutput {
  bool ok = false;
  std::string text;
};

inline CommandOutput run_command(const std::string& command) {
  CommandOutput out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.text.append(buf, n);
  out.ok = pclose(p) == 0;
  return out;
}

inline bool have_gemmi() {
  return run_command("/usr/bin/python3 -c 'import gemmi' 2>/dev/null").ok;
}

/// gemmi's count of the pairs of atoms (first model) a ball-and-stick view bonds by distance:
/// heavy pairs below 1.9 Angstrom, those below 1.399, and pairs with a hydrogen below 1.3.
/// ok is false when gemmi could not read the file.
struct GemmiPairs {
  bool ok = false;
  int64_t atoms = 0, heavy = 0, wide = 0, hydrogen = 0;
};
inline GemmiPairs gemmi_pairs(const std::string& path) {
  const std::string script =
      "import sys, gemmi\n"
      "st = gemmi.read_structure(sys.argv[1])\n"
      "p = [(a.element.name.upper() in ('H', 'D'), a.pos) for c in st[0] for r in c for a in r]\n"
      "s = w = h = 0\n"
      "for i in range(len(p)):\n"
      "  for j in range(i + 1, len(p)):\n"
      "    d = p[i][1].dist(p[j][1])\n"
      "    if p[i][0] or p[j][0]:\n"
      "      h += d < 1.3\n"
      "    else:\n"
      "      s += d < 1.9\n"
      "      w += d < 1.399\n"
      "print(len(p), s, w, h)\n";
  const CommandOutput out =
      run_command("/usr/bin/python3 -c \"" + script + "\" '" + path + "' 2>/dev/null");
  GemmiPairs g;
  long long a = 0, s = 0, w = 0, h = 0;
  g.ok = out.ok && std::sscanf(out.text.c_str(), "%lld %lld %lld %lld", &a, &s, &w, &h) == 4;
  g.atoms = a;
  g.heavy = s;
  g.wide = w;
  g.hydrogen = h;
  return g;
}

inline bool have_obabel() { return run_command("obabel -H >/dev/null 2>&1").ok; }

}  // namespace vextal::test
