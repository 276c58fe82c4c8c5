/*
 * Serves two jobs of the multipurpose slider: rounding the whole geometry to a chosen number of
 * decimals, and setting one scanned dihedral. Both read typed deck text into the molecule before
 * changing it, then report caption, box text, messages and deck through the slider outcome.
 * Rounding keeps the unrounded values in ToolsState between calls, so moving the slider back
 * brings digits back.
 */
#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "core/deck_sync.h"
#include "core/deck_zmatrix_write.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"
#include "interact/tools_slider.h"

namespace vextal::interact {

namespace {

// The arrays belong to Globals and are only pointed at, so writes through this change the molecule
// itself.
struct Coordinates {
  base::Array<double>* a;
  base::Array<double>* b;
  base::Array<double>* c;
};

Coordinates coordinates(core::Globals& g, bool zmatrix) {
  if (zmatrix) return {&g.r43, &g.a432, &g.t4321};
  return {&g.x, &g.y, &g.z};
}

// The floor of 0 matters because current_values casts 3 * last to size_t, where a negative count
// would become huge.
int64_t last_atom(const Coordinates& k, int64_t natoms) {
  return std::max<int64_t>(0, std::min({natoms, k.a->ubound(), k.b->ubound(), k.c->ubound()}));
}

// Three numbers per atom, so atom i starts at 3 * (i - 1); the rounding loop relies on this
// layout.
std::vector<double> current_values(const Coordinates& k, int64_t last) {
  std::vector<double> v;
  v.reserve(static_cast<size_t>(3 * last));
  for (int64_t i = 1; i <= last; ++i) {
    v.push_back((*k.a)[i]);
    v.push_back((*k.b)[i]);
    v.push_back((*k.c)[i]);
  }
  return v;
}

// The base is kept while the molecule still holds exactly what the last rounding wrote.
void update_base(DigitsBase& d, const Coordinates& k, bool zmatrix, int64_t last) {
  std::vector<double> now = current_values(k, last);
  // The comparison is exact. If 1.23456 was written as 1.2, a later step to three decimals starts
  // from the base and gives 1.235; once anything else has altered a value, the present values
  // become the new base.
  if (d.valid && d.zmatrix == zmatrix && d.natoms == last && d.written == now) return;
  d.valid = true;
  d.zmatrix = zmatrix;
  d.natoms = last;
  d.base = now;
  d.written = std::move(now);
}

}  // namespace

void significant_digits_role(core::Globals& g, ToolsState& tools, const SliderInput& in, int64_t v,
                             SliderRoleOutcome& out) {
  out.label = std::string(kDigitsCaption);
  out.maximum = 400;
  if (g.newtext) {
    g.originaltext = std::string(in.deck.text_area);
    g.newtext = false;
  }
  if (!g.Qclean) {
    append_message(out.message, kCleanFirst);
    return;
  }
  // Integer division gives n from 0 to 8: v = 149 gives 2 and the box shows 3, v = 400 gives 8 and
  // the box shows 9.
  const int64_t n = std::clamp<int64_t>(v, 0, 400) / 50;
  out.box_text = base::str(n + 1);

  const TypedRead typed = read_typed_deck(g, in.deck);
  append_message(out.message, typed.message);
  if (!typed.ok) return;

  const bool zmatrix = g.Qint;
  const Coordinates k = coordinates(g, zmatrix);
  const int64_t last = last_atom(k, g.natoms);
  DigitsBase& d = tools.digits;
  update_base(d, k, zmatrix, last);

  // Lengths and angles alike keep n + 1 decimals: fewer for angles would turn 109.47 degrees
  // into 100 at one decimal.
  const double s = std::pow(10.0, static_cast<double>(std::min<int64_t>(n, 8) + 1));
  // At n = 0, 109.47 becomes round(1094.7) * 0.1, about 109.5.
  const double u = 1 / s;
  for (int64_t i = 1; i <= last; ++i) {
    const size_t j = static_cast<size_t>(3 * (i - 1));
    (*k.a)[i] = std::round(d.base[j] * s) * u;
    (*k.b)[i] = std::round(d.base[j + 1] * s) * u;
    (*k.c)[i] = std::round(d.base[j + 2] * s) * u;
  }
  // Read back from the arrays so that the next update_base compares the very doubles stored.
  d.written = current_values(k, last);

  if (zmatrix)
    out.deck_text = core::Internal_To_Text(g);
  else
    out.rewrite_deck = true;
}

void dihedral_angle_role(core::Globals& g, core::MainWindowState& w, const SliderInput& in,
                         int64_t v, SliderRoleOutcome& out) {
  out.label = std::string(kDihedralCaption);
  out.box_text = base::str(v);
  // With no scan atom set, the caption and box still follow the slider but the molecule stays as
  // it is.
  if (g.ntscan < 1) return;
  if (std::string r = atom_number_refusal("The scanned dihedral's atom", g.ntscan, g.natoms);
      !r.empty()) {
    append_message(out.message, r);
    return;
  }
  const TypedRead typed = read_typed_deck(g, in.deck);
  append_message(out.message, typed.message);
  if (!typed.ok) return;

  g.t4321[g.ntscan] = static_cast<double>(v);
  std::string text = core::Internal_To_Text(g);
  // A message from the scan is passed on but does not hold back the new deck text or the redraw.
  const core::ScanTextResult scan = core::scantext(g, text);
  append_message(out.message, scan.message);
  out.deck_text = std::move(text);
  if (g.n123xyz[1] >= 1) {
    const core::GeometryResult o = g.orient(g.n123xyz[1], g.n123xyz[2], g.n123xyz[3], w);
    if (!o.ok) append_message(out.message, o.message);
  }
  out.redraw = SliderRedraw::drawmolfancy;
}

}  // namespace vextal::interact
