// The Gaussian input deck: the writer's layout, the reader on real inputs, and the round trip.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/globals.h"
#include "jobs/gaussian_deck.h"
#include "model/gaussian_fixture.h"
#include "support/test_data.h"

namespace vextal::jobs {
namespace {

using Mol = test::GaussianMol;

// In the plain deck index 0 is the route, 2 the title, 4 the charge line and 5 the first atom; the
// checks below rely on these positions.
std::vector<std::string> lines(const std::string& text) { return test::text_lines(text); }


TEST(GaussianDeckWrite, LayoutChargeLineAndCoordinateColumns) {
  Mol m;
  m.g.Gaussian_job_line = "# B3LYP/6-31G(d) Opt";
  m.g.gaussian_comment = "title";
  // The writer does not keep a multiplicity of 0: it writes 1 and also stores 1 back in the
  // globals.
  m.g.multiplicity = 0;
  m.add("C", 0, 1.5, -10.125);
  m.add("Cl", 1, 2, 3);
  const std::vector<std::string> l = lines(XYZ_To_Gaussian(m.g));
  EXPECT_EQ(l[0], "# B3LYP/6-31G(d) Opt");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], "title");
  EXPECT_EQ(l[4], "   0   1");
  EXPECT_EQ(m.g.multiplicity, 1);
  // The symbol is right-aligned in two characters, then come three numbers of 17 characters with
  // eight decimals: -10.125 becomes five blanks and -10.12500000.
  EXPECT_EQ(l[5], " C       0.00000000       1.50000000     -10.12500000");
  EXPECT_EQ(l[6], "Cl       1.00000000       2.00000000       3.00000000");
  // The last atom line, then two empty lines.
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[7], "");
  EXPECT_EQ(l[8], "");
}

// Writes a deck, reads it back into the same globals and writes it again. By then the title
// already ends in the solvent text, so equal decks show that the writer does not add it a second
// time.
TEST(GaussianDeckWrite, SolventAdditionOnceAndRedundantSlots) {
  Mol m;
  m.g.Gaussian_job_line = "# HF/STO-3G SCRF=(PCM,Solvent=Water)";
  m.g.gaussian_comment = "water";
  m.g.epsilon_solvent = 78.3553;
  m.g.charge = -1;
  m.g.multiplicity = 2;
  for (int i = 0; i < 3; ++i) m.add("H", i, 0, 0);
  m.g.Qaddredundant = true;
  // Slots 2 and 7 are filled with empty slots around them. The writer closes the gaps: three atoms
  // take indexes 5 to 7, a separator 8, and the two entries follow at 9 and 10.
  m.g.gaussian_redundants[2] = "B 1 2 F";
  m.g.gaussian_redundants[7] = "B 2 3 F";
  const std::string once = XYZ_To_Gaussian(m.g);
  ASSERT_TRUE(Collect_Gaussian_XYZ(m.g, once).ok);
  const std::string twice = XYZ_To_Gaussian(m.g);
  EXPECT_EQ(once, twice);
  const std::vector<std::string> l = lines(once);
  EXPECT_EQ(l[2], "water (solvent eps=78.3553)");
  // Three blanks precede the charge whatever its width, so -1 makes the line longer instead of
  // using up a blank.
  EXPECT_EQ(l[4], "   -1   2");
  EXPECT_EQ(l[9], "B 1 2 F");
  EXPECT_EQ(l[10], "B 2 3 F");
  // Without SCRF, or with no constant, the title is left alone.
  m.g.epsilon_solvent = 0;
  EXPECT_EQ(lines(XYZ_To_Gaussian(m.g))[2], "water (solvent eps=78.3553)");
}

