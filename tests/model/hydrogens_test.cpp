// Hydrogens from the geometry and from valence codes on whole decks, their removal, the code
// check, and the forced-bond commands.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "edit/forced_bonds.h"
#include "edit/hydrogen_completion.h"
#include "edit/hydrogen_valence.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::Molecule;

double dist(const core::Globals& g, int64_t i, int64_t j) {
  return std::hypot(g.x[i] - g.x[j], g.y[i] - g.y[j], g.z[i] - g.z[j]);
}

// For each heavy atom, the hydrogens nearest to it.
std::map<int64_t, int> hydrogens_per_heavy_atom(const core::Globals& g,
                                                const std::vector<int64_t>& heavy_numbers) {
  // Heavy atoms without hydrogens get no entry, so maps built to compare with this one must leave
  // them out too. A tie goes to the atom listed first, and with an empty list the hydrogens are
  // counted under key 0.
  std::map<int64_t, int> n;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!base::equals_nocase(g.atom[i], "H")) continue;
    int64_t best = 0;
    for (int64_t k : heavy_numbers)
      if (best == 0 || dist(g, i, k) < dist(g, i, best)) best = k;
    ++n[best];
  }
  return n;
}

// Symbols other than H in either case count as heavy, so D is included.
std::vector<int64_t> heavy(const core::Globals& g) {
  std::vector<int64_t> v;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (!base::equals_nocase(g.atom[i], "H")) v.push_back(i);
  return v;
}

struct Deck : Molecule {
  // The checks here are EXPECT, since gtest's ASSERT macros return from the function and cannot be
  // used in a constructor. A deck that fails to read is therefore reported, and the test goes on
  // with what was read.
  explicit Deck(const std::string& file) {
    text = test::read_data(file);
    const core::DeckReadResult r = core::Collect_Cartesian(g, text);
    EXPECT_TRUE(r.ok) << file << ": " << r.message;
    g.Qxyz = true;
    g.Qint = false;
  }
  // Kept beside the molecule because the removal and the rebuild from valence codes take the deck
  // text as well as the atoms.
  std::string text;
};

