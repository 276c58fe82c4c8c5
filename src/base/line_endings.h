#pragma once
// Which line end a text uses, and rewriting every line end of a text.

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::base {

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
