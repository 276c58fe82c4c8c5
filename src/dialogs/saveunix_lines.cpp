/*
 * Splits a deck into lines that keep their own ends, and glues them back. join(cut(text)) gives
 * the text again, which the option edits rely on.
 */
#include "dialogs/saveunix_lines.h"

namespace vextal::dialogs {

std::vector<Line> cut(std::string_view text) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t at = text.find_first_of("\r\n", start);
    if (at == std::string_view::npos) {
      lines.push_back({std::string(text.substr(start)), ""});
      break;
    }
    // CR LF counts as one end; otherwise it would yield an extra empty line.
    const size_t len = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    lines.push_back(
        {std::string(text.substr(start, at - start)), std::string(text.substr(at, len))});
    start = at + len;
  }
  return lines;
}

std::string join(const std::vector<Line>& lines) {
  std::string out;
  for (const Line& l : lines) out += l.text + l.end;
  return out;
}

size_t route_offset(std::string_view text) {
  size_t at = 0;
  for (const Line& l : cut(text)) {
    const size_t first = l.text.find_first_not_of(" \t");
    if (first != std::string::npos && l.text[first] == '#') return at;
    // Counts the end too, keeping the offset in bytes: "ab\r\n#p" gives 4.
    at += l.text.size() + l.end.size();
  }
  return std::string_view::npos;
}

}  // namespace vextal::dialogs
