// File Open's reading of a text: which kinds it refuses, the double-spacing repair, line ends.

#include "io/file_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_data.h"

namespace vextal::io {
namespace {

// n lines "line k", with the given lines replaced.
std::string numbered(int n, const std::vector<std::pair<int, std::string>>& replaced = {}) {
  // The numbers in replaced count from 1 and must lie within 1 to n, since the index is not
  // checked. When a number is given twice the later text wins.
  std::vector<std::string> lines;
  for (int k = 1; k <= n; ++k) lines.push_back("line " + std::to_string(k));
  for (const auto& [k, text] : replaced) lines[size_t(k - 1)] = text;
  std::string out;
  // The last line gets its line end too, and that end opens no further line: numbered(12) is
  // reported as nlines=12, not 13.
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(FileKind, LastMatchingLineDecides) {
  struct Case {
    const char* name;
    std::string text;
    FileKind kind;
  };
  const Case cases[] = {
      {"deck", numbered(12), FileKind::none},
      {"three lines hold anything", "ATOM\n\ngaussian\n", FileKind::none},
      {"empty file", "", FileKind::none},
      {"Atom first field", numbered(12, {{6, "Atom 1 C"}}), FileKind::pdb},
      {"HETATM first field", numbered(12, {{6, "HETATM"}}), FileKind::pdb},
      {"leading blank", numbered(12, {{6, " ATOM 1 C"}}), FileKind::none},
      {"record run into digits", numbered(12, {{6, "HETATM12 C"}}), FileKind::none},
      {"gaussian word", numbered(12, {{11, "Normal termination of GAUSSIAN"}}),
       FileKind::gaussian_output},
      {"mopac after pdb", numbered(60, {{10, "ATOM"}, {50, " CYCLE: 1"}}), FileKind::mopac_output},
      {"pdb after mopac", numbered(60, {{10, " CYCLE: 1"}, {50, "ATOM"}}), FileKind::pdb},
      {"mndo-ci", numbered(12, {{7, "  repulsion multiplier 1.0"}}), FileKind::mndo_ci_output},
      {"two blanks at line 5", numbered(12, {{5, "  "}}), FileKind::line_end_problem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileKindResult r = classify_deck_text(c.text, "\n");
    EXPECT_EQ(r.kind, c.kind);
    // Acceptance has to agree with the kind: none is accepted, and each other kind in the table is
    // refused.
    EXPECT_EQ(r.accepted(), c.kind == FileKind::none);
  }
  EXPECT_EQ(classify_deck_text("", "\n").deck, "");
  // Three different line ends in one text all become the one passed as second argument, so a text
  // that needs no repair is still rewritten.
  EXPECT_EQ(classify_deck_text("a\r\nb\rc\n", "\r").deck, "a\rb\rc\r");
}

TEST(FileKind, MessagesCarryTheLineCount) {
  // Ten lines with only the fourth empty are refused. The message is compared whole, so its
  // wording, its spacing and the count at its end are all fixed here.
  const FileKindResult ten = classify_deck_text(numbered(10, {{4, ""}}), "\n");
  EXPECT_EQ(
      ten.message,
      "There is a problem openning this file, perhaps due to end-of-line problems or this "
      "is a Gaussian input file.  Check it using 'Open File Conversion Utility'.  nlines =10");
  EXPECT_EQ(classify_deck_text(numbered(12, {{6, "ATOM"}}), "\n").message,
            "This appears to be a PDB file.  Please open using the OPEN PROTEIN PDB FILE menu item "
            "directly below the one you just selected (nlines=12)");
  EXPECT_EQ(classify_deck_text(test::read_data("gaussian/cclib_water_hf_pcm.com"), "\n").kind,
            FileKind::line_end_problem);
  EXPECT_NE(classify_deck_text(test::read_data("gaussian/cclib_water_hf_pcm.com"), "\n")
                .message.find("nlines =11"),
            std::string::npos);
  EXPECT_EQ(classify_deck_text(test::read_data("gaussian/g16_water_hf_pcm.log"), "\n").kind,
            FileKind::gaussian_output);
  EXPECT_EQ(classify_deck_text(test::read_data("mopac/benzene_cart.out"), "\n").kind,
            FileKind::mopac_output);
  EXPECT_EQ(classify_deck_text(test::read_data("pdb/acrolein.pdb"), "\n").kind, FileKind::pdb);
  // This output is accepted although the benzene one is refused: the decision rests on the lines
  // alone, as the function is given no file name.
  EXPECT_TRUE(classify_deck_text(test::read_data("mopac/water_force.out"), "\n").accepted());
}

TEST(FileKind, DoubleSpacedTextsAreRepaired) {
  // 22 lines, text on the odd ones: lines 1, 3, ..., 21 are kept.
  std::vector<std::pair<int, std::string>> odd;
  for (int k = 2; k <= 22; k += 2) odd.emplace_back(k, "");
  const FileKindResult a = classify_deck_text(numbered(22, odd), "\n");
  ASSERT_TRUE(a.repaired);
  EXPECT_EQ(a.deck,
            "line 1\nline 3\nline 5\nline 7\nline 9\nline 11\nline 13\nline 15\nline 17\n"
            "line 19\nline 21\n");
  // 20 lines, empty 3, 5, ..., 19: line 1 and the even lines are kept.
  std::vector<std::pair<int, std::string>> even;
  for (int k = 3; k <= 19; k += 2) even.emplace_back(k, "");
  const FileKindResult b = classify_deck_text(numbered(20, even), "\n");
  ASSERT_TRUE(b.repaired);
  EXPECT_EQ(b.deck,
            "line 1\nline 2\nline 4\nline 6\nline 8\nline 10\nline 12\nline 14\nline 16\n"
            "line 18\nline 20\n");
  // Eleven lines with line 4 empty: six near-empty lines are refused, seven repaired; a line of
  // one blank is near-empty, one of two blanks is not.
  const FileKindResult six = classify_deck_text(
      numbered(11, {{4, ""}, {5, " "}, {6, "x"}, {7, ""}, {8, ""}, {9, ""}}), "\n");
  EXPECT_FALSE(six.accepted());
  EXPECT_TRUE(
      classify_deck_text(
          numbered(11, {{4, ""}, {5, " "}, {6, "x"}, {7, ""}, {8, ""}, {9, ""}, {10, ""}}), "\n")
          .repaired);
  EXPECT_FALSE(
      classify_deck_text(
          numbered(11, {{4, ""}, {5, " "}, {6, "x"}, {7, ""}, {8, ""}, {9, ""}, {10, "  "}}), "\n")
          .accepted());

  // A deck with an empty line after each line comes back as it was.
  const std::string deck = test::read_data("mopac/benzene_cart.mop");
  std::string spaced;
  for (std::string_view line : text_lines(deck)) spaced += std::string(line) + "\n\n";
  const FileKindResult c = classify_deck_text(spaced, "\n");
  ASSERT_TRUE(c.repaired);
  // The comparison is with the classified deck, not the raw file, because classification also
  // rewrites line ends; the test then holds whichever ones the data file has.
  EXPECT_EQ(c.deck, classify_deck_text(deck, "\n").deck);
}

TEST(FileKind, LineEndsBecomeOneEach) {
  // Both orders of a carriage return and a line feed count as one end, and the unended last line
  // gets none added.
  EXPECT_EQ(unify_line_ends("a\r\nb\n\rc\nd\re", "\n"), "a\nb\nc\nd\ne");
  // Two equal characters are two ends, so the empty line between a and b survives.
  EXPECT_EQ(unify_line_ends("a\n\nb", "\r"), "a\r\rb");
  EXPECT_EQ(text_lines("a\r\n\r\nb\n").size(), 3u);
}

}  // namespace
}  // namespace vextal::io
