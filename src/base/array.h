#pragma once
// Arrays declared by their upper bound: Array<T>(n) holds elements 0..n, zero-filled. Atom data
// is 1-based by convention (atom i at index i), so element 0 is usually unused.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/exceptions.h"

namespace vextal::base {

namespace detail {
// std::vector<bool> packs bits and cannot hand out a bool&, so flags are kept one per byte.
struct BoolCell {
  bool value = false;
  BoolCell() = default;
  BoolCell(bool b) : value(b) {}
  operator bool() const { return value; }
  bool operator==(const BoolCell&) const = default;
};
template <typename T>
using Stored = std::conditional_t<std::is_same_v<T, bool>, BoolCell, T>;
template <typename T>
T& element(Stored<T>& s) {
  if constexpr (std::is_same_v<T, bool>)
    return s.value;
  else
    return s;
}
template <typename T>
const T& element(const Stored<T>& s) {
  if constexpr (std::is_same_v<T, bool>)
    return s.value;
  else
    return s;
}
}  // namespace detail

template <typename T>
class Array {
 public:
  Array() = default;
  /// Elements 0..bound; a negative bound gives an empty array (ubound() == -1).
  explicit Array(int64_t bound) { redim(bound); }

  /// Resizes to 0..bound, keeping the elements that survive and zero-filling new ones.
  void redim(int64_t bound) {
    m_data.resize(bound < 0 ? 0 : static_cast<size_t>(bound) + 1, Stored{});
  }
  /// The upper bound, -1 when empty.
  int64_t ubound() const { return static_cast<int64_t>(m_data.size()) - 1; }
  size_t size() const { return m_data.size(); }
  bool empty() const { return m_data.empty(); }

  T& operator[](int64_t i) { return detail::element<T>(m_data[check(i)]); }
  const T& operator[](int64_t i) const { return detail::element<T>(m_data[check(i)]); }
  T& operator()(int64_t i) { return (*this)[i]; }
  const T& operator()(int64_t i) const { return (*this)[i]; }

  /// Sets every element back to the zero value, keeping the bound.
  void clear_values() { std::fill(m_data.begin(), m_data.end(), Stored{}); }

  /// Elements 0..last as a plain span, the bound checked once here, for hot loops that then
  /// index without a check per element (span[i] is element i). Throws OutOfBounds when last is
  /// beyond ubound(); a negative last gives an empty span. Bool arrays give cells that convert
  /// to bool.
  std::span<detail::Stored<T>> upto(int64_t last) {
    return {m_data.data(), last < 0 ? 0 : check(last) + 1};
  }
  std::span<const detail::Stored<T>> upto(int64_t last) const {
    return {m_data.data(), last < 0 ? 0 : check(last) + 1};
  }

  auto begin() { return m_data.begin(); }
  auto end() { return m_data.end(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }
  /// The elements 0..ubound in order (for bool, cells that convert to and from bool).
  std::vector<detail::Stored<T>>& raw() { return m_data; }
  const std::vector<detail::Stored<T>>& raw() const { return m_data; }

  bool operator==(const Array&) const = default;

 private:
  using Stored = detail::Stored<T>;

  size_t check(int64_t i) const {
    if (i < 0 || i > ubound()) [[unlikely]]
      out_of_bounds(i);
    return static_cast<size_t>(i);
  }
  // Kept out of line, so that the check itself inlines into the loops that index.
  [[noreturn, gnu::cold, gnu::noinline]] void out_of_bounds(int64_t i) const {
    throw OutOfBounds("index " + std::to_string(i) + " outside 0.." + std::to_string(ubound()));
  }
  std::vector<Stored> m_data;
};

/// Two-dimensional array declared by upper bounds: elements (0..rows, 0..cols), zero-filled.
template <typename T>
class Array2 {
 public:
  Array2() = default;
  Array2(int64_t rows, int64_t cols) { redim(rows, cols); }

  /// Resizes in place, keeping every element whose indices survive. Bounds whose element count
  /// does not fit in memory's address range throw std::length_error and change nothing.
  void redim(int64_t rows, int64_t cols) {
    const size_t nr = rows < 0 ? 0 : static_cast<size_t>(rows) + 1;
    const size_t nc = cols < 0 ? 0 : static_cast<size_t>(cols) + 1;
    if (nc != 0 && nr > std::numeric_limits<size_t>::max() / nc)
      throw std::length_error("array bounds too large");
    std::vector<Stored> next(nr * nc, Stored{});
    const size_t kr = std::min(nr, m_rows), kc = std::min(nc, m_cols);
    for (size_t r = 0; r < kr; ++r)
      for (size_t c = 0; c < kc; ++c) next[r * nc + c] = std::move(m_data[r * m_cols + c]);
    m_data = std::move(next);
    m_rows = nr;
    m_cols = nc;
  }
  int64_t ubound(int dim = 1) const { return static_cast<int64_t>(dim == 1 ? m_rows : m_cols) - 1; }

  T& operator()(int64_t r, int64_t c) { return detail::element<T>(m_data[check(r, c)]); }
  const T& operator()(int64_t r, int64_t c) const {
    return detail::element<T>(m_data[check(r, c)]);
  }

  void clear_values() { std::fill(m_data.begin(), m_data.end(), Stored{}); }

 private:
  using Stored = detail::Stored<T>;
  size_t check(int64_t r, int64_t c) const {
    if (r < 0 || c < 0 || r > ubound(1) || c > ubound(2)) [[unlikely]]
      out_of_bounds(r, c);
    return static_cast<size_t>(r) * m_cols + static_cast<size_t>(c);
  }
  // Kept out of line, so that the check itself inlines into the loops that index.
  [[noreturn, gnu::cold, gnu::noinline]] void out_of_bounds(int64_t r, int64_t c) const {
    throw OutOfBounds("index (" + std::to_string(r) + ", " + std::to_string(c) + ") outside (0.." +
                      std::to_string(ubound(1)) + ", 0.." + std::to_string(ubound(2)) + ")");
  }
  std::vector<Stored> m_data;
  size_t m_rows = 0;
  size_t m_cols = 0;
};

}  // namespace vextal::base
