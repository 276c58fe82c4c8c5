// The polyene chain commands on real chains: the B3LYP octatetraene template, all-trans chains
// built from a Z-matrix (22 carbons for the carotenoid model, 252 to fill the ModRedundant list)
// and divinylbenzene, whose carbons do not form one run. The point-charge dipole is checked
// against MOPAC's own.

#include "edit/polyene_conformation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/geometry_internal.h"
#include "edit/templates/template.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

// A molecule that also records what a command reports: the messages in said, in order, and the
// number of drawn passes. Both keep growing over several calls on the same object, so tests
// compare sizes or look at the last message.
struct Chain : test::Molecule {
  std::vector<std::string> said;
  int passes = 0;
  // The callbacks hold this, so the chain must outlive the returned hooks and must not be moved
  // while they are in use.
  PolyeneHooks hooks() {
    PolyeneHooks h;
    h.say = [this](const std::string& s) { said.push_back(s); };
    h.pass_drawn = [this] { ++passes; };
    return h;
  }
  // Writes the flag of every atom, so marks outside the range are cleared, and mark(0, -1) clears
  // them all. It runs up to natoms, so atoms must be added first.
  void mark(int64_t from, int64_t to) {
    for (int64_t i = 1; i <= g.natoms; ++i) g.verivu_pi_atoms(i) = i >= from && i <= to;
  }
  // Walks all 500 entries and skips empty ones, so the result is in list order whether or not
  // there are gaps.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (int64_t k = 1; k <= 500; ++k)
      if (!g.gaussian_redundants(k).empty()) out.push_back(g.gaussian_redundants(k));
    return out;
  }
  // Measured from the Cartesian coordinates, not taken from r43, so it shows whether the
  // coordinates were rebuilt after a bond length changed.
  double r(int64_t i, int64_t j) const {
    return std::hypot(g.x(i) - g.x(j), g.y(i) - g.y(j), g.z(i) - g.z(j));
  }
  PolyeneResult reverse(int64_t index, const char* n1 = "") {
    return bond_order_reversal(g, index, n1, {}, hooks());
  }
  PolyeneResult corkscrew(int64_t index, const char* n1, const char* n2) {
    return corkscrew_polyene(g, w, index, n1, n2, {}, hooks());
  }
};

// The octatetraene template as a Cartesian deck, pi atoms 1 to 8.
struct Octatetraene : Chain {
  Octatetraene() {
    for (const templates::TemplateAtom& a :
         templates::find_template("octatetraene (n=4) (c2h)")->atoms)
      add({std::string(a.symbol), a.x, a.y, a.z});
    g.Qxyz = true;
    mark(1, 8);
  }
};

// An all-trans chain of n carbons as a Z-matrix: bonds 1.35 and 1.45 in turn, 120 degrees.
struct AllTrans : Chain {
  // Atom i takes its bond, angle and dihedral from atoms i-1, i-2 and i-3, the numbering along the
  // chain that the commands ask for. Bond 1-2 is short, 2-3 long, and so on. The Cartesian
  // coordinates are computed as well, since r() and the checks on x read those.
  explicit AllTrans(int64_t n) {
    for (int64_t i = 1; i <= n; ++i) {
      add({"C"});
      g.n4(i) = i;
      g.n3(i) = i >= 2 ? i - 1 : 0;
      g.n2(i) = i >= 3 ? i - 2 : 0;
      g.n1(i) = i >= 4 ? i - 3 : 0;
      g.r43(i) = i >= 2 ? (i % 2 == 0 ? 1.35 : 1.45) : 0;
      g.a432(i) = i >= 3 ? 120 : 0;
      g.t4321(i) = i >= 4 ? 180 : 0;
    }
    g.Qint = true;
    (void)core::internal_to_xyz(g);
    mark(1, n);
  }
};