TEST(GaussianDeckOniom, LayersLinkMarkAndChargeLine) {
  Mol m;
  m.g.Gaussian_job_line = "# Opt Oniom(B3LYP/6-31G(d):uff=qeq)=embedcharge";
  m.g.Qoniom = true;
  m.g.charge = 1;
  // High charge 1 and low charge 0 go with the total of 1, so no warning is due; at the end a low
  // charge of 2 beside the same total brings it.
  m.g.oniom_high_charge = 1;
  m.add("C", 0, 0, 0);
  m.add("C", std::sqrt(2.6), 0, 0);    // exactly 2.6 square Angstrom: no link mark
  m.add("Cl", 0, std::sqrt(2.59), 0);  // just inside: link mark
  m.add("H", 5, 5, 5);
  // Atoms count from 1, so slot 0 goes unused, and the array may be longer than the molecule.
  m.g.Qoniom_high.redim(1 + 10);
  m.g.Qoniom_high[1] = true;  // atom 4 lies past nothing; atoms 2-4 are low
  std::string warning;
  const std::vector<std::string> l = lines(XYZ_To_Gaussian(m.g, &warning));
  EXPECT_EQ(warning, "");
  EXPECT_EQ(l[2], " Two layer ONIOM calculation");
  EXPECT_EQ(l[4], " 1  1   1  1   1  1");
  EXPECT_EQ(l[5], " C    0           0.00000000       0.00000000       0.00000000   H");
  EXPECT_EQ(base::Right(l[6], 4), "   L");
  // The two letters differ in meaning: the first is the layer, the second the hydrogen link atom.
  // The low atom at squared distance 2.59 from the high one gets both, while the one at 2.6 ends
  // at its layer.
  EXPECT_EQ(base::Right(l[7], 8), "   L   H");
  EXPECT_EQ(base::Left(l[7], 4), "Cl  ");
  // The reader takes the deck back, layers included.
  m.g.Qoniom = false;
  // The ONIOM flag was just cleared, so the ONIOM writer is called by name, and the flag has to be
  // set again by the time of the checks below.
  ASSERT_TRUE(Collect_Gaussian_XYZ(m.g, XYZ_To_Oniom(m.g)).ok);
  EXPECT_EQ(m.g.natoms, 4);
  EXPECT_TRUE(m.g.Qoniom);
  EXPECT_TRUE(m.g.Qoniom_high[1]);
  EXPECT_FALSE(m.g.Qoniom_high[3]);
  // The deck carries eight decimals, so the value read back can be off by half of 1e-8.
  EXPECT_NEAR(m.g.y[3], std::sqrt(2.59), 1e-8);
  EXPECT_EQ(m.g.oniom_high_charge, 1);
  EXPECT_EQ(m.g.oniom_low_charge, 0);
  m.g.oniom_low_charge = 2;
  XYZ_To_Oniom(m.g, &warning);
  EXPECT_EQ(warning, kOniomChargeWarning);
}

// Expected reading of one real input. The coordinates are a spot check on both ends of the atom
// list: x of the first atom and z of the last.
struct Fixture {
  const char* file;
  const char* route;
  const char* title;
  int64_t charge, multiplicity, natoms;
  double x1, z_last;
  std::vector<std::string> redundants;
};

