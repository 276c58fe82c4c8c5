// The fragment charge window's pure side on real molecules: the split and naming of whole
// proteins and water boxes, the odometer's cells and the fitted fragment picture.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "io/pdb_reader.h"
#include "io/xyz_readers.h"
#include "render/fragment_frame.h"
#include "render/odometer.h"
#include "scf/fragment_run.h"
#include "scf/fragment_set.h"
#include "scf/rivuv.h"
#include "support/molecule.h"
#include "support/mopac_run.h"
#include "support/test_data.h"

namespace vextal {
namespace {

void read_pdb_file(test::Molecule& m, const std::string& file) {
  ASSERT_TRUE(io::Collect_PDB(m.g, test::read_data(file)).ok) << file;
}

TEST(FragmentAnalysis, AWaterBoxIsOneWaterPerFragment) {
  test::Molecule m;
  read_pdb_file(m, "pdb/water_box_648.pdb");
  ASSERT_EQ(m.g.natoms, 648);
  const scf::FragmentSet set = scf::analyze_all_fragments(m.g, m.g.natoms);
  ASSERT_EQ(set.nfragments(), 216);
  for (const scf::Fragment& f : set.list) {
    EXPECT_EQ(f.Sfrag, "O(1)H(2)");
    EXPECT_EQ(f.Rfrag, "H2O");
    EXPECT_EQ(f.Qfragment, 0);
  }
}

TEST(FragmentAnalysis, CrambinIsOneFragmentThatKeepsItsCode) {
  // Its disulfide bridges (2.03 A) are longer than the heavy cut-off, but the chain holds the
  // three pairs of cysteines together.
  test::Molecule m;
  read_pdb_file(m, "pdb/1crn_crambin.pdb");
  const scf::FragmentSet set = scf::analyze_all_fragments(m.g, m.g.natoms);
  ASSERT_EQ(set.nfragments(), 1);
  EXPECT_EQ(set.at(1).atoms.size(), 327u);
  EXPECT_EQ(set.at(1).Sfrag, "C(202)N(55)O(64)S(6)");
  EXPECT_EQ(set.at(1).Rfrag, "201556406");
}

// Ubiquitin's side chains with fluorine for each C-alpha, hydrogens by Open Babel at pH 7.4.
void read_xyz_file(test::Molecule& m, const std::string& file) {
  m.g.rtrn = "\n";
  ASSERT_TRUE(io::Collect_GenericXYZ(m.g, test::read_data(file)).ok) << file;
}

// Residue number -> Open Babel's formal charge, from the file's comment line.
std::map<int64_t, int64_t> obabel_charges(const std::string& file) {
  std::istringstream in(test::read_data(file));
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::istringstream fields(line.substr(line.find(' ') + 1));
  std::map<int64_t, int64_t> q;
  std::string f;
  while (fields >> f)
    q[std::stoll(f.substr(0, f.find(':')))] = std::stoll(f.substr(f.find(':') + 1));
  return q;
}

TEST(FragmentAnalysis, UbiquitinSideChainsAreNamedAndChargedAsOpenBabelCharges) {
  test::Molecule m;
  read_xyz_file(m, "xyz/1ubi_capped_sidechains.xyz");
  ASSERT_EQ(m.g.natoms, 850);
  const scf::FragmentSet set = scf::analyze_all_fragments(m.g, m.g.natoms);
  ASSERT_EQ(set.nfragments(), 76);
  const std::map<int64_t, int64_t> q = obabel_charges("xyz/1ubi_capped_sidechains.xyz");
  std::map<std::string, int> names;
  size_t largest = 0;
  for (int64_t i = 1; i <= 76; ++i) {
    const scf::Fragment& f = set.at(i);
    ++names[f.Rfrag];
    largest = std::max(largest, f.atoms.size());
    // One fragment per residue, in residue order.
    EXPECT_EQ(f.Qfragment, q.count(i) ? q.at(i) : 0) << "residue " << i << " " << f.Rfrag;
    if (f.Rfrag == "ASP") {
      EXPECT_EQ(f.Sfrag, "C(2)O(2)F(1)H(2)");
    }
  }
  EXPECT_EQ(largest, 19u);
  EXPECT_EQ(names, (std::map<std::string, int>{{"LEU or ILE", 16},
                                               {"THR", 7},
                                               {"LYS", 7},
                                               {"GLN", 6},
                                               {"GLY", 6},
                                               {"GLU", 6},
                                               {"ASP", 5},
                                               {"ARG", 4},
                                               {"VAL", 4},
                                               {"PRO", 3},
                                               {"SER", 3},
                                               {"ALA", 2},
                                               {"ASN", 2},
                                               {"PHE", 2},
                                               {"HIS", 1},
                                               {"MET", 1},
                                               {"TYR", 1}}));
}

TEST(FragmentAnalysis, WatersWithinReachJoinTheSideChainsTheyTouch) {
  // Bonds go by distance alone: a water closer to a side chain than the hydrogen cut-off joins
  // it, and so do two waters close to each other (an all-pairs count over the file agrees).
  test::Molecule m;
  read_xyz_file(m, "xyz/1ubi_capped_sidechains_waters.xyz");
  ASSERT_EQ(m.g.natoms, 850 + 81 * 3);
  const scf::FragmentSet set = scf::analyze_all_fragments(m.g, m.g.natoms);
  ASSERT_EQ(set.nfragments(), 153);
  std::map<std::string, int> waters;
  for (int64_t i = 77; i <= 153; ++i) ++waters[set.at(i).Sfrag];
  EXPECT_EQ(waters, (std::map<std::string, int>{{"O(1)H(2)", 74}, {"O(2)H(4)", 3}}));
  // ASN 60 with a water: a code that names nothing.
  EXPECT_EQ(set.at(60).Sfrag, "C(2)N(1)O(2)F(1)H(6)");
  EXPECT_EQ(set.at(60).Rfrag, "02010200");
  EXPECT_EQ(set.at(27).Rfrag, "LYS");
}

// MOPAC judges the formal charges: at its assigned charge a side chain is a closed shell with
// as many doubly occupied levels as our run fills; LYS at charge 0 makes MOPAC switch to UHF,
// and our run refuses it.
TEST(FragmentAnalysis, MopacAgreesWithTheFormalChargesOfTheSideChains) {
  if (!test::mopac_installed()) GTEST_SKIP() << test::kMopacMissing;
  test::Molecule m;
  read_xyz_file(m, "xyz/1ubi_capped_sidechains.xyz");
  m.g.maxatoms = 8000;
  scf::FragmentSet set = scf::analyze_all_fragments(m.g, m.g.natoms);
  test::MopacRun mopac("fragment_charges");
  scf::rivuv e;
  e.rivuv_memory_set(1);
  auto deck = [&](const scf::Fragment& f, int64_t q) {
    std::string d = "PM7 1SCF CHARGE=" + std::to_string(q) + "\n" + f.Rfrag + "\n\n";
    for (int64_t a : f.atoms)
      d += m.g.atom[a] + " " + std::to_string(m.g.x[a]) + " 0 " + std::to_string(m.g.y[a]) + " 0 " +
           std::to_string(m.g.z[a]) + " 0\n";
    return d;
  };
  for (int64_t i : {6, 21, 30}) {  // LYS +1, ASP -1, and a neutral side chain
    scf::Fragment& f = set.at(i);
    scf::CurrentFragment c;
    scf::load_fragment_copy(m.g, f, c);
    const scf::FragmentRunResult r = scf::run_fragment_scf(e, c, f, i, {}, m.g, m.w);
    ASSERT_TRUE(r.converged) << i << " " << r.refusal;
    const std::string out = mopac.run("f" + std::to_string(i), deck(f, f.Qfragment));
    EXPECT_NE(
        out.find("RHF CALCULATION, NO. OF DOUBLY OCCUPIED LEVELS = " + std::to_string(e.occa)),
        std::string::npos)
        << f.Rfrag << " " << i << " occa " << e.occa;
  }
  scf::Fragment& lys = set.at(6);
  lys.Qfragment = 0;
  scf::CurrentFragment c;
  scf::load_fragment_copy(m.g, lys, c);
  EXPECT_NE(scf::run_fragment_scf(e, c, lys, 6, {}, m.g, m.w).refusal.find("39 valence electrons"),
            std::string::npos);
  EXPECT_NE(mopac.run("lys0", deck(lys, 0)).find("UHF CALCULATION"), std::string::npos);
}

TEST(Odometer, TextsKeepEveryDigitAndCellsFollowTheCharacters) {
  EXPECT_EQ(render::odometer_text(0, 4), "0000");
  EXPECT_EQ(render::odometer_text(7, 4), "0007");
  EXPECT_EQ(render::odometer_text(9999, 4), "9999");
  EXPECT_EQ(render::odometer_text(12345, 4), "12345");
  EXPECT_EQ(render::odometer_text(1234, 8), "00001234");
  EXPECT_EQ(render::odometer_gradient_text(12, 3), "0012.003");
  EXPECT_EQ(render::odometer_gradient_text(12345, 6), "12345.006");
  EXPECT_EQ(render::odometer_gradient_text(1500, 1200), "1500.1200");
  EXPECT_EQ(render::odometer_cells("0012.003"), (std::vector<int>{0, 0, 1, 2, 11, 0, 0, 3}));
  EXPECT_EQ(render::odometer_cells("-9x"), (std::vector<int>{0, 9, 0}));
  // The source row wanders by -3..+2 pixels off the cell (-2..+2 for the top cell).
  EXPECT_EQ(render::odometer_source_row(0, 0.0), 2);
  EXPECT_EQ(render::odometer_source_row(0, 0.999), -2);
  EXPECT_EQ(render::odometer_source_row(3, 0.999), 297);
  EXPECT_EQ(render::odometer_source_row(3, 0.5), 300);
}

scf::CurrentFragment copy_of(const test::Molecule& m) {
  scf::Fragment f;
  for (int64_t i = 1; i <= m.g.natoms; ++i) f.atoms.push_back(i);
  scf::CurrentFragment c;
  scf::load_fragment_copy(m.g, f, c);
  return c;
}

TEST(FragmentFrame, AnEdgeOnWaterIsPlacedAndSizedByItsHeight) {
  test::Molecule m;
  read_pdb_file(m, "pdb/water_3atoms.pdb");
  const render::FragmentFrame fr = render::fragment_frame(copy_of(m), 483, 320, 40, 0.8);
  EXPECT_EQ(fr.px, (std::vector<int64_t>{0, 281, 281, 281}));
  EXPECT_EQ(fr.py, (std::vector<int64_t>{0, 120, 150, 90}));
  EXPECT_EQ(fr.S, 10);
  EXPECT_EQ(fr.SH, 7);
  EXPECT_EQ(fr.W1, 3);
  EXPECT_EQ(fr.W2, 4);
  // Farthest first: the two hydrogens (z -0.589 after centring) before the oxygen.
  EXPECT_EQ(fr.order[3], 1);
}

TEST(FragmentFrame, FitsTheWiderOrTallerSideAndShrinksAOneAtomFragmentToDots) {
  // A 20 A long chain across x fills the width; the same along y fills the height.
  test::Molecule wide{{"C", 0, 0, 0}, {"C", 20, 0, 0}};
  const render::FragmentFrame w = render::fragment_frame(copy_of(wide), 483, 320, 40, 0.8);
  // xr 21.5, yr 1.5: Wf 483, so the atoms land at 40 + 0.8 * 483 * (0.5 or 20.5) / 21.5,
  // 48 and 408, then move right by half the room left, 37.
  EXPECT_EQ(w.px[1], 85);
  EXPECT_EQ(w.px[2], 445);
  test::Molecule tall{{"C", 0, 0, 0}, {"C", 0, 20, 0}};
  const render::FragmentFrame t = render::fragment_frame(copy_of(tall), 483, 320, 40, 0.8);
  // Padded again, being under 10 A across: xr 5, yr 25; Hf 320, so the atoms stand
  // 0.8 * 320 * 20 / 25 pixels apart, at rows 269 and 64 before the shift up by 32.
  EXPECT_EQ(t.py[1], 237);
  EXPECT_EQ(t.py[2], 32);
  EXPECT_GT(t.S, 0);

  test::Molecule one{{"O", 5, 5, 5}};
  const render::FragmentFrame o = render::fragment_frame(copy_of(one), 483, 320, 40, 0.8);
  EXPECT_EQ(o.S, 0);
  EXPECT_EQ(o.W1, 0);
  EXPECT_DOUBLE_EQ(o.f, 0.5);

  // A position that is not finite is left out of the extent and the drawing.
  test::Molecule pair{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}};
  scf::CurrentFragment odd = copy_of(pair);
  ASSERT_EQ(render::fragment_bonds(odd).of[1].size(), 1u);
  odd.xf[2] = std::nan("");
  const render::FragmentFrame n = render::fragment_frame(odd, 483, 320, 40, 0.8);
  EXPECT_TRUE(n.drawn[1]);
  EXPECT_FALSE(n.drawn[2]);
  EXPECT_EQ(render::fragment_bonds(odd).of[1].size(), 0u);

