// Element tables, force-field data and the atomic radius table.

#include <gtest/gtest.h>

#include <set>

#include "base/convert.h"
#include "base/text.h"
#include "core_fixture.h"

namespace vextal::core {
namespace {

// Loading is an explicit step: a fresh Globals reports its tables as not loaded until loadelements
// has run.
TEST(ElementTables, SymbolsMassesAndCores) {
  Globals g;
  EXPECT_FALSE(g.elements_loaded());
  g.loadelements();
  EXPECT_TRUE(g.elements_loaded());

  struct Case {
    int64_t z;
    const char* symbol;
    double mass;
  };
  for (const Case& c :
       {Case{1, " H", 1.0079}, Case{6, " C", 12.011}, Case{17, "Cl", 35.453},
        Case{56, "Ba", 137.33}, Case{57, "La", 1.0}, Case{71, "Lu", 1.0}, Case{72, "Hf", 178.49},
        Case{83, "Bi", 208.9804}, Case{84, "Po", 1.0}, Case{92, " U", 1.0}, Case{99, "XX", 1.0},
        Case{102, "Cb", 1.0}, Case{103, "??", 1.0}, Case{256, "??", 1.0}, Case{0, "", 0.0}}) {
    EXPECT_EQ(g.elemnt[c.z], c.symbol) << "Z = " << c.z;
    EXPECT_DOUBLE_EQ(g.ams[c.z], c.mass) << "Z = " << c.z;
  }
  struct Core {
    int64_t z, electrons;
  };
  // Noble gases count 0 here, not 8. Copper and gold give 11 but zinc and mercury only 2, and
  // ytterbium's 16 drops back to 3 at lutetium.
  for (const Core& c :
       {Core{2, 0}, Core{10, 0}, Core{18, 0}, Core{36, 0}, Core{54, 0}, Core{29, 11}, Core{79, 11},
        Core{30, 2}, Core{80, 2}, Core{57, 3}, Core{70, 16}, Core{71, 3}, Core{85, 7}, Core{6, 4}})
    EXPECT_EQ(g.core[c.z], c.electrons) << "Z = " << c.z;

  EXPECT_EQ(g.ljp[1], " Ag,2.594,0.2 ");
  EXPECT_EQ(g.ljp[10], " Br,2.3,0.31 ");
  EXPECT_EQ(g.ljp[11], " Br,2.3,0.31 ");
  EXPECT_EQ(g.ljp[68], " Zr,3.202,0.2 ");
  // The list is in alphabetical order of symbol and covers 66 elements plus D.
  std::set<std::string> symbols;
  // Bromine fills both entries 10 and 11, so neighbours are compared with LE rather than LT, and
  // 68 entries give 67 distinct symbols.
  for (int64_t k = 1; k <= 68; ++k) {
    const std::string s = base::Trim(base::NthField(g.ljp[k], ",", 1));
    if (k > 1) {
      EXPECT_LE(base::Trim(base::NthField(g.ljp[k - 1], ",", 1)), s);
    }
    symbols.insert(s);
  }
  EXPECT_EQ(symbols.size(), 67u);
  EXPECT_EQ(symbols.count("D"), 1u);

  // A second load must leave the tables as the first did, so it may neither append nor accumulate.
  const Globals once = g;
  g.loadelements();
  EXPECT_EQ(g.elemnt, once.elemnt);
  EXPECT_EQ(g.ams, once.ams);
  EXPECT_EQ(g.core, once.core);
  EXPECT_EQ(g.ljp, once.ljp);
}

TEST(ElementTables, AtomicNumberOfASymbol) {
  struct Case {
    const char* symbol;
    int64_t z;
  };
  // Case and surrounding whitespace are ignored, but the rest must match whole: "C1" and "Car"
  // give 0 instead of falling back to carbon. D counts as hydrogen.
  for (const Case& c : {Case{"H", 1}, Case{"D", 1}, Case{"d", 1}, Case{"C", 6}, Case{" c ", 6},
                        Case{"CL", 17}, Case{"cl", 17}, Case{"Ca", 20}, Case{"S", 16},
                        Case{"\tFe\r\n", 26}, Case{"Cf", 98}, Case{"Fm", 100}, Case{"Cb", 102},
                        Case{"X", 0}, Case{"XX", 0}, Case{"xx", 0}, Case{"", 0}, Case{"  ", 0},
                        Case{"Tv", 0}, Case{"C1", 0}, Case{"Car", 0}, Case{"Q", 0}})
    EXPECT_EQ(Globals::atomic_number(c.symbol), c.z) << '"' << c.symbol << '"';
  // Every symbol of the table reads back as its own number, the dummy atom 99 excepted.
  Globals g;
  g.loadelements();
  for (int64_t z = 1; z <= 102; ++z)
    EXPECT_EQ(Globals::atomic_number(g.elemnt[z]), z == 99 ? 0 : z) << g.elemnt[z];
}

TEST(ForceField, ValuesBySymbol) {
  struct Case {
    const char* symbol;
    float rstar, eps;
    int64_t core;
  };
  // Symbols without a match get 3.0, 0.2 and core 0. Case is ignored, but blanks are not trimmed
  // as atomic_number does, so " C" ends up with these defaults. D has its own radius yet core 0.
  const Case cases[] = {
      {"C", 1.94f, 0.044f, 4}, {"c", 1.94f, 0.044f, 4}, {"H", 1.5f, 0.047f, 1},
      {"Cl", 2.15f, 0.25f, 7}, {"CL", 2.15f, 0.25f, 7}, {"He", 3.0f, 0.2f, 0},
      {"W", 2.995f, 0.2f, 6},  {"At", 2.12f, 0.2f, 7},  {"D", 1.497f, 0.047f, 0},
      {"Br", 2.3f, 0.31f, 7},  {"C12", 3.0f, 0.2f, 0},  {"XX", 3.0f, 0.2f, 0},
      {"X", 3.0f, 0.2f, 0},    {" C", 3.0f, 0.2f, 0},   {"Rn", 3.0f, 0.2f, 0},
  };
  test::Molecule m;
  for (const Case& c : cases) m.add({c.symbol, 0, 0, 0});
  m.g.assign_vanderwalls();
  for (int64_t i = 1; i <= m.g.natoms; ++i) {
    // Atoms count from 1 and the array from 0, so atom 1 belongs to cases[0].
    const Case& c = cases[i - 1];
    EXPECT_EQ(m.g.atom_rstar[i], c.rstar) << c.symbol;
    EXPECT_EQ(m.g.atom_eps[i], c.eps) << c.symbol;
    EXPECT_EQ(m.g.atom_core[i], c.core) << c.symbol;
    EXPECT_EQ(m.g.atom_vdw[i], 3.0f) << c.symbol;
  }
}

TEST(ForceField, UnmatchedSymbolDoesNotKeepStaleCoreCharge) {
  test::Molecule m{{"O", 0, 0, 0}, {"N", 1, 0, 0}};
  m.g.assign_vanderwalls();
  ASSERT_EQ(m.g.atom_core[2], 5);
  // The second pass finds no entry for "XX" and has to write 0 over nitrogen's 5, not skip the
  // atom.
  m.g.atom[2] = "XX";
  m.g.assign_vanderwalls();
  EXPECT_EQ(m.g.atom_core[2], 0);
}

TEST(ForceField, WritesOnlyAtomsOfTheMolecule) {
  test::Molecule m{{"C", 0, 0, 0}, {"H", 1, 0, 0}, {"O", 2, 0, 0}};
  // Set directly, without add, so natoms stays 3; a loop running one too far would give slot 4
  // nitrogen's values.
  m.g.atom[4] = "N";
  m.g.assign_vanderwalls();
  EXPECT_EQ(m.g.atom_rstar[3], 1.74f);
  EXPECT_EQ(m.g.atom_rstar[4], 0.0f);
  EXPECT_EQ(m.g.atom_core[4], 0);

  m.g.natoms = 0;
  // 9.0 is a marker: with no atoms, carbon's 1.94 must not replace it.
  m.g.atom_rstar[1] = 9.0f;
  m.g.assign_vanderwalls();
  EXPECT_EQ(m.g.atom_rstar[1], 9.0f);
}

TEST(AtomicRadii, TableByAtomicNumber) {
  MainWindowState w;
  w.load_atomic_radii();
  // Entries are comma-separated text indexed by atomic number, with the symbol in field 1 and the
  // radius in field 2.
  auto radius = [&](int64_t n) { return base::val(base::NthField(w.arad[n], ",", 2)); };
  auto symbol = [&](int64_t n) { return base::Trim(base::NthField(w.arad[n], ",", 1)); };
  struct Case {
    int64_t line;
    const char* symbol;
    double pm;
  };
  for (const Case& c :
       {Case{1, "H", 53}, Case{6, "C", 67}, Case{22, "Ti", 176}, Case{30, "Zn", 100},
        Case{57, "La", 0}, Case{81, "Tl", 156}, Case{86, "Rn", 120}, Case{98, "Cf", 0}}) {
    EXPECT_EQ(symbol(c.line), c.symbol);
    EXPECT_EQ(radius(c.line), c.pm) << c.symbol;
  }
  EXPECT_TRUE(w.arad[0].empty());
  EXPECT_TRUE(w.arad[99].empty());
  std::set<std::string> distinct;
  // Lowercasing makes spellings that differ only in case count as one, so a repeated symbol would
  // leave fewer than 98.
  for (int64_t n = 1; n <= 98; ++n) distinct.insert(base::Lowercase(symbol(n)));
  EXPECT_EQ(distinct.size(), 98u);
}

}  // namespace
}  // namespace vextal::core
