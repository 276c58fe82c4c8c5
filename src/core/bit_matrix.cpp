/*
 * Stores column c of a row in bit c % 64 of word c / 64 and lets whole-table operations pass over
 * rows without words. Two rules hold between calls: a non-empty row has exactly the words m_cols
 * needs, and its bits beyond the last column are zero. Counting and listing flags rely on the
 * second.
 */
#include "core/bit_matrix.h"

#include <bit>
#include <string>
#include <utility>

#include "base/exceptions.h"

namespace vextal::core {

namespace {
// Rounds up: 64 columns need one word, 65 need two.
size_t words_for(size_t cols) { return (cols + 63) / 64; }
}  // namespace

void BitMatrix::redim(int64_t rows, int64_t cols) {
  const size_t nr = rows < 0 ? 0 : static_cast<size_t>(rows) + 1;
  const size_t nc = cols < 0 ? 0 : static_cast<size_t>(cols) + 1;
  m_rows.resize(nr);
  if (nc < m_cols) {
    // Flags beyond the new last column must not come back if the table grows again.
    const size_t words = words_for(nc);
    for (auto& row : m_rows) {
      if (row.empty()) continue;
      row.resize(words);
      // For nc = 70 the mask 0x3F keeps columns 64..69 of the second word. A multiple of 64 fills
      // its last word, and the mask would then be 0 and wipe it.
      if (words > 0 && nc % 64 != 0) row.back() &= (uint64_t{1} << (nc % 64)) - 1;
    }
  } else {
    for (auto& row : m_rows)
      if (!row.empty()) row.resize(words_for(nc), 0);
  }
  m_cols = nc;
}

int64_t BitMatrix::ubound(int dim) const {
  return static_cast<int64_t>(dim == 1 ? m_rows.size() : m_cols) - 1;
}

void BitMatrix::check(int64_t r, int64_t c) const {
  if (r < 0 || c < 0 || r > ubound(1) || c > ubound(2))
    throw base::OutOfBounds("index (" + std::to_string(r) + ", " + std::to_string(c) +
                            ") outside (0.." + std::to_string(ubound(1)) + ", 0.." +
                            std::to_string(ubound(2)) + ")");
}

void BitMatrix::swap_indices(int64_t i, int64_t j) {
  if (i < 0 || j < 0 || i == j) return;
  if (i > ubound(1) || j > ubound(1) || i > ubound(2) || j > ubound(2)) return;
  // Rows are exchanged first, then the two columns in every row, so a flag at (i, j) ends at (j,
  // i).
  std::swap(m_rows[static_cast<size_t>(i)], m_rows[static_cast<size_t>(j)]);
  const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
  const uint64_t bit_a = uint64_t{1} << (a % 64), bit_b = uint64_t{1} << (b % 64);
  for (auto& row : m_rows) {
    if (row.empty()) continue;
    const bool fa = row[a / 64] & bit_a, fb = row[b / 64] & bit_b;
    // Equal bits need no exchange; unequal ones are exchanged by flipping both.
    if (fa == fb) continue;
    row[a / 64] ^= bit_a;
    row[b / 64] ^= bit_b;
  }
}

bool BitMatrix::get(int64_t r, int64_t c) const {
  check(r, c);
  const auto& row = m_rows[static_cast<size_t>(r)];
  if (row.empty()) return false;
  const auto col = static_cast<size_t>(c);
  return (row[col / 64] >> (col % 64)) & 1u;
}

void BitMatrix::set(int64_t r, int64_t c, bool value) {
  check(r, c);
  auto& row = m_rows[static_cast<size_t>(r)];
  if (row.empty()) {
    // Storing false must not allocate a row.
    if (!value) return;
    row.assign(words_for(m_cols), 0);
  }
  const auto col = static_cast<size_t>(c);
  const uint64_t bit = uint64_t{1} << (col % 64);
  if (value)
    row[col / 64] |= bit;
  else
    row[col / 64] &= ~bit;
}

void BitMatrix::clear_values() {
  // Swapping with a temporary frees the memory, which clear() would keep as capacity.
  for (auto& row : m_rows) std::vector<uint64_t>().swap(row);
}

void BitMatrix::renumber(const std::vector<int64_t>& new_number, int64_t upto) {
  auto map = [&](size_t k) -> int64_t {
    const auto i = static_cast<int64_t>(k);
    if (i == 0 || i > upto) return i;
    return static_cast<size_t>(i) < new_number.size() ? new_number[k] : 0;
  };
  // Moved flags are gathered before the table is cleared, since old and new positions may overlap.
  // With new_number {0, 2, 0, 1} and upto 3, flag (1, 3) becomes (2, 1) and (1, 2) goes.
  std::vector<std::pair<int64_t, int64_t>> flags;
  for (const auto& [r, c] : set_flags()) {
    const int64_t nr = map(static_cast<size_t>(r)), nc = map(static_cast<size_t>(c));
    // Index 0 maps to itself, so a 0 means removal only for a non-zero index.
    if (r != 0 && nr == 0) continue;
    if (c != 0 && nc == 0) continue;
    flags.emplace_back(nr, nc);
  }
  clear_values();
  for (const auto& [r, c] : flags)
    if (r <= ubound(1) && c <= ubound(2)) set(r, c, true);
}

std::vector<std::pair<int64_t, int64_t>> BitMatrix::set_flags() const {
  std::vector<std::pair<int64_t, int64_t>> out;
  // bits & (bits - 1) drops the lowest set bit, giving ascending columns: 0b10100 in word 1 yields
  // 66, then 68.
  for (size_t r = 0; r < m_rows.size(); ++r)
    for (size_t w = 0; w < m_rows[r].size(); ++w)
      for (uint64_t bits = m_rows[r][w]; bits != 0; bits &= bits - 1)
        out.emplace_back(
            static_cast<int64_t>(r),
            static_cast<int64_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
  return out;
}

int64_t BitMatrix::count() const {
  int64_t n = 0;
  for (const auto& row : m_rows)
    for (uint64_t w : row) n += std::popcount(w);
  return n;
}

}  // namespace vextal::core
