// Hydrogen completion of a heavy-atom model: the line form, the partner rules, a tri-alanine
// whose hydrogens were removed, and Open Babel's count on crambin.

#include "edit/hydrogen_completion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

struct PdbAtom {
  std::string name, symbol;
  double x, y, z;
};

// Fields are cut by column, because PDB columns may touch without a blank between them. The
// element comes from columns 77-78; where the line is shorter or those columns are blank, the
// first character of the atom name stands in, so "CA" reads as C.
std::vector<PdbAtom> read_pdb(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  std::vector<PdbAtom> atoms;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("ATOM", 0) != 0 && line.rfind("HETATM", 0) != 0) continue;
    const std::string name = base::Trim(line.substr(12, 4));
    std::string symbol = line.size() >= 78 ? base::Trim(line.substr(76, 2)) : "";
    if (symbol.empty()) symbol = name.substr(0, 1);
    atoms.push_back({name, symbol, std::stod(line.substr(30, 8)), std::stod(line.substr(38, 8)),
                     std::stod(line.substr(46, 8))});
  }
  return atoms;
}

// The heavy atoms of a PDB file as a Cartesian molecule.
struct Model : Molecule {
  // heavy[k - 1] is atom k of g, which counts from 1. The hydrogens are kept out of g and serve as
  // reference positions for the ones the completion adds.
  std::vector<PdbAtom> heavy, hydrogens;
  explicit Model(const std::vector<PdbAtom>& atoms) {
    for (const PdbAtom& a : atoms) (a.symbol == "H" ? hydrogens : heavy).push_back(a);
    for (const PdbAtom& a : heavy) add({a.symbol, a.x, a.y, a.z});
    g.firstline = "PM7";
    g.secondline = "model";
    g.thirdline = "";
    g.rtrn = "\n";
    g.Qxyz = true;
    g.Qint = false;
    // Nothing counts as appended at this point; a test that wants appended atoms lowers natoms
    // afterwards and leaves this total standing.
    g.natoms_total = g.natoms;
  }
  double dist(int64_t i, const PdbAtom& a) const {
    return std::hypot(g.x[i] - a.x, g.y[i] - a.y, g.z[i] - a.z);
  }
  // The heavy atom (1..n) nearest to atom i.
  int64_t parent(int64_t i, int64_t n) const {
    // The strict comparison below gives a tie to the lower number. Passing n keeps hydrogens
    // numbered above it from being chosen, and 0 comes back when n is 0.
    int64_t best = 0;
    double bd = 1e9;
    for (int64_t k = 1; k <= n; ++k) {
      const double d = std::hypot(g.x[i] - g.x[k], g.y[i] - g.y[k], g.z[i] - g.z[k]);
      if (d < bd) bd = d, best = k;
    }
    return best;
  }
};

TEST(HydrogenCompletion, LineForm) {
  // The arguments are length, angle and dihedral, then the numbers of the bonded, angle and
  // dihedral atoms; each of the three values is followed by a flag of 1.
  EXPECT_EQ(ssh(1.11, 109, 120, 5, 2, 1),
            " H      1.1100000   1    109.0000000   1    120.0000000   1    5    2    1");
  const std::string l = ssh(0.99, 107, -60, 3, 1, 2);
  // A length below 1 loses its leading zero but keeps its column. The width of 74 matters to code
  // that cuts the line by column: the three reference fields, five wide each, end there.
  EXPECT_EQ(l, " H       .9900000   1    107.0000000   1    -60.0000000   1    3    1    2");
  EXPECT_EQ(l.size(), 74U);
  // Seven decimals are written, so 109.47122063 becomes 109.4712206.
  EXPECT_NE(ssh(1, 109.47122063, 0, 1, 0, 0).find("109.4712206"), std::string::npos);
  EXPECT_EQ(hydrogen_label("HOH", "\n"), "       Hadd\n");
  // The parent's atom name in parentheses gives way to (H), and a label without one gets (H) as
  // well, so both forms end up the same.
  EXPECT_EQ(hydrogen_label("LYS296(NZ)", "\n"), "        Hadd    LYS296(H)\n");
  EXPECT_EQ(hydrogen_label("LYS296", "\n"), "        Hadd    LYS296(H)\n");
}

