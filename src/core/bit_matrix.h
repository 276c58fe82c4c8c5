#pragma once
// A square-ish table of flags indexed by two atom numbers, declared by upper bounds like
// base::Array2<bool>, stored one bit per flag. A row takes memory only once one of its flags
// has been set, so the usual handful of forced bonds costs next to nothing even at 8001 x 8001.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vextal::core {

class BitMatrix {
 public:
  BitMatrix() = default;
  /// Flags (0..rows, 0..cols), all false.
  BitMatrix(int64_t rows, int64_t cols) { redim(rows, cols); }

  /// Resizes to (0..rows, 0..cols), keeping every flag whose indices survive. Throws
  /// std::bad_alloc when the row table cannot be had.
  void redim(int64_t rows, int64_t cols);
  /// Upper bound of dimension 1 (rows) or 2 (columns); -1 when empty.
  int64_t ubound(int dim = 1) const;

  /// The flag at (r, c); throws base::OutOfBounds outside the bounds.
  bool get(int64_t r, int64_t c) const;
  /// Sets the flag at (r, c); throws base::OutOfBounds outside the bounds.
  void set(int64_t r, int64_t c, bool value);
  bool operator()(int64_t r, int64_t c) const { return get(r, c); }
  /// The flag at (r, c), false outside the bounds: for lookups once per pair of a frame.
  bool test(int64_t r, int64_t c) const {
    if (r < 0 || c < 0 || static_cast<size_t>(r) >= m_rows.size() ||
        static_cast<size_t>(c) >= m_cols)
      return false;
    const auto& row = m_rows[static_cast<size_t>(r)];
    if (row.empty()) return false;
    const auto col = static_cast<size_t>(c);
    return (row[col / 64] >> (col % 64)) & 1u;
  }

  /// Exchanges rows i and j and columns i and j, so every pair flag follows its two indices
  /// (a renumbering of two atoms). Costs the rows that hold a flag, not the table's width.
  /// Does nothing when i or j lies outside either bound.
  void swap_indices(int64_t i, int64_t j);

  /// Renumbers indices 1..upto: index k becomes new_number[k] (0: removed, its flags go);
  /// indices above upto keep their numbers. new_number has upto + 1 entries.
  void renumber(const std::vector<int64_t>& new_number, int64_t upto);

  /// Every flag false again, keeping the bounds (and giving the rows' memory back).
  void clear_values();
  /// Number of flags that are set.
  int64_t count() const;
  /// The (row, column) of every flag that is set, row by row, columns ascending. Costs the rows
  /// that hold a flag, not the table's size.
  std::vector<std::pair<int64_t, int64_t>> set_flags() const;

 private:
  void check(int64_t r, int64_t c) const;
  std::vector<std::vector<uint64_t>> m_rows;  // an empty row holds only false flags
  size_t m_cols = 0;
};

}  // namespace vextal::core
