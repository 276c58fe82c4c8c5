// The Cache structure file reader and the scratch copy of an output file.

#include <gtest/gtest.h>

#include <string>

#include "jobs/cache_read.h"
#include "jobs/mopac_text.h"
#include "jobs/scratch_copy.h"
#include "support/test_data.h"

namespace vextal::jobs {
namespace {

// A row that comes before these column titles gives no atom.
constexpr const char* kHeader = "ID dflag anum sym chrg xyz_coordinates partial_charge rflag";

// Ten fields: number, 0x7, 6, symbol, 0, x, two zeros, charge and 1. The shorter row in BlockRules
// is written by hand to leave one out.
std::string row(int n, const char* sym, double x, double q) {
  return "  " + std::to_string(n) + "  0x7  6  " + sym + "   0  " + std::to_string(x) +
         "  0.0  0.0  " + std::to_string(q) + "  1";
}

TEST(CacheRead, WaterFileGivesSymbolsCoordinatesAndCharges) {
  const CacheRead r = read_cache_csh(test::read_data("cache/water.csh"));
  ASSERT_EQ(r.kind, 0);
  ASSERT_EQ(r.atoms.size(), 3u);  // the bond table's short rows close the block
  EXPECT_EQ(r.atoms[0].atom, "O");
  EXPECT_EQ(r.atoms[2].atom, "H");
  EXPECT_DOUBLE_EQ(r.atoms[2].x, -0.253387);
  EXPECT_DOUBLE_EQ(r.atoms[2].y, 0.921092);
  EXPECT_DOUBLE_EQ(r.atoms[0].charge, -0.6494);
}

// The N row before any header is ignored, and the first block's C and Q are dropped when the
// second header comes. After it the blank line, the plain text, the -9 line and the row numbered
// 8000 are skipped without ending the block, so H still counts. The O row ends it and S is not
// read.
TEST(CacheRead, BlockRules) {
  const std::string text = "a\nb\nc\n" + row(1, "N", 9, 0) + "\n" + kHeader + "\n" +
                           row(1, "C", 1, 0.1) + "\n" + row(1, "Q", 9, 9) + "\n" + kHeader + "\n" +
                           row(7, "C", 1, 0.1) + "\n\ntext\n -9 passed over\n" +
                           "8000 0x7 6 Z 0 9 9 9 9 1\n" + row(3, "H", 2, -0.1) + "\n" +
                           "  4  0x7  6  O   0  1  2  3  4\n" + row(5, "S", 3, 0) + "\n";
  const CacheRead r = read_cache_csh(text);
  ASSERT_EQ(r.atoms.size(), 2u);  // second header only; the nine-field row closes the block
  EXPECT_EQ(r.atoms[0].atom, "C");
  EXPECT_EQ(r.atoms[1].atom, "H");
  EXPECT_DOUBLE_EQ(r.atoms[1].x, 2);
  // A line starting with -10 right after the header leaves no atoms, while the -9 line above did
  // not stop the reading.
  EXPECT_EQ(read_cache_csh(std::string(kHeader) + "\n-10 stop\n" + row(1, "C", 0, 0)).atoms.size(),
            0u);
}

TEST(CacheRead, OtherFilesAreRefusedOrHoldNoAtoms) {
  EXPECT_EQ(read_cache_csh(test::read_data("gaussian/g16_water_hf_pcm.log")).kind, 1);
  const CacheRead mopac = read_cache_csh(test::read_data("mopac/water_zmat.out"));
  EXPECT_EQ(mopac.kind, 2);
  EXPECT_EQ(mopac.refusal,
            "This appears to be a mopac output file, please open using the VERIVU/MOPAC menu "
            "options");
  EXPECT_EQ(read_cache_csh("x\nx\nx\nrepulsion multiplier HEAT OF FORMATION\n").kind, 3);
  EXPECT_EQ(read_cache_csh("Gaussian, Inc\nx\nx\n").kind, 0);  // lines 1 to 3 are not tested
  // Another program's CAChe text has no "dflag" column: no atoms.
  const CacheRead near_miss = read_cache_csh(test::read_data("cache/acrolein_obabel.cac"));
  EXPECT_EQ(near_miss.kind, 0);
  EXPECT_TRUE(near_miss.atoms.empty());
}

TEST(CacheRead, TitleFromTheFileName) {
  // With true the .csh ending goes. The text .out goes wherever it stands, in capitals too:
  // my.output.csh loses both and leaves my and put joined.
  EXPECT_EQ(title_from_file_name("caffeine.csh", true), "caffeine");
  EXPECT_EQ(title_from_file_name("run.out.csh", true), "run");
  EXPECT_EQ(title_from_file_name("my.output.csh", true), "myput");
  EXPECT_EQ(title_from_file_name("path.OUT.arc"), "path.arc");
}

// Writes as many lines as the larger count; the first cr of them get a carriage return and the
// first lf a line feed. with_ends(10, 2) has two CR LF lines and eight LF lines.
std::string with_ends(int lf, int cr) {
  std::string s;
  for (int i = 0; i < std::max(lf, cr); ++i) {
    s += "line";
    if (i < cr) s += '\r';
    if (i < lf) s += '\n';
  }
  return s;
}

TEST(ScratchCopy, LineEndsConvertAtTheThresholds) {
  // Ten line feeds are enough to convert and nine are not. One stray carriage return still leaves
  // LF text, two make it neither kind.
  const struct {
    int lf, cr;
    LineEndConversion conversion;
  } cases[] = {
      {10, 10, LineEndConversion::dos},
      {9, 0, LineEndConversion::none},
      {10, 1, LineEndConversion::unix_lf},
      {10, 2, LineEndConversion::none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lf) + " LF, " + std::to_string(c.cr) + " CR");
    const std::string text = with_ends(c.lf, c.cr);
    const ScratchCopy copy = convert_scratch_copy(text);
    EXPECT_EQ(copy.conversion, c.conversion);
    if (c.conversion == LineEndConversion::none) {
      EXPECT_EQ(copy.text, text);
      EXPECT_EQ(copy.log[1], "The file is already in Macintosh text format.");
    } else {
      EXPECT_EQ(copy.text.find('\n'), std::string::npos);
      EXPECT_EQ(copy.log[2],
                "The file 'work.out' is being created to hold the converted text file.");
    }
  }
  // A CR LF pair in LF text becomes two carriage returns: an empty line.
  EXPECT_EQ(convert_scratch_copy("a\r\n" + std::string(10, '\n')).text,
            "a\r\r" + std::string(10, '\r'));
}

TEST(ScratchCopy, EndOfTextCharactersAndLength) {
  // The literal is split because a hex escape takes in every hex digit after it, here the b. A
  // lone end-of-text character inside the text stays, while the next text, which starts with one,
  // loses both of its own.
  EXPECT_EQ(convert_scratch_copy("a\x03"
                                 "b")
                .text,
            "a\x03"
            "b");
  EXPECT_EQ(convert_scratch_copy("\x03"
                                 "a\x03"
                                 "b")
                .text,
            "ab");
  EXPECT_EQ(convert_scratch_copy("").log[0], "file length = 000 bytes");
  EXPECT_EQ(convert_scratch_copy(std::string(999, 'x')).log[0], "file length = 999 bytes");
  EXPECT_EQ(convert_scratch_copy(std::string(1000, 'x')).log[0], "file length = 1,000 bytes");
}

}  // namespace
}  // namespace vextal::jobs
