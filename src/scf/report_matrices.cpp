#include <algorithm>

#include "base/convert.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

double matrix_element(const rivuv& r, rivuv::Integer type, rivuv::Integer i, rivuv::Integer j) {
  switch (type) {
    case 1:
      return r.s(i, j);
    case 2:
      return r.gamma(i, j);
    case 3:
      return r.h(i, j);
    case 4:
      return r.v(i, j);
    case 5:
      return r.etot(i, j);
    default:
      return 0;
  }
}

// Both layouts; `wide` is the 13-character form of small molecules.
void print_matrix(rivuv& r, rivuv::Integer count, rivuv::Integer type, bool wide) {
  const int64_t vw = wide ? 13 : 9, vd = wide ? 8 : 4;
  std::string& t = r.tablet;
  if (count >= 2) {
    t += r.rtrn;
    for (rivuv::Integer c0 = 1; c0 <= count; c0 += 10) {
      const rivuv::Integer c1 = std::min(count, c0 + 9);
      t += r.rtrn;
      for (rivuv::Integer col = c0; col <= c1; ++col) t += iso(col, vw);
      t += r.rtrn;
      for (rivuv::Integer row = 1; row <= count; ++row) {
        t += iso(row, wide ? 4 : 3);
        for (rivuv::Integer col = c0; col <= c1; ++col)
          t += rso(matrix_element(r, type, row, col), vw, vd);
        t += r.rtrn;
      }
    }
    t += r.rtrn;
    return;
  }
  t += r.rtrn;
  for (rivuv::Integer c0 = 1; c0 <= r.n; c0 += 10) {
    const rivuv::Integer c1 = std::min(r.n, c0 + 9);
    if (count == 1) {
      t += std::string(15, ' ');
      for (rivuv::Integer col = c0; col <= c1; ++col) t += rso(r.eig[col], vw, vd);
      t += r.rtrn;
      if (r.Qshow_occupation) {
        t += wide ? "  {pop}     " : "  {pop}       ";
        for (rivuv::Integer col = c0; col <= c1; ++col)
          t += std::string(wide ? "          {" : "      {") + base::str(r.occ[col]) + "}";
        t += r.rtrn;
      }
      t += r.rtrn;
    }
    t += std::string(wide ? 11 : 14, ' ');
    for (rivuv::Integer col = c0; col <= c1; ++col) t += iso(col, vw);
    t += r.rtrn;
    rivuv::Integer fn = 0;
    for (rivuv::Integer atom = 1; atom <= r.rivuv_natoms; ++atom) {
      const rivuv::Integer z = r.an[atom];
      if (!(z == 1 && atom > 1 && r.an[atom - 1] == 1)) t += r.rtrn;
      for (rivuv::Integer k = 1; k <= r.norb[z]; ++k) {
        ++fn;
        t += iso(fn, 3) + iso(atom, 3) + aso(r.el[z], 4) + aso(r.orb[k], 5);
        for (rivuv::Integer col = c0; col <= c1; ++col)
          t += rso(matrix_element(r, type, fn, col), vw, vd);
        t += r.rtrn;
      }
    }
    t += r.rtrn + r.rtrn;
  }
  t += r.rtrn;
}

}  // namespace

void rivuv::matout(Integer count, Integer type) {
  if (n < 9) {
    matout8(count, type);
    return;
  }
  print_matrix(*this, count, type, false);
}

void rivuv::matout8(Integer count, Integer type) { print_matrix(*this, count, type, true); }

}  // namespace vextal::scf
