#pragma once
// Which line end a text uses, and rewriting every line end of a text.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vextal::base {

/// The lines of `text` in order, each without its line end (CR+LF, lone CR or lone LF):
/// line(piece, ending) for each, `ending` the line end that closed it ("" for the piece after
/// the last line end, which always comes, empty or not). The line ends are found by memchr,
/// so a long text is walked at its speed rather than a byte at a time.
template <typename Line>
void for_each_line(std::string_view text, Line line) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const auto next = [end](const char* from, char c) {
    const void* at = from < end ? std::memchr(from, c, static_cast<size_t>(end - from)) : nullptr;
    return at ? static_cast<const char*>(at) : end;
  };
  const char* cr = next(begin, '\r');
  const char* lf = next(begin, '\n');
  const char* start = begin;
  while (cr != end || lf != end) {
    const char* at = cr < lf ? cr : lf;
    const size_t ending = at == cr && lf != end && lf == at + 1 ? 2 : 1;  // CR LF is one
    line(std::string_view(start, static_cast<size_t>(at - start)), std::string_view(at, ending));
    start = at + ending;
    if (cr < start) cr = next(start, '\r');
    if (lf < start) lf = next(start, '\n');
  }
  line(std::string_view(start, static_cast<size_t>(end - start)), std::string_view());
}

/// Line ends found in a text; a carriage return directly followed by a line feed is one pair
/// and counts as neither a lone CR nor a lone LF.
struct LineEndCounts {
  int64_t cr = 0;
  int64_t lf = 0;
  int64_t crlf = 0;
};
LineEndCounts count_line_ends(std::string_view text);

/// The line end of a text: "\r\n" when it has CR+LF pairs and at least as many pairs as lone
/// CRs and as lone LFs; otherwise "\n" when lone LFs outnumber lone CRs; otherwise "\r" (a
/// text with no line end included). Splitting a CR+LF text at the result leaves no stray
/// line feed at the start of its lines.
std::string_view detect_line_ending(std::string_view text);

/// `text` with every line end (CR+LF, lone CR, lone LF) replaced by `eol`; a CR+LF pair is one
/// line end and gives one `eol`.
std::string replace_line_endings(std::string_view text, std::string_view eol);

/// `text` ending in one line end, so that saving it never grows a file that has one: unchanged
/// when it is empty or already ends in CR or LF; otherwise one line end of the text's own kind
/// (detect_line_ending) when it has line ends, else `eol` (nothing when `eol` is empty).
std::string with_final_line_end(std::string_view text, std::string_view eol);

}  // namespace vextal::base