TEST(HydrogenCompletion, PartnerLimitsAreStrict) {
  struct Case {
    const char* centre;
    const char* partner;
    double r;
    size_t hydrogens;
  };
  // A far third atom gives the second reference without bonding.
  const Case cases[] = {
      {"O", "C", 1.32, 0}, {"O", "C", 1.33, 1}, {"C", "C", 1.4, 3}, {"C", "C", 1.29, 1},
      {"C", "H", 1.4, 4},  {"C", "C", 1.9, 4},  {"C", "S", 2.1, 4}, {"C", "S", 2.05, 3},
      {"N", "C", 1.4, 2},  {"S", "C", 1.8, 1},  {"F", "C", 1.4, 0}, {"C", "D", 1.5, 3},
  };
  for (const Case& c : cases) {
    Molecule m{{c.centre, 0, 0, 0}, {c.partner, c.r, 0, 0}, {"Ar", -3, 3, 0}};
    const NearestTable t = nearest_atoms(m.g, 1, 3);
    EXPECT_EQ(missing_hydrogens(m.g, 1, t).size(), c.hydrogens)
        << c.centre << "-" << c.partner << " " << c.r;
  }
  // Only the four nearest count: a fifth partner within 1.9 is ignored.
  Molecule m{{"C", 0, 0, 0},   {"C", 1.5, 0, 0},   {"C", -1.5, 0, 0},
             {"C", 0, 1.5, 0}, {"C", 0, -1.55, 0}, {"C", 0, 0, 1.6}};
  // By distance the partners stand at 1.5, 1.5, 1.5, 1.55 and 1.6, so the one at 1.6 drops out.
  EXPECT_EQ(bonded_count(nearest_atoms(m.g, 1, 6)), 4);
}

TEST(HydrogenCompletion, TriAlanineGetsItsHydrogensBack) {
  const std::vector<PdbAtom> atoms = read_pdb(test::data_path("pdb/ala3.pdb"));
  Model m(atoms);
  ASSERT_EQ(m.g.natoms, 20);
  // The completion changes m.g in place, so the starting positions have to be copied first.
  const Model before = m;
  const CompletionResult r = rectifyatoms_with_carbonyls_present(m.g, m.w, false);
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(m.g.natoms, 42);
  EXPECT_EQ(r.added, 22);
  for (int64_t k = 1; k <= 20; ++k)
    EXPECT_NEAR(
        std::hypot(m.g.x[k] - before.g.x[k], m.g.y[k] - before.g.y[k], m.g.z[k] - before.g.z[k]), 0,
        1e-4)
        << k;
  // Each heavy atom gets as many as it had; each new one lies near a removed one of its parent.
  std::map<int64_t, int> had, got;
  // Removed hydrogens are assigned by the same nearest-atom rule as the new ones in parent(),
  // which makes the two maps comparable.
  for (const PdbAtom& h : m.hydrogens) {
    int64_t best = 0;
    double bd = 1e9;
    for (int64_t k = 1; k <= 20; ++k)
      if (m.dist(k, h) < bd) bd = m.dist(k, h), best = k;
    ++had[best];
  }
  for (int64_t i = 21; i <= 42; ++i) {
    EXPECT_EQ(m.g.atom[i], "H");
    const int64_t p = m.parent(i, 20);
    ++got[p];
    double nearest = 1e9;
    for (const PdbAtom& h : m.hydrogens) nearest = std::min(nearest, m.dist(i, h));
    // A methyl group can turn about its bond, so its new hydrogens may stand further from the
    // removed ones than those whose place the heavy atoms fix.
    const bool methyl = m.heavy[static_cast<size_t>(p - 1)].name == "CB" ||
                        m.heavy[static_cast<size_t>(p - 1)].name == "CAY" ||
                        m.heavy[static_cast<size_t>(p - 1)].name == "CAT";
    EXPECT_LT(nearest, methyl ? 0.7 : 0.25)
        << "hydrogen " << i << " on " << m.heavy[static_cast<size_t>(p - 1)].name;
  }
  // Atoms without hydrogens are absent from both maps, so equality also catches a hydrogen put on
  // an atom that had none.
  EXPECT_EQ(got, had);
  EXPECT_TRUE(m.g.Qxyz);
  EXPECT_NE(r.deck_text.find(" H "), std::string::npos);
}

TEST(HydrogenCompletion, AppendedAtomsArePartnersButGetNone) {
  const std::vector<PdbAtom> atoms = read_pdb(test::data_path("pdb/ala3.pdb"));
  Model m(atoms);
  // natoms_total stays at 20, which is what makes atoms 9 to 20 the appended ones.
  m.g.natoms = 8;  // the acetyl cap and residue 1; the rest is appended
  // Charges finer than the deck's four decimals come through as they were.
  m.g.Qcharges = true;
  m.g.atomcharge[2] = 0.9999999;
  // Atom 12 is an appended one and atom 2 is not. Both are compared exactly later: 0.9999999
  // passed through four decimals would come back as 1.
  m.g.atomcharge[12] = 0.3333333;
  const CompletionResult r = rectifyatoms_with_carbonyls_present(m.g, m.w, false);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(m.g.atomcharge[2], 0.9999999);
  EXPECT_EQ(m.g.atomcharge[12], 0.3333333);
  EXPECT_EQ(r.added, 8);
  EXPECT_EQ(m.g.natoms - m.g.natoms_total, 8);
  for (int64_t i = 21; i <= m.g.natoms; ++i) EXPECT_LE(m.parent(i, 20), 8) << i;
}

