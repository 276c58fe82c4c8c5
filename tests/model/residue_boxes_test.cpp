// The residue window's boxes read as residues, and Done's reading of all of them.

#include "protein/residue_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vextal::protein {
namespace {

TEST(ResidueBoxes, Entries) {
  const struct {
    const char* text;
    const char* name;
    int64_t number;
  } cases[] = {{"Asp28", "asp", 28},     {"  ASP28 ", "asp", 28}, {"Unk28", "unk", 28},
               {"Ret0", "ret", 0},       {"CL21327", "cl2", 1327}, {"Aspx", "asp", 0},
               {"Asp28.9", "asp", 28},   {"Asp-3.7", "asp", -3},  {"Lys", "lys", 0}};
  for (const auto& c : cases) {
    const ResidueEntry e = residue_entry(c.text);
    EXPECT_EQ(e.name, c.name) << c.text;
    EXPECT_EQ(e.number, c.number) << c.text;
    EXPECT_TRUE(e.in_range);
  }
  EXPECT_FALSE(residue_entry("Asp1e30").in_range);
  EXPECT_TRUE(residue_entry("Asp9e15").in_range);
}

TEST(ResidueBoxes, DoneReadsBoxesOneToTwenty) {
  std::vector<std::string> boxes(25);
  boxes[0] = "Lys216";
  boxes[2] = "Asp85";
  boxes[3] = "Asp";
  boxes[4] = "   ";
  ResidueBoxesVerdict v = read_residue_boxes(boxes);
  ASSERT_TRUE(v.ok);
  EXPECT_EQ(v.entries, (std::vector<ResidueEntry>{{"lys", 216}, {"asp", 85}}));

  boxes[2] = "Asp1e30";
  v = read_residue_boxes(boxes);
  EXPECT_FALSE(v.ok);
  EXPECT_EQ(v.message, "Residue box 3: the residue number is out of range.");
  EXPECT_TRUE(v.entries.empty());

  boxes[22] = "Glu113";
  EXPECT_EQ(read_residue_boxes(boxes).message, kBoxesBeyondTwenty);
  boxes[22] = " ";
  boxes[2] = "Asp85";
  for (size_t i = 5; i < 20; ++i) boxes[i] = "Ser" + std::to_string(i);
  EXPECT_EQ(read_residue_boxes(boxes).entries.size(), 17u);
}

}  // namespace
}  // namespace vextal::protein