// The r43 of atom i+1 is the bond from i to i+1, and dihedrals begin at atom 4. Eight atoms
// therefore give 7 bond lines and 5 dihedral lines.
TEST(BondOrderReversal, OctatetraeneBondsTakeTheirMeanAndTheChainIsFrozen) {
  Octatetraene o;
  ASSERT_FALSE(o.reverse(1).refused);
  for (int64_t i = 1; i < 8; ++i) {
    EXPECT_NEAR(o.g.r43(i + 1), 1.3909, 1e-4);
    EXPECT_NEAR(o.r(i, i + 1), o.g.r43(2), 1e-6) << i;
  }
  for (int64_t i = 4; i <= 8; ++i) EXPECT_EQ(o.g.t4321(i), 180.0);
  EXPECT_EQ(o.lines(),
            (std::vector<std::string>{"B 1 2  F", "B 2 3  F", "B 3 4  F", "B 4 5  F", "B 5 6  F",
                                      "B 6 7  F", "B 7 8  F", "D 1 2 3 4  F", "D 2 3 4 5  F",
                                      "D 3 4 5 6  F", "D 4 5 6 7  F", "D 5 6 7 8  F"}));
  EXPECT_TRUE(o.g.Qaddredundant);
  EXPECT_TRUE(o.g.Qxyz);
  EXPECT_FALSE(o.g.Qint);
  // The flags checked on the chain become 0, while atom 9, outside the marked run, keeps all three
  // of its own.
  EXPECT_EQ(o.g.oppr43(1) + o.g.oppa432(2) + o.g.oppt4321(3) + o.g.oppt4321(5), 0);
  EXPECT_EQ(o.g.oppr43(9) + o.g.oppa432(9) + o.g.oppt4321(9), 3);
  ASSERT_EQ(o.said.size(), 1u);
  EXPECT_EQ(o.said[0].rfind("All polyene C=C and C-C bond lengths will be set equal to 1.39", 0),
            0u);

  // 1.3 + n1/10, the list cleared first; an empty n1 gives 1.3.
  ASSERT_FALSE(o.reverse(2, "1").refused);
  EXPECT_NEAR(o.r(4, 5), 1.4, 1e-9);
  EXPECT_EQ(o.lines().size(), 12u);
  ASSERT_FALSE(o.reverse(2, "").refused);
  EXPECT_NEAR(o.r(4, 5), 1.3, 1e-9);
}

TEST(BondOrderReversal, RefusalsLeaveTheMoleculeAsItWas) {
  struct Case {
    // A from of 0 with a to of -1 marks no atom.
    int64_t from, to;  // marked run
    int64_t extra;     // one more marked atom (0: none)
    int64_t index;
    const char* n1;
    const char* message;
  };
  const char* consecutive =
      "Error: Your pi system must have consecutive and linear numbering starting at atom 1.";
  // The last two rows have a good chain and fail on the request: index 10 needs 22 pi atoms, not
  // 8, and -13 gives 1.3 - 1.3 = 0, which is not above 0.
  const Case cases[] = {
      {0, -1, 0, 1, "", consecutive},  // nothing marked
      {2, 8, 0, 1, "", consecutive},   // not from atom 1
      {1, 6, 8, 1, "", consecutive},   // an isolated atom
      {1, 3, 6, 2, "", consecutive},   // two runs
      {1, 8, 0, 10, "", "This routine is only parameterized for beta-carotene (npi=22)"},
      {1, 8, 0, 2, "-13", "The bond length 1.3 + n1/10 Angstroms must be above 0"},
  };
  for (const Case& c : cases) {
    Octatetraene o;
    o.mark(c.from, c.to);
    // Set after mark(), which would otherwise clear it again.
    if (c.extra) o.g.verivu_pi_atoms(c.extra) = true;
    // Index 2 clears the list when it succeeds, so an entry that survives shows that the refusal
    // comes before the clearing.
    o.g.gaussian_redundants(1) = "B 9 10  F";
    const double x5 = o.g.x(5);
    EXPECT_TRUE(o.reverse(c.index, c.n1).refused) << c.message;
    ASSERT_EQ(o.said.size(), 1u);
    EXPECT_EQ(o.said[0].rfind(c.message, 0), 0u) << o.said[0];
    EXPECT_EQ(o.g.x(5), x5);
    EXPECT_TRUE(o.g.Qxyz);
    EXPECT_EQ(o.lines(), std::vector<std::string>{"B 9 10  F"});
  }
  Chain empty;
  EXPECT_TRUE(empty.reverse(1).refused);
}