  const render::FragmentFrame none =
      render::fragment_frame(scf::CurrentFragment{}, 483, 320, 40, 0.8);
  EXPECT_EQ(none.n, 0);
}

TEST(FragmentFrame, BondsByDistanceAndHydrogens) {
  const struct {
    const char* a;
    const char* b;
    double r;
    render::BondLines lines;
  } cases[] = {
      {"C", "C", 1.5, render::BondLines::Thin},
      {"C", "C", 1.35, render::BondLines::ThinThenThick},
      {"C", "C", 1.95, render::BondLines::None},
      {"C", "H", 1.09, render::BondLines::Thin},
      {"H", "H", 0.74, render::BondLines::Thin},
      {"N", "H", 1.45, render::BondLines::None},
      {"c", "D", 1.39, render::BondLines::Thin},
      {"C", "H1", 1.5, render::BondLines::Thin},  // a numbered label is a heavy atom
  };
  for (const auto& c : cases) {
    test::Molecule m{{c.a, 0, 0, 0}, {c.b, c.r, 0, 0}};
    const render::FragmentBonds b = render::fragment_bonds(copy_of(m));
    if (c.lines == render::BondLines::None) {
      EXPECT_TRUE(b.of[1].empty()) << c.a << c.b << c.r;
      continue;
    }
    ASSERT_EQ(b.of[1].size(), 1u) << c.a << c.b << c.r;
    EXPECT_EQ(b.of[1][0].other, 2);
    EXPECT_EQ(b.of[1][0].lines, c.lines) << c.a << c.b << c.r;
    EXPECT_EQ(b.of[2][0].other, 1);
  }
}

}  // namespace
}  // namespace vextal
