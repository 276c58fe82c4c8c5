/*
 * Counts, detects and rewrites line ends, all by walking the text with for_each_line, so a CR+LF
 * pair is one ending everywhere. Detection needs a full count first; the final line end follows
 * the text's own kind.
 */
#include "base/line_endings.h"

#include <algorithm>
#include <cstring>

namespace vextal::base {

LineEndCounts count_line_ends(std::string_view text) {
  LineEndCounts n;
  for_each_line(text, [&n](std::string_view, std::string_view ending) {
    if (ending.size() == 2)
      ++n.crlf;
    else if (ending == "\r")
      ++n.cr;
    else if (ending == "\n")
      ++n.lf;
  });
  return n;
}

std::string_view detect_line_ending(std::string_view text) {
  const LineEndCounts n = count_line_ends(text);
  // Ties favour the pair, then CR: two pairs and two lone LFs give CR+LF, one LF and one CR give
  // CR.
  if (n.crlf > 0 && n.crlf >= n.cr && n.crlf >= n.lf) return "\r\n";
  return n.lf > n.cr ? "\n" : "\r";
}

std::string replace_line_endings(std::string_view text, std::string_view eol) {
  std::string out;
  out.reserve(text.size() + text.size() / 32 * eol.size());
  for_each_line(text, [&](std::string_view piece, std::string_view ending) {
    out.append(piece);
    if (!ending.empty()) out.append(eol);
  });
  return out;
}

std::string with_final_line_end(std::string_view text, std::string_view eol) {
  std::string out(text);
  if (out.empty() || out.back() == '\r' || out.back() == '\n') return out;
  const LineEndCounts n = count_line_ends(text);
  out += n.cr + n.lf + n.crlf > 0 ? detect_line_ending(text) : eol;
  return out;
}

}  // namespace vextal::base