TEST(BondOrderReversal, ShortChainsDihedralRuleAndTheCarotenoidModel) {
  // Three atoms have two bonds and no dihedral, so only B lines appear.
  Octatetraene three;
  three.mark(1, 3);
  ASSERT_FALSE(three.reverse(1).refused);
  EXPECT_EQ(three.lines(), (std::vector<std::string>{"B 1 2  F", "B 2 3  F"}));

  AllTrans z(8);
  // Up to 90 degrees either way goes to 0, anything beyond goes to 180 without a sign. Exactly 90
  // therefore becomes 0 here, unlike planar_dihedral, which turns it into 180.
  const double before[] = {90, -90, 90.5, -150, 0};
  for (int64_t i = 4; i <= 8; ++i) z.g.t4321(i) = before[i - 4];
  ASSERT_FALSE(z.reverse(2, "0").refused);
  const double after[] = {0, 0, 180, 180, 0};
  for (int64_t i = 4; i <= 8; ++i) EXPECT_EQ(z.g.t4321(i), after[i - 4]) << i;
  EXPECT_TRUE(z.g.Qxyz);

  AllTrans c(22);
  ASSERT_FALSE(c.reverse(10).refused);
  // Bond k joins atoms k and k+1. The list reads the same from both ends, with bond 11 in the
  // middle.
  const double model[] = {1.3378, 1.4786, 1.3375, 1.4500, 1.3590, 1.4171, 1.3706,
                          1.4038, 1.3929, 1.3851, 1.3927, 1.3851, 1.3929, 1.4038,
                          1.3706, 1.4171, 1.3590, 1.4500, 1.3375, 1.4786, 1.3378};
  for (int64_t k = 1; k <= 21; ++k) EXPECT_NEAR(c.r(k, k + 1), model[k - 1], 1e-9) << k;
  // 21 bonds and 19 dihedrals.
  EXPECT_EQ(c.lines().size(), 40u);
  EXPECT_NE(c.said[0].find("covalent carotenoid model"), std::string::npos) << c.said[0];
  // One carbon fewer is refused, so the model needs exactly 22 and is not cut to fit.
  AllTrans c21(21);
  EXPECT_TRUE(c21.reverse(10).refused);
}

// A chain of n atoms needs n-1 bond lines and n-3 dihedral lines. For 252 that is 251 + 249 = 500,
// the whole list; for 253 it is 502, so two lines are left out, with a message but without a
// refusal.
TEST(BondOrderReversal, A252AtomChainFillsTheListExactly) {
  AllTrans full(252);
  ASSERT_FALSE(full.reverse(1).refused);
  EXPECT_EQ(full.lines().size(), 500u);
  EXPECT_EQ(full.said.size(), 1u);
  AllTrans over(253);
  ASSERT_FALSE(over.reverse(1).refused);
  EXPECT_EQ(over.lines().size(), 500u);
  ASSERT_EQ(over.said.size(), 2u);
  EXPECT_EQ(over.said[1], "The ModRedundant list is full (500 entries): 2 lines were not added.");
}

