// Backbone atoms told by their residue labels, the counts on real proteins, and the backbone
// moved to the top of the deck and locked.

#include "protein/backbone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/deck_cartesian_write.h"
#include "io/pdb_reader.h"
#include "protein_support.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

// Checks how backbone atoms are recognised from their residue labels and how move_backbone_to_top
// reorders a molecule by them. is_hidden_backbone and backbone_class are tried on single labels,
// then on whole proteins read by Collect_PDB. The Reorder helper saves the labels, runs the move
// and keeps its result, so that the tests can follow each atom from its old place to its new one.
// The last test calls backbone_warnings directly with made-up counts.
TEST(HiddenBackbone, LabelsThatMatch) {
  const struct {
    const char* label;
    bool backbone;
  } cases[] = {
      {"ASP85(N)", true},     {"ASP85(C)", true},       {"ASP85(O)", true},
      {"ALA1(HN)", true},     {"ALA1(HA)", true},       {"gly12(n)", true},
      {"ASP85(CA)", false},   {"ASP85(CB)", false},     {"ASN3(ND2)", false},
      {"ASP85(OD1)", false},  {"HOH301(O]", false},     {"RET1296(C15]", false},
      {"ASP85(N)<13>", true}, {"LYS216 (1734)", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_hidden_backbone(c.label), c.backbone) << c.label;
}

TEST(HiddenBackbone, CountsOnProteins) {
  const struct {
    const char* file;
    size_t count;
  } cases[] = {
      {"pdb/1u19_rhodopsin.pdb", 2088}, {"pdb/1crn_crambin.pdb", 138}, {"pdb/ala3.pdb", 15}};
  for (const auto& c : cases) {
    test::Molecule m;
    ASSERT_TRUE(io::Collect_PDB(m.g, test::read_data(c.file)).ok) << c.file;
    EXPECT_EQ(hidden_backbone_atoms(m.g).size(), c.count) << c.file;
  }
}

TEST(BackboneClass, FirstMatchAnyCase) {
  const struct {
    const char* label;
    BackboneClass cls;
  } cases[] = {
      {"ASP85(O)", BackboneClass::O},
      {"HOH301(O)", BackboneClass::none},
      {"gly12(ca)", BackboneClass::CA},
      {"ASP85(CB)", BackboneClass::CB},
      {"ASP85(C)", BackboneClass::C},
      {"ASP85(N)", BackboneClass::N},
      {"RET1296(C15]", BackboneClass::none},
      {"ASP85(OD1)", BackboneClass::none},
      {"", BackboneClass::none},
  };
  // Unlike the hidden set, these classes include CA and CB. A water O is none although its atom
  // name matches.
  for (const auto& c : cases) EXPECT_EQ(backbone_class(c.label), c.cls) << c.label;
}

using test_support::deck_of;

// One molecule with the result of one move. labels_before must be filled before the move, because
// the move rewrites residuename.
struct Reorder {
  test::Molecule m;
  core::DeckToolResult r;
  std::vector<std::string> labels_before;

  // It returns void because ASSERT_TRUE can be used only in functions that do.
  void run_on_pdb(const char* file, bool with_cb) {
    ASSERT_TRUE(io::Collect_PDB(m.g, test::read_data(file)).ok) << file;
    run(with_cb);
  }
  void run(bool with_cb) {
    labels_before.clear();
    // Atoms are numbered from 1 but the vector from 0, so the label of old atom i is at
    // labels_before[i - 1].
    for (int64_t i = 1; i <= m.g.natoms; ++i) labels_before.push_back(m.g.residuename[i]);
    r = move_backbone_to_top(m.g, deck_of(m.g), with_cb);
  }
};

TEST(BackboneReorder, CountsAndNotesOnProteins) {
  const std::string missing_1gzm =
      "Warning--- backbone appears to be missing a few atoms: n(C)= 656,n(N)= 658,n(O)= 656,"
      "n(CA)= 656";
  const struct {
    const char* file;
    std::vector<std::string> notes;
  } cases[] = {
      {"pdb/1u19_rhodopsin.pdb",
       {" The number of CA and CB atoms differ:  n(CA)= 696 but n(CB)= 650 a difference of 46 "
        "atoms which is consistent with 46 glycines (which lack CB atoms)"}},
      {"pdb/1gzm_rhodopsin.pdb",
       {missing_1gzm,
        " The number of CA and CB atoms differ:  n(CA)= 656 but n(CB)= 612 a difference of 44 "
        "atoms which is consistent with 44 glycines (which lack CB atoms)"}},
      {"pdb/1ema_gfp.pdb",
       {"Warning--- The number of CA and CB atoms differ. n(CA)= 221 but n(CB)= 199 a "
        "difference of 22 atoms but there are only 20 glycines (which lack CB atoms)"}},
  };
  for (const auto& c : cases) {
    Reorder t;
    t.run_on_pdb(c.file, false);
    EXPECT_FALSE(t.r.refused) << c.file << ": " << t.r.message;
    // The whole list is compared, so an extra note fails too. For 1gzm the missing atoms come
    // first, then 656 - 612 = 44, which matches its glycines; for 1ema 221 - 199 = 22 against 20
    // glycines turns the note into a warning.
    EXPECT_EQ(t.r.notes, c.notes) << c.file;
  }
}

// 1u19: the backbone in file order with flags 0 on the first lines, every other atom after it
// in its order with flags 1; with CB the block grows.
TEST(BackboneReorder, BlockOnTopLockedRestMarked) {
  for (const bool with_cb : {false, true}) {
    Reorder t;
    t.run_on_pdb("pdb/1u19_rhodopsin.pdb", with_cb);
    ASSERT_FALSE(t.r.refused) << t.r.message;
    const core::Globals& g = t.m.g;
    ASSERT_EQ(g.natoms, 5948);
    // 696 residues times N, CA, C and O make 2784, and the 650 CB atoms bring the block to 3434.
    const int64_t block = with_cb ? 3434 : 2784;
    for (int64_t i = 1; i <= g.natoms; ++i) {
      const BackboneClass c = backbone_class(g.residuename[i]);
      const bool moved = c != BackboneClass::none && (with_cb || c != BackboneClass::CB);
      // This holds in both directions: no backbone atom lies below the block and no other atom
      // inside it.
      ASSERT_EQ(moved, i <= block) << i << " " << g.residuename[i];
      const int64_t flag = moved ? 0 : 1;
      ASSERT_TRUE(g.oppx[i] == flag && g.oppy[i] == flag && g.oppz[i] == flag) << i;
      ASSERT_FALSE(g.selected[i]);
      // Each group keeps its order: old numbers rise within the block and within the rest.
      if (i > 1 && i != block + 1) {
        // order[i - 1] is the old number of new atom i. The first atom after the block is left out
        // above, since its old number may be lower than that of the last backbone atom.
        ASSERT_LT(t.r.order[i - 2], t.r.order[i - 1]) << i;
      }
      // Old numbers in order start at 1, so a second - 1 is needed to index labels_before.
      ASSERT_EQ(g.residuename[i], t.labels_before[t.r.order[i - 1] - 1]);
    }
  }
}

// A small deck of labels: water O, lower case glycine, flags -1, and the refusals.
TEST(BackboneReorder, SmallDecks) {
  Reorder t;
  t.m.g.Qlistresidue = true;
  const char* labels[] = {"HOH5(O)", "gly12(n)", "gly12(ca)", "gly12(c)", "gly12(o)", "ALA13(CB)"};
  for (const char* label : labels) {
    const int64_t i = t.m.add({"C", static_cast<double>(t.m.g.natoms), 0, 0});
    t.m.g.residuename[i] = label;
    // Starting from -1, a value found in neither group afterwards, shows that the move writes the
    // flags of both.
    t.m.g.oppx[i] = t.m.g.oppy[i] = t.m.g.oppz[i] = -1;
  }
  t.m.g.atom[1] = "O";
  t.run(false);
  ASSERT_FALSE(t.r.refused) << t.r.message;
  // The glycine's N, CA, C and O move up from 2 to 5. The water O is first in the deck but is no
  // backbone, so it falls to place 5, and the CB stays last because with_cb is false.
  EXPECT_EQ(t.r.order, (std::vector<int64_t>{2, 3, 4, 5, 1, 6}));
  EXPECT_EQ(t.m.g.residuename[5], "HOH5(O)");
  EXPECT_EQ(t.m.g.oppx[5], 1);
  EXPECT_EQ(t.m.g.oppz[6], 1);
  EXPECT_EQ(t.m.g.oppy[1], 0);
  // CA 1, CB 1, one glycine: the CA/CB counts agree, so no glycine note.
  EXPECT_TRUE(t.r.notes.empty());

  // Without an N neither index acts, and the molecule keeps its flags and order.
  for (const bool with_cb : {false, true}) {
    Reorder u;
    u.m.g.Qlistresidue = true;
    for (const char* label : {"ALA1(CA)", "ALA1(C)", "ALA1(O)", "ALA1(CB)"}) {
      const int64_t i = u.m.add({"C", static_cast<double>(u.m.g.natoms), 0, 0});
      u.m.g.residuename[i] = label;
      // Only x is set. The mixed 1 and 0 on one atom matches neither a locked nor a marked atom,
      // so a refused run that still wrote flags would show up below.
      u.m.g.oppx[i] = 1;
    }
    u.run(with_cb);
    EXPECT_TRUE(u.r.refused);
    EXPECT_EQ(u.r.message,
              "Cannot find backbone- make sure residue labels are present. n(C)=1,n(N)=0,n(O)=1,"
              "n(CA)=1");
    EXPECT_EQ(u.m.g.residuename[1], "ALA1(CA)");
    EXPECT_EQ(u.m.g.oppx[4], 1);
    EXPECT_EQ(u.m.g.oppy[4], 0);
  }
}

// Counts chosen so that all three warnings fire: the four backbone counts differ, O at 2 exceeds C
// at 1, and CA - CB = 3 - 5 = -2 does not match the 0 glycines.
TEST(BackboneReorder, WarningsInOrder) {
  BackboneCounts c;
  c.N = 3;
  c.CA = 3;
  c.C = 1;
  c.O = 2;
  c.CB = 5;
  const std::vector<std::string> notes = backbone_warnings(c, false);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0],
            "Warning--- backbone appears to be missing a few atoms: n(C)= 1,n(N)= 3,n(O)= 2,"
            "n(CA)= 3");
  EXPECT_EQ(notes[1],
            "Warning--- backbone assignment may be contaminated with water oxygens. n(C)=1, "
            "n(N)=3, n(O)=2??? n(CA)=3");
  EXPECT_EQ(notes[2],
            "Warning--- The number of CA and CB atoms differ. n(CA)= 3 but n(CB)= 5 a difference "
            "of -2 atoms but there are only 0 glycines (which lack CB atoms)");
  // With CB only CA and O are compared for missing atoms.
  c.O = 3;
  c.C = 3;
  c.N = 1;
  // CA and O are both 3, so the low N count goes unnoticed and just the CA/CB warning remains.
  EXPECT_EQ(backbone_warnings(c, true).size(), 1u);
  // Without CB the N count of 1 matters again and adds the missing atoms warning. O now equals C,
  // so the water warning is gone.
  EXPECT_EQ(backbone_warnings(c, false).size(), 2u);
}

}  // namespace
}  // namespace vextal::protein