// Every new hydrogen sits at its line's length, angle and dihedral from its parent and the
// line's references, as they stand in the molecule.
std::vector<std::string> lines_of(const std::string& text) {
  // Blank lines are kept as empty strings, and a final newline adds no extra entry.
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Checks the written lines against the coordinates: line by line, the next hydrogen from first on
// must have the length, angle and dihedral its line states. The lines have to come in the order in
// which the hydrogens were numbered.
void expect_lines_kept(const core::Globals& g, const std::string& lines, int64_t first) {
  int64_t h = first;
  for (const std::string& line : lines_of(lines)) {
    std::istringstream fields(line);
    std::string symbol;
    fields >> symbol;
    // The leading 0 makes the fields count from 1: v[1], v[3] and v[5] are length, angle and
    // dihedral, v[2], v[4] and v[6] their flags, and v[7] to v[9] the references. For "H 1.11 1
    // 109 1 120 1 5 2 1" the parent is v[7] = 5. Reading stops at the first field that is no
    // number, such as a label.
    std::vector<double> v = {0};
    for (double x; fields >> x;) v.push_back(x);
    // Lines with fewer than nine numbers describe no hydrogen and must not advance h.
    if (v.size() < 10) continue;
    const auto k = static_cast<int64_t>(v[7]), a = static_cast<int64_t>(v[8]),
               b = static_cast<int64_t>(v[9]);
    EXPECT_NEAR(dist(g, h, k), v[1], 1e-6) << line;
    EXPECT_NEAR(g.bond_angle(h, k, a), v[3], 1e-4) << line;
    // With an angle of 0 or 180 the three atoms lie on one line and the dihedral is undefined, so
    // it is compared just for bent angles.
    if (v[3] > 1e-3 && std::abs(v[3] - 180) > 1e-3) {
      // The remainder folds whole turns away: a measured 300 against a written -60 differs by 360,
      // which becomes 0.
      const double d = std::remainder(g.dihedral(h, k, a, b) - v[5], 360.0);
      EXPECT_NEAR(d, 0, 1e-4) << line;
    }
    ++h;
  }
  // h has moved once per hydrogen line, so this fails if a hydrogen has no line or a line has no
  // hydrogen.
  EXPECT_EQ(h, g.natoms + 1);
}

// Strips each deck of its hydrogens, completes the bare skeleton and expects the same number on
// each heavy atom. The counts by old number, the bare copy and the block of lines must all be
// taken before the call that would change what they are read from.
TEST(Hydrogens, RealDecksGetTheirHydrogensBackWhereTheyWere) {
  for (const char* file : {"mopac/benzene_cart.mop", "mopac/dvb_cart.mop",
                           "mopac/acetate_charge.mop", "mopac/mopac2016_dvb_gopt.mop"}) {
    SCOPED_TRACE(file);
    Deck d(file);
    const std::vector<int64_t> heavy_before = heavy(d.g);
    const std::map<int64_t, int> had = hydrogens_per_heavy_atom(d.g, heavy_before);
    const DerectifyResult r = derectify_atoms(d.g, d.text, true);
    ASSERT_FALSE(r.refused);
    ASSERT_EQ(d.g.natoms, static_cast<int64_t>(heavy_before.size()));
    // Reading the stripped text back makes the molecule agree with the deck that the removal
    // returned, and shows that this deck can be read.
    ASSERT_TRUE(core::Collect_Cartesian(d.g, r.text).ok);
    const core::Globals bare = d.g;
    // Built while the molecule is still bare; after the completion the same call would see the new
    // hydrogens as neighbours.
    const HydrogenBlock block = hydrogen_block(d.g, d.g.natoms, d.g.natoms, false);
    const CompletionResult c = rectifyatoms(d.g, d.w, 0, {});
    ASSERT_TRUE(c.ok) << c.message;
    EXPECT_TRUE(d.g.Qxyz);
    EXPECT_TRUE(d.w.Qundo);
    EXPECT_EQ(d.w.natoms_undo, bare.natoms);
    // Heavy atoms keep their numbers and places; hydrogens come after them.
    for (int64_t i = 1; i <= bare.natoms; ++i) {
      EXPECT_EQ(d.g.atom[i], bare.atom[i]);
      EXPECT_EQ(d.g.x[i], bare.x[i]);
    }
    // The removal renumbers the heavy atoms without gaps, so the atom at position k of
    // heavy_before is now k + 1. If atoms 1, 3 and 4 were heavy, the counts of atom 3 move to key
    // 2. Atoms that had no hydrogens are skipped, as in the map compared below.
    std::map<int64_t, int> before;
    for (size_t k = 0; k < heavy_before.size(); ++k)
      if (had.count(heavy_before[k])) before[static_cast<int64_t>(k) + 1] = had.at(heavy_before[k]);
    std::vector<int64_t> all_heavy;
    for (int64_t i = 1; i <= bare.natoms; ++i) all_heavy.push_back(i);
    EXPECT_EQ(hydrogens_per_heavy_atom(d.g, all_heavy), before);
    expect_lines_kept(d.g, block.lines, bare.natoms + 1);
    for (int64_t i = bare.natoms + 1; i <= d.g.natoms; ++i)
      EXPECT_EQ(d.g.atom_valence[i], kAddedHydrogenValence);
    // The deck reads back as the molecule.
    core::Globals again = d.g;
    ASSERT_TRUE(core::Collect_Cartesian(again, c.deck_text).ok);
    EXPECT_EQ(again.natoms, d.g.natoms);
  }
}

// With one or two atoms there are too few neighbours to serve as angle and dihedral references.
// The lines must still name real atoms, and the hydrogens must come out at the right count, length
// and shape.
TEST(Hydrogens, SmallMoleculesNameNoAtomZero) {
  struct Case {
    std::vector<test::Atom> atoms;
    int64_t added;
  };
  const Case cases[] = {
      {{{"C", 0.5, -0.2, 0.3}}, 4},
      {{{"O", 0, 0, 0}}, 2},
      {{{"C", 0, 0, 0}, {"C", 1.54, 0, 0}}, 6},
      {{{"N", 0, 0, 0}, {"C", 1.47, 0, 0}}, 5},
  };
  for (const Case& c : cases) {
    Molecule m;
    for (const test::Atom& a : c.atoms) m.add(a);
    m.g.Qxyz = true;
    const int64_t n = m.g.natoms;
    const HydrogenBlock block = hydrogen_block(m.g, n, n, false);
    for (const std::string& line : lines_of(block.lines)) {
      // Shorter lines carry no complete reference fields.
      if (line.size() < 74) continue;
      // The three references are five characters wide and start at offsets 59, 64 and 69.
      for (int f = 0; f < 3; ++f) EXPECT_NE(base::Trim(line.substr(59 + 5 * f, 5)), "0") << line;
    }
    const CompletionResult r = rectifyatoms(m.g, m.w, 0, {});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.added, c.added);
    for (int64_t i = n + 1; i <= m.g.natoms; ++i) {
      // These molecules have one or two heavy atoms, so atoms 1 and n cover both cases; with a
      // single atom the two distances are the same.
      const double d = dist(m.g, i, 1) < dist(m.g, i, n) ? dist(m.g, i, 1) : dist(m.g, i, n);
      EXPECT_NEAR(d, 0.99, 1e-9) << i;
    }
  }
  // Methane keeps the row's shape: three at 107 degrees to the fourth.
  Molecule ch4{{"C", 0.5, -0.2, 0.3}};
  ch4.g.Qxyz = true;
  ASSERT_TRUE(rectifyatoms(ch4.g, ch4.w, 0, {}).ok);
  // The hydrogens are atoms 2 to 5, and atom 5 is the one the other three are measured against.
  for (int64_t h = 2; h <= 4; ++h) EXPECT_NEAR(ch4.g.bond_angle(h, 1, 5), 107, 1e-6);
  // Water's two hydrogens stand 120 degrees apart.
  Molecule water{{"O", 0, 0, 0}};
  water.g.Qxyz = true;
  ASSERT_TRUE(rectifyatoms(water.g, water.w, 0, {}).ok);
  EXPECT_NEAR(water.g.bond_angle(2, 1, 3), 120, 1e-6);
  // Ethane's two methyl groups are staggered.
  Molecule ethane{{"C", 0, 0, 0}, {"C", 1.54, 0, 0}};
  ethane.g.Qxyz = true;
  ASSERT_TRUE(rectifyatoms(ethane.g, ethane.w, 0, {}).ok);
  // Atoms 3 to 5 sit on the first carbon and 6 to 8 on the second. Staggered dihedrals are 60, 180
  // and 300, all 60 modulo 120; adding 360 first keeps fmod from returning a negative value, so
  // -60 becomes 300 and then 60.
  for (int64_t h = 6; h <= 8; ++h) {
    const double d = std::fmod(ethane.g.dihedral(3, 1, 2, h) + 360, 120.0);
    EXPECT_NEAR(d, 60, 1e-6) << h;
  }
}

