// The three chromophore builders: the retinal of a loaded protein with its Schiff-base lysine
// nitrogen, a chromophore file, and the atoms n1 to n2 of the loaded protein. A refusal changes
// nothing in the molecule.

#include "protein/chromophore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "io/pdb_reader.h"
#include "io_support.h"
#include "protein/pdb_analysis.h"
#include "protein_support.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

using test_support::rhodopsin;

double distance(const core::Globals& g, int64_t a, int64_t b) {
  return std::hypot(g.x[a] - g.x[b], g.y[a] - g.y[b], g.z[a] - g.z[b]);
}

// What a refusal must leave as it was.
struct Snapshot {
  // A builder that replaces the molecule puts new data at atom 1, so a refusal that came after the
  // first write would show in these fields.
  int64_t natoms;
  std::string atom1, label1;
  double x1, mgx1;
  bool Qxyz;
  explicit Snapshot(const core::Globals& g)
      : natoms(g.natoms),
        atom1(g.atom[1]),
        label1(g.residuename[1]),
        x1(g.x[1]),
        mgx1(g.mgx[1]),
        Qxyz(g.Qxyz) {}
  bool operator==(const Snapshot&) const = default;
};

test::Molecule water() {
  test::Molecule m({{"O", 0, 0, 0.1}, {"H", 0.8, 0, -0.5}, {"H", -0.8, 0, -0.5}});
  // 42 differs from x, which is 0, so a refused builder that had already copied x into mgx would
  // be caught by the snapshot.
  m.g.mgx[1] = 42;
  m.g.residuename[1] = "HOH1(O)";
  return m;
}

TEST(RetChromophore, RhodopsinRetinalsAndTheirLysineNitrogen) {
  const struct {
    const char* file;
    double distance;
    const char* label15;
  } cases[] = {{"pdb/1u19_rhodopsin.pdb", 1.3261, "RET1296(C15]"},
               {"pdb/1gzm_rhodopsin.pdb", 1.3255, "RET1332(C15]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const AnalysisLoad load = load_analysis_pdb(test::read_data(c.file), "\n");
    ASSERT_TRUE(load.ok);
    test::Molecule m = water();
    // A leftover flag at the place the nitrogen will take; the builder has to clear it, as the
    // check for 0 below shows.
    m.g.oppx[41] = 1;
    const ChromophoreVerdict v = define_ret_chromophore(m.g, load.ret_lines, load.lys_nz_lines);
    ASSERT_TRUE(v.ok) << v.message << v.reason;
    const core::Globals& g = m.g;
    // Twenty atoms from each of two chains and one nitrogen make 41. The distance below is
    // measured from atom 15, the C15 of the first RET.
    ASSERT_EQ(g.natoms, 41) << "both chains' RET, then the N";
    EXPECT_EQ(g.atom[41], "N");
    EXPECT_EQ(g.residuename[41], "LYS296(NZ)");
    EXPECT_EQ(g.n4[41], 41);
    EXPECT_EQ(g.oppx[41], 0);
    EXPECT_NEAR(distance(g, 15, 41), c.distance, 5e-5);
    EXPECT_EQ(g.residuename[15], c.label15);
    EXPECT_TRUE(g.Qxyz);
    EXPECT_FALSE(g.Qcharges);
    for (int64_t i = 1; i <= 41; ++i) {
      // The mg arrays must hold the same positions as the coordinates, for the added nitrogen too.
      EXPECT_EQ(g.mgx[i], g.x[i]);
      EXPECT_EQ(g.mgz[i], g.z[i]);
    }
  }
}

TEST(RetChromophore, RhodopsinNitrogenPosition) {
  test::Molecule m;
  ASSERT_TRUE(define_ret_chromophore(m.g, rhodopsin().ret_lines, rhodopsin().lys_nz_lines).ok);
  // The differences between the two atoms, 0.881, 0.958 and -0.254, give the distance 1.3261
  // expected of the first case above.
  EXPECT_EQ(m.g.x[15], 44.708);
  EXPECT_EQ(m.g.y[15], 11.526);
  EXPECT_EQ(m.g.z[15], 16.458);
  EXPECT_EQ(m.g.x[41], 45.589);
  EXPECT_EQ(m.g.y[41], 12.484);
  EXPECT_EQ(m.g.z[41], 16.204);
}

TEST(RetChromophore, GfpHasNoRetinalAndChangesNothing) {
  // The file itself loads, so the refusal comes from the builder, which finds no RET among the
  // lines it is given.
  const AnalysisLoad load = load_analysis_pdb(test::read_data("pdb/1ema_gfp.pdb"), "\n");
  ASSERT_TRUE(load.ok);
  test::Molecule m = water();
  const Snapshot before(m.g);
  const ChromophoreVerdict v = define_ret_chromophore(m.g, load.ret_lines, load.lys_nz_lines);
  EXPECT_FALSE(v.ok);
  EXPECT_EQ(v.message, kNoRetResidue);
  EXPECT_EQ(Snapshot(m.g), before);
}

// n RET atoms on a line 1.5 Angstrom apart along x, atom 15 at x = 21.
std::vector<std::string> ret_atoms(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i)
    lines.push_back(test::pdb_record("HETATM", " C1 ", "RET", 1296, 1.5 * i - 1.5, 0, 0, "C"));
  return lines;
}

