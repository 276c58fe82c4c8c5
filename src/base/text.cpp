/*
 * Builds the byte-wise and character-wise string functions on a few shared helpers. One case-blind
 * search carries the field splitting, InStr and both replacements, while a single UTF-8 step
 * function carries the character forms, the validity test and Asc. Arguments are views that are
 * only read, and text results are new strings.
 */
#include "base/text.h"

#include <algorithm>
#include <cstring>

namespace vextal::base {

namespace {

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The caller must ensure that i + t.size() does not exceed s.size(), as nothing here checks it.
bool matches_at(std::string_view s, size_t i, std::string_view t) {
  for (size_t k = 0; k < t.size(); ++k)
    if (fold(s[i + k]) != fold(t[k])) return false;
  return true;
}

// Byte length of the character starting at s[i]: a whole well-formed UTF-8 sequence, else one
// byte (a stray continuation byte, an overlong form, a surrogate, a sequence cut short).
size_t char_size(std::string_view s, size_t i) {
  // The lead byte alone settles how many bytes must follow. ASCII, continuation bytes, 0xC0, 0xC1
  // and 0xF5 upwards match no branch and leave `need` at 0.
  const auto b = static_cast<unsigned char>(s[i]);
  size_t need = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    need = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    need = 2;
    // After 0xE0 a second byte below 0xA0 would encode a code under 0x800 (overlong); after 0xED
    // one above 0x9F would give a surrogate.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    need = 3;
    // Likewise 0xF0 needs at least 0x90 to reach 0x10000, and 0xF4 at most 0x8F to stay within
    // 0x10FFFF.
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  }
  // i + need is the index of the last byte wanted, so reaching s.size() means the sequence is cut
  // short.
  if (need == 0 || i + need >= s.size()) return 1;
  for (size_t k = 1; k <= need; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return 1;
  }
  return need + 1;
}

// Byte offset of character `n` (0-based), or s.size() when the text has fewer characters.
size_t char_offset(std::string_view s, int64_t n) {
  // A zero or negative n leaves the offset at 0.
  size_t i = 0;
  for (; n > 0 && i < s.size(); --n) i += char_size(s, i);
  return i;
}

std::string sub_bytes(std::string_view s, int64_t start, int64_t length) {
  if (length <= 0) return {};
  // Raising a low start to 1 does not shorten the length: start -2 with length 3 gives the first
  // three bytes.
  const int64_t from = std::max<int64_t>(start, 1) - 1;
  // substr throws for a position beyond the end, so such starts leave here; an overlong length it
  // clips itself.
  if (from >= Len(s)) return {};
  return std::string(s.substr(static_cast<size_t>(from), static_cast<size_t>(length)));
}

}  // namespace

bool equals_nocase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && matches_at(a, 0, b);
}

size_t find_nocase(std::string_view s, std::string_view t, size_t from) {
  // The size test also keeps the unsigned subtraction for `last` from wrapping.
  if (t.empty() || t.size() > s.size()) return std::string_view::npos;
  const char first = fold(t[0]);
  const size_t last = s.size() - t.size();
  if (first < 'a' || first > 'z') {
    // A first character without case is only itself: memchr finds its places.
    for (size_t i = from; i <= last;) {
      // The count limits the scan to places where all of `t` still fits, which is what matches_at
      // requires.
      const void* at = std::memchr(s.data() + i, first, last + 1 - i);
      if (!at) break;
      i = static_cast<size_t>(static_cast<const char*>(at) - s.data());
      if (matches_at(s, i, t)) return i;
      ++i;
    }
    return std::string_view::npos;
  }
  // A letter may stand in either case, so each byte is folded and the full comparison runs only
  // where the first one agrees.
  for (size_t i = from; i <= last; ++i)
    if (fold(s[i]) == first && matches_at(s, i, t)) return i;
  return std::string_view::npos;
}

int64_t CountFields(std::string_view s, std::string_view sep) {
  if (s.empty()) return 0;
  int64_t n = 1;
  // The search resumes behind the separator just counted: "a,,b" matches at 1 and 2 and gives 3
  // fields.
  for (size_t i = find_nocase(s, sep); i != std::string_view::npos;
       i = find_nocase(s, sep, i + sep.size()))
    ++n;
  return n;
}