// The removal refuses an internal-coordinate deck and leaves the atoms alone, while the completion
// accepts it. These molecules already have their hydrogens, so none are added, and the result must
// still be flagged and readable as internal coordinates.
TEST(Hydrogens, ZmatrixDecksStayZmatrices) {
  for (const char* file : {"mopac/water_zmat.mop", "mopac/ammonium_charge_zmat.mop"}) {
    SCOPED_TRACE(file);
    Molecule m;
    const std::string text = test::read_data(file);
    ASSERT_TRUE(core::Collect_Internals(m.g, text).ok);
    // The completion measures distances, so the x, y and z of the atoms have to be worked out from
    // the internal coordinates first.
    ASSERT_TRUE(core::internal_to_xyz(m.g).ok);
    m.g.Qint = true;
    m.g.Qxyz = false;
    const int64_t n = m.g.natoms;
    const DerectifyResult d = derectify_atoms(m.g, text, true);
    EXPECT_TRUE(d.refused);
    EXPECT_EQ(d.message, kDerectifyNeedsCartesian);
    EXPECT_EQ(m.g.natoms, n);
    const CompletionResult r = rectifyatoms(m.g, m.w, 0, {});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(m.g.natoms, n);
    EXPECT_TRUE(m.g.Qint);
    EXPECT_FALSE(m.g.Qxyz);
    core::Globals again = m.g;
    EXPECT_TRUE(core::Collect_Internals(again, r.deck_text).ok);
  }
}

