/*
 * Pins down the text functions with inputs and their expected results: splitting into fields,
 * searching and replacing, cutting, trimming, changing case, and turning codes into characters and
 * back. Field numbers and character positions count from 1, and a search that fails gives 0;
 * find_nocase differs, with offsets from 0 and npos for no match. Plain lengths count bytes while
 * the forms ending in _chars count code points, so the two part ways as soon as a symbol such as
 * the angstrom sign appears. Letter case is ignored in searches and changed by the case functions
 * for ASCII letters alone.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "base/symbols.h"

namespace vextal::base {
namespace {

TEST(Fields, CountAndNth) {
  const struct {
    const char* text;
    const char* sep;
    int64_t count;
    int64_t n;
    const char* field;
  } cases[] = {
      {"", ",", 0, 1, ""},  // the empty text has no fields at all
      {"a", ",", 1, 1, "a"},
      {"abc", ",", 1, 2, ""},
      {"a,b,c", ",", 3, 2, "b"},
      {"a,b,c", ",", 3, 4, ""},
      {"a,b,c", ",", 3, 0, ""},
      {"a,b,c", ",", 3, -1, ""},
      {",", ",", 2, 1, ""},
      {"a,,b", ",", 3, 2, ""},
      {"a,,b", ",", 3, 3, "b"},
      {"a,b,", ",", 3, 3, ""},
      {"aXbxc", "x", 3, 3, "c"},  // separators match regardless of case
      {"xANDyandz", "and", 3, 2, "y"},
      {"a---b", "--", 2, 2, "-b"},
      {"C 1.0 1 2.0 1", " ", 5, 4, "2.0"},
      {"abc", "", 1, 1, "abc"},
  };
  for (const auto& c : cases) {
    // A non-empty text has one field more than it has separators, so "a,b," has 3 and the last is
    // empty. Separators are taken from the left without overlap: in "a---b" the first two dashes
    // split and the third begins field 2, giving "-b". An empty separator splits nothing. A field
    // number out of range gives the same "" as an empty field, so only the count tells the two
    // apart.
    EXPECT_EQ(CountFields(c.text, c.sep), c.count) << '"' << c.text << "\" / \"" << c.sep << '"';
    EXPECT_EQ(NthField(c.text, c.sep, c.n), c.field)
        << '"' << c.text << "\" / \"" << c.sep << "\" field " << c.n;
  }
}

TEST(Search, InStrIgnoresCaseAndCountsFromOne) {
  EXPECT_EQ(InStr("Hello", "LL"), 3);
  EXPECT_EQ(InStr("Hello", "h"), 1);
  EXPECT_EQ(InStr("aXb", "xb"), 2);
  EXPECT_EQ(InStr("Hello", "x"), 0);
  EXPECT_EQ(InStr("Hello", ""), 0);
  EXPECT_EQ(InStr("", "a"), 0);
  EXPECT_EQ(InStr("abc", "abcd"), 0);
  // Targets beginning with a character that has no case: the last place, a near miss first,
  // a byte above ASCII, and a search from a later start.
  EXPECT_EQ(InStr("a=b=", "="), 2);
  // The comma at position 2 is followed by y, so the search has to go on to the comma at 5, whose
  // Z matches z.
  EXPECT_EQ(InStr("x,y ,Z", ",z"), 5);
  EXPECT_EQ(InStr("ab\xC3\xA9", "\xC3\xA9"), 3);
  EXPECT_EQ(InStr("a\n", "\n\n"), 0);
  // The commas stand at offsets 1 and 3: a search from 2 skips the first and finds 3, and one from
  // 4 finds nothing.
  EXPECT_EQ(find_nocase("1,2,3", ",", 2), 3u);
  EXPECT_EQ(find_nocase("1,2,3", ",", 4), std::string_view::npos);
  EXPECT_TRUE(equals_nocase("MOPAC", "mopac"));
  EXPECT_FALSE(equals_nocase("a", "ab"));
  EXPECT_FALSE(equals_nocase("\xC3\x85", "\xC3\xA5"));  // only ASCII letters fold
}

TEST(Search, ReplaceFirstAndAll) {
  const struct {
    const char* text;
    const char* find;
    const char* with;
    const char* first;
    const char* all;
  } cases[] = {
      {"aXbxc", "x", "-", "a-bxc", "a-b-c"},
      {"abc", "", "z", "abc", "abc"},
      {"abc", "d", "z", "abc", "abc"},
      {"ABC", "b", "", "AC", "AC"},
      {"aaaa", "aa", "a", "aaa", "aa"},  // matches do not overlap
      {"abab", "AB", "ba", "baab", "baba"},
      {"xx", "x", "xx", "xxx", "xxxx"},  // what was written is not searched again
      {"a  b   c", "  ", " ", "a b   c", "a b  c"},
      {"CHCl3", "cl", "Br", "CHBr3", "CHBr3"},
      {"", "a", "b", "", ""},
  };
  // Replacing all is one pass from left to right that resumes after each match. In "a  b   c" the
  // first two of the three blanks become one and the third stays, so two blanks remain; one call
  // does not squeeze a longer run down to a single blank.
  for (const auto& c : cases) {
    EXPECT_EQ(Replace(c.text, c.find, c.with), c.first) << c.text << " / " << c.find;
    EXPECT_EQ(ReplaceAll(c.text, c.find, c.with), c.all) << c.text << " / " << c.find;
  }
}

TEST(Substrings, LeftRightMidLen) {
  const std::string s = "abcdef";
  // The largest int64_t as a start or a length catches arithmetic that adds the two: 2 + big in
  // Mid(s, 2, big) would overflow.
  const int64_t big = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(Left(s, 3), "abc");
  EXPECT_EQ(Left(s, 0), "");
  EXPECT_EQ(Left(s, -1), "");
  EXPECT_EQ(Left(s, big), s);
  EXPECT_EQ(Right(s, 2), "ef");
  EXPECT_EQ(Right(s, -2), "");
  EXPECT_EQ(Right(s, big), s);
  EXPECT_EQ(Mid(s, 2), "bcdef");
  EXPECT_EQ(Mid(s, 2, 3), "bcd");
  EXPECT_EQ(Mid(s, 5, 100), "ef");
  EXPECT_EQ(Mid(s, 3, 0), "");
  EXPECT_EQ(Mid(s, 3, -4), "");
  // A start below 1 is moved up to 1 without shortening the length, so Mid(s, -5, 2) still gives
  // two bytes.
  EXPECT_EQ(Mid(s, 0, 2), "ab");
  EXPECT_EQ(Mid(s, -5, 2), "ab");
  EXPECT_EQ(Mid(s, 7), "");
  EXPECT_EQ(Mid(s, big, 1), "");
  EXPECT_EQ(Mid(s, 2, big), "bcdef");
  EXPECT_EQ(Len(""), 0);
  EXPECT_EQ(Len(s), 6);
}

TEST(Substrings, CharacterFormsCountCodePoints) {
  const std::string caption = "1.5 " + std::string(angstrom_sign);  // 6 bytes, 5 characters
  const std::string mixed = "a" + std::string(bullet) + "b" + std::string(degree_sign);
  EXPECT_EQ(Len(caption), 6);
  EXPECT_EQ(Len_chars(caption), 5);
  EXPECT_EQ(Right_chars(caption, 1), angstrom_sign);
  EXPECT_EQ(Left_chars(mixed, 2), "a" + std::string(bullet));
  EXPECT_EQ(Mid_chars(mixed, 2, 1), bullet);
  EXPECT_EQ(Mid_chars(mixed, 3), "b" + std::string(degree_sign));
  EXPECT_EQ(Mid_chars(mixed, 0, 1), "a");
  EXPECT_EQ(Mid_chars(mixed, 9), "");
  EXPECT_EQ(Left_chars(mixed, 100), mixed);
  EXPECT_EQ(Right_chars(mixed, 0), "");
  // Bytes that are not well-formed UTF-8 count one each and are never merged or lost.
  EXPECT_EQ(Len_chars("\xC3"), 1);
  EXPECT_EQ(Len_chars("\x85\x85"), 2);
  EXPECT_EQ(Len_chars("\xE0\x80\x80"), 3);  // overlong
  EXPECT_EQ(Len_chars("\xED\xA0\x80"), 3);  // surrogate
  // The sequence lacks its third byte, so E2 and 80 are separate characters; the first two
  // characters are then "a" and E2, and 80 is cut off.
  EXPECT_EQ(Left_chars("a\xE2\x80", 2), "a\xE2");
  EXPECT_EQ(Mid_chars("\xC3x", 2), "x");
}

TEST(Substrings, TrimAndCase) {
  EXPECT_EQ(Trim("  \t a b \r\n"), "a b");
  EXPECT_EQ(LTrim("  \t a b \r\n"), "a b \r\n");
  EXPECT_EQ(RTrim("  \t a b \r\n"), "  \t a b");
  EXPECT_EQ(Trim(" \r\n\t "), "");
  EXPECT_EQ(Trim(""), "");
  const std::string label = "Cl2 " + std::string(angstrom_sign);
  EXPECT_EQ(Uppercase(label), "CL2 " + std::string(angstrom_sign));
  // The angstrom sign here is U+00C5, a capital letter with a lower-case form of its own, yet it
  // must come through unchanged.
  EXPECT_EQ(Lowercase(label), "cl2 " + std::string(angstrom_sign));
}

TEST(Codes, ChrAndAsc) {
  EXPECT_EQ(Chr(10), "\n");
  EXPECT_EQ(Chr(65), "A");
  EXPECT_EQ(Chr(0), std::string(1, '\0'));
  EXPECT_EQ(Chr(0xB0), degree_sign);
  EXPECT_EQ(Chr(0x2022), bullet);
  EXPECT_EQ(Chr(0x1F600), "\xF0\x9F\x98\x80");
  // Codes that are no Unicode character value give the empty text: a negative one, a surrogate,
  // and the first one past 0x10FFFF.
  EXPECT_EQ(Chr(-1), "");
  EXPECT_EQ(Chr(0xD800), "");
  EXPECT_EQ(Chr(0x110000), "");
  EXPECT_EQ(Asc(""), 0);
  EXPECT_EQ(Asc("\r\n"), 13);
  EXPECT_EQ(Asc("\xFF"), 255);
  // A lead byte without its continuation cannot be decoded, so the answer is the value of the byte
  // itself.
  EXPECT_EQ(Asc("\xC3"), 0xC3);
  // The list takes in both sides of each change in UTF-8 length: 127 and 128, 0x7FF and 0x800,
  // 0xFFFF and 0x10000. The round trip thus covers texts of one to four bytes.
  for (int64_t code : {1, 34, 127, 128, 0xC5, 0x7FF, 0x800, 0x2022, 0xFFFF, 0x10000, 0x10FFFF})
    EXPECT_EQ(Asc(Chr(code)), code) << code;
}

TEST(Codes, MacCharacterSet) {
  // Above ASCII the Mac code is not the Unicode code point: the degree sign is 161 here but 0xB0
  // for Chr and Asc, so the two kinds of code must not be mixed.
  EXPECT_EQ(mac_char(161), degree_sign);
  EXPECT_EQ(mac_char(129), angstrom_sign);
  EXPECT_EQ(mac_char(165), bullet);
  EXPECT_EQ(mac_char(177), plus_minus);
  EXPECT_EQ(Asc(degree_sign), 0xB0);
  EXPECT_EQ(Asc(angstrom_sign), 0xC5);
  EXPECT_EQ(Asc(bullet), 0x2022);
  EXPECT_EQ(Asc(plus_minus), 0xB1);
  EXPECT_EQ(mac_char(65), "A");
  EXPECT_EQ(mac_char(0xDB), "\xE2\x82\xAC");  // the euro sign
  EXPECT_EQ(mac_char(256), "");
  EXPECT_EQ(mac_char(-1), "");
  // Code 0 is included, so it has to give a text holding one zero byte, not an empty one.
  for (int code = 0; code < 256; ++code) EXPECT_EQ(Len_chars(mac_char(code)), 1) << code;
}

}  // namespace
}  // namespace vextal::base