TEST(HydrogenCompletion, CapacityIsRefusedWhole) {
  Molecule m{{"C", 0, 0, 0}, {"O", 1.43, 0, 0}, {"C", -1.5, 0.2, 0}};
  m.g.natoms_total = 3;
  m.g.Qxyz = true;
  // Three atoms under a limit of four leave room for one hydrogen, fewer than the skeleton needs.
  // Filling up to the limit would show as natoms 4.
  m.g.maxatoms = 4;
  const CompletionResult r = rectifyatoms_with_carbonyls_present(m.g, m.w, false);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(m.g.natoms, 3);
  EXPECT_EQ(m.g.x[2], 1.43);
}

// Open Babel's hydrogens per heavy atom of crambin against ours.
TEST(HydrogenCompletion, CrambinAgreesWithOpenBabel) {
  if (std::system("command -v obabel >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "obabel is not installed (Debian package openbabel)";
  const std::string pdb = test::data_path("pdb/1crn_crambin.pdb");
  const std::vector<PdbAtom> atoms = read_pdb(pdb);
  Model m(atoms);
  ASSERT_EQ(m.g.natoms, 327);
  // The process id keeps test runs going on at the same time from sharing the file.
  const std::filesystem::path sdf = std::filesystem::temp_directory_path() /
                                    ("vextal_crambin_" + std::to_string(::getpid()) + ".sdf");
  const std::string cmd =
      "obabel -ipdb '" + pdb + "' -osdf -h -O '" + sdf.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(sdf);
  std::string line;
  // Three header lines come before the counts line, so the fourth read leaves the counts in line.
  std::getline(in, line), std::getline(in, line), std::getline(in, line), std::getline(in, line);
  // Fields are three characters wide and touch once numbers reach three digits: "327642" has to
  // read as 327 and 642, which reading by blanks would miss.
  const int na = std::stoi(line.substr(0, 3)), nb = std::stoi(line.substr(3, 3));
  std::vector<std::string> sym(static_cast<size_t>(na) + 1);
  for (int i = 1; i <= na; ++i) {
    std::getline(in, line);
    sym[static_cast<size_t>(i)] = base::Trim(line.substr(31, 3));
  }
  // Open Babel keeps the heavy atoms first, in file order.
  std::vector<int> ob(static_cast<size_t>(na) + 1, 0);
  // A bond may name its hydrogen first or second, so both ends are tested.
  for (int b = 0; b < nb; ++b) {
    std::getline(in, line);
    const int i = std::stoi(line.substr(0, 3)), j = std::stoi(line.substr(3, 3));
    if (sym[static_cast<size_t>(j)] == "H") ++ob[static_cast<size_t>(i)];
    if (sym[static_cast<size_t>(i)] == "H") ++ob[static_cast<size_t>(j)];
  }
  std::filesystem::remove(sdf);
  const CompletionResult r = rectifyatoms_with_carbonyls_present(m.g, m.w, false);
  ASSERT_TRUE(r.ok) << r.message;
  std::vector<int> ours(328, 0);
  // Hydrogens are numbered from 328 on, and index 0 of the vector stays unused.
  for (int64_t i = 328; i <= m.g.natoms; ++i) ++ours[static_cast<size_t>(m.parent(i, 327))];
  int agree = 0;
  for (size_t k = 1; k <= 327; ++k) agree += ours[k] == ob[k];
  // Up to seven of the 327 heavy atoms may differ.
  EXPECT_GE(agree, 320);
}

// Ubiquitin with its waters, against Open Babel's hydrogens per heavy atom (committed counts).
TEST(HydrogenCompletion, UbiquitinAgreesWithOpenBabelCounts) {
  Model m(read_pdb(test::data_path("pdb/1ubi_ubiquitin.pdb")));
  ASSERT_EQ(m.g.natoms, 683);
  std::ifstream in(test::data_path("pdb/1ubi_obabel_h_counts.txt"));
  std::vector<int> ob;
  for (int c; in >> c;) ob.push_back(c);
  ASSERT_EQ(ob.size(), 683u);
  const CompletionResult r = rectifyatoms(m.g, m.w, 0, {});
  ASSERT_TRUE(r.ok) << r.message;
  std::vector<int> ours(684, 0);
  for (int64_t i = 684; i <= m.g.natoms; ++i) ++ours[static_cast<size_t>(m.parent(i, 683))];
  int agree = 0;
  // The counts read from the file start at index 0, so atom k is compared with ob[k - 1], unlike
  // in the crambin test, where index 0 is unused.
  for (size_t k = 1; k <= 683; ++k) agree += ours[k] == ob[k - 1];
  // 0.95 times 683 is 648.85, rounded up.
  EXPECT_GE(agree, 649);  // 95 %
}

}  // namespace
}  // namespace vextal::edit