TEST(GaussianDeckRead, RealInputsReadAndRoundTrip) {
  const Fixture cases[] = {
      {"cclib_dvb_scan_relaxed.gjf",
       "#p b3lyp/sto-3g opt=modredundant",
       "DVB scan dihedral",
       0,
       1,
       20,
       0.26948,
       0,
       {"10 9 4 3 S 12 30.0"}},
      {"cclib_water_hf_pcm.com",
       "#p SP HF/STO-3G SCF=(DIIS) Symmetry=(Tight) SCRF=(PCM, Solvent=Toluene)",
       "water_Single_Point_HF_Solvent_Pople_Basis_Sets_STO_3G",
       0,
       1,
       3,
       -0.0,
       -0.0,
       {}},
      {"cclib_Mo4OCl4_sp.com",
       "#p gfinput iop(6/7=3) iop(3/33=1) #B3LYP/Gen pseudo=read #SP",
       "Mo4OCl4 restricted single point",
       -2,
       1,
       6,
       0.000325,
       -0.660079,
       {}},
      {"chemsmart_link_opt.com",
       "# um062x def2svp scrf=(smd,solvent=dichloroethane) stable=opt guess=mix",
       "Gaussian job with default settings",
       0,
       1,
       14,
       -0.544821,
       -0.00014,
       {}},
      {"chemsmart_oniom_input.com",
       "# ONIOM(B3LYP/6-31G(d,p):UFF) Opt",
       "2-layer ONIOM optimization",
       0,
       1,
       7,
       -1.041506214819,
       -0.65,
       {}},
      {"chemsmart_scan_input.com",
       "# opt=modred m062x def2svp",
       "From inputfile normal_ts.log",
       0,
       1,
       14,
       2.758795,
       1.276318,
       {"B 2 12 S 10 0.05", "B 9 2 S 10 0.05"}},
  };
  for (const Fixture& c : cases) {
    SCOPED_TRACE(c.file);
    Mol m;
    const core::ReaderVerdict v =
        Collect_Gaussian_XYZ(m.g, test::read_data(std::string("gaussian/") + c.file));
    // ASSERT leaves the whole test, so a refused input also stops the cases after it. The atom
    // count is asserted too, because it serves as an index into z.
    ASSERT_TRUE(v.ok) << v.message;
    EXPECT_EQ(v.message, "");
    EXPECT_EQ(m.g.Gaussian_job_line, c.route);
    EXPECT_EQ(m.g.gaussian_comment, c.title);
    EXPECT_EQ(m.g.charge, c.charge);
    EXPECT_EQ(m.g.multiplicity, c.multiplicity);
    ASSERT_EQ(m.g.natoms, c.natoms);
    EXPECT_NEAR(m.g.x[1], c.x1, 1e-9);
    EXPECT_NEAR(m.g.z[c.natoms], c.z_last, 1e-9);
    EXPECT_EQ(m.g.Qaddredundant, !c.redundants.empty());
    // The expected lines count from 0 and the slots from 1, hence k + 1.
    for (size_t k = 0; k < c.redundants.size(); ++k)
      EXPECT_EQ(m.g.gaussian_redundants[static_cast<int64_t>(k + 1)], c.redundants[k]);

    const std::string deck = XYZ_To_Gaussian(m.g);
    const std::vector<std::string> l = vextal::test::job_lines(deck);
    EXPECT_EQ(l[0], c.route);
    EXPECT_EQ(l[2], c.title);
    Mol again;
    ASSERT_TRUE(Collect_Gaussian_XYZ(again.g, deck).ok);
    // Compares deck text, not coordinates: the first write rounds to eight decimals, for example
    // -1.041506214819 to -1.04150621, and from then on the text must stay the same.
    EXPECT_EQ(XYZ_To_Gaussian(again.g), deck);
  }
}

TEST(GaussianDeckRead, OniomLayersAndChargesFromRealInput) {
  Mol m;
  ASSERT_TRUE(Collect_Gaussian_XYZ(m.g, test::read_data("gaussian/chemsmart_oniom_input.com")).ok);
  EXPECT_TRUE(m.g.Qoniom);
  // Counts from 0 while atoms count from 1: atoms 1 to 4 are low, 5 to 7 high.
  const bool high[] = {false, false, false, false, true, true, true};
  for (int64_t i = 1; i <= 7; ++i) EXPECT_EQ(m.g.Qoniom_high[i], high[i - 1]) << i;
  EXPECT_EQ(m.g.atom[4], "C");
  EXPECT_NEAR(m.g.z[4], -0.75, 1e-12);
}

TEST(GaussianDeckRead, ZMatrixInputsAreRefused) {
  for (const char* f : {"cclib_dvb_gopt.gjf", "cclib_dvb_un_sp.gjf"}) {
    Mol m;
    EXPECT_FALSE(Collect_Gaussian_XYZ(m.g, test::read_data(std::string("gaussian/") + f)).ok) << f;
    EXPECT_EQ(m.g.natoms, 0);
  }
}

