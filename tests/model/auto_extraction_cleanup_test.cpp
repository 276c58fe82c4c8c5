// The automatic model's atoms on top of atoms: the searches, the removal of exact copies with the
// stored carbonyl block, and the model of a residue read twice; then ill-made models through the
// whole pure core.

#include "protein/auto_extraction_cleanup.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "auto_extraction_support.h"
#include "edit/cleanup_remove.h"
#include "protein/auto_extraction.h"
#include "protein/auto_extraction_finish.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

using test::Molecule;

std::vector<int64_t> selected(const Molecule& m) {
  std::vector<int64_t> s;
  for (int64_t i = 1; i <= m.g.natoms; ++i)
    if (m.g.selected[i]) s.push_back(i);
  return s;
}

TEST(CoincidentAtoms, SearchRemovalAndSecondSearch) {
  // Atoms 1..16 on a line 2 A apart, then the case's changes.
  struct Place {
    int64_t atom;
    double x, y;
  };
  const double edge = std::sqrt(0.1);  // its square is 0.1 exactly
  const struct {
    const char* name;
    std::vector<Place> moved;
    int64_t marked, removed;
    bool remain;
    std::vector<int64_t> selected;
  } cases[] = {
      {"apart", {}, 0, 0, false, {}},
      {"0.3 apart: kept and selected", {{2, 2 * 1 - 2 + 0.3, 0}}, 1, 0, true, {2}},
      {"identical", {{2, 0, 0}}, 1, 1, false, {}},
      {"d2 exactly 0.1", {{2, edge, 0}}, 0, 0, false, {}},
      {"d2 just below 0.1", {{2, std::nextafter(edge, 0.0), 0}}, 1, 0, true, {2}},
      {"three copies at 4, 9, 15", {{9, 6, 0}, {15, 6, 0}}, 2, 2, false, {}},
      // A copy and a near one: the copy goes, the near one stays marked (now atom 15).
      {"a copy and a near one", {{9, 6, 0}, {16, 6, 0.2}}, 2, 1, true, {15}},
      // Atom 3 lies near the copy (d2 0.09997) but not near the atom kept (d2 0.1000014).
      {"near the copy only", {{2, 0.00005, 0}, {3, 0.31623, 0}}, 2, 1, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Molecule m;
    for (int64_t i = 1; i <= 16; ++i) m.add({"C", 2.0 * static_cast<double>(i - 1)});
    for (const Place& p : c.moved) {
      m.g.x[p.atom] = p.x;
      m.g.y[p.atom] = p.y;
    }
    m.g.selected[1] = m.g.selected[3] = true;  // an earlier selection goes
    const CoincidentAtoms out = clean_up_coincident_atoms(m.g, m.w);
    EXPECT_EQ(out.marked, c.marked);
    EXPECT_EQ(out.removed, c.removed);
    EXPECT_EQ(m.g.natoms, 16 - c.removed);
    EXPECT_EQ(out.coincident_atoms_remain, c.remain);
    EXPECT_EQ(out.message, c.remain ? std::string(kAtomsOnAtoms) : "");
    EXPECT_EQ(selected(m), c.selected);
    EXPECT_EQ(m.g.Qselected, !c.selected.empty());
  }
  Molecule empty;
  const CoincidentAtoms none = clean_up_coincident_atoms(empty.g, empty.w);
  EXPECT_FALSE(none.coincident_atoms_remain);
  EXPECT_EQ(empty.g.natoms, 0);
}

TEST(CoincidentAtoms, StoredCarbonylsTakeNoPartAndFollowTheModel) {
  // Model 1-3 (atom 2 a copy of atom 1), carbonyl pair 4-5 with its C on model atom 3.
  Molecule m({{"N"}, {"N"}, {"C", 3}, {"C", 3}, {"O", 4.2}});
  m.g.natoms = 3;
  m.g.natoms_normal = 3;
  m.g.natoms_total = 5;
  m.g.residuename[4] = "GLY5(C)";
  m.g.residuename[5] = "GLY5(O)";
  const CoincidentAtoms out = clean_up_coincident_atoms(m.g, m.w);
  EXPECT_EQ(out.marked, 1);
  EXPECT_FALSE(out.coincident_atoms_remain);
  EXPECT_EQ(m.g.natoms, 2);
  EXPECT_EQ(m.g.natoms_normal, 2);
  EXPECT_EQ(m.g.natoms_total, 4);
  EXPECT_EQ(m.g.residuename[3], "GLY5(C)");
  EXPECT_EQ(m.g.residuename[4], "GLY5(O)");
  EXPECT_EQ(m.g.x[3], 3);
}

// After the copies went, the marks are those of a search run afresh, on a heap of atoms where
// copies, near ones and far ones mix.
TEST(CoincidentAtoms, MarksAfterTheRemovalAreThoseOfANewSearch) {
  const double steps[] = {0, 0.00005, 0.2, 0.3, 0.31623, 0.5, 1, 1.6};
  Molecule m;
  uint64_t seed = 7;
  auto pick = [&] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return steps[(seed >> 33) % std::size(steps)];
  };
  for (int i = 0; i < 400; ++i) {
    const double x = pick(), y = pick(), z = pick();
    m.add({"C", x, y, z});
  }
  const CoincidentAtoms out = clean_up_coincident_atoms(m.g, m.w);
  EXPECT_GT(out.removed, 20);
  EXPECT_TRUE(out.coincident_atoms_remain);
  const std::vector<bool> fresh = edit::mark_coincident_atoms(m.g, 0.1);
  for (int64_t i = 1; i <= m.g.natoms; ++i)
    EXPECT_EQ(m.g.selected[i], fresh[static_cast<size_t>(i)]) << i;
  EXPECT_TRUE(edit::mark_identical_atoms(m.g) == std::vector<bool>(fresh.size(), false));
}

