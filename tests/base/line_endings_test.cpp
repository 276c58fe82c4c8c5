#include "base/line_endings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/text.h"

namespace vextal::base {
namespace {

TEST(LineEndings, Detect) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"a\rb\r", "\r"},
      {"a\nb\n", "\n"},
      {"a\r\nb\r\n", "\r\n"},
      {"", "\r"},  // no line end: the tie goes to the carriage return
      {"abc", "\r"},
      {"a\rb\n", "\r"},
      {"a\r\nb\r\nc\n", "\r\n"},
      {"a\nb\nc\r\n", "\n"},
      {"a\n\rb\n\r", "\r"},  // LF then CR is two line ends, not a pair
  };
  for (const auto& c : cases) EXPECT_EQ(detect_line_ending(c.text), c.expected) << c.text;
}

// Splitting a CR+LF deck at the detected line end must not leave a line feed at line starts.
TEST(LineEndings, CrLfDeckSplitsCleanly) {
  const std::string deck = "PM7 XYZ\r\ntitle\r\n\r\nC 0.0 1 0.0 1 0.0 1\r\n";
  const std::string eol(detect_line_ending(deck));
  ASSERT_EQ(eol, "\r\n");
  EXPECT_EQ(CountFields(deck, eol), 5);
  for (int64_t i = 1; i <= CountFields(deck, eol); ++i) {
    const std::string line = NthField(deck, eol, i);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << i;
  }
  EXPECT_EQ(NthField(deck, eol, 4), "C 0.0 1 0.0 1 0.0 1");
}

TEST(LineEndings, ReplaceEveryKind) {
  const struct {
    const char* text;
    const char* eol;
    const char* expected;
  } cases[] = {
      {"a\r\nb\rc\nd", "\n", "a\nb\nc\nd"},
      {"\r\n\r\n", "\r", "\r\r"},
      {"\n\r", "X", "XX"},
      {"", "\n", ""},
      {"abc", "\r\n", "abc"},
      {"a\nb", "\r\n", "a\r\nb"},
      {"a\r", "\n", "a\n"},
      {"a\r\n", "", "a"},
      {"\r\r\n\n", "|", "|||"},
      {"\n\r\n\rx\r", "\r\n", "\r\n\r\n\r\nx\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(replace_line_endings(c.text, c.eol), c.expected);
  struct Counted {
    const char* text;
    int64_t crlf, cr, lf;
  };
  const Counted counted[] = {{"a\r\nb\rc\nd\n\r", 1, 2, 2}, {"\r\r\n\n", 1, 1, 1},
                             {"\n\r", 0, 1, 1},               {"", 0, 0, 0},
                             {"x\r\n\r\n", 2, 0, 0},        {"\r", 0, 1, 0}};
  for (const Counted& c : counted) {
    const LineEndCounts n = count_line_ends(c.text);
    EXPECT_EQ(n.crlf, c.crlf) << c.text;
    EXPECT_EQ(n.cr, c.cr) << c.text;
    EXPECT_EQ(n.lf, c.lf) << c.text;
  }
}

// The walk over lines hands every piece with the end that closed it, and always the piece
// after the last end: a CR as the last byte, a CR LF split from a lone CR before it.
TEST(LineEndings, EveryLineWithItsEnd) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {{"", "[]"},
               {"x", "[x]"},
               {"a\r\nb\rc\nd\n\r", "[a|CRLF][b|CR][c|LF][d|LF][|CR][]"},
               {"\r\r\n", "[|CR][|CRLF][]"},
               {"\n\r", "[|LF][|CR][]"},
               {"ab\r", "[ab|CR][]"}};
  for (const auto& c : cases) {
    std::string got;
    for_each_line(c.text, [&got](std::string_view piece, std::string_view ending) {
      got += "[" + std::string(piece);
      if (!ending.empty()) got += ending == "\r\n" ? "|CRLF" : ending == "\r" ? "|CR" : "|LF";
      got += "]";
    });
    EXPECT_EQ(got, c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace vextal::base