std::string NthField(std::string_view s, std::string_view sep, int64_t n) {
  if (n < 1) return {};
  size_t start = 0;
  // Skips n - 1 separators. For "a,b,c" and n = 2, start becomes 2, the next separator is at 3 and
  // the field is "b".
  for (int64_t k = 1; k < n; ++k) {
    const size_t i = find_nocase(s, sep, start);
    if (i == std::string_view::npos) return {};
    start = i + sep.size();
  }
  // After a trailing separator, start equals s.size(); substr accepts that position and yields the
  // empty last field.
  const size_t end = find_nocase(s, sep, start);
  return std::string(s.substr(start, end == std::string_view::npos ? s.npos : end - start));
}

int64_t InStr(std::string_view s, std::string_view t) {
  const size_t i = find_nocase(s, t);
  return i == std::string_view::npos ? 0 : static_cast<int64_t>(i) + 1;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
  const size_t i = find_nocase(s, find);
  if (i == std::string_view::npos) return std::string(s);
  std::string out;
  out.reserve(s.size() - find.size() + with.size());
  out.append(s.substr(0, i)).append(with).append(s.substr(i + find.size()));
  return out;
}

std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view with) {
  std::string out;
  size_t start = 0;
  // Searching from behind the last match in `s`, never in `out`, ends the loop even when `with`
  // contains `find`. "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t i = find_nocase(s, find); i != std::string_view::npos;
       i = find_nocase(s, find, start)) {
    out.append(s.substr(start, i - start)).append(with);
    start = i + find.size();
  }
  out.append(s.substr(start));
  return out;
}

std::string Left(std::string_view s, int64_t n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string Right(std::string_view s, int64_t n) {
  if (n <= 0) return {};
  // Without this return a larger n would wrap the unsigned subtraction below.
  if (n >= Len(s)) return std::string(s);
  return std::string(s.substr(s.size() - static_cast<size_t>(n)));
}

std::string Mid(std::string_view s, int64_t start) { return sub_bytes(s, start, Len(s)); }

std::string Mid(std::string_view s, int64_t start, int64_t length) {
  return sub_bytes(s, start, length);
}

int64_t Len(std::string_view s) { return static_cast<int64_t>(s.size()); }

int64_t Len_chars(std::string_view s) {
  int64_t n = 0;
  for (size_t i = 0; i < s.size(); i += char_size(s, i)) ++n;
  return n;
}

std::string Left_chars(std::string_view s, int64_t n) {
  return std::string(s.substr(0, char_offset(s, n)));
}

std::string Right_chars(std::string_view s, int64_t n) {
  if (n <= 0) return {};
  // Characters differ in width, so the text is counted once and then walked again to the first
  // character kept.
  const int64_t total = Len_chars(s);
  return std::string(s.substr(char_offset(s, std::max<int64_t>(total - n, 0))));
}

std::string Mid_chars(std::string_view s, int64_t start) {
  return std::string(s.substr(char_offset(s, std::max<int64_t>(start, 1) - 1)));
}

std::string Mid_chars(std::string_view s, int64_t start, int64_t length) {
  if (length <= 0) return {};
  const size_t from = char_offset(s, std::max<int64_t>(start, 1) - 1);
  // The second offset is counted from `from`, hence the addition; past the end both offsets equal
  // s.size() and the result is empty.
  const size_t to = from + char_offset(s.substr(from), length);
  return std::string(s.substr(from, to - from));
}

bool is_valid_utf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    // ASCII is passed over first because char_size returns 1 for it as well as for a malformed
    // byte.
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t n = char_size(bytes, i);
    if (n == 1) return false;  // a byte of 0x80 or above on its own is no character
    i += n;
  }
  return true;
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string LTrim(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && is_blank(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && is_blank(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

std::string Uppercase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string Lowercase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = fold(c);
  return out;
}

std::string Chr(int64_t code) {
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  const auto c = static_cast<uint32_t>(code);
  std::string out;
  // The branches follow the UTF-8 lengths, with six payload bits in each trailing byte. Code 0xB0
  // takes two: 0xC0 | 2 is 0xC2 and 0x80 | 0x30 is 0xB0.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

int64_t Asc(std::string_view s) {
  if (s.empty()) return 0;
  const size_t n = char_size(s, 0);
  const auto b = static_cast<unsigned char>(s[0]);
  if (n == 1) return b;
  // The mask strips the length marker from the lead byte, leaving 5, 4 or 3 bits for n = 2, 3 or
  // 4. C2 B0 starts as 2, and 2 << 6 | 0x30 gives 176.
  int64_t code = b & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  return code;
}

}  // namespace vextal::base
