// Fluorine atoms marking positions moved to the bottom (marked for optimisation) or the top of
// the deck, and the Z-matrix marking.

#include "protein/fluorine_markers.h"

#include <gtest/gtest.h>

#include <string>

#include "core/deck_cartesian_write.h"
#include "io/pdb_reader.h"
#include "protein_support.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

using test_support::deck_of;

TEST(FluorineMarkers, Symbols) {
  for (const char* s : {"F", "f", " F", "F ", "  F"}) EXPECT_TRUE(is_fluorine(s)) << s;
  for (const char* s : {"Fe", "F1", "C", ""}) EXPECT_FALSE(is_fluorine(s)) << s;
}

// The binding site of 1u19 with its seven alpha carbons written as F.
struct Site : ::testing::Test {
  test::Molecule m;
  std::vector<std::string> ca_labels;
  void SetUp() override {
    ca_labels.clear();
    ASSERT_TRUE(io::Collect_PDB(m.g, test::read_data("pdb/site7_1u19.pdb")).ok);
    ASSERT_EQ(m.g.natoms, 83);
    for (int64_t i = 1; i <= m.g.natoms; ++i) {
      m.g.oppx[i] = m.g.oppy[i] = m.g.oppz[i] = -1;
      if (m.g.residuename[i].find("(CA)") == std::string::npos) continue;
      m.g.atom[i] = "F";
      ca_labels.push_back(m.g.residuename[i]);
    }
    ASSERT_EQ(ca_labels.size(), 7u);
  }
};

TEST_F(Site, BottomMarkedTopCleared) {
  for (const bool top : {false, true}) {
    SetUp();
    const core::DeckToolResult r =
        (top ? fluorines_to_top : fluorines_to_bottom)(m.g, deck_of(m.g));
    ASSERT_FALSE(r.refused) << r.message;
    const int64_t first_f = top ? 1 : 77;
    for (int64_t i = 1; i <= m.g.natoms; ++i) {
      const bool f = i >= first_f && i < first_f + 7;
      ASSERT_EQ(is_fluorine(m.g.atom[i]), f) << i;
      if (f) {
        ASSERT_EQ(m.g.residuename[i], ca_labels[static_cast<size_t>(i - first_f)]);
      }
      const int64_t flag = f && !top ? 1 : 0;
      ASSERT_TRUE(m.g.oppx[i] == flag && m.g.oppy[i] == flag && m.g.oppz[i] == flag) << i;
      ASSERT_FALSE(m.g.selected[i]);
    }
    // The deck carries the flags.
    EXPECT_EQ(r.text, core::cartesian_deck_text(m.g));
  }
}

// Without fluorine nothing changes: no order, no flags.
TEST(FluorineMarkers, NoneRefuses) {
  test::Molecule m{{"C", 0, 0, 0}, {"O", 1.2, 0, 0}};
  m.g.oppx[1] = -1;
  const std::string deck = deck_of(m.g);
  const core::DeckToolResult r = fluorines_to_bottom(m.g, deck);
  EXPECT_TRUE(r.refused);
  EXPECT_EQ(r.message, "no atoms were selected, and no action was taken");
  EXPECT_EQ(r.text, deck);
  EXPECT_EQ(m.g.oppx[1], -1);
}

// A fluorine as atom 1 to 4 of a Z-matrix keeps only the internal coordinates it has.
TEST(FluorineMarkers, ZmatrixFlagsByPosition) {
  const struct {
    int64_t at;
    int64_t r, a, t;
  } cases[] = {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 1, 0}, {4, 1, 1, 1}};
  for (const auto& c : cases) {
    test::Molecule m{{"C"}, {"C"}, {"C"}, {"C"}, {"C"}};
    m.g.atom[c.at] = "f";
    for (int64_t i = 1; i <= 5; ++i) m.g.oppr43[i] = m.g.oppa432[i] = m.g.oppt4321[i] = 1;
    EXPECT_EQ(mark_zmatrix_fluorines(m.g), 1);
    for (int64_t i = 1; i <= 5; ++i) {
      const bool f = i == c.at;
      EXPECT_EQ(m.g.oppr43[i], f ? c.r : 0) << c.at << " " << i;
      EXPECT_EQ(m.g.oppa432[i], f ? c.a : 0) << c.at << " " << i;
      EXPECT_EQ(m.g.oppt4321[i], f ? c.t : 0) << c.at << " " << i;
    }
  }
}

}  // namespace
}  // namespace vextal::protein
