// Element tables, factorials, the overlap expansion tables and the rotation table.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "scf/rivuv.h"

namespace vextal::scf {
namespace {

// Gives an engine with its tables filled but no run behind it, so a test can call the lookups and
// harmtr directly.
rivuv loaded() {
  rivuv r;
  r.ensure_tables();
  return r;
}

TEST(ScfTables, FilledOnFirstUseWithTheirOwnValues) {
  rivuv r;
  // Construction alone leaves the tables blank; the values appear only after ensure_tables().
  EXPECT_EQ(r.el[11], "");
  EXPECT_EQ(r.a0, 0);
  r.ensure_tables();
  EXPECT_EQ(r.el[11], " Na");
  EXPECT_EQ(r.a0, 0.52917720859);
  EXPECT_EQ(r.el[1], " H");
  EXPECT_EQ(r.el[2], " He");
  EXPECT_EQ(r.el[18], " Ar");
  EXPECT_EQ(r.orb[8], "dx^y");
  EXPECT_EQ(r.mu[11], 0.73333333);
  // The noble gases carry zeros here, so a resonance term with one of them rests on the partner's
  // parameter alone.
  for (int k : {2, 10, 18}) {
    EXPECT_EQ(r.enegs[k], 0) << k;
    EXPECT_EQ(r.beta0[k], 0) << k;
  }
  EXPECT_EQ(r.f2[10], 0);
  EXPECT_EQ(r.g1[10], 0);
  EXPECT_EQ(r.f2.ubound(), 10);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(r.enegd[k], 0) << k;
  EXPECT_EQ(r.enegd[11], 0.15);
  EXPECT_EQ(r.enegd[17], 0.97695);
  // The basis grows from s and p (4 functions) to s, p and d (9) at element 11, where the nonzero
  // enegd values start too.
  EXPECT_EQ(r.norb[10], 4);
  EXPECT_EQ(r.norb[11], 9);
  EXPECT_EQ(r.lc[8], 2);
  EXPECT_EQ(r.mc[9], -2);
}

TEST(ScfTables, RunParametersAreRestoredButNothingElse) {
  rivuv r = loaded();
  r.enegs[9] = 10.051;
  r.enegp[9] = 4.072;
  r.mu[1] = 9;
  r.cz[1] = 5;
  r.restore_run_parameters();
  EXPECT_EQ(r.enegs[9], 32.2724);
  EXPECT_EQ(r.enegp[9], 11.08);
  EXPECT_EQ(r.mu[1], 1.2);
  // cz was overwritten as well but is outside the restored set, so the changed value must survive.
  EXPECT_EQ(r.cz[1], 5);
  EXPECT_EQ(r.enegs[18], 0);
}

TEST(ScfTables, ElementLookupIgnoresBlanksAndCase) {
  rivuv r = loaded();
  for (const char* s : {"cl", "CL", " Cl", "Cl "}) EXPECT_EQ(r.element_number(s), 17) << s;
  EXPECT_EQ(r.element_number("HE"), 2);
  EXPECT_EQ(r.element_number(" c "), 6);
  // Anything that matches no table entry gives 0, which is never a valid element number; Fe is a
  // real element but gets the same answer.
  for (const char* s : {"XX", "Fe", "C1", ""}) EXPECT_EQ(r.element_number(s), 0) << s;
}

TEST(ScfFactorial, CorrectlyRoundedTableAndRange) {
  // The sign of the argument is ignored. 171! exceeds the range of a double, so from there on the
  // result is 0 instead of infinity. INT64_MIN has no positive counterpart in 64 bits, so it
  // checks that the range test copes without a plain negation.
  const std::pair<int64_t, double> cases[] = {
      {0, 1.0},
      {1, 1.0},
      {2, 2.0},
      {3, 6.0},
      {-3, 6.0},
      {10, 3628800.0},
      {14, 87178291200.0},
      {22, 1.1240007277776077e21},
      {23, 2.585201673888498e22},
      {28, 3.0488834461171387e29},
      {170, 7.257415615307999e306},
      {-170, 7.257415615307999e306},
      {171, 0.0},
      {-171, 0.0},
      {INT64_MAX, 0.0},
      {INT64_MIN, 0.0},
  };
  // The comparison is exact on purpose. 22! still fits a double without rounding, 23! is the first
  // that does not, so an accumulated rounding error in the larger entries would show here.
  for (const auto& [k, want] : cases) EXPECT_EQ(factorial(k), want) << k;
}

// The 38 orbital pairs: keys, term counts and offsets of the tables, and the telling rows.
TEST(ScfOverlapTables, CombinationsKeysCountsAndOffsets) {
  rivuv r = loaded();
  const int keys[38] = {35,  183, 42, 34,  182, 179, 40, 32,  36,  44,  28, 170, 73,
                        128, 21,  27, 169, 166, 72,  69, 158, 127, 124, 19, 25,  157,
                        154, 64,  61, 119, 116, 98,  43, 22,  10,  14,  33, 20};
  const int counts[38] = {4,  4, 4, 4,  8, 8, 6,  6,  2,  2,  3, 8,  6,  4, 4,  6, 6,  14, 12,
                          12, 8, 8, 12, 8, 8, 12, 14, 10, 20, 6, 20, 12, 8, 12, 6, 10, 6,  8};
  int64_t offset = 0;
  std::set<int64_t> seen;
  for (int j = 1; j <= 38; ++j) {
    EXPECT_EQ(r.llll[j], keys[j - 1]) << j;
    EXPECT_EQ(r.lcount[j], counts[j - 1]) << j;
    // llow[j] is the number of terms before pair j, whose own terms fill llow[j] + 1 to llow[j] +
    // lcount[j]. With counts 4, 4, 4 the third pair has offset 8 and terms 9 to 12.
    EXPECT_EQ(r.llow[j], offset) << j;
    offset += r.lcount[j];
    seen.insert(r.llll[j]);
    for (int64_t k = r.llow[j] + 1; k <= r.llow[j] + r.lcount[j]; ++k) {
      EXPECT_NE(r.yz[k], 0);
      EXPECT_GE(r.ia[k], 1);
      EXPECT_LE(r.ia[k], 11);
      EXPECT_GE(r.ib[k], 1);
      EXPECT_LE(r.ib[k], 11);
      if (k > r.llow[j] + 1) {
        // Terms rise strictly by ia, then ib, so (1, 5) comes before (3, 1) and no exponent pair
        // occurs twice within one orbital pair.
        const auto prev = std::make_pair(r.ia[k - 1], r.ib[k - 1]);
        EXPECT_LT(prev, std::make_pair(r.ia[k], r.ib[k])) << j << " " << k;
      }
    }
  }
  EXPECT_EQ(offset, 311);
  // Distinct keys mean that a key identifies a single orbital pair.
  EXPECT_EQ(seen.size(), 38u);
  EXPECT_EQ(r.lcount[0], 0);
  EXPECT_EQ(r.llow[0], 0);

  struct Term {
    double coef;
    int64_t ia, ib;
  };
  const auto rows = [&](int j) {
    std::vector<Term> t;
    for (int64_t k = r.llow[j] + 1; k <= r.llow[j] + r.lcount[j]; ++k)
      t.push_back({r.yz[k], r.ia[k], r.ib[k]});
    return t;
  };
  const auto expect_rows = [&](int j, const std::vector<Term>& want) {
    const auto got = rows(j);
    // A failed size check leaves the lambda at once, which keeps the loop below from indexing past
    // the shorter list.
    ASSERT_EQ(got.size(), want.size()) << j;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].coef, want[i].coef) << j << " term " << i;
      EXPECT_EQ(got[i].ia, want[i].ia) << j << " term " << i;
      EXPECT_EQ(got[i].ib, want[i].ib) << j << " term " << i;
    }
  };
  // Swapping ia and ib keeps the size of a coefficient in these five pairs. The sign stays the
  // same in pair 1 and flips in the others, as with -1 at (1, 3) and 1 at (3, 1) here.
  expect_rows(9, {{-1, 1, 3}, {1, 3, 1}});
  expect_rows(1, {{1, 1, 4}, {-1, 2, 3}, {-1, 3, 2}, {1, 4, 1}});
  expect_rows(2, {{-64, 1, 3}, {64, 2, 4}, {64, 3, 1}, {-64, 4, 2}});
  expect_rows(13, {{16, 1, 3}, {-16, 1, 5}, {-16, 3, 1}, {16, 3, 5}, {16, 5, 1}, {-16, 5, 3}});
  expect_rows(34, {{-16, 1, 3},
                   {32, 1, 5},
                   {-16, 1, 7},
                   {16, 3, 1},
                   {-48, 3, 5},
                   {32, 3, 7},
                   {-32, 5, 1},
                   {48, 5, 3},
                   {-16, 5, 7},
                   {16, 7, 1},
                   {-32, 7, 3},
                   {16, 7, 5}});
}