TEST(Hydrogens, LinesGoBeforeTheTrailer) {
  Molecule m;
  const std::string deck =
      "PM7\nformaldehyde skeleton\n\n"
      " C    0.000000  0    0.000000  0    0.000000  0    0  0  0\n"
      " O    1.220000  1    0.000000  0    0.000000  0    1  0  0\n"
      " C    1.500000  1  120.000000  1    0.000000  0    1  2  0\n"
      "\n3 1 2\n";
  ASSERT_TRUE(core::Collect_Internals(m.g, deck).ok);
  ASSERT_TRUE(core::internal_to_xyz(m.g).ok);
  m.g.Qint = true;
  m.g.Qxyz = false;
  // Without a trailer the order checked at the end would mean nothing, so its presence is required
  // first.
  ASSERT_FALSE(m.g.trailer.empty());
  const CompletionResult r = rectifyatoms(m.g, m.w, 0, {});
  ASSERT_TRUE(r.ok) << r.message;
  // The carbon between O and C takes one hydrogen and the end carbon three; the oxygen at 1.22 is
  // too close to its carbon to take one.
  EXPECT_EQ(r.added, 4);
  EXPECT_EQ(m.g.natoms, 7);
  // A deck without "Hadd" fails here too, since find then returns npos, the largest value.
  EXPECT_LT(r.deck_text.find("Hadd"), r.deck_text.find("3 1 2"));
}

TEST(Hydrogens, CapacityRefusesWholeAndKeepsTheMolecule) {
  Deck d("mopac/acetate_charge.mop");
  const int64_t n = d.g.natoms;
  d.g.maxatoms = n;  // the rebuild removes three hydrogens, then needs five
  // Atoms count from 1, so the empty first entry fills the unused slot 0.
  const char* codes[] = {"", "4T", "4T", "2B", "2B"};
  for (int64_t i = 1; i <= 4; ++i) d.g.atom_valence[i] = codes[i];
  const CompletionResult r = rectify_atoms_by_valence(d.g, d.w, d.text, true, {});
  EXPECT_FALSE(r.ok);
  // The count is back at n, or never left it, although the rebuild works by removing hydrogens
  // first; a refusal must not leave the stripped skeleton behind, nor offer an undo.
  EXPECT_EQ(d.g.natoms, n);
  EXPECT_FALSE(d.w.Qundo);
  // The completion from the geometry of the bare skeleton is refused the same way.
  ASSERT_FALSE(derectify_atoms(d.g, d.text, true).refused);
  const int64_t bare = d.g.natoms;
  // Room for two, while the methyl carbon needs three.
  d.g.maxatoms = bare + 2;
  const CompletionResult s = rectifyatoms(d.g, d.w, 0, {});
  EXPECT_FALSE(s.ok);
  EXPECT_NE(s.message.find("3 hydrogens"), std::string::npos) << s.message;
  EXPECT_EQ(d.g.natoms, bare);
}

