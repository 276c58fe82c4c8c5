#include "base/line_endings.h"

#include <algorithm>
#include <cstring>

namespace vextal::base {

namespace {

// The next c at or after from, or end; memchr's speed rather than a byte at a time.
const char* next_of(const char* from, const char* end, char c) {
  const void* at = from < end ? std::memchr(from, c, static_cast<size_t>(end - from)) : nullptr;
  return at ? static_cast<const char*>(at) : end;
}

}  // namespace

LineEndCounts count_line_ends(std::string_view text) {
  LineEndCounts n;
  const char* const end = text.data() + text.size();
  const char* cr = next_of(text.data(), end, '\r');
  const char* lf = next_of(text.data(), end, '\n');
  while (cr != end || lf != end) {
    const char* start;
    if (cr < lf) {
      if (lf != end && cr + 1 == lf) {
        ++n.crlf;
        start = lf + 1;
      } else {
        ++n.cr;
        start = cr + 1;
      }
    } else {
      ++n.lf;
      start = lf + 1;
    }
    if (cr < start) cr = next_of(start, end, '\r');
    if (lf < start) lf = next_of(start, end, '\n');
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
  // The next CR and the next LF, each looked for again only once passed.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const auto next = [end](const char* from, char c) { return next_of(from, end, c); };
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