TEST(ScfRotation, SpecialDirections) {
  rivuv r = loaded();
  // tt is a flat 9 by 9 table counted from 1, column after column: T(2, 4) is tt[29]. Column j
  // holds pair-frame function j in terms of the molecular functions i.
  const auto T = [&](int i, int j) { return r.tt[i + 9 * (j - 1)]; };
  const double up[4] = {0, 0, 0, 1};
  r.harmtr(2, up);
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j) EXPECT_NEAR(T(i, j), i == j ? 1 : 0, 1e-15) << i << j;

  const double down[4] = {0, 0, 0, -1};
  r.harmtr(2, down);
  // Pointing down turns the frame half a circle about y, so x and z change sign. Functions odd in
  // just one of them flip (px, pz, dyz, dxy), while dxz flips twice and stays.
  const double diag[9] = {1, -1, 1, -1, 1, 1, -1, 1, -1};
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j) EXPECT_NEAR(T(i, j), i == j ? diag[i - 1] : 0, 1e-15);

  const double along_x[4] = {0, 1, 0, 0};
  r.harmtr(1, along_x);
  EXPECT_NEAR(T(2, 4), 1, 1e-15);   // pz' = px
  EXPECT_NEAR(T(4, 2), -1, 1e-15);  // px' = -pz
  EXPECT_NEAR(T(3, 3), 1, 1e-15);
  for (int i = 5; i <= 9; ++i) EXPECT_EQ(T(i, i), 0);  // L = 1 leaves the d block empty

  // 1 - dz^2 up to 1e-10 counts as the z axis (phi = 0); just above it the direction's own
  // phi (here along y) is used.
  double dz = std::sqrt(1 - 1e-10);
  while (1 - dz * dz > 1e-10) dz = std::nextafter(dz, 2.0);
  // The loop steps dz up by single representable values because the rounded square root may land
  // just outside the limit.
  const double near_z[4] = {0, 0, std::sqrt(1 - dz * dz), dz};
  r.harmtr(1, near_z);
  EXPECT_EQ(T(3, 3), 1.0);
  EXPECT_EQ(T(2, 3), 0.0);
  const double dz2 = std::nextafter(dz, 0.0);
  const double off_z[4] = {0, 0, std::sqrt(1 - dz2 * dz2), dz2};
  r.harmtr(1, off_z);
  EXPECT_NEAR(T(2, 3), -1.0, 1e-12);  // py' = -px when phi is 90 degrees

  r.harmtr(0, along_x);
  // The table still held p entries from the calls before, so this also shows that harmtr clears
  // what a smaller L does not fill.
  for (int i = 1; i <= 81; ++i) EXPECT_EQ(r.tt[i], i == 1 ? 1 : 0);
}