// TRP 6 of a doubled system: the picks take each atom twice at the same place. Without options
// the backbone N, C and O and their H stay out; with the 24 A carbonyls they come in.
TEST(CoincidentAtoms, ResidueReadTwiceLosesItsCopies) {
  const std::string text = test::read_data("pdb/1tw7_trp6_twice.pdb");
  const std::array<double, 9> plane{};
  for (const auto& [option, atoms] : {std::pair{0, 38}, std::pair{14, 46}}) {
    SCOPED_TRACE(option);
    const AutoFlags f = test_support::auto_flags({option});
    AutoModel model = auto_extract(text, {{"trp", 6}}, f, plane);
    auto_extraction_finish(model, f, plane);
    ASSERT_EQ(model.atoms.size(), static_cast<size_t>(atoms));
    Molecule m;
    store_auto_model(m.g, model);
    const CoincidentAtoms out = clean_up_coincident_atoms(m.g, m.w);
    EXPECT_EQ(out.marked, atoms / 2);
    EXPECT_EQ(out.removed, atoms / 2);
    EXPECT_EQ(m.g.natoms, atoms / 2);
    EXPECT_FALSE(out.coincident_atoms_remain);
    EXPECT_TRUE(selected(m).empty());
    for (int64_t i = 1; i <= atoms / 2; ++i)
      EXPECT_EQ(m.g.residuename[i], model.atoms[static_cast<size_t>(i - 1)].label);
    // The residue's own C=O is in the model, so no pair is stored behind it.
    EXPECT_EQ(m.g.natoms_total, option == 14 ? atoms / 2 : 0);
  }
}

// Ill-made models from records: no throw, the messages, and counts that agree with what is
// stored (the model, then whole carbonyl pairs; no two stored atoms at one place unless the
// message is shown).
TEST(CoincidentAtoms, IllMadeModelsKeepTheirCountsConsistent) {
  const auto atom = [](const char* name, const char* resname, int resnum, double x, double y,
                       double z, const char* element) {
    return test_support::atom_record(name, resname, resnum, x, y, z, element) + "\n";
  };
  const std::string c1 = atom(" C1 ", "RET", 1, 0, 0, 0, "C");
  const std::string gly =
      atom(" C  ", "GLY", 5, 3, 0, 0, "C") + atom(" O  ", "GLY", 5, 4.2, 0, 0, "O");
  const struct {
    const char* name;
    std::string text;
    std::initializer_list<int> options;
    bool remain;
  } cases[] = {
      {"no atoms", "", {12}, false},
      {"one atom", c1, {12}, false},
      {"only carbonyls",
       atom(" C  ", "RET", 1, 0, 0, 0, "C") + atom(" O  ", "RET", 1, 1.2, 0, 0, "O") + gly,
       {12},
       false},
      {"a copy", c1 + c1 + gly, {12}, false},
      {"0.316 apart", c1 + atom(" C2 ", "RET", 1, 0.316, 0, 0, "C") + gly, {12}, true},
      {"0.317 apart", c1 + atom(" C2 ", "RET", 1, 0.317, 0, 0, "C") + gly, {12}, false},
      {"0.001 apart", c1 + atom(" C1 ", "RET", 1, 0.001, 0, 0, "C") + gly, {12}, true},
      {"an odd carbonyl set", c1 + gly + atom(" C  ", "ALA", 6, 0, 3, 0, "C"), {12}, false},
      {"two C, two O",
       c1 + atom(" C  ", "ALA", 6, 0, 3, 0, "C") + atom(" C  ", "ALA", 6, 0, 4, 0, "C") +
           atom(" O  ", "SER", 7, 0, -3, 0, "O") + atom(" O  ", "SER", 7, 0, -4, 0, "O"),
       {12},
       false},
      {"no carbonyl option", c1 + c1 + gly, {}, false},
  };
  const std::array<double, 9> plane{};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AutoFlags f = test_support::auto_flags(c.options);
    AutoModel model = auto_extract(c.text, {{"ret", 1}}, f, plane);
    auto_extraction_finish(model, f, plane);
    Molecule m;
    m.g.natoms_normal = 77;  // what an earlier command left
    store_auto_model(m.g, model);
    const CoincidentAtoms out = clean_up_coincident_atoms(m.g, m.w);
    EXPECT_EQ(out.coincident_atoms_remain, c.remain);
    const int64_t carbonyls = static_cast<int64_t>(model.carbonyl_atoms.size());
    EXPECT_EQ(m.g.natoms, static_cast<int64_t>(model.atoms.size()) - out.removed);
    if (model.cutoffs.add_carbonyls) {
      EXPECT_EQ(m.g.natoms_normal, m.g.natoms);
      EXPECT_EQ(m.g.natoms_total, m.g.natoms + carbonyls);
    } else {
      EXPECT_EQ(m.g.natoms_total, 0);
    }
    const int64_t stored = std::max(m.g.natoms, m.g.natoms_total);
    for (int64_t k = m.g.natoms + 1; k + 1 <= m.g.natoms_total; k += 2) {
      EXPECT_EQ(m.g.atom[k], "C");
      EXPECT_EQ(m.g.atom[k + 1], "O");
    }
    bool stacked = false;
    for (int64_t i = 1; i <= stored; ++i)
      for (int64_t j = i + 1; j <= stored; ++j) {
        const double dx = m.g.x[i] - m.g.x[j], dy = m.g.y[i] - m.g.y[j], dz = m.g.z[i] - m.g.z[j];
        stacked |= dx * dx + dy * dy + dz * dz < 0.0001;
      }
    EXPECT_EQ(stacked, c.remain && std::string(c.name) == "0.001 apart");
  }
}

}  // namespace
}  // namespace vextal::protein