TEST(Corkscrew, TwistsFollowBondLengthsAndTransOrCis) {
  Octatetraene o;
  ASSERT_FALSE(o.corkscrew(1, "10", "5").refused);
  // The dihedral of atom k turns about the bond between k-2 and k-1. Atom 4 turns about the long
  // bond 2-3 and takes n1, 180 + 10; atom 5 turns about the short bond 3-4 and takes n2, 180 + 5.
  const double twisted[] = {190, 185, 190, 185, 190};
  for (int64_t k = 4; k <= 8; ++k) EXPECT_NEAR(o.g.t4321(k), twisted[k - 4], 1e-9) << k;
  EXPECT_EQ(o.lines(), (std::vector<std::string>{"D 1 2 3 4  F", "D 2 3 4 5  F", "D 3 4 5 6  F",
                                                 "D 4 5 6 7  F", "D 5 6 7 8  F"}));
  EXPECT_TRUE(o.g.Qxyz);
  EXPECT_FALSE(o.g.Qint);
  EXPECT_TRUE(o.said.empty());
  // Again: the dihedrals stay trans-like for the rule, and no line is added twice.
  ASSERT_FALSE(o.corkscrew(1, "10", "5").refused);
  // 190 again and not 200: the twist is set from the planar angle, not added to the present one.
  EXPECT_NEAR(o.g.t4321(4), 190, 1e-9);
  EXPECT_EQ(o.lines().size(), 5u);

  // Planar again with zero twists; n2 above n1 warns and goes on; clearing resets the flags.
  o.g.oppr43(7) = 0;
  ASSERT_FALSE(o.corkscrew(2, "0", "0").refused);
  for (int64_t k = 4; k <= 8; ++k) EXPECT_NEAR(o.g.t4321(k), 180, 1e-9);
  EXPECT_EQ(o.g.oppr43(7), 1);
  EXPECT_EQ(o.lines().size(), 5u);
  ASSERT_FALSE(o.corkscrew(1, "3", "8").refused);
  ASSERT_EQ(o.said.size(), 1u);
  EXPECT_EQ(o.said[0],
            "Warning: You have selected a larger dihedral distortion for double bonds (8) than "
            "singles (3).");

  // Cis dihedrals take the twist itself.
  AllTrans cis(8);
  // Only the Z-matrix value is changed and the Cartesian coordinates still describe the trans
  // chain, so the 10 expected below shows that the command started from the Z-matrix.
  cis.g.t4321(6) = 0;
  ASSERT_FALSE(cis.corkscrew(1, "10", "5").refused);
  EXPECT_NEAR(cis.g.t4321(6), 10, 1e-9) << "about the long bond 4-5";
  EXPECT_NEAR(cis.g.t4321(7), 185, 1e-9) << "trans, about the short bond 5-6";
}

TEST(Corkscrew, RefusesShortOrBrokenChainsAndDipoleRunsWithoutCharges) {
  Octatetraene o;
  o.mark(1, 4);
  EXPECT_TRUE(o.corkscrew(1, "10", "5").refused);
  EXPECT_EQ(o.said.back(), "Error: Your pi system is too short to corkscrew");

  // Divinylbenzene's ten carbons are no single run: both commands refuse.
  Chain dvb;
  std::istringstream in(test::read_data("mopac/mopac2016_dvb_gopt.mop"));
  std::string line;
  for (int i = 0; std::getline(in, line); ++i) {
    std::istringstream f(line);
    test::Atom a;
    double flag = 0;
    // Three heading lines are skipped, then each coordinate is followed by a flag that is read and
    // dropped. Lines that do not fit this pattern add no atom, which is why the count is asserted
    // after the loop.
    if (i >= 3 && f >> a.symbol >> a.x >> flag >> a.y >> flag >> a.z) dvb.add(a);
  }
  ASSERT_EQ(dvb.g.natoms, 20);
  dvb.g.Qxyz = true;
  for (int64_t i = 1; i <= 20; ++i) dvb.g.verivu_pi_atoms(i) = dvb.g.atom(i) == "C";
  EXPECT_TRUE(dvb.corkscrew(1, "10", "5").refused);
  EXPECT_EQ(dvb.said.back(), "Error: Your pi system must have consecutive and linear numbering.");
  EXPECT_TRUE(dvb.reverse(1).refused);

  // Without charges the dipole variants refuse every time.
  o.mark(1, 8);
  o.g.Qcharges = false;
  // Run twice because the notice about charge data comes only once per window, while this refusal
  // must come every time.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(o.corkscrew(3, "10", "5").refused);
    EXPECT_NE(o.said.back().find("we could find no such data so this process has been terminated."),
              std::string::npos);
  }
  EXPECT_TRUE(o.lines().empty());
}

