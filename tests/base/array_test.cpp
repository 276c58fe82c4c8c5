/*
 * Pins down arrays declared by their highest index instead of their length, in one and two
 * dimensions. A bound of n gives the indices 0..n, so -1 stands for an empty array. The tests
 * write known values, resize or view the storage, then read back through checked access, where a
 * bad index must throw OutOfBounds. No state is shared between tests, so their order is free.
 */
#include "base/array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vextal::base {
namespace {

TEST(Array, DeclaredByUpperBoundAndZeroFilled) {
  Array<int64_t> a(5);
  EXPECT_EQ(a.ubound(), 5);
  EXPECT_EQ(a.size(), 6u);
  for (int64_t i = 0; i <= 5; ++i) EXPECT_EQ(a[i], 0);
  Array<std::string> s(2);
  EXPECT_EQ(s[2], "");
  EXPECT_EQ(Array<double>(-1).ubound(), -1);
  EXPECT_EQ(Array<double>().ubound(), -1);
}

TEST(Array, EveryIndexIsChecked) {
  Array<double> a(3);
  const Array<double>& c = a;
  // Besides the two nearest misses, the extremes catch a check that narrows the index or overflows
  // while adjusting it.
  for (int64_t i : {int64_t{-1}, int64_t{4}, INT64_MIN, INT64_MAX}) {
    EXPECT_THROW(a[i], OutOfBounds) << i;
    EXPECT_THROW(c(i), OutOfBounds) << i;
  }
  EXPECT_THROW(Array<int>()[0], OutOfBounds);
  try {
    a[7] = 1;
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "index 7 outside 0..3");
  }
}

// upto checks its bound once and hands out the elements 0..last at their own indices.
TEST(Array, UptoChecksItsBoundOnce) {
  Array<double> a(4);
  a[3] = 2.5;
  const auto s = a.upto(3);
  EXPECT_EQ(s.size(), 4u);
  EXPECT_EQ(s[3], 2.5);
  // The write goes through the view into the array's own storage, as the read through a confirms.
  a.upto(4)[4] = 7;
  EXPECT_EQ(a[4], 7);
  // A last index of -1 asks for no elements and is valid; 5 is one past the bound and throws.
  EXPECT_TRUE(a.upto(-1).empty());
  EXPECT_THROW(a.upto(5), OutOfBounds);
  EXPECT_THROW(Array<int>().upto(0), OutOfBounds);
  Array<bool> flags(2);
  flags[1] = true;
  const Array<bool>& f = flags;
  EXPECT_TRUE(f.upto(2)[1]);
  EXPECT_FALSE(f.upto(2)[2]);
}

TEST(Array, RedimKeepsSurvivorsAndZeroFillsNewElements) {
  Array<int64_t> a(3);
  for (int64_t i = 0; i <= 3; ++i) a[i] = 10 + i;
  a.redim(6);
  EXPECT_EQ(a[3], 13);
  EXPECT_EQ(a[6], 0);
  a.redim(1);
  EXPECT_EQ(a.ubound(), 1);
  EXPECT_EQ(a[1], 11);
  EXPECT_THROW(a[2], OutOfBounds);
  a.redim(2);
  EXPECT_EQ(a[2], 0);  // an element cut off and grown back is new
  a.redim(-1);
  EXPECT_TRUE(a.empty());
  a.clear_values();
  Array<double> d(2);
  d[1] = 4;
  d.clear_values();
  EXPECT_EQ(d.ubound(), 2);
  EXPECT_EQ(d[1], 0);
}

// Per-atom flags are Array<bool>: elements must be assignable in place like any other type.
TEST(Array, BoolElementsAreAddressable) {
  Array<bool> flags(4);
  flags[2] = true;
  // A plain bool& cannot bind to the proxy that std::vector<bool> returns, so this line fails to
  // compile if elements become packed bits.
  bool& ref = flags(3);
  ref = true;
  EXPECT_FALSE(flags[1]);
  EXPECT_TRUE(flags[2]);
  EXPECT_TRUE(flags[3]);
  int on = 0;
  for (bool f : flags) on += f;
  EXPECT_EQ(on, 2);
  flags.redim(6);
  EXPECT_TRUE(flags[3]);
  EXPECT_FALSE(flags[6]);
  Array2<bool> pairs(3, 3);
  pairs(1, 2) = true;
  EXPECT_TRUE(pairs(1, 2));
  EXPECT_FALSE(pairs(2, 1));
}

TEST(Array2, BoundsAndCheckedIndices) {
  Array2<double> m(2, 3);
  EXPECT_EQ(m.ubound(1), 2);
  EXPECT_EQ(m.ubound(2), 3);
  EXPECT_EQ(m(2, 3), 0.0);
  // Each index needs its own check: in 3 rows of 4 stored row by row, (0, 4) would land on the
  // slot of (1, 0).
  const struct { int64_t r, c; } bad[] = {{-1, 0}, {3, 0}, {0, 4}, {0, -1}, {3, 4}};
  for (const auto& b : bad) EXPECT_THROW(m(b.r, b.c), OutOfBounds) << b.r << ',' << b.c;
  Array2<double> empty(-1, 5);
  EXPECT_EQ(empty.ubound(1), -1);
  EXPECT_THROW(empty(0, 0), OutOfBounds);
}

TEST(Array2, RedimKeepsEveryElementWhoseIndicesSurvive) {
  Array2<int64_t> m(2, 3);
  for (int64_t r = 0; r <= 2; ++r)
    for (int64_t c = 0; c <= 3; ++c) m(r, c) = r * 10 + c;
  // The shapes grow both bounds, shrink both, then mix the two ways. A value names its origin, 13
  // being row 1, column 3, so a misplaced element shows.
  const struct { int64_t rows, cols; } shapes[] = {{3, 5}, {2, 1}, {4, 2}, {1, 6}};
  for (const auto& s : shapes) {
    Array2<int64_t> copy = m;
    copy.redim(s.rows, s.cols);
    ASSERT_EQ(copy.ubound(1), s.rows);
    ASSERT_EQ(copy.ubound(2), s.cols);
    for (int64_t r = 0; r <= s.rows; ++r)
      for (int64_t c = 0; c <= s.cols; ++c)
        EXPECT_EQ(copy(r, c), r <= 2 && c <= 3 ? r * 10 + c : 0)
            << "shape " << s.rows << 'x' << s.cols << " at " << r << ',' << c;
  }
}

// Bounds whose element count wraps around size_t must fail, not allocate a small block that
// the index check would then let us overrun.
TEST(Array2, OverflowingBoundsAreRefused) {
  Array2<char> m(1, 1);
  m(1, 1) = 'x';
  // Each bound means 2^32 + 1 elements; their product, 2^64 + 2^33 + 1, wraps to 2^33 + 1 in a
  // 64-bit size_t. The failed call must leave bounds and contents as they were.
  EXPECT_THROW(m.redim(int64_t{1} << 32, int64_t{1} << 32), std::length_error);
  EXPECT_EQ(m.ubound(1), 1);
  EXPECT_EQ(m(1, 1), 'x');
}

}  // namespace
}  // namespace vextal::base
