// PDB atom records the reader must not take as whole: cut lines, overlong number columns,
// residues told apart by chain and insertion code (judged by gemmi on a real two-chain file),
// and molecules beyond the window's capacity.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "base/text.h"
#include "io/pdb_reader.h"
#include "io_support.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::io {
namespace {

using test::pdb_record;

const std::string kTwoCarbons = pdb_record("ATOM", " C  ", "ALA", 2, 1.5, 1.5, 1.5) + "\n" +
                                pdb_record("ATOM", " C  ", "ALA", 3, 2.5, 2.5, 2.5) + "\n";

TEST(PdbRecords, RecordCutShortIsRefusedNotFilledWithZeros) {
  const std::string whole = pdb_record("ATOM", " N  ", "ALA", 1, 11.104, 6.134, -6.504);
  const struct {
    size_t keep;  // characters of the record kept
    const char* what;
  } cuts[] = {{38, "no y coordinate"}, {46, "no z coordinate"}, {30, "no x coordinate"}};
  for (const auto& c : cuts) {
    SCOPED_TRACE(c.keep);
    const PdbReadResult r = read_pdb(kTwoCarbons + whole.substr(0, c.keep) + "\n");
    EXPECT_EQ(r.status, PdbStatus::bad_record);
    EXPECT_EQ(r.message, "line 3: '" + base::Trim(whole.substr(0, c.keep)) +
                             "' is not an atom record: " + c.what);
    EXPECT_TRUE(r.atoms.empty());
  }
  // A record with nothing where its name belongs once gave an atom without a symbol.
  EXPECT_EQ(read_pdb(kTwoCarbons + "ATOM      1\n").message,
            "line 3: 'ATOM      1' is not an atom record: no atom name or element");
  // The molecule of the window stays.
  test::Molecule m({{"O", 1, 2, 3}});
  EXPECT_FALSE(Collect_PDB(m.g, kTwoCarbons + whole.substr(0, 38)).ok);
  EXPECT_EQ(m.g.natoms, 1);
}

TEST(PdbRecords, LongDigitRunsAreReadWithoutOverflow) {
  // 19 and more digits once overflowed the integer the digits were gathered in.
  PdbReadOptions charges;
  charges.with_charges = true;
  std::string line = pdb_record("ATOM", " N  ", "ALA", 1, 1, 2, 3);
  line = line.substr(0, 55) + "1234567890123456789012345";
  const PdbReadResult r = read_pdb(kTwoCarbons + line + "\n", charges);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_NEAR(r.atoms[2].charge, 1.234567890123456789e24, 1e10);
  std::string x = pdb_record("ATOM", " N  ", "ALA", 1, 1, 2, 3);
  x.replace(30, 8, "12345678");  // eight digits fill the column
  EXPECT_DOUBLE_EQ(read_pdb(kTwoCarbons + x + "\n").atoms[2].x, 12345678);
  // A word in the charge columns is no charge; a number that is not finite is refused.
  line = line.substr(0, 55) + "  A";
  EXPECT_EQ(read_pdb(kTwoCarbons + line + "\n", charges).atoms[2].charge, 0);
  line = line.substr(0, 55) + " NaN";
  EXPECT_EQ(read_pdb(kTwoCarbons + line + "\n", charges).status, PdbStatus::bad_record);
}

TEST(PdbRecords, ResiduesAreToldApartByChainNumberAndInsertionCode) {
  std::string a = pdb_record("ATOM", " CA ", "ALA", 5, 1, 1, 1);
  std::string b = pdb_record("ATOM", " CA ", "GLY", 5, 2, 2, 2);
  b[21] = 'B';  // chain B, the same number
  std::string c = pdb_record("ATOM", " CA ", "SER", 5, 3, 3, 3);
  c[26] = 'A';  // an insertion code
  std::string w = pdb_record("HETATM", " O  ", "HOH", 5, 4, 4, 4);
  w[21] = ' ';  // a water numbered like the protein residues
  test::Molecule m({{"O", 1, 2, 3}});
  ASSERT_TRUE(Collect_PDB(m.g, a + "\n" + b + "\n" + c + "\n" + w + "\n" + a + "\n").ok);
  const char* names[] = {"ALA", "GLY", "SER", "HOH", "ALA"};
  for (int64_t i = 1; i <= 5; ++i)
    EXPECT_EQ(m.g.residue_list_name[m.g.residue_number_pointer[i]], names[i - 1]) << i;
  EXPECT_EQ(m.g.residue_number_pointer[5], m.g.residue_number_pointer[1]);
  EXPECT_EQ(m.g.residuename[3], "SER5(CA)");
}

// gemmi's residue of every atom of the first model, in file order: "name chain number icode".
constexpr const char* kGemmiResidues = R"(
import sys, gemmi
st = gemmi.read_structure(sys.argv[1])
for ch in st[0]:
    for r in ch:
        for a in r:
            print(a.serial, r.name, ch.name or '-', r.seqid.num, r.seqid.icode.strip() or '-')
)";

