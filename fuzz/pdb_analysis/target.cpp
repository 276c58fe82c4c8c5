// The analysis load of a protein PDB text: one compact line per line, none with two blanks in a
// row; the chromophore builders on what it keeps (the retinal, the text as a chromophore file,
// atoms n1 to n2 on ranges drawn from the input), a refusal leaving the molecule as it was.

#include <string>
#include <string_view>

#include "core/globals.h"
#include "protein/chromophore.h"
#include "protein/pdb_analysis.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

namespace {

void judged(const protein::ChromophoreVerdict& v, const core::Globals& g,
            const MoleculeImage& before, int64_t most) {
  if (!v.ok) {
    check(!v.message.empty() || !v.reason.empty(), "a chromophore refused without a word");
    check(MoleculeImage(g) == before, "a refused chromophore changed the molecule");
    return;
  }
  check(g.natoms >= 1 && g.natoms <= most, "chromophore size out of its bounds");
  for (int64_t i = 1; i <= g.natoms; ++i)
    check(g.mgx[i] == g.x[i] && g.mgz[i] == g.z[i], "chromophore copy differs");
}

// A range from the input's bytes: serial numbers around the ones a small file has.
std::string number_from(std::string_view data, size_t at, int scale) {
  if (data.empty()) return "";
  const auto c = static_cast<unsigned char>(data[at % data.size()]);
  return std::to_string(static_cast<int>(c % 64) * scale - 16);
}

}  // namespace

void one_input(std::string_view data) {
  const protein::AnalysisLoad load = protein::load_analysis_pdb(std::string(data), "\n");
  if (!load.ok) {
    check(!load.message.empty() || !load.reason.empty(), "a load refused without a word");
    check(load.lines.empty(), "a refused load kept lines");
    return;
  }
  check(static_cast<int64_t>(load.lines.size()) == load.kept.count(), "lines and kept differ");
  for (const std::string& l : load.lines) {
    check(l.find("  ") == std::string::npos, "two blanks in a row in a compact line");
    check(l.size() <= 69, "a compact line longer than its columns");
  }

  {
    core::Globals g = earlier_molecule().g;
    const MoleculeImage before(g);
    judged(protein::define_ret_chromophore(g, load.ret_lines, load.lys_nz_lines), g, before, 500);
  }
  {
    core::Globals g = earlier_molecule().g;
    const MoleculeImage before(g);
    judged(protein::define_file_chromophore(g, data), g, before, 499);
  }
  for (bool add : {false, true}) {
    core::Globals g = earlier_molecule().g;
    const MoleculeImage before(g);
    const std::string n1 = number_from(data, 7, 1), n2 = number_from(data, 11, 8);
    judged(protein::define_n1_n2_chromophore(g, load.kept, n1, n2, add), g, before, 499);
  }
}

}  // namespace vextal::fuzz
