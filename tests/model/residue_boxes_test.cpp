// The residue window's boxes read as residues, and Done's reading of all of them.

#include "protein/residue_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protein/residue_templates.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

// After trimming, the first three characters in lower case are the name and the rest is the
// number, so "CL21327" is cl2 and 1327. A fraction is cut toward zero, -3.7 to -3, and a missing
// or unreadable number gives 0.
TEST(ResidueBoxes, Entries) {
  const struct {
    const char* text;
    const char* name;
    int64_t number;
  } cases[] = {{"Asp28", "asp", 28},   {"  ASP28 ", "asp", 28},  {"Unk28", "unk", 28},
               {"Ret0", "ret", 0},     {"CL21327", "cl2", 1327}, {"Aspx", "asp", 0},
               {"Asp28.9", "asp", 28}, {"Asp-3.7", "asp", -3},   {"Lys", "lys", 0}};
  for (const auto& c : cases) {
    const ResidueEntry e = residue_entry(c.text);
    EXPECT_EQ(e.name, c.name) << c.text;
    EXPECT_EQ(e.number, c.number) << c.text;
    EXPECT_TRUE(e.in_range);
  }
  // 1e30 does not fit an int64_t, whose limit is about 9.2e18; 9e15 does.
  EXPECT_FALSE(residue_entry("Asp1e30").in_range);
  EXPECT_TRUE(residue_entry("Asp9e15").in_range);
}

// Indices start at 0 but messages count from 1, so boxes[2] is box 3. A blank box or a name
// without a number is passed over without a refusal.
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
  // One bad box discards the good entries as well, here Lys216.
  EXPECT_TRUE(v.entries.empty());

  boxes[22] = "Glu113";
  // Box 3 is still out of range, yet the message about boxes beyond twenty comes first.
  EXPECT_EQ(read_residue_boxes(boxes).message, kBoxesBeyondTwenty);
  boxes[22] = " ";
  boxes[2] = "Asp85";
  for (size_t i = 5; i < 20; ++i) boxes[i] = "Ser" + std::to_string(i);
  // Indices 5 to 19 give 15 entries; with Lys216 and Asp85 that is 17, as "Asp" and the blank box
  // add none.
  EXPECT_EQ(read_residue_boxes(boxes).entries.size(), 17u);
}

TEST(ResidueTemplates, CycleAndPresets) {
  EXPECT_EQ(next_template(0), 1);
  int k = 0;
  std::vector<int> shown;
  // Each press feeds the last result back in, so the tenth shows the wrap from 9 to 1.
  for (int press = 0; press < 10; ++press) shown.push_back(k = next_template(k));
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));

  const std::array<std::string, 20> seven = template_box_texts(7);
  EXPECT_EQ(seven[0], "glu113");
  EXPECT_EQ(seven[6], "ret0");
  EXPECT_EQ(seven[7], "lyr296");
  EXPECT_EQ(seven[8], "");
  // Template numbers start at 1 but this list is indexed from 0, so template 7 is at [6].
  EXPECT_EQ(residue_templates()[6].description,
            "Rhodopsin using 1GZM numbering with lyr option for Charmm");
  EXPECT_EQ(template_box_texts(8)[4], "");
  EXPECT_EQ(template_box_texts(2)[19], "unk216");
  EXPECT_EQ(template_box_texts(9)[0], "CL21327");
  EXPECT_EQ(template_box_texts(9)[4], "CL21328");
  EXPECT_EQ(residue_entry(template_box_texts(9)[0]), (ResidueEntry{"cl2", 1327}));

  // With 997 characters before it, "GZM" ends exactly at character 1000 and is found; one more
  // pushes its last letter to 1001 and the preset falls back to 1.
  const std::string filler(997, 'x');
  const struct {
    std::string text;
    int preset;
  } presets[] = {{"HEADER    MEMBRANE PROTEIN      1U19", 7},
                 {"header 1gzm", 7},
                 {filler + "GZM", 7},
                 {filler + "xGZM", 1},
                 {filler + "xxGZM", 1},
                 {"Vorlise model", 7},
                 {"", 1},
                 {"HEADER    PLANT PROTEIN 1CRN", 1}};
  for (const auto& p : presets) EXPECT_EQ(preset_template(p.text), p.preset) << p.text.size();
  for (const auto& [file, preset] :
       {std::pair{"pdb/1u19_rhodopsin.pdb", 7}, std::pair{"pdb/1gzm_rhodopsin.pdb", 7},
        std::pair{"pdb/1crn_crambin.pdb", 1}})
    EXPECT_EQ(preset_template(test::read_data(file)), preset) << file;
}

}  // namespace
}  // namespace vextal::protein
