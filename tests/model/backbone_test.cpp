// Backbone atoms told by their residue labels, and the counts on real proteins.

#include "protein/backbone.h"

#include <gtest/gtest.h>

#include <string>

#include "io/pdb_reader.h"
#include "support/molecule.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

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

}  // namespace
}  // namespace vextal::protein
