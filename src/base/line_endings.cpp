#include "base/line_endings.h"

#include <algorithm>
#include <cstring>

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
  out.reserve(text.size() + text.size() / 32 * eol.size());
  // The next CR and the next LF, each found by memchr and looked for again only once passed,
  // so a long text is scanned at memchr's speed rather than a byte at a time.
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
    const char* at = std::min(cr, lf);
    out.append(start, static_cast<size_t>(at - start)).append(eol);
    start = at + 1;
    if (at == cr && lf != end && lf == at + 1) ++start;  // CR LF is one line end
    if (cr < start) cr = next(start, '\r');
    if (lf < start) lf = next(start, '\n');
  }
  out.append(start, static_cast<size_t>(end - start));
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