TEST(Hydrogens, RebuildingFromValenceCodes) {
  {
    Deck d("mopac/dvb_cart.mop");
    // The carbons alone get a code; the old hydrogens are removed by the rebuild and need none.
    for (int64_t i = 1; i <= d.g.natoms; ++i)
      if (d.g.atom[i] == "C") d.g.atom_valence[i] = "3P(sp2)";
    const CompletionResult r = rectify_atoms_by_valence(d.g, d.w, d.text, true, {});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.added, 10);
    EXPECT_EQ(d.g.natoms, 20);
    EXPECT_TRUE(d.g.Qshow_valence && d.g.Qxyz && d.w.Qundo);
    EXPECT_NE(r.deck_text.find("3P(sp2)"), std::string::npos);
    // No carbon was given this code, so finding it shows that the added hydrogens carry their own
    // code into the deck.
    EXPECT_NE(r.deck_text.find("1(s1)"), std::string::npos);
  }
  {
    Deck d("mopac/acetate_charge.mop");
    // C1 methyl, C2 carboxyl, O3 and O4.
    const char* codes[] = {"", "4T(sp3)", "3P(sp2)", "1(sp)", "1(sp)"};
    for (int64_t i = 1; i <= 4; ++i) d.g.atom_valence[i] = codes[i];
    const CompletionResult r = rectify_atoms_by_valence(d.g, d.w, d.text, true, {});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.added, 3);
    EXPECT_EQ(d.g.atom_valence[3], "1(sp)");  // kept with its atom through the removal
    const std::map<int64_t, int> per = hydrogens_per_heavy_atom(d.g, {1, 2, 3, 4});
    // Atoms 2 to 4 must be missing from the map altogether, which means that the carboxyl carbon
    // and both oxygens got none.
    EXPECT_EQ(per, (std::map<int64_t, int>{{1, 3}}));
  }
}

// The count follows from the code, the number of partners and their elements. Carbon coded "4T"
// gets three hydrogens with one carbon partner and two with two, while "3P" with two partners gets
// one. N and O together as partners leave a "4T" carbon with none.
TEST(Hydrogens, ValenceRows) {
  struct Case {
    std::vector<test::Atom> atoms;
    const char* code;
    size_t hydrogens;
  };
  // Far atoms give the references without bonding.
  const test::Atom far1{"Ar", -4, 4, 0}, far2{"Ar", 4, 5, 1};
  const Case cases[] = {
      {{{"O", 0, 0, 0}, far1, far2}, "2B", 2},
      {{{"O", 0, 0, 0}, far1, far2}, "1", 0},
      {{{"S", 0, 0, 0}, {"C", 1.8, 0, 0}, far1}, "6P", 1},
      {{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, far1}, "2L", 1},
      {{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, far1}, "4T", 3},
      {{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"F", -0.5, 1.3, 0}, far1}, "4T", 2},
      {{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"F", -0.5, 1.3, 0}, far1}, "3P", 1},
      {{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"N", -0.5, 1.3, 0}, far1}, "4T", 2},
      {{{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"N", -0.5, 1.3, 0}, far1}, "2L", 1},
      {{{"C", 0, 0, 0}, {"N", 1.5, 0, 0}, {"O", -0.5, 1.3, 0}, far1}, "4T", 0},
      {{{"N", 0, 0, 0}, {"C", 1.45, 0, 0}, {"O", -0.5, 1.3, 0}, far1}, "3P", 0},
      {{{"N", 0, 0, 0}, {"C", 1.45, 0, 0}, {"C", -0.5, 1.3, 0}, far1}, "3P", 1},
      {{{"N", 0, 0, 0}, {"C", 1.45, 0, 0}, far1}, "4T", 2},
      // A hydrogen at 1.3 is no partner by these rules (it is by the geometry's, below 1.4).
      {{{"C", 0, 0, 0}, {"H", 1.3, 0, 0}, far1}, "4T", 0},
  };
  for (const Case& c : cases) {
    Molecule m;
    for (const test::Atom& a : c.atoms) m.add(a);
    m.g.atom_valence[1] = c.code;
    const NearestTable t = nearest_atoms(m.g, 1, m.g.natoms);
    EXPECT_EQ(hydrogens_by_valence(m.g, 1, t).size(), c.hydrogens)
        << c.atoms[0].symbol << " " << c.code << " " << c.atoms[1].symbol;
  }
  // A carbon with three partners: "3P" none; "4T" one unless 150 <= d <= 210 or d >= 330.
  for (double d : {100.0, 149.0, 150.0, 210.0, 211.0, 329.0, 330.0}) {
    Molecule m{{"C", 0, 0, 0}, {"C", 1.45, 0, 0}};
    const double r = d * M_PI / 180;
    m.add({"C", -0.5, 1.4, 0});
    // Atom 4 is atom 3 turned by d degrees about the x axis, along which the bond from 1 to 2
    // lies, so d is the dihedral between them.
    m.add({"C", -0.5, 1.4 * std::cos(r), 1.4 * std::sin(r)});
    m.g.atom_valence[1] = "4T";
    const NearestTable t = nearest_atoms(m.g, 1, 4);
    // Atom 2 at 1.45 is nearest; atoms 3 and 4 both stand at about 1.487, so rounding may list
    // them in either order.
    ASSERT_EQ(t.atom[1], 2);
    // The angle is measured in the table's order, because swapping atoms 3 and 4 turns d into 360
    // - d and rounding can shift a value on a limit such as 150. dihed gives radians, hence the
    // conversion.
    const double measured = m.g.dihed(t.atom[2], 2, 1, t.atom[3]) * 180 / M_PI;
    const bool none = (measured >= 150 && measured <= 210) || measured >= 330;
    EXPECT_EQ(hydrogens_by_valence(m.g, 1, t).size(), none ? 0u : 1u) << d;
    m.g.atom_valence[1] = "3P";
    EXPECT_TRUE(hydrogens_by_valence(m.g, 1, t).empty());
  }
  // Of two atoms at one distance the lower number is the first reference.
  Molecule tie{{"O", 0, 0, 0}, {"Ar", 3, 0, 0}, {"Ar", -3, 0, 0}, {"Ar", 0, 3, 0}};
  // Three argon atoms stand at exactly 3, so the order of the table rests on the atom numbers
  // alone.
  const NearestTable t = nearest_atoms(tie.g, 1, 4);
  EXPECT_EQ(t.atom[1], 2);
  EXPECT_EQ(t.atom[2], 3);
}

