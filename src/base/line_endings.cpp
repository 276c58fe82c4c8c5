#include "base/line_endings.h"

namespace vextal::base {

LineEndCounts count_line_ends(std::string_view text) {
  LineEndCounts n;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        ++n.crlf;
        ++i;
      } else {
        ++n.cr;
      }
    } else if (text[i] == '\n') {
      ++n.lf;
    }
  }
  return n;
}

std::string_view detect_line_ending(std::string_view text) {
  const LineEndCounts n = count_line_ends(text);
  if (n.crlf > 0 && n.crlf >= n.cr && n.crlf >= n.lf) return "\r\n";
  return n.lf > n.cr ? "\n" : "\r";
}

std::string replace_line_endings(std::string_view text, std::string_view eol) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    out.append(text.substr(start, i - start)).append(eol);
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  out.append(text.substr(start));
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
