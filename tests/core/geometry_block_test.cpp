// The dihedral-blocking Z-matrix: the failure test, fragment marking by bonds, the fragment
// penalty on references, the flagged atom, the options, and a scan that turns one fragment
// rigidly.

#include "core/geometry_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "core_fixture.h"

namespace vextal::core {
namespace {

using test::Molecule;

struct Refs {
  int64_t n3, n2, n1;
  bool operator==(const Refs&) const = default;
};
Refs refs(const Molecule& m, int64_t i) { return {m.g.n3[i], m.g.n2[i], m.g.n1[i]}; }

std::vector<int64_t> marked(const Molecule& m) {
  std::vector<int64_t> out;
  for (int64_t i = 1; i <= m.g.natoms; ++i)
    if (m.g.selected[i]) out.push_back(i);
  return out;
}

struct ZAtom {
  const char* symbol;
  double r, a, t;
  int64_t n3, n2, n1;
};

// A molecule built by internal_to_xyz from a Z-matrix.
Molecule built(std::initializer_list<ZAtom> atoms) {
  Molecule m;
  for (const ZAtom& z : atoms) {
    const int64_t i = m.add({z.symbol, 0, 0, 0});
    m.g.r43[i] = z.r;
    m.g.a432[i] = z.a;
    m.g.t4321[i] = z.t;
    m.g.n3[i] = z.n3;
    m.g.n2[i] = z.n2;
    m.g.n1[i] = z.n1;
  }
  EXPECT_TRUE(internal_to_xyz(m.g).ok);
  return m;
}

// Carbons 1-2-3 | 4 with 5 and 6 on 4, and 7 on 5; the bond 3-4 is blocked, atom 5's
// dihedral flagged.
Molecule branched() {
  Molecule m = built({{"C", 0, 0, 0, 0, 0, 0},
                      {"C", 1.54, 0, 0, 1, 0, 0},
                      {"C", 1.54, 109.5, 0, 2, 1, 0},
                      {"C", 1.54, 109.5, 180, 3, 2, 1},
                      {"C", 1.54, 109.5, 180, 4, 3, 2},
                      {"C", 1.54, 109.5, 60, 4, 3, 2},
                      {"C", 1.54, 109.5, 180, 5, 4, 3}});
  m.g.oppt4321[5] = -1;
  return m;
}

BlockDihedralResult block(Molecule& m, int64_t a, int64_t b, int64_t c, const ZmatOptions& o = {}) {
  return xyzint_block_dihedral(m.g, a, b, c, o, m.w);
}

TEST(BlockDihedral, NearEndTooFarOrNoAtomFailsWithMarksCleared) {
  struct Case {
    double x, y;  // the scan atom 3; the near end, atom 1, is at the origin
    int64_t a, b, c;
    bool ok;
  };
  for (const Case& k :
       {Case{0, 1.6, 1, 2, 3, false}, Case{1.5, 0.5, 1, 2, 3, true}, Case{0, 1.0, 0, 9, 3, false},
        Case{0, 1.0, 1, 2, 0, false}, Case{0, 1.0, 1, 2, 12, false}}) {
    Molecule m{{"C", 0, 0, 0}, {"C", -1.5, 0, 0}, {"C", k.x, k.y, 0}, {"C", 0, 3, 0}};
    for (int64_t i = 1; i <= 4; ++i) {
      m.g.selected[i] = true;
      m.g.n3[i] = 7;
    }
    const BlockDihedralResult r = block(m, k.a, k.b, k.c);
    EXPECT_EQ(r.ok, k.ok) << k.x << "," << k.y;
    if (k.ok) continue;
    EXPECT_EQ(r.message.rfind("failure to block dihedral, ", 0), 0u);
    const std::string tail =
        "n1=" + std::to_string(k.a) + ", n2=" + std::to_string(k.b) + ", n3=" + std::to_string(k.c);
    EXPECT_EQ(r.message.substr(r.message.size() - tail.size()), tail);
    EXPECT_TRUE(marked(m).empty());
    EXPECT_EQ(m.g.n3[4], 7);  // references left as they were
  }
}

TEST(BlockDihedral, MarksTheWholeFragmentOverBondsWhateverTheNumbering) {
  // Chain 5-4-3-2-1 then 6 on 1: the fragment runs back to lower numbers from the near end,
  // and a C-Br bond (1.94) is longer than the plain contact distance. The blocked bond 5-7.
  Molecule m{{"C", 0, 0, 0},   {"C", 1.5, 0, 0},   {"C", 3.0, 0.2, 0},
             {"C", 4.5, 0, 0}, {"C", 6.0, 0.2, 0}, {"Br", -1.9, 0.4, 0},
             {"C", 7.5, 0, 0}, {"C", 9.0, 0.2, 0}, {"H", 7.8, -1.0, 0}};
  const BlockDihedralResult r = block(m, 5, 7, 4);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(marked(m), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));