TEST(Hydrogens, ValenceCodeCheck) {
  // Blanks around the code and letter case do not matter, and the part in parentheses may be left
  // out.
  for (const char* ok : {" 4T(sp3) ", "4t(sp3)", "1", "2L(sp)", "1(s1)", "1(sp)", "4P", "2b"})
    EXPECT_TRUE(valence_code_valid(ok)) << ok;
  for (const char* bad : {"1a", "2P", "2P(sp1)", "3B", "3T", "6P", "", "  "})
    EXPECT_FALSE(valence_code_valid(bad)) << bad;
  Molecule m{{"C"}, {"H", 1}, {"D", 2}, {"O", 3}, {"N", 4}};
  m.g.atom_valence[1] = "4T";
  m.g.atom_valence[2] = "";
  m.g.atom_valence[3] = "";
  m.g.atom_valence[4] = "";
  // The result is the number of the first heavy atom with a bad code, and 0 when there is none. An
  // empty code is bad, so once atom 3 is repaired the search stops at 4.
  EXPECT_EQ(first_invalid_valence(m.g), 3);  // "D" is heavy, "H" is not checked
  m.g.atom_valence[3] = "1";
  EXPECT_EQ(first_invalid_valence(m.g), 4);
  m.g.atom_valence[4] = m.g.atom_valence[5] = "2B";
  EXPECT_EQ(first_invalid_valence(m.g), 0);
}