TEST(GaussianDeckRead, LineEndsLabelsAndEdgeCases) {
  // Holds three forms of atom line: a label with residue data in brackets, a freeze code before
  // the coordinates, and a bare symbol with three numbers.
  const std::string lf =
      "%chk=a\n%mem=1GB\n# HF/STO-3G\n\ntitle here\n\n0 1\n"
      "C(pdbname=CA,ResName=ALA,resnum=12) 0 0 0\nO 0 1.2 0 0\nH 1 0 0\n\n";
  Mol a, b, c;
  ASSERT_TRUE(Collect_Gaussian_XYZ(a.g, lf).ok);
  ASSERT_TRUE(Collect_Gaussian_XYZ(b.g, base::ReplaceAll(lf, "\n", "\r")).ok);
  ASSERT_TRUE(Collect_Gaussian_XYZ(c.g, base::ReplaceAll(lf, "\n", "\r\n")).ok);
  for (core::Globals* g : {&a.g, &b.g, &c.g}) {
    EXPECT_EQ(g->gaussian_comment, "title here");  // two Link0 lines do not hide the title
    EXPECT_EQ(g->natoms, 3);
    EXPECT_EQ(g->atom[1], "C");
    EXPECT_EQ(g->residue_number_pointer[1], 12);
    // Joined from the label's parts: ResName ALA, resnum 12 and, in brackets, pdbname CA.
    EXPECT_EQ(g->residuename[1], "ALA12(CA)");
    EXPECT_TRUE(g->Qpdb);
    EXPECT_NEAR(g->x[2], 1.2, 1e-12);  // freeze code 0 in front of the coordinates
  }
  // The reader records the line end it met: a lone carriage return is kept, while the CR LF pair
  // counts as a line feed.
  EXPECT_EQ(b.g.rtrn, "\r");
  EXPECT_EQ(c.g.rtrn, "\n");

  // The writer's own deck with an empty title reads by the line rules.
  Mol d;
  d.g.Gaussian_job_line = "# PM6";
  for (int i = 0; i < 3; ++i) d.add("H", i, 0, 0);
  ASSERT_TRUE(Collect_Gaussian_XYZ(d.g, XYZ_To_Gaussian(d.g)).ok);
  EXPECT_EQ(d.g.natoms, 3);

  // Missing charge line: a note, charge 0 and multiplicity 1; too few atoms: refused.
  Mol e;
  const core::ReaderVerdict v = Collect_Gaussian_XYZ(e.g, "");
  EXPECT_FALSE(v.ok);
  EXPECT_EQ(v.message, kNoChargeLine);
  EXPECT_EQ(e.g.natoms, 0);
  EXPECT_EQ(e.g.multiplicity, 1);

  // A diatomic reads by the layout; the 501st ModRedundant line is dropped.
  std::string modred = "# opt=ModRed\n\nN2\n\n0 1\nN 0 0 0\nN 0 0 1.1\n\n";
  // Each numbered entry is followed by a short "X 1" line that takes no slot. If it did, entry 500
  // would be the 999th line and could not stand in slot 500.
  for (int k = 1; k <= 501; ++k) modred += "B 1 2 F" + std::to_string(k) + "\nX 1\n";
  Mol f;
  ASSERT_TRUE(Collect_Gaussian_XYZ(f.g, modred).ok);
  EXPECT_EQ(f.g.natoms, 2);
  EXPECT_EQ(f.g.gaussian_redundants[500], "B 1 2 F500");
}

TEST(GaussianDeckRead, FuzzEntryTakesRealDecksAndJunk) {
  EXPECT_TRUE(read_gaussian_input(test::read_data("gaussian/chemsmart_scan_input.com")));
  // The explicit length keeps the bytes after the leading zero byte, where a plain C string would
  // already end.
  EXPECT_FALSE(read_gaussian_input(std::string("\0\r\n#\n\n\n9999999999999 1\n", 24)));
  // The residue number does not fit in 32 bits and the molecule is a single atom; neither makes
  // the reader refuse.
  EXPECT_TRUE(read_gaussian_input("# x\n\nt\n\n0 1\nC(resnum=99999999999) 0 0 0\n"));
}

// What Gaussian read from the same input, as its log echoes it.
struct Echo {
  std::string route, title;
  std::vector<std::array<int64_t, 2>> charges;
  std::vector<std::vector<std::string>> atoms;  // symbol, x, y, z, then layer and link fields
};

// Splits at white space of any length, so comparisons by word do not depend on column widths.
std::vector<std::string> words(const std::string& line) {
  std::istringstream s(line);
  std::vector<std::string> out;
  for (std::string w; s >> w;) out.push_back(w);
  return out;
}

