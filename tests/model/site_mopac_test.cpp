// MOPAC 22 judges the binding site the final extraction cuts from rhodopsin: the site's records,
// given their hydrogens by Open Babel, run a PM7 single point to a normal end with the site's
// heavy atoms.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "io/pdb_reader.h"
#include "io_support.h"
#include "protein/pdb_analysis.h"
#include "protein/site_extraction.h"
#include "protein/site_report.h"
#include "support/mopac_run.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

int valence_electrons(const std::string& symbol) {
  if (symbol == "H") return 1;
  if (symbol == "C") return 4;
  if (symbol == "N") return 5;
  return 6;  // O, S
}

TEST(SiteMopac, RhodopsinPocketRunsAPm7SinglePoint) {
  if (!test::mopac_installed()) GTEST_SKIP() << test::kMopacMissing;
  const AnalysisLoad load = load_analysis_pdb(test::read_data("pdb/1u19_rhodopsin.pdb"), "\n");
  const io::PdbReadResult ret = io::read_pdb(test::read_data("pdb/ret_a1296_1u19.pdb"));
  ChromophoreAtoms c;
  for (const io::PdbAtom& a : ret.atoms) {
    c.symbols.push_back(a.element);
    c.x.push_back(a.x);
    c.y.push_back(a.y);
    c.z.push_back(a.z);
  }
  const SiteFieldsVerdict f = read_site_fields("5.6", "", "", "Ala,Gly,Val,Leu");
  SiteRun run = measure_residues(load.atoms, c, {});
  classify_residues(run, load.atoms, c, f.fields, {});
  int64_t errors = 0;
  write_site_report(run, f.fields, {}, {}, errors);
  const std::vector<SiteAtom> site =
      site_atoms(load.atoms, taken_records(load.atoms, run, {}), {}, false);
  ASSERT_EQ(site.size(), 143u);

  // The taken records as they stand, protonated by Open Babel.
  if (!test::have_obabel()) GTEST_SKIP() << "obabel is not installed (Debian package openbabel)";
  test::MopacRun mopac("site_pocket");
  const std::string pdb = (mopac.dir() / "site.pdb").string();
  {
    std::ofstream out(pdb);
    for (const size_t i : taken_records(load.atoms, run, {}))
      out << load.kept.line(load.atoms[i].line) << "\n";
    out << "END\n";
  }
  const test::CommandOutput xyz =
      test::run_command("obabel -ipdb '" + pdb + "' -h -oxyz 2>/dev/null");
  ASSERT_TRUE(xyz.ok);
  std::istringstream in(xyz.text);
  int count = 0;
  in >> count;
  std::string title;
  std::getline(in, title);
  std::getline(in, title);
  int electrons = 0;
  std::string atoms;
  for (int k = 0; k < count; ++k) {
    std::string symbol;
    double x = 0, y = 0, z = 0;
    in >> symbol >> x >> y >> z;
    electrons += valence_electrons(symbol);
    char line[96];
    std::snprintf(line, sizeof line, "%-2s %12.6f 0 %12.6f 0 %12.6f 0\n", symbol.c_str(), x, y, z);
    atoms += line;
  }
  const std::string keywords = std::string("1SCF PM7 GEO-OK") + (electrons % 2 ? " CHARGE=1" : "");
  const std::string out = mopac.run("site", keywords + "\nrhodopsin retinal pocket\n\n" + atoms);
  ASSERT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out.substr(0, 2000);
  const size_t at = out.find("Empirical Formula:");
  ASSERT_NE(at, std::string::npos);
  const std::string formula = out.substr(at, out.find('\n', at) - at);
  EXPECT_NE(formula.find("C124 "), std::string::npos) << formula;
  EXPECT_NE(formula.find(" N4 O13 S2"), std::string::npos) << formula;
}

}  // namespace
}  // namespace vextal::protein
