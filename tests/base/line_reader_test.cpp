// Lines of a text, from memory or from a stream read in chunks.

#include "base/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vextal::base {
namespace {

std::vector<std::string> lines_of_stream(const std::string& text) {
  std::istringstream in(text);
  LineReader r(in);
  std::vector<std::string> out;
  for (std::string_view l; r.next(l);) out.emplace_back(l);
  return out;
}

std::vector<std::string> lines_of_text(const std::string& text) {
  LineReader r{std::string_view(text)};
  std::vector<std::string> out;
  for (std::string_view l; r.next(l);) out.emplace_back(l);
  return out;
}

TEST(LineReader, EveryLineEndAndNone) {
  using V = std::vector<std::string>;
  const struct {
    std::string text;
    V lines;
  } cases[] = {
      {"", V{""}},  // an empty file still gives one (empty) line
      {"a", V{"a"}},
      {"a\n", V{"a"}},
      {"a\nb", V{"a", "b"}},
      {"a\nbcd", V{"a", "bcd"}},  // the last line moved to the front of the buffer, at the end
      {"a\r\nb\r\n", V{"a", "b"}},
      {"a\rb\r", V{"a", "b"}},
      {"a\n\nb", V{"a", "", "b"}},
      {"a\r\r\nb", V{"a", "", "b"}},
      {std::string("a\0b\n", 4), V{std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lines_of_stream(c.text), c.lines) << c.text;
    EXPECT_EQ(lines_of_text(c.text), c.lines) << c.text;
  }
}

// A CR LF pair split by a chunk boundary is one line end; a line longer than a chunk is whole.
TEST(LineReader, LinesAcrossChunks) {
  for (const size_t first : {65535u, 65536u, 65537u, 200000u}) {
    std::string text(first, 'x');
    text += "\r\nsecond\r\n";
    const auto lines = lines_of_stream(text);
    ASSERT_EQ(lines.size(), 2u) << first;
    EXPECT_EQ(lines[0].size(), first);
    EXPECT_EQ(lines[1], "second");
  }
}

// The searches resume where they stopped: lines of every length with every line end, met at
// every place of a chunk, come out as a plain split gives them, from a stream and from memory.
TEST(LineReader, MixedLineEndsOverManyChunks) {
  std::string text;
  std::vector<std::string> expected;
  const char* ends[] = {"\n", "\r", "\r\n", "\r\r\n"};
  for (size_t k = 0; text.size() < 600000; ++k) {
    const size_t len = (k * 7919) % (k % 5 == 0 ? 140000 : 90);
    expected.emplace_back(len, static_cast<char>('a' + k % 26));
    text += expected.back();
    const std::string end = ends[k % 4];
    text += end;
    if (end == "\r\r\n") expected.emplace_back();
  }
  EXPECT_EQ(lines_of_stream(text), expected);
  EXPECT_EQ(lines_of_text(text), expected);
}

// A CR found far ahead of many LF lines, in a later chunk or the same, ends its own line only.
TEST(LineReader, ACrFarAheadOfLfLines) {
  for (const size_t lf_lines : {10u, 3000u, 20000u}) {
    std::string text;
    std::vector<std::string> expected;
    for (size_t k = 0; k < lf_lines; ++k) {
      expected.push_back("line " + std::to_string(k));
      text += expected.back() + "\n";
    }
    for (const char* tail : {"cr", "after", "cr lf", "end"}) expected.emplace_back(tail);
    text += "cr\rafter\ncr lf\r\nend";
    EXPECT_EQ(lines_of_stream(text), expected) << lf_lines;
    EXPECT_EQ(lines_of_text(text), expected) << lf_lines;
  }
}

// A line beyond the limit ends the read unread, whether it ends or not; the lines before it come.
TEST(LineReader, ALineBeyondTheLimitEndsTheRead) {
  for (const std::string& tail : {std::string(300000, 'x'), std::string(300000, 'x') + "\nlast\n"}) {
    const std::string text = "first\r\nsecond\n" + tail;
    std::istringstream in(text);
    LineReader from_stream(in, 200000);
    LineReader from_text(std::string_view(text), 200000);
    for (LineReader* r : {&from_stream, &from_text}) {
      std::vector<std::string> got;
      for (std::string_view l; r->next(l);) got.emplace_back(l);
      EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
      EXPECT_TRUE(r->too_long());
      EXPECT_EQ(r->line_number(), 2u);
    }
  }
  LineReader within(std::string_view("a\nbb\n"), 2);
  for (std::string_view l; within.next(l);) {
  }
  EXPECT_FALSE(within.too_long());
}

}  // namespace
}  // namespace vextal::base
