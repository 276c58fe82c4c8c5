// The text work of the file conversion window: counts and headers, the choice and length of the
// preview, the repairs, the marked view, the control-character list, the display cuts and the
// bytes a save writes, on real decks and outputs and on small crafted texts.

#include "io/convert_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "support/test_data.h"

namespace vextal::io {
namespace {

using namespace std::string_literals;

const std::string kRule(63, '=');

// The view of a text as loading shows it, under the name "f".
std::string opened(const std::string& text, int64_t nshowlines) {
  // The line count is passed apart from the text, so a test can ask for more or fewer lines than
  // the text has.
  return shown_text(ShownBy::Open, text, count_text(text), "f", "????", nshowlines, "\n");
}

// What follows the four header lines.
std::string preview_of(const std::string& view) {
  // Steps past four LFs, so it suits only views whose header lines end in LF. The marked view
  // writes its header ends as markers and has to be compared another way.
  size_t at = 0;
  for (int i = 0; i < 4; ++i) at = view.find('\n', at) + 1;
  return view.substr(at);
}

// n characters: lines of `line_chars` ending in LF, the rest 'a'.
std::string text_with_lfs(size_t n, int64_t lfs) {
  // The LFs sit at multiples of n / (lfs + 1), so the text neither starts nor ends with one and
  // has lfs + 1 pieces; 10 LFs in 800 characters are 72 apart. n must be at least lfs + 1, or the
  // spacing becomes 0.
  std::string t(n, 'a');
  for (int64_t k = 1; k <= lfs; ++k) t[static_cast<size_t>(k) * (n / (lfs + 1))] = '\n';
  return t;
}

// q is the length divided by 80, cut to a whole number: 409 / 80 gives 5. The 11 LFs exceed it, so
// the text is split at LF, and 11 ends make 12 pieces.
TEST(ConvertFileLoad, RealDosDeckHeaderAndPreviewSplitAtLf) {
  const std::string deck = test::read_data("mopac/mopac2012_formaldehyde-sym.mop");
  const TextCounts c = count_text(deck);
  EXPECT_EQ(c.length, 409);
  EXPECT_EQ(c.q(), 5);
  EXPECT_EQ(preview_lines_for(c), 12);
  const std::string view = shown_text(ShownBy::Open, deck, c, "mopac2012_formaldehyde-sym.mop",
                                      "????", preview_lines_for(c), "\n");
  const std::string header =
      "filename = mopac2012_formaldehyde-sym.mop, creater code = ????, file length = 409 "
      "characters\n"
      "endofline for this computer is chr(10)\n"
      "N{chr(3)} = 0, N{chr(10)} = 11, N{chr(13)} = 11\n" +
      kRule + "\n";
  // Twelve pieces at LF, each keeping its CR, each followed by the window's LF: the file itself
  // and one LF after the empty twelfth piece.
  EXPECT_EQ(view, header + deck + "\n");
}

// The compressed bytes are not valid UTF-8, so characters are bytes. Neither the 682 LFs nor the
// 912 CRs exceed q = 227838 / 80 = 2847, so nothing is split and 200 characters are shown although
// 100 lines are asked for.
TEST(ConvertFileLoad, BinaryOutputCountsBytesAndShowsItsFirst200) {
  const std::string gz = test::read_data("gaussian/g09_dvb_bomd.out.gz");
  const TextCounts c = count_text(gz);
  EXPECT_FALSE(c.utf8);
  EXPECT_EQ(c.length, 227838);
  EXPECT_EQ(c.etx, 870);
  EXPECT_EQ(c.lf, 682);
  EXPECT_EQ(c.cr, 912);
  EXPECT_EQ(c.q(), 2847);
  const std::string view = shown_text(ShownBy::Convert, gz, c, "g.gz", "", 100, "\n");
  EXPECT_TRUE(view.ends_with(kRule + "\n" + gz.substr(0, 200) + "\n"));
  // Row 2 strips control characters, here 8730 bytes of the 227838.
  EXPECT_EQ(zap_gremlins_text(gz, 2).size(), 219108u);
}

// A split needs more line ends than q, not as many. At 800 characters q is 10, so 10 LFs leave the
// first 200 characters and 11 LFs show the whole text.
TEST(ConvertFileLoad, SplitCharacterAndPreviewLength) {
  struct Case {
    const char* what;
    std::string text;
    std::string preview;  // with the window's LF after each line
    int64_t lines;
  };
  const std::string lf10 = text_with_lfs(800, 10), lf11 = text_with_lfs(800, 11);
  const std::string long500 = text_with_lfs(100000, 500);
  // The line count is one more than the LFs, or than the CRs where there is no LF, and the case
  // with 500 LFs stops at 100. With both present in the last case the split is at LF, and the CR
  // stays at the head of the second piece.
  const std::vector<Case> cases = {
      {"10 LF in 800: q = 10 is not exceeded", lf10, lf10.substr(0, 200) + "\n", 11},
      {"11 LF in 800: split", lf11, lf11 + "\n", 12},
      {"500 LF in 100000: not split, 100 lines", long500, long500.substr(0, 200) + "\n", 100},
      {"short, no line end", "abc", "abc\n", 1},
      {"empty: one piece", "", "\n", 1},
      {"lone CR lines split at CR, CR dropped", "ab\rcd\r", "ab\ncd\n\n", 3},
      {"LF CR counts both", "a\n\rb", "a\n\rb\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextCounts n = count_text(c.text);
    EXPECT_EQ(preview_lines_for(n), c.lines);
    EXPECT_EQ(preview_of(opened(c.text, c.lines)), c.preview);
  }
}

// The text has four pieces, the last one empty, and each piece shown gets the window's line end.
// Asking for 6 therefore gives six line ends, two of them for pieces that do not exist.
TEST(ConvertFileLoad, PreviewShowsExactlyNshowlinesPieces) {
  const std::string text = "1\n2\n3\n";
  EXPECT_EQ(preview_of(opened(text, 2)), "1\n2\n");
  EXPECT_EQ(preview_of(opened(text, 6)), "1\n2\n3\n\n\n\n");  // missing pieces are empty
  EXPECT_EQ(preview_of(opened(text, 0)), "");                 // the header alone
}

// The views share the counts but not the header. In these calls only Open names a creator code,
// Zap calls the line end local, and Gremlins leaves that line out and writes its own ends as
// markers.
TEST(ConvertFileLoad, HeaderOfEachHandler) {
  const std::string text = "x\ny\n";
  const TextCounts c = count_text(text);
  const std::string counts = "N{chr(3)} = 0, N{chr(10)} = 2, N{chr(13)} = 0";
  EXPECT_TRUE(shown_text(ShownBy::Open, text, c, "a.txt", "????", 3, "\n")
                  .starts_with("filename = a.txt, creater code = ????, file length = 4 characters\n"
                               "endofline for this computer is chr(10)\n" +
                               counts + "\n" + kRule + "\n"));
  EXPECT_TRUE(shown_text(ShownBy::Convert, text, c, "a.txt", "", 3, "\n")
                  .starts_with("filename = a.txt, file length = 4 characters\n"
                               "endofline for this computer is chr(10)\n" +
                               counts + "\n"));
  // With CR LF as the window's line end the header lines end in CR LF too, although the text
  // itself holds only LFs.
  EXPECT_TRUE(shown_text(ShownBy::Zap, text, c, "a.txt", "", 3, "\r\n")
                  .starts_with("filename = a.txt, file length = 4 characters\r\n"
                               "local endofline for this computer is chr(13) + chr(10)\r\n"));
  EXPECT_TRUE(shown_text(ShownBy::Gremlins, text, c, "a.txt", "", 3, "\n")
                  .starts_with("filename = a.txt, file length = 4 characters<LF>" + counts +
                               "<LF>" + kRule + "<LF>"));
}

// Both files count 5 characters although their encodings differ. Text that is not valid UTF-8 is
// counted byte by byte instead of being refused, and its bytes reach the preview unchanged.
TEST(ConvertFileLoad, CharactersAreCodePointsOnlyInValidUtf8) {
  const std::string utf8 = test::read_data("convert/angstrom_utf8.txt");
  const std::string latin1 = test::read_data("convert/angstrom_latin1.txt");
  for (const std::string& t : {utf8, latin1}) {
    const TextCounts c = count_text(t);
    EXPECT_EQ(c.length, 5);
    EXPECT_EQ(preview_of(opened(t, 1)), t + "\n");
  }
  EXPECT_TRUE(count_text(utf8).utf8);
  EXPECT_FALSE(count_text(latin1).utf8);
  // The first 200 characters of a UTF-8 text are 200 code points, never a cut sequence.
  std::string many;
  // Each round adds one character of two bytes, so the 200 characters shown take 400 bytes. A cut
  // at 200 bytes would show only half of them.
  for (int i = 0; i < 300; ++i) many += "\xC3\x85";
  EXPECT_EQ(preview_of(opened(many, 1)), many.substr(0, 400) + "\n");
}

// The row number picks the repair, and 8 or -1 returns the text unchanged. Replaced text is not
// scanned again within a call: under row 6, CR LF CR LF CR becomes CR LF CR, and only a second
// call brings it down to CR.
TEST(ConvertFileRepairs, LineEndsAndSubstitutionsInOnePass) {
  struct Case {
    int64_t row;
    std::string text, once, twice;
  };
  const std::string mixed = test::read_data("convert/mixed_line_ends.txt");
  ASSERT_EQ(mixed, "A\r\nB\rC\nD\n\rE");
  // Rows 0, 1 and 4 turn each line end into LF, CR or CR LF, and LF followed by CR counts as two
  // ends. Row 3 turns LF ETX into CR, row 5 LF CR into CR, and row 7 two LFs into one. Row 2
  // removes tabs and other low codes but keeps NUL, LF, CR, escape and delete.
  const std::vector<Case> cases = {
      {0, mixed, "A\nB\nC\nD\n\nE", "A\nB\nC\nD\n\nE"},
      {1, mixed, "A\rB\rC\rD\r\rE", "A\rB\rC\rD\r\rE"},
      {4, mixed, "A\r\nB\r\nC\r\nD\r\n\r\nE", "A\r\nB\r\nC\r\nD\r\n\r\nE"},
      {2, "\x01" "a\tb\x0b\x0c\x02\x03\x09\x00\x1b\x7f\n\r\x0e"s, "ab\x00\x1b\x7f\n\r\x0e"s,
       "ab\x00\x1b\x7f\n\r\x0e"s},
      {3, "x\n\x03y\n\x03\x03", "x\ry\r\x03", "x\ry\r\x03"},
      {5, "\r\n\r\n", "\r\r\n", "\r\r\n"},
      {6, "\r\n\r\n\r", "\r\n\r", "\r"},
      {7, "a\n\n\nb", "a\n\nb", "a\nb"},
      {7, "\n\n\n\nx\r\n\r\n\r\r", "\n\nx\r\n\r\n\r\r", "\nx\r\n\r\n\r\r"},
      {8, mixed, mixed, mixed},
      {-1, mixed, mixed, mixed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " on " << testing::PrintToString(c.text));
    const std::string once = zap_gremlins_text(c.text, c.row);
    EXPECT_EQ(once, c.once);
    // The second call works on the first result and shows what one pass leaves behind: three LFs
    // shrink to two and only then to one.
    EXPECT_EQ(zap_gremlins_text(once, c.row), c.twice);
    EXPECT_EQ(zap_gremlins_text("", c.row), "");
  }
}

// The round trip holds because the deck uses CR LF throughout: each end becomes one CR, and row 4
// turns each CR back into CR LF. A text with mixed ends would come back uniform, not as it was.
TEST(ConvertFileRepairs, DosDeckToMacAndBackGivesTheOriginalBytes) {
  const std::string gjf = test::read_data("gaussian/cclib_dvb_gopt.gjf");
  const std::string mac = zap_gremlins_text(gjf, 1);
  EXPECT_EQ(mac.size(), 3317u);
  EXPECT_EQ(count_text(mac).lf, 0);
  EXPECT_EQ(count_text(mac).cr, 105);
  // Now split at CR in the preview.
  const size_t end1 = gjf.find("\r\n"), end2 = gjf.find("\r\n", end1 + 2);
  EXPECT_EQ(preview_of(shown_text(ShownBy::Zap, mac, count_text(mac), "g", "", 2, "\n")),
            gjf.substr(0, end1) + "\n" + gjf.substr(end1 + 2, end2 - end1 - 2) + "\n");
  EXPECT_EQ(zap_gremlins_text(mac, 4), gjf);
}

// CR LF must be taken as one line end, so the deck loses one character per line: 409 - 11 = 398.
// Replacing CR and LF one by one would add an empty line after each line. A second conversion
// changes nothing.
TEST(ConvertFileConvert, EveryLineEndBecomesThePlatformOne) {
  const std::string deck = test::read_data("mopac/mopac2012_formaldehyde-sym.mop");
  const std::string unix_deck = convert_to_environment(deck, "\n");
  EXPECT_EQ(unix_deck.size(), 398u);
  EXPECT_EQ(count_text(unix_deck).cr, 0);
  EXPECT_EQ(count_text(unix_deck).lf, 11);
  EXPECT_EQ(convert_to_environment(unix_deck, "\n"), unix_deck);
  const std::string three = "0123456789\r\n0123456789\r\n0123456789\r\n";
  EXPECT_EQ(count_text(three).length, 36);
  EXPECT_EQ(count_text(convert_to_environment(three, "\n")).length, 33);
  // LF CR is not a pair and gives two ends, as in the repairs.
  EXPECT_EQ(convert_to_environment("a\n\rb", "\n"), "a\n\nb");
  EXPECT_EQ(convert_to_environment("", "\n"), "");
}

// Markers replace control characters in the header and the text alike. A real break remains only
// after a marked CR, so text with CR LF shows on several display lines and text with LF alone on a
// single one.
TEST(ConvertFileGremlins, MarkersCoverTheWholeViewAndBreakOnlyAfterCr) {
  const std::string five = test::read_data("convert/five_crlf_lines.txt");
  ASSERT_EQ(five.size(), 105u);
  // Each line is 19 characters and a CR LF, so line i starts at 21 x i.
  const auto line = [&](int i) { return five.substr(static_cast<size_t>(i) * 21, 19); };
  std::string expected = "filename = f, file length = 105 characters<LF>"
                         "N{chr(3)} = 0, N{chr(10)} = 5, N{chr(13)} = 5<LF>" +
                         kRule + "<LF>" + line(0) + "<CR>\n";
  for (int i = 1; i < 5; ++i) expected += "<LF><LF>" + line(i) + "<CR>\n";
  expected += "<LF><LF><LF><LF>";  // the end of the fifth line, then the empty sixth field
  EXPECT_EQ(shown_text(ShownBy::Gremlins, five, count_text(five), "f", "", 6, "\n"), expected);

  // Lines ended by LF alone show as one display line; by CR alone, one <LF> after each.
  const std::string lf_only = zap_gremlins_text(five, 0), cr_only = zap_gremlins_text(five, 1);
  const std::string lf_view =
      shown_text(ShownBy::Gremlins, lf_only, count_text(lf_only), "f", "", 6, "\n");
  EXPECT_EQ(lf_view.find_first_of("\r\n"), std::string::npos);
  EXPECT_NE(lf_view.find(line(0) + "<LF><LF>" + line(1)), std::string::npos);
  const std::string cr_view =
      shown_text(ShownBy::Gremlins, cr_only, count_text(cr_only), "f", "", 6, "\n");
  EXPECT_NE(cr_view.find(line(0) + "<LF>" + line(1) + "<LF>"), std::string::npos);
  // The split at CR consumes the CRs, which leaves none to mark.
  EXPECT_EQ(cr_view.find("<CR>"), std::string::npos);

  // Long lines: the first 200 characters, a CR LF inside shown as "<CR>", a break, "<LF>".
  const std::string two = std::string(170, 'a') + "\r\n" + std::string(170, 'b') + "\r\n";
  // 344 characters give q = 4, and 2 LFs do not exceed it, so the text is not split. The 200
  // characters shown are 170 of the first line, its CR LF and 28 of the second.
  const std::string two_view =
      shown_text(ShownBy::Gremlins, two, count_text(two), "f", "", 6, "\n");
  EXPECT_TRUE(two_view.ends_with(std::string(170, 'a') + "<CR>\n<LF>" + std::string(28, 'b') +
                                 "<LF>"));
  // The literal is written in two parts because b is a hex digit and would otherwise be read as
  // part of the escape.
  EXPECT_NE(shown_text(ShownBy::Gremlins, "a\x03" "b", count_text("a\x03" "b"), "f", "", 1, "\n")
                .find("a<ETX>b<LF>"),
            std::string::npos);
}

// The list holds the raw characters, NUL included, so the first expected line is built with the s
// suffix and an explicit NUL. The raw LF of 10 breaks its own line, while the CR of 13 is not
// written raw.
TEST(ConvertFileNames, ThirtyTwoLinesWithTheRawCharacters) {
  const std::string list = gremlin_names("\n");
  EXPECT_EQ(list.substr(0, 38), "chr(0) =   "s + '\0' + "    == Control @      NUL\n");
  EXPECT_NE(list.find("chr(1) =   \x01    == Control A      SOH\n"), std::string::npos);
  EXPECT_NE(list.find("chr(10) =   \n    == Control J       LF\n"), std::string::npos);
  EXPECT_NE(list.find("\nchr(13) =        == Control M       CR\n"), std::string::npos);
  EXPECT_NE(list.find("chr(28) =   \x1c    == Control \\       FS\n"), std::string::npos);
  EXPECT_TRUE(list.ends_with("chr(31) =   \x1f    == Control _       US\n"));
  EXPECT_EQ(list.find('\r'), std::string::npos);
  // CountFields returns one more than the number of separators, so 32 lines give 33.
  EXPECT_EQ(base::CountFields(list, "== Control"), 33);
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 33);  // 32 ends and the raw LF of 10
}

// The first line has 1048576 characters, of which 4000 are shown and 1044576 counted as cut. The
// 40001 not shown are the LF after it and 20000 lines of two characters, so the notes account for
// the whole text.
TEST(ConvertFileDisplay, LongLinesAndHugeTextsAreCutForDisplayOnly) {
  std::string text = std::string(std::size_t{1} << 20, 'y') + "\n";
  for (int i = 0; i < 20000; ++i) text += "x\n";
  const std::string line1 = std::string(4000, 'y') + " [... 1044576 more characters]\n";
  EXPECT_EQ(shown_for_display(text, true, "\n"),
            line1 + "[... 40001 more characters not shown; Save writes them all]");
  // The preview's first line is cut the same way; the budget ends inside it.
  const std::string view = opened(text, preview_lines_for(count_text(text)));
  // The header is counted before the long line, which is why less of the budget is left for it
  // here than in the call above.
  EXPECT_TRUE(preview_of(view).starts_with(std::string(4000, 'y') + " [... ")) << view.size();
  EXPECT_TRUE(view.ends_with(" more characters not shown; Save writes them all]"));
  EXPECT_LT(view.size(), 4400u);

  // A cut line keeps whole characters: 4000 code points of UTF-8, 4000 bytes of Latin-1.
  std::string utf8;
  for (int i = 0; i < 4001; ++i) utf8 += "\xC3\x85";
  // The second argument tells whether characters are code points or bytes. 4001 characters of two
  // bytes leave 1 over, and 4002 single bytes leave 2.
  EXPECT_EQ(shown_for_display(utf8, true, "\n"),
            utf8.substr(0, 8000) + " [... 1 more characters]");
  EXPECT_EQ(shown_for_display(std::string(4002, '\xC5'), false, "\n"),
            std::string(4000, '\xC5') + " [... 2 more characters]");
  EXPECT_EQ(shown_for_display("short\r\nlines\r", true, "\n"), "short\r\nlines\r");

  // The marked view of LF lines is one display line: cut as well.
  std::string lf_lines;
  // 100 lines of 61 characters make 6100, so q is 76 and the 100 LFs exceed it. The text is
  // therefore split and marked in full, well past the 4000 characters that one display line may
  // show.
  for (int i = 0; i < 100; ++i) lf_lines += std::string(60, 'l') + "\n";
  const std::string marked =
      shown_text(ShownBy::Gremlins, lf_lines, count_text(lf_lines), "f", "", 100, "\n");
  EXPECT_EQ(marked.find('\n'), std::string::npos);
  EXPECT_NE(marked.find(" more characters]"), std::string::npos);
  EXPECT_LT(marked.size(), 4100u);
}

// A line end is added only to a text that already has some, and it copies their kind, CR LF or CR
// in these cases. A text without any gives no kind to copy and is saved as it is. One that holds a
// NUL is left alone too, since an added byte would alter binary data.
TEST(ConvertFileSave, OneLineEndOfItsOwnKindOnlyWhereItEndsWithout) {
  struct Case {
    std::string text, saved;
  };
  for (const Case& c : std::vector<Case>{{"", ""},
                                          {"no line end", "no line end"},
                                          {"a\r\nb", "a\r\nb\r\n"},
                                          {"a\rb", "a\rb\r"},
                                          {"a\nb\n", "a\nb\n"},
                                          {"a\r\n", "a\r\n"},
                                          {"a\0\nb"s, "a\0\nb"s}}) {
    EXPECT_EQ(text_to_save(c.text), c.saved) << testing::PrintToString(c.text);
  }
  const std::string deck = test::read_data("mopac/mopac2012_formaldehyde-sym.mop");
  // The converted deck already ends in LF, so saving adds nothing to its 398 bytes.
  EXPECT_EQ(text_to_save(convert_to_environment(deck, "\n")).size(), 398u);
}

}  // namespace
}  // namespace vextal::io