  // The scan atom's side is the far side when it sits there.
  block(m, 5, 7, 9);
  EXPECT_EQ(marked(m), (std::vector<int64_t>{7, 8, 9}));
}

TEST(BlockDihedral, SmallFragmentDoesNotLeakAcrossTheBlockedBond) {
  // Methanol: the hydroxyl hydrogen is the scan atom, O-C the blocked bond.
  Molecule m = built({{"C", 0, 0, 0, 0, 0, 0},
                      {"O", 1.43, 0, 0, 1, 0, 0},
                      {"H", 0.96, 108.9, 0, 2, 1, 0},
                      {"H", 1.09, 109.5, 60, 1, 2, 3},
                      {"H", 1.09, 109.5, 180, 1, 2, 3},
                      {"H", 1.09, 109.5, -60, 1, 2, 3}});
  m.g.oppt4321[3] = -1;
  ASSERT_TRUE(block(m, 1, 2, 3).ok);
  EXPECT_EQ(marked(m), (std::vector<int64_t>{2, 3}));
}

TEST(BlockDihedral, ReferencesStayOnTheirSideAndTheFlaggedAtomKeepsItsOwn) {
  Molecule m = branched();
  m.g.n3[5] = 4;
  m.g.n2[5] = 3;
  m.g.n1[5] = 1;  // the flagged atom's own choice, kept
  m.g.n4[5] = 5;
  const BlockDihedralResult r = block(m, 3, 4, 5);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.message.rfind("All atoms, except for atom5, will now be referenced", 0), 0u);
  EXPECT_EQ(marked(m), (std::vector<int64_t>{4, 5, 6, 7}));
  EXPECT_EQ(refs(m, 4), (Refs{3, 2, 1}));  // the first marked atom can only look back
  EXPECT_EQ(refs(m, 5), (Refs{4, 3, 1}));
  // By distance alone atom 3 ties with atom 5 for atom 6 and with atom 6 for atom 7.
  EXPECT_EQ(refs(m, 6), (Refs{4, 5, 3}));
  EXPECT_EQ(refs(m, 7), (Refs{5, 4, 6}));
  EXPECT_NEAR(m.g.r43[7], 1.54, 1e-9);  // values recomputed from the new references
  EXPECT_NEAR(m.g.a432[6], m.g.bond_angle(6, 4, 5), 1e-9);
}

TEST(BlockDihedral, ScanTurnsTheMarkedFragmentRigidly) {
  Molecule m = branched();
  m.g.n3[5] = 4;
  m.g.n2[5] = 3;
  m.g.n1[5] = 2;
  ASSERT_TRUE(block(m, 3, 4, 5).ok);
  const Molecule before = m;
  m.g.t4321[5] += 75;
  ASSERT_TRUE(internal_to_xyz(m.g).ok);
  EXPECT_NEAR(std::remainder(m.g.dihedral(5, 4, 3, 2) - before.g.dihedral(5, 4, 3, 2) - 75, 360), 0,
              1e-6);
  // Distances within each side of the bond stay; only those across it change.
  for (int64_t i = 1; i <= 7; ++i)
    for (int64_t j = i + 1; j <= 7; ++j) {
      const bool one_side = (i <= 4 && j <= 4) || (i >= 4 && j >= 4);
      if (one_side) {
        EXPECT_NEAR(m.g.rij(i, j), before.g.rij(i, j), 1e-9) << i << "-" << j;
      }
    }
}

TEST(BlockDihedral, CreationModeSequenceOptionAndTheFirstAtoms) {
  Molecule m = branched();
  m.g.iatom3 = 1;
  ZmatOptions creation;
  creation.creation_mode = true;
  ASSERT_TRUE(block(m, 3, 4, 5, creation).ok);
  EXPECT_EQ(m.g.n3[7], 1);  // the attached atom, across the fragments

  struct Case {
    const char *n1, *n2;
    int64_t first, last;
  };
  for (const Case& k : {Case{"", "", 4, 4}, Case{"6", "7.9", 6, 7}, Case{"-5", "", 4, 4}}) {
    m = branched();
    ZmatOptions sequence;
    sequence.sequential = true;
    sequence.n1_text = k.n1;
    sequence.n2_text = k.n2;
    m.g.n3[5] = 4;
    m.g.n2[5] = 3;
    m.g.n1[5] = 2;
    m.g.oppt4321[5] = 0;
    m.g.oppt4321[6] = -1;  // flagged and in the range of the last case: keeps its references
    m.g.n3[6] = 4;
    m.g.n2[6] = 3;
    m.g.n1[6] = 1;
    ASSERT_TRUE(block(m, 3, 4, 5, sequence).ok);
    for (int64_t i = k.first; i <= k.last; ++i)
      if (i != 6) {
        EXPECT_EQ(refs(m, i), (Refs{i - 1, i - 2, i - 3})) << k.n1 << " " << i;
      }
    EXPECT_EQ(refs(m, 6), (Refs{4, 3, 1}));
  }

  // The entries atoms 1 to 3 cannot have are cleared even for a flagged atom among them.
  m = branched();
  m.g.oppt4321[5] = 0;
  m.g.oppt4321[3] = -1;
  m.g.n1[3] = 2;
  ASSERT_TRUE(block(m, 2, 3, 4).ok);
  EXPECT_EQ(m.g.n1[3], 0);
  EXPECT_EQ(refs(m, 1), (Refs{0, 0, 0}));
}

}  // namespace
}  // namespace vextal::core
