#pragma once
// String functions on UTF-8 text. Comparisons ignore letter case (ASCII letters only; other
// bytes compare exactly). Positions and lengths count bytes, which for the ASCII of decks and
// outputs are characters; the `_chars` forms count code points where a text may hold the
// degree, Angstrom, bullet or plus-minus signs. Positions are 1-based.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::base {

/// ASCII case-blind equality.
bool equals_nocase(std::string_view a, std::string_view b);
/// 0-based byte offset of the first case-blind match of `t` at or after `from`, or npos.
/// An empty `t` is never found.
size_t find_nocase(std::string_view s, std::string_view t, size_t from = 0);

/// Number of fields `s` splits into at `sep` (matched ignoring case): a non-empty text has one
/// more field than separators, two adjacent separators enclose an empty field, and "" has no
/// fields at all. An empty separator leaves a non-empty text one field.
int64_t CountFields(std::string_view s, std::string_view sep);
/// Field n (from 1) of `s` split at `sep`; "" for n below 1 or beyond the last field. A text
/// without the separator is its own first field.
std::string NthField(std::string_view s, std::string_view sep, int64_t n);

/// 1-based byte position of the first case-blind occurrence of `t` in `s`; 0 when absent or when
/// `t` is empty.
int64_t InStr(std::string_view s, std::string_view t);
/// `s` with its first case-blind occurrence of `find` replaced; unchanged when `find` is empty.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
/// Every case-blind occurrence replaced, left to right, matches not overlapping; what was
/// written is not searched again. Unchanged when `find` is empty.
std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view with);

/// The first n bytes (all of `s` when n exceeds its length, "" when n <= 0).
std::string Left(std::string_view s, int64_t n);
/// The last n bytes (all of `s` when n exceeds its length, "" when n <= 0).
std::string Right(std::string_view s, int64_t n);
/// From byte `start` (1-based; below 1 counts as 1) to the end; "" past the end.
std::string Mid(std::string_view s, int64_t start);
/// At most `length` bytes from byte `start` (1-based; below 1 counts as 1); "" for length <= 0.
std::string Mid(std::string_view s, int64_t start, int64_t length);
/// Length in bytes.
int64_t Len(std::string_view s);

/// Code-point counterparts of Len, Left, Right and Mid. A byte that does not begin a valid
/// UTF-8 sequence counts as one character, so no text is ever cut inside a valid sequence.
int64_t Len_chars(std::string_view s);
std::string Left_chars(std::string_view s, int64_t n);
std::string Right_chars(std::string_view s, int64_t n);
std::string Mid_chars(std::string_view s, int64_t start);
std::string Mid_chars(std::string_view s, int64_t start, int64_t length);

/// True when `bytes` are well-formed UTF-8 (no overlong form, surrogate or code past U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

/// White space is blanks, tabs, carriage returns and line feeds.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

/// ASCII letters changed; every other byte kept, so the symbol signs survive.
std::string Uppercase(std::string_view s);
std::string Lowercase(std::string_view s);

/// The UTF-8 text of a Unicode code point (Chr(10) is a line feed); "" for a negative code, a
/// surrogate or one beyond U+10FFFF. For the classic Mac symbol codes use `mac_char`.
std::string Chr(int64_t code);
/// The code point of the first character of `s`; 0 for "". A byte that does not begin a valid
/// UTF-8 sequence gives its own value (0..255).
int64_t Asc(std::string_view s);

}  // namespace vextal::base
