// The report's matrix listings: ten columns a block, 4 decimals in 9 characters (`matout`)
// or 8 decimals in 13 (`matout8`, which also takes every small molecule).

#include <algorithm>

#include "base/convert.h"
#include "base/platform.h"
#include "scf/report_fields.h"
#include "scf/rivuv.h"

namespace vextal::scf {

namespace {

// The matrix of a type code in a layout; nothing where that layout has no values for it.
const base::Array2<double>* matrix_of(const rivuv& r, rivuv::Integer type, bool square) {
  switch (type) {
    case 1:
      return &r.s;
    case 2:
      return &r.gamma;
    case 3:
      return &r.h;
    case 4:
      return square ? nullptr : &r.v;
    case 5:
      return square ? &r.etot : nullptr;
    default:
      return nullptr;
  }
}

struct Widths {
  int64_t value, decimals;  // every matrix value and orbital energy
  int64_t square_row;       // row number of the square layout
  const char* pop;          // occupation row head
  const char* pi;           // pi row head
  int64_t brace_pad;        // blanks before "{" of an occupation
  int64_t number_pad;       // blanks before the column numbers of the basis layout
  bool occupation_gated;    // the occupation row follows Qshow_occupation
};

constexpr Widths kNarrow{9, 4, 3, "  {pop}       ", "   <pi>       ", 6, 14, false};
constexpr Widths kWide{13, 8, 4, "  {pop}     ", "   <pi>     ", 10, 11, true};

void line_end(std::string& t, const rivuv& r) {
  t += r.rtrn;
  base::platform().yield_point();
}

void square_layout(std::string& t, const rivuv& r, rivuv::Integer order, rivuv::Integer type,
                   const Widths& w) {
  const base::Array2<double>* m = matrix_of(r, type, true);
  for (rivuv::Integer c0 = 1; c0 <= order; c0 += 10) {
    const rivuv::Integer c1 = std::min(order, c0 + 9);
    t += r.rtrn;
    for (rivuv::Integer col = c0; col <= c1; ++col) t += iso(col, w.value);
    line_end(t, r);
    for (rivuv::Integer row = 1; row <= order; ++row) {
      t += iso(row, w.square_row);
      if (m != nullptr)
        for (rivuv::Integer col = c0; col <= c1; ++col)
          t += rso((*m)(row, col), w.value, w.decimals);
      line_end(t, r);
    }
  }
}

void orbital_header(std::string& t, const rivuv& r, rivuv::Integer c0, rivuv::Integer c1,
                    const Widths& w) {
  t += std::string(15, ' ');
  for (rivuv::Integer col = c0; col <= c1; ++col) t += rso(r.eig[col], w.value, w.decimals);
  line_end(t, r);
  const bool occupation = !w.occupation_gated || r.Qshow_occupation;
  if (occupation) {
    t += w.pop;
    for (rivuv::Integer col = c0; col <= c1; ++col)
      t += std::string(static_cast<size_t>(w.brace_pad), ' ') + "{" + iso(r.occ[col], 1) + "}";
    line_end(t, r);
  }
  if (occupation && r.Qpi_character) {
    t += w.pi;
    for (rivuv::Integer col = c0; col <= c1; ++col) {
      const rivuv::Integer p = r.percentpi[col];
      t += p <= 9 ? std::string(static_cast<size_t>(w.brace_pad), ' ') + "<" + iso(p, 1) + ">"
                  : std::string(static_cast<size_t>(w.brace_pad - 1), ' ') + "<" + iso(p, 2) + ">";
    }
  }
  // Ends the pi row, or leaves an empty line where it would stand.
  line_end(t, r);
}

void basis_layout(std::string& t, const rivuv& r, rivuv::Integer order, rivuv::Integer type,
                  const Widths& w) {
  const base::Array2<double>* m = matrix_of(r, type, false);
  for (rivuv::Integer c0 = 1; c0 <= r.n; c0 += 10) {
    const rivuv::Integer c1 = std::min(r.n, c0 + 9);
    if (order != 0) orbital_header(t, r, c0, c1, w);
    t += std::string(static_cast<size_t>(w.number_pad), ' ');
    for (rivuv::Integer col = c0; col <= c1; ++col) t += iso(col, w.value);
    line_end(t, r);
    rivuv::Integer b = 0;
    for (rivuv::Integer atom = 1; atom <= r.rivuv_natoms; ++atom) {
      const rivuv::Integer z = r.an[atom];
      if (!(z == 1 && atom > 1 && r.an[atom - 1] == 1)) t += r.rtrn;
      for (rivuv::Integer k = 1; k <= r.norb[z]; ++k) {
        ++b;
        t += iso(b, 3) + iso(atom, 3) + aso(r.el[z], 4) + aso(r.orb[k], 5);
        if (m != nullptr)
          for (rivuv::Integer col = c0; col <= c1; ++col)
            t += rso((*m)(b, col), w.value, w.decimals);
        line_end(t, r);
      }
    }
    t += r.rtrn + r.rtrn;
  }
}

}  // namespace

void rivuv::matout(Integer count, Integer type) {
  if (type == 4 && Qshow_occupation) picharacter();
  if (n < 9 || (type == 5 && count <= 4)) {
    matout8(count, type);
    return;
  }
  std::string t = rtrn;
  if (count >= 2)
    square_layout(t, *this, count, type, kNarrow);
  else
    basis_layout(t, *this, count, type, kNarrow);
  tablet += t + rtrn;
}

void rivuv::matout8(Integer count, Integer type) {
  std::string t = rtrn;
  if (count >= 2)
    square_layout(t, *this, count, type, kWide);
  else if (n >= 1)
    basis_layout(t, *this, count, type, kWide);
  tablet += t + rtrn;
}

}  // namespace vextal::scf
