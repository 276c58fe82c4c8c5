// MOPAC 22 judges the binding site the final extraction cuts from rhodopsin: the site's records,
// given their hydrogens by Open Babel, run a PM7 single point to a normal end with the site's
// heavy atoms.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "io/pdb_reader.h"
#include "io_support.h"
#include "protein/pdb_analysis.h"
#include "protein/site_extraction.h"
#include "protein/site_report.h"
#include "support/mopac_run.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

// Extraction is checked first, then the same records go through Open Babel and MOPAC, so a failure
// at the 143-atom count points to the cut and not to the chemistry.
TEST(SiteMopac, RhodopsinPocketRunsAPm7SinglePoint) {
  if (!test::mopac_installed()) GTEST_SKIP() << test::kMopacMissing;
  const AnalysisLoad load = load_analysis_pdb(test::read_data("pdb/1u19_rhodopsin.pdb"), "\n");
  const io::PdbReadResult ret = io::read_pdb(test::read_data("pdb/ret_a1296_1u19.pdb"));
  // The arrays run in parallel: index i in symbols, x, y and z is one retinal atom.
  ChromophoreAtoms c;
  for (const io::PdbAtom& a : ret.atoms) {
    c.symbols.push_back(a.element);
    c.x.push_back(a.x);
    c.y.push_back(a.y);
    c.z.push_back(a.z);
  }
  const SiteFieldsVerdict f = read_site_fields("5.6", "", "", "Ala,Gly,Val,Leu");
  // The run is passed from measuring to classifying to the report, and taken_records reads it
  // last, so keep this order.
  SiteRun run = measure_residues(load.atoms, c, {});
  classify_residues(run, load.atoms, c, f.fields, {});
  int64_t errors = 0;
  write_site_report(run, f.fields, {}, {}, errors);
  // This count stands before the Open Babel skip, so the extraction is still checked where only
  // MOPAC is installed.
  const std::vector<SiteAtom> site =
      site_atoms(load.atoms, taken_records(load.atoms, run, {}), {}, false);
  ASSERT_EQ(site.size(), 143u);

  // The taken records as they stand, protonated by Open Babel.
  if (!test::have_obabel()) GTEST_SKIP() << "obabel is not installed (Debian package openbabel)";
  test::MopacRun mopac("site_pocket");
  const std::string pdb = (mopac.dir() / "site.pdb").string();
  {
    // The inner block destroys the stream, which flushes and closes the file before obabel opens
    // it.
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
  // Reading the count leaves its line end behind: the first getline takes that, the second the
  // title line.
  std::getline(in, title);
  std::getline(in, title);
  std::vector<test::MopacAtom> atoms(static_cast<size_t>(count));
  for (test::MopacAtom& a : atoms) in >> a.symbol >> a.x >> a.y >> a.z;
  const std::string out =
      mopac.run("site", test::pm7_single_point_deck(atoms, "rhodopsin retinal pocket"));
  ASSERT_NE(out.find("JOB ENDED NORMALLY"), std::string::npos) << out.substr(0, 2000);
  const std::string formula = test::mopac_formula(out);
  // The heavy atoms add up to the extracted site, 124 + 4 + 13 + 2 = 143; the hydrogen count is
  // left open. The space after C124 rules out a longer number.
  EXPECT_NE(formula.find("C124 "), std::string::npos) << formula;
  EXPECT_NE(formula.find(" N4 O13 S2"), std::string::npos) << formula;
}

}  // namespace
}  // namespace vextal::protein