bool dashes(const std::string& l) {
  return l.size() > 3 && base::Trim(l).find_first_not_of('-') == std::string::npos;
}

// Walks the log once with an index that moves forward through route, title, charges and atoms, so
// the loops depend on that order. They stop at the end of the log, and a section that is not found
// leaves its fields empty.
Echo echo_of(const std::string& log) {
  Echo e;
  const std::vector<std::string> l = lines(log);
  size_t k = 0;
  for (; k + 1 < l.size(); ++k)
    if (dashes(l[k]) && base::Trim(l[k + 1]).rfind("#", 0) == 0) break;
  // Steps past the opening dashes and joins the lines up to the closing ones. Dropping the first
  // character, the log's leading blank, puts a wrapped route together without a gap.
  for (++k; k < l.size() && !dashes(l[k]); ++k) e.route += l[k].substr(1);
  // The title stands between two dash lines. A later match overwrites an earlier one, so the last
  // before the heading wins.
  for (; k < l.size() && l[k] != " Symbolic Z-matrix:"; ++k)
    if (dashes(l[k]) && k + 2 < l.size() && dashes(l[k + 2])) e.title = l[k + 1].substr(1);
  for (++k; k < l.size() && l[k].rfind(" Charge =", 0) == 0; ++k) {
    const std::vector<std::string> w = words(l[k]);
    // The words are Charge, =, value, Multiplicity, =, value, so the numbers are words 2 and 5.
    e.charges.push_back({std::stoll(w[2]), std::stoll(w[5])});
  }
  for (; k < l.size() && !base::Trim(l[k]).empty(); ++k) e.atoms.push_back(words(l[k]));
  return e;
}

TEST(GaussianDeckRead, WrittenDeckAgreesWithGaussiansEcho) {
  const struct {
    const char* input;
    const char* log;
    bool oniom;
  } cases[] = {
      {"cclib_dvb_scan_relaxed.gjf", "g09_dvb_scan_relaxed_head.log", false},
      {"cclib_water_hf_pcm.com", "g16_water_hf_pcm_head.log", false},
      {"cclib_Mo4OCl4_sp.com", "g09_Mo4OCl4_sp_head.log", false},
      {"chemsmart_oniom_input.com", "g16_oniom_b3lyp_uff_opt_head.log", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const Echo e = echo_of(test::read_data(std::string("gaussian/") + c.log));
    Mol m;
    ASSERT_TRUE(Collect_Gaussian_XYZ(m.g, test::read_data(std::string("gaussian/") + c.input)).ok);
    const std::vector<std::string> deck = vextal::test::job_lines(XYZ_To_Gaussian(m.g));
    EXPECT_EQ(deck[0], e.route);
    EXPECT_EQ(deck[2], e.title);
    const std::vector<std::string> charge = words(deck[4]);
    ASSERT_EQ(charge.size(), 2 * e.charges.size());
    for (size_t p = 0; p < e.charges.size(); ++p) {
      EXPECT_EQ(std::stoll(charge[2 * p]), e.charges[p][0]);
      EXPECT_EQ(std::stoll(charge[2 * p + 1]), e.charges[p][1]);
    }
    ASSERT_GE(deck.size(), 5 + e.atoms.size());
    for (size_t i = 0; i < e.atoms.size(); ++i) {
      std::vector<std::string> w = words(deck[5 + i]);
      const std::vector<std::string>& g = e.atoms[i];
      // After a one-letter symbol the ONIOM deck has the freeze code as word 1. With it gone, x, y
      // and z are words 1 to 3, the layer 4 and the link mark 5, as in the echo.
      if (c.oniom && w[0].size() < 2) w.erase(w.begin() + 1);  // the freeze code 0
      EXPECT_EQ(w[0], g[0]);
      for (int j = 1; j <= 3; ++j) EXPECT_NEAR(std::stod(w[j]), std::stod(g[j]), 1e-5);
      if (!c.oniom) continue;
      EXPECT_EQ(w[4], g[4] == "H" ? "H" : "L") << i;
      EXPECT_EQ(w.size() > 5, i == 3) << "link mark on atom 4 only";
    }
  }
}

}  // namespace
}  // namespace vextal::jobs