// The angular forms of s, p and d at a point, in the order of the orbital table.
std::array<double, 10> forms(double x, double y, double z) {
  const double r3 = std::sqrt(3.0);
  return {0, 1, x, y, z, (3 * z * z - 1) / 2, r3 * x * z, r3 * y * z, r3 / 2 * (x * x - y * y),
          r3 * x * y};
}

TEST(ScfRotation, PairFrameFunctionsAreCombinationsOfMolecularOnes) {
  rivuv r = loaded();
  const double dirs[][3] = {{0.3, -0.5, 0.81}, {-0.7, 0.1, -0.2}, {0, 0.6, -0.8}};
  const double points[][3] = {{0.2, 0.9, -0.4}, {-0.6, -0.3, 0.74}, {0.5, -0.5, 0.5}};
  for (const auto& d0 : dirs) {
    const double len = std::sqrt(d0[0] * d0[0] + d0[1] * d0[1] + d0[2] * d0[2]);
    const double d[4] = {0, d0[0] / len, d0[1] / len, d0[2] / len};
    r.harmtr(2, d);
    // The pair frame: z' = d, x' and y' as the rotation defines them.
    const double ct = d[3], st = std::sqrt(1 - ct * ct), cp = d[1] / st, sp = d[2] / st;
    // ex, ey and d form a right-handed orthonormal frame. The angles divide by st, so none of the
    // test directions may lie along z.
    const double ex[3] = {ct * cp, ct * sp, -st}, ey[3] = {-sp, cp, 0};
    for (const auto& p0 : points) {
      const double pl = std::sqrt(p0[0] * p0[0] + p0[1] * p0[1] + p0[2] * p0[2]);
      const double p[3] = {p0[0] / pl, p0[1] / pl, p0[2] / pl};
      const auto f = forms(p[0], p[1], p[2]);
      // The same point in pair-frame coordinates: its projections on x', y' and z'.
      const auto fp = forms(p[0] * ex[0] + p[1] * ex[1] + p[2] * ex[2],
                            p[0] * ey[0] + p[1] * ey[1] + p[2] * ey[2],
                            p[0] * d[1] + p[1] * d[2] + p[2] * d[3]);
      for (int j = 1; j <= 9; ++j) {
        double sum = 0;
        // Column j supplies the weights, so a transposed table would fail here although it would
        // still pass the orthogonality test below.
        for (int i = 1; i <= 9; ++i) sum += r.tt[i + 9 * (j - 1)] * f[static_cast<size_t>(i)];
        EXPECT_NEAR(sum, fp[static_cast<size_t>(j)], 1e-14) << j;
      }
    }
  }
}

TEST(ScfRotation, OrthogonalForAnyDirection) {
  rivuv r = loaded();
  const double dirs[][3] = {{0.3, -0.5, 0.81}, {-0.7, 0.1, -0.2}, {1, 2, 3}, {0, -1, 0}};
  for (const auto& d0 : dirs) {
    const double len = std::sqrt(d0[0] * d0[0] + d0[1] * d0[1] + d0[2] * d0[2]);
    const double d[4] = {0, d0[0] / len, d0[1] / len, d0[2] / len};
    r.harmtr(2, d);
    for (int i = 1; i <= 9; ++i)
      for (int j = 1; j <= 9; ++j) {
        double sum = 0;
        // Multiplies rows i and j; for a square table, orthonormal rows imply orthonormal columns.
        for (int k = 1; k <= 9; ++k) sum += r.tt[i + 9 * (k - 1)] * r.tt[j + 9 * (k - 1)];
        EXPECT_NEAR(sum, i == j ? 1 : 0, 1e-14);
      }
    // pz' is the direction itself.
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(r.tt[1 + i + 9 * 3], d[i], 1e-15);
  }
}

}  // namespace
}  // namespace vextal::scf