TEST(Corkscrew, ChainNotNumberedAlongItsBondsIsRefusedUnchanged) {
  AllTrans z(8);
  // Atom 6 now hangs on atom 4 instead of 5. The marks still run from 1 to 8 without a gap, so
  // only a check of the Z-matrix references can notice it.
  z.g.n3(6) = 4;
  const double x6 = z.g.x(6);
  EXPECT_TRUE(z.corkscrew(1, "10", "5").refused);
  EXPECT_EQ(z.said.back().rfind("Atom 6 of the pi system must take atoms 5, 4 and 3", 0), 0u);
  EXPECT_EQ(z.g.x(6), x6);
  EXPECT_TRUE(z.g.Qint);
  EXPECT_TRUE(z.lines().empty());
}

TEST(Corkscrew, DipoleScanKeepsTheBestScaledTwist) {
  Octatetraene o;
  o.g.Qcharges = true;
  // The charges repeat 0.1, 0.2, 0 along the chain, with -0.05 on the other atoms.
  for (int64_t i = 1; i <= o.g.natoms; ++i) o.g.atomcharge(i) = i <= 8 ? 0.1 * (i % 3) : -0.05;
  o.g.degsym = "\xC2\xB0";
  ASSERT_FALSE(o.corkscrew(3, "40", "20").refused);
  // One pass for each scale from 1.00 down to 0.02 in steps of 0.02.
  EXPECT_EQ(o.passes, 50);
  ASSERT_EQ(o.said.size(), 1u);
  EXPECT_NE(o.said[0].find("only if there is atom charge data."), std::string::npos);
  // The chain ends at one of the scanned pairs, 40 s and 20 s with s = 1.00, 0.98 ... 0.02.
  const double s = (o.g.t4321(4) - 180) / 40;  // atom 4 turns about the long bond 2-3
  EXPECT_NEAR(std::round(s * 50) / 50, s, 1e-9);
  EXPECT_GT(s, 0.01);
  EXPECT_NEAR(o.g.t4321(5) - 180, 20 * s, 1e-9);
  EXPECT_EQ(o.w.important_message(1).rfind("Dipole moment = ", 0), 0u);
  EXPECT_NE(o.w.important_message(1).find("\xC2\xB0, t2 = "), std::string::npos);
  EXPECT_EQ(o.w.important_message(2).rfind("Best Dipole moment = ", 0), 0u);
  ASSERT_FALSE(o.corkscrew(4, "40", "20").refused);
  EXPECT_EQ(o.said.size(), 1u) << "the notice comes once per window";
  EXPECT_EQ(o.lines().size(), 5u);
}

// MOPAC's point-charge dipole of formaldehyde from its own charges and coordinates.
TEST(Corkscrew, PointChargeDipoleMatchesMopac) {
  std::istringstream in(test::read_data("mopac/formaldehyde_zmat.out"));
  test::Molecule m;
  m.g.natoms = 4;
  std::string line;
  // These two steer the parser. Coordinates are taken under the second CARTESIAN COORDINATES
  // heading and before the charges; charges go from 0 to 1 at their heading and to 2 at the DIPOLE
  // line, after which no more rows are stored.
  int cartesian = 0, charges = 0;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    if (line.find("CARTESIAN COORDINATES") != std::string::npos) ++cartesian;
    if (line.find("NET ATOMIC CHARGES") != std::string::npos) charges = 1;
    if (line.rfind(" DIPOLE", 0) == 0 && charges == 1) charges = 2;
    int64_t i = 0;
    std::string symbol;
    double a = 0, b = 0, c = 0;
    // Passes only rows that start with an atom number from 1 to 4, a symbol and a number; headings
    // and other text drop out here.
    if (!(f >> i >> symbol >> a) || i < 1 || i > 4) continue;
    if (cartesian == 2 && charges == 0 && f >> b >> c) m.g.x(i) = a, m.g.y(i) = b, m.g.z(i) = c;
    if (charges == 1) m.g.atomcharge(i) = a;
  }
  // Two known values show that the right tables were read, so a wrong dipole below points to the
  // calculation and not to the parsing.
  ASSERT_NEAR(m.g.x(2), 1.206190296, 1e-9);
  ASSERT_NEAR(m.g.atomcharge(2), -0.402504, 1e-9);
  EXPECT_NEAR(point_charge_dipole(m.g), 2.876, 0.001);
}

}  // namespace
}  // namespace vextal::edit
