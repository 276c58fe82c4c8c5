#pragma once
// Numbers written onto the end of a text, for writers that build one long text (a deck of
// thousands of atom lines) without a string per field.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::base {

/// `format(value, mask)` (base/convert.h) written onto the end of `text`.
void format_to(std::string& text, double value, std::string_view mask);

/// A mask read once, for writers that write many numbers by one mask (kept static beside
/// them): each number written as `format(value, mask)` writes it.
class NumberFormat {
 public:
  explicit NumberFormat(std::string_view mask);

  /// `format(value, mask)` onto the end of `text`.
  void append(std::string& text, double value) const;
  /// `lead` and the number onto the end of `text`, with blanks in front making the two
  /// `width` characters wide (a longer field is not cut).
  void append_padded(std::string& text, std::string_view lead, double value,
                     size_t width) const;
  std::string operator()(double value) const;

  /// What the mask asks for, as read.
  struct Mask {
    char sign = 0;       // '+', '-' or 0
    int int_zeros = 0;   // least number of integer digits
    bool group = false;  // "," among the integer placeholders
    bool point = false;
    int dec_zeros = 0;   // decimals always written
    int dec_hashes = 0;  // further decimals, dropped when they would be trailing zeros
    char exp = 0;        // 'E' or 'e' for scientific masks
    size_t suffix_at = 0;  // where the characters copied as they stand begin

    int decimals() const { return dec_zeros + dec_hashes; }
  };

 private:
  Mask m_mask;
  std::string m_suffix;
  bool m_units = false;  // fixed decimals written from the rounded value in units
};

/// `str_integer(v)` written onto the end of `text`.
inline void append_integer(std::string& text, int64_t v) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  text.append(buf, static_cast<size_t>(res.ptr - buf));
}

}  // namespace vextal::base