std::string nz_at(double x, double y) {
  return test::pdb_record("ATOM", " NZ ", "LYS", 296, x, y, 0, "N");
}

// From 11 to 499 RET atoms are accepted, and the nitrogen may bring the total to 500. Of the NZ
// atoms less than 1.8 from atom 15 the first in the list is taken, not the nearest: 2.5 is passed
// over and 1.7 wins although 1.0 follows. A LINK line that names NZ adds no atom.
TEST(RetChromophore, SizeBoundsAndTheNitrogenSearch) {
  const double x15 = 21;
  const struct {
    int atoms;
    std::vector<std::string> nz;
    bool ok;
    int64_t natoms;
    double nitrogen_y;
  } cases[] = {
      {10, {}, false, 0, 0},
      {11, {nz_at(x15, 1.0)}, true, 11, 0},  // no atom 15 to measure from
      {15, {nz_at(x15, 1.8)}, true, 15, 0},  // exactly 1.8 is not near
      {15, {nz_at(x15, 2.5), nz_at(x15, 1.7), nz_at(x15, 1.0)}, true, 16, 1.7},
      {15, {"LINK         NZ  LYS A 296                 C15 RET A1296"}, true, 15, 0},
      {499, {nz_at(x15, 1.3)}, true, 500, 1.3},
      {500, {}, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.atoms);
    test::Molecule m = water();
    const Snapshot before(m.g);
    const ChromophoreVerdict v = define_ret_chromophore(m.g, ret_atoms(c.atoms), c.nz);
    ASSERT_EQ(v.ok, c.ok);
    if (!c.ok) {
      EXPECT_EQ(v.message, kChromophoreFailed);
      EXPECT_EQ(Snapshot(m.g), before);
      continue;
    }
    EXPECT_EQ(m.g.natoms, c.natoms);
    // A count above the RET atoms means that a nitrogen was added, and it must be the last atom.
    if (c.natoms > c.atoms) {
      EXPECT_EQ(m.g.atom[c.natoms], "N");
      EXPECT_EQ(m.g.y[c.natoms], c.nitrogen_y);
      EXPECT_EQ(m.g.mgy[c.natoms], c.nitrogen_y);
    }
  }
}

TEST(FileChromophore, ReferenceFileSizesAndRefusals) {
  // The same molecule takes several loads in a row, so the count of 499 after 20 also shows that a
  // load replaces the atoms before it.
  test::Molecule m = water();
  ASSERT_TRUE(define_file_chromophore(m.g, test::read_data("pdb/ret_a1296_1u19.pdb")).ok);
  EXPECT_EQ(m.g.natoms, 20);
  EXPECT_EQ(m.g.x[1], 34.693);
  for (int64_t i = 1; i <= 20; ++i) EXPECT_EQ(m.g.mgy[i], m.g.y[i]);

  const auto file_of = [](int n) {
    std::string text;
    for (const std::string& l : ret_atoms(n)) text += l + "\n";
    return text + "END\n";
  };
  EXPECT_TRUE(define_file_chromophore(m.g, file_of(499)).ok);
  EXPECT_EQ(m.g.natoms, 499);
  // Three atoms pass here, though the retinal builder refuses ten.
  EXPECT_TRUE(define_file_chromophore(m.g, file_of(3)).ok) << "no lower bound of its own";

  // Each refusal fills either the message or the reason and leaves the other empty: too few atoms
  // comes as a reason, the other three as a message.
  const struct {
    std::string text, message, reason;
  } refusals[] = {
      {file_of(500), std::string(kChromophoreTooLarge), ""},
      {"", std::string(io::kPdbNotPdb), ""},
      {test::read_data("mopac/dvb_cart.mop"), std::string(io::kPdbNoAtomLines), ""},
      {file_of(2), "", std::string(io::kTooFewAtoms)},
  };
  for (const auto& c : refusals) {
    test::Molecule w = water();
    const Snapshot before(w.g);
    const ChromophoreVerdict v = define_file_chromophore(w.g, c.text);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.message, c.message);
    EXPECT_EQ(v.reason, c.reason);
    EXPECT_EQ(Snapshot(w.g), before);
  }
}