// The symbol must be H as a whole, in either case: "h" goes, while He, Hg and D stay.
TEST(Hydrogens, DerectifyTakesOnlyHydrogens) {
  Molecule m{{"C", 0, 0, 0},         {"O", 1.43, 0, 0},       {"h", -0.4, 1.0, 0},
             {"H", -0.4, -0.5, 0.9}, {"H", -0.4, -0.5, -0.9}, {"He", 1.8, 0.9, 0},
             {"Hg", 5, 5, 5},        {"D", -3, 0, 0}};
  m.g.Qxyz = true;
  m.g.firstline = "PM7";
  m.g.secondline = "t";
  m.g.rtrn = "\n";
  // Were this mark on the oxygen still in force, the removal would take it along with the
  // hydrogens.
  m.g.selected[2] = true;  // an earlier selection is replaced
  const std::string text = core::cartesian_deck_text(m.g);
  const DerectifyResult r = derectify_atoms(m.g, text, false);
  ASSERT_FALSE(r.refused);
  EXPECT_TRUE(r.message.empty()) << r.message;
  ASSERT_EQ(m.g.natoms, 5);
  // The commas keep the symbols apart, so the comparison also checks the order of the atoms left.
  std::string left;
  for (int64_t i = 1; i <= 5; ++i) left += m.g.atom[i] + ",";
  EXPECT_EQ(left, "C,O,He,Hg,D,");
  for (int64_t i = 1; i <= 5; ++i) EXPECT_FALSE(m.g.selected[i]);
}

TEST(ForcedBonds, AutoAssignAndRemoveByNumber) {
  Molecule m{{"C", 0, 0, 0},
             {"C", 1.20, 0, 0},
             {"C", 2.70, 0, 0},
             {"H", -1.06, 0, 0},
             {"O", 2.70, 2.0, 0}};
  // This is a squared distance, and 2.0 squared is exactly 4.0, so the pair sits on the limit and
  // the comparison has to be strict.
  m.w.rij2test = 4.0;  // C3...O5 at exactly 2.0 stays unforced
  // Bond tables hold a pair in both directions, so tests set and check (i, j) and (j, i).
  m.w.forced_nobond.set(1, 2, true);
  m.w.forced_nobond.set(2, 1, true);
  m.w.forced_singles.set(7, 8, true);  // past the molecule: kept
  auto_set_forced_bonds(m.g, m.w);
  // There is no separate table for triples here: the pair at 1.20 goes into the doubles, and its
  // old no-bond mark is cleared.
  EXPECT_TRUE(m.w.forced_doubles(1, 2) && m.w.forced_doubles(2, 1));  // C-C triple
  EXPECT_FALSE(m.w.forced_nobond(1, 2) || m.w.forced_nobond(2, 1));
  EXPECT_TRUE(m.w.forced_singles(2, 3) && m.w.forced_singles(3, 2));
  EXPECT_TRUE(m.w.forced_singles(1, 4));
  EXPECT_FALSE(m.w.forced_singles(3, 5) || m.w.forced_doubles(3, 5));
  EXPECT_TRUE(m.w.forced_singles(7, 8));
  EXPECT_EQ(m.w.forced_nobond.count(), 0);

  EXPECT_EQ(remove_bond_n1_n2(m.g, m.w, "3", "2"), "");
  EXPECT_TRUE(m.w.forced_nobond(2, 3) && m.w.forced_nobond(3, 2));
  EXPECT_FALSE(m.w.forced_singles(2, 3) || m.w.forced_singles(3, 2));
  // An atom paired with itself is accepted without a message but stores nothing.
  EXPECT_EQ(remove_bond_n1_n2(m.g, m.w, "1", "1"), "");
  EXPECT_FALSE(m.w.forced_nobond(1, 1));
  EXPECT_EQ(remove_bond_n1_n2(m.g, m.w, "9", "1"), "n1 must be an atom number from 1 to 5.");
  EXPECT_EQ(remove_bond_n1_n2(m.g, m.w, "1", ""), "n2 must be an atom number from 1 to 5.");
  // The two entries are (2, 3) and (3, 2); the calls after the first stored nothing.
  EXPECT_EQ(m.w.forced_nobond.count(), 2);
}

}  // namespace
}  // namespace vextal::edit