TEST(PdbRecords, EveryAtomOfATwoChainProteinPointsToGemmisResidue) {
  if (!test::have_gemmi()) GTEST_SKIP() << "gemmi (python3-gemmi) is not installed";
  const std::string path = test::data_path("pdb/1u19_rhodopsin.pdb");
  const std::string script =
      (std::filesystem::temp_directory_path() / "vextal_gemmi_residues.py").string();
  std::ofstream(script) << kGemmiResidues;
  const test::CommandOutput out =
      test::run_command("/usr/bin/python3 " + script + " '" + path + "'");
  ASSERT_TRUE(out.ok) << out.text;
  // gemmi's residue by atom serial number (the serials of this entry are unique).
  std::map<int64_t, std::pair<std::string, std::string>> theirs;
  std::istringstream in(out.text);
  int64_t serial = 0;
  std::string name, chain, number, icode;
  while (in >> serial >> name >> chain >> number >> icode)
    theirs[serial] = {name, chain + "/" + number + "/" + icode};

  test::Molecule m({{"O", 1, 2, 3}});
  const std::string text = test::read_data("pdb/1u19_rhodopsin.pdb");
  ASSERT_TRUE(Collect_PDB(m.g, text).ok);
  ASSERT_EQ(static_cast<size_t>(m.g.natoms), theirs.size());
  std::map<int64_t, std::set<std::string>> ours_to_theirs;
  std::map<std::string, std::set<int64_t>> theirs_to_ours;
  int64_t i = 0, wrong = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("ATOM", 0) != 0 && line.rfind("HETATM", 0) != 0) continue;
    const auto& [resname, key] = theirs.at(std::stoll(line.substr(6, 5)));
    ++i;
    const int64_t r = m.g.residue_number_pointer[i];
    if (base::Trim(m.g.residue_list_name[r]) != resname) ++wrong;
    ours_to_theirs[r].insert(key);
    theirs_to_ours[key].insert(r);
  }
  EXPECT_EQ(i, m.g.natoms);
  EXPECT_EQ(wrong, 0) << "atoms whose residue name differs from gemmi's";
  for (const auto& [r, keys] : ours_to_theirs) EXPECT_EQ(keys.size(), 1u) << "residue " << r;
  for (const auto& [key, rs] : theirs_to_ours) EXPECT_EQ(rs.size(), 1u) << key;
  EXPECT_EQ(ours_to_theirs.size(), theirs_to_ours.size());
}

TEST(PdbRecords, MoleculeBeyondTheWindowSaysHowManyAtomsItHas) {
  std::string text;
  for (int k = 1; k <= 8007; ++k)
    text += pdb_record("ATOM", " CA ", "ALA", k % 9000, k * 0.001, 1, 1) + "\n";
  test::Molecule m({{"O", 1, 2, 3}});
  const ReadOutcome out = Collect_PDB(m.g, text);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, "This window holds at most 8000 atoms; the file has 8007.");
  EXPECT_EQ(m.g.natoms, 1);
}

}  // namespace
}  // namespace vextal::io
