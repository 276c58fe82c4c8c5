#pragma once
// A three-dimensional array declared by its upper bounds, in the manner of base::Array2:
// elements (0..n1, 0..n2, 0..n3), zero-filled, every index checked.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/exceptions.h"

namespace vextal::core {

template <typename T>
class Array3 {
 public:
  Array3() = default;
  Array3(int64_t n1, int64_t n2, int64_t n3) { redim(n1, n2, n3); }

  /// Resizes, keeping every element whose indices survive.
  void redim(int64_t n1, int64_t n2, int64_t n3) {
    const size_t a = extent(n1), b = extent(n2), c = extent(n3);
    std::vector<T> next(a * b * c, T{});
    for (size_t i = 0; i < std::min(a, m_n[0]); ++i)
      for (size_t j = 0; j < std::min(b, m_n[1]); ++j)
        for (size_t k = 0; k < std::min(c, m_n[2]); ++k)
          next[(i * b + j) * c + k] = m_data[(i * m_n[1] + j) * m_n[2] + k];
    m_data = std::move(next);
    m_n[0] = a;
    m_n[1] = b;
    m_n[2] = c;
  }
  /// Upper bound of dimension 1, 2 or 3; -1 when empty.
  int64_t ubound(int dim = 1) const { return static_cast<int64_t>(m_n[dim - 1]) - 1; }

  T& operator()(int64_t i, int64_t j, int64_t k) { return m_data[check(i, j, k)]; }
  const T& operator()(int64_t i, int64_t j, int64_t k) const { return m_data[check(i, j, k)]; }

  void clear_values() { std::fill(m_data.begin(), m_data.end(), T{}); }

 private:
  static size_t extent(int64_t bound) { return bound < 0 ? 0 : static_cast<size_t>(bound) + 1; }
  size_t check(int64_t i, int64_t j, int64_t k) const {
    if (i < 0 || j < 0 || k < 0 || i > ubound(1) || j > ubound(2) || k > ubound(3))
      throw base::OutOfBounds("index (" + std::to_string(i) + ", " + std::to_string(j) + ", " +
                              std::to_string(k) + ") outside the array's bounds");
    return (static_cast<size_t>(i) * m_n[1] + static_cast<size_t>(j)) * m_n[2] +
           static_cast<size_t>(k);
  }
  std::vector<T> m_data;
  size_t m_n[3] = {0, 0, 0};
};

}  // namespace vextal::core