// Both end serials belong to the range: 5575 to 5594 is 20 atoms. A serial without an atom is not
// counted, so the seven serials from 2745 to 2751 give six. A bound may be negative or have a
// fraction: -5 to 2.9 gives two atoms.
TEST(N1N2Chromophore, RangesOfTheRhodopsinListing) {
  const AnalysisText& protein = rhodopsin().kept;
  const struct {
    const char *n1, *n2;
    int64_t natoms;
    std::map<std::string, int> elements;
  } cases[] = {
      {"5575", "5594", 20, {{"C", 20}}},
      {"2745", "2751", 6, {}},  // TER 2750 is no atom
      {"5568", "5594", 27, {{"HG", 3}, {"ZN", 4}, {"C", 20}}},
      {"5451", "5950", 499, {}},
      {"-5", "2.9", 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.n1) + "-" + c.n2);
    test::Molecule m = water();
    const ChromophoreVerdict v = define_n1_n2_chromophore(m.g, protein, c.n1, c.n2, false);
    ASSERT_TRUE(v.ok) << v.message;
    EXPECT_EQ(m.g.natoms, c.natoms);
    std::map<std::string, int> count;
    for (int64_t i = 1; i <= m.g.natoms; ++i) ++count[m.g.atom[i]];
    // An empty map marks a range whose elements are not compared.
    if (!c.elements.empty()) {
      EXPECT_EQ(count, c.elements);
    }
    EXPECT_EQ(m.g.mgx[m.g.natoms], m.g.x[m.g.natoms]);
    EXPECT_TRUE(m.g.Qxyz && !m.g.Qint && m.g.Qlistresidue);
  }

  test::Molecule m = water();
  ASSERT_TRUE(define_n1_n2_chromophore(m.g, protein, "5575", "5594", false).ok);
  EXPECT_EQ(m.g.residuename[1], "RET1296 (5575)");
  EXPECT_EQ(m.g.atom[1], "C");
  // With true as the last argument the two lysine atoms go behind the 20 already there, whose
  // labels stay. Atom 22 gets its place in the whole molecule as n4, not its place in the added
  // range.
  ASSERT_TRUE(define_n1_n2_chromophore(m.g, protein, "2359", "2360", true).ok);
  ASSERT_EQ(m.g.natoms, 22);
  EXPECT_EQ(m.g.residuename[1], "RET1296 (5575)");
  EXPECT_EQ(m.g.residuename[21], "LYS296 (2359)");
  EXPECT_EQ(m.g.residuename[22], "LYS296 (2360)");
  EXPECT_EQ(m.g.atom[21], "C");
  EXPECT_EQ(m.g.atom[22], "N");
  EXPECT_EQ(m.g.n4[22], 22);
  EXPECT_EQ(m.g.x[22], 45.589);
  EXPECT_EQ(m.g.mgx[22], 45.589);
}

TEST(N1N2Chromophore, RefusalsChangeNothing) {
  const AnalysisText& protein = rhodopsin().kept;
  // A lower bound above the upper one is refused even when only a fraction separates them, as with
  // 10.9 and 10. The bounds of 1e300 fit no 64-bit integer, so their span has to be judged before
  // any conversion, which would be undefined for such values.
  const struct {
    const char *n1, *n2;
    bool add;
    std::string_view message;
  } cases[] = {
      {"", "", false, kStrangeSelection},
      {"10.9", "10", false, kStrangeSelection},
      {"20", "10", false, kStrangeSelection},
      {"text", "more", false, kStrangeSelection},
      {"5450", "5950", false, kChromophoreTooLarge},  // 500 atoms
      {"1", "499", true, kPortionTooLarge},           // 3 present + 498 > 500
      {"-1e300", "1e300", false, kPortionTooLarge},
      {"90000", "90010", false, kNoSerialInRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.n1) + "-" + c.n2);
    test::Molecule m = water();
    const Snapshot before(m.g);
    const ChromophoreVerdict v = define_n1_n2_chromophore(m.g, protein, c.n1, c.n2, c.add);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.message, c.message);
    EXPECT_EQ(Snapshot(m.g), before);
  }
  // Index 0 counts none of the atoms it replaces: 3 present, 498 apart passes.
  test::Molecule m = water();
  EXPECT_TRUE(define_n1_n2_chromophore(m.g, protein, "1", "499", false).ok);
}

}  // namespace
}  // namespace vextal::protein
