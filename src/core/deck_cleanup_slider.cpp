#include "core/deck_cleanup_slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/convert.h"
#include "base/numeric.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_sync.h"
#include "core/deck_zmatrix_read.h"
#include "core/deck_zmatrix_write.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

namespace {

int64_t field_number(std::string_view text) { return base::itrunc(base::val(text)); }

double round_to(double v, double scale) { return std::round(v * scale) / scale; }

}  // namespace

DeckOutcome Adjustsignificantdigits(Globals& g) {
  g.Qdihedral = false;
  DeckOutcome out;
  SliderChange s;
  s.maximum = 400;
  s.caption = std::string(kDigitsCaption);
  s.box = "9";
  s.value = 400;
  out.slider = std::move(s);
  return out;
}

DeckOutcome Adjustdihedral(Globals& g, MainWindowState& w, std::string_view text,
                           std::string_view n1_text, std::string_view n2_text,
                           std::string_view n3_text) {
  DeckOutcome out;
  w.Qselectbymouse = false;
  out.end_renumber_mode = true;
  g.Qdihedral = false;
  const int64_t n1 = field_number(n1_text), n2 = field_number(n2_text), n3 = field_number(n3_text);
  if (n1 <= 0 || n2 <= 0 || n3 <= 0 || n3 > g.natoms || n1 == n2 || n1 == n3 || n2 == n3) {
    out.messages.push_back("For plotting please make sure n1<>n2<>n3; n1=" + base::str(n1) +
                           ", n2=" + base::str(n2) + ", n3=" + base::str(n3));
    return out;
  }
  g.Qdihedral = true;
  out.push_undo = true;
  SliderChange s;
  s.belay = true;
  s.maximum = 360;
  const DeckReadResult read = Collect_Internals(g, text);
  if (!read.ok || g.ntscan < 1 || g.ntscan > g.natoms) {
    g.Qdihedral = false;
    out.slider = std::move(s);
    return out;
  }
  s.caption = std::string(kDihedralCaption);
  double& t = g.t4321[g.ntscan];
  if (t < 0) {
    t += 360;
    const std::string deck = Internal_To_Text(g);
    Collect_Internals(g, deck);
    out.text = deck;
    out.text_matches_molecule = true;
  }
  s.box = base::str(g.t4321[g.ntscan]);
  s.value = base::itrunc(g.t4321[g.ntscan]);
  out.slider = std::move(s);
  return out;
}

DeckOutcome slider_dihedral_role(Globals& g, MainWindowState& w, int64_t value) {
  DeckOutcome out;
  SliderChange s;
  s.caption = std::string(kDihedralCaption);
  s.box = base::str(value);
  out.slider = std::move(s);
  if (g.ntscan < 1 || g.ntscan > g.natoms) return out;
  g.t4321[g.ntscan] = static_cast<double>(value);
  const std::string deck = Internal_To_Text(g);
  out.text = deck;
  out.text_matches_molecule = true;
  const ScanTextResult scan = scantext(g, deck);
  if (!scan.message.empty()) out.messages.push_back(scan.message);
  if (g.n123xyz[1] >= 1) {
    const GeometryResult turned = g.orient(g.n123xyz[1], g.n123xyz[2], g.n123xyz[3], w);
    if (!turned.ok) out.messages.push_back(turned.message);
  }
  out.redraw = true;
  return out;
}

DeckOutcome slider_digits_role(Globals& g, int64_t value, std::string_view text,
                               const CartesianWriteOptions& writer) {
  DeckOutcome out;
  SliderChange s;
  s.maximum = 400;
  s.caption = std::string(kDigitsCaption);
  if (g.newtext) {
    g.originaltext = std::string(text);
    g.newtext = false;
  }
  if (!g.Qclean) {
    out.slider = std::move(s);
    out.messages.emplace_back(kNotCleaned);
    return out;
  }
  const int64_t d = std::clamp<int64_t>(base::itrunc(static_cast<double>(value) * 0.02), 0, 8);
  s.box = base::str(d + 1);
  out.slider = std::move(s);
  // Every move starts again from the full coordinates the cleanup saved, so more digits bring
  // them back. Angles keep as many decimals as lengths: snapping them to tens of degrees would
  // wreck the geometry.
  const double scale = std::pow(10.0, static_cast<double>(d + 1));
  const bool zmatrix = g.Qint;
  const std::string saved = zmatrix ? g.originalint : g.originalxyz;
  const DeckReadResult read = zmatrix ? Collect_Internals(g, saved) : Collect_Cartesian(g, saved);
  if (!read.ok) {
    out.messages.emplace_back(kNotCleaned);
    return out;
  }
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (zmatrix) {
      g.r43[i] = round_to(g.r43[i], scale);
      g.a432[i] = round_to(g.a432[i], scale);
      g.t4321[i] = round_to(g.t4321[i], scale);
    } else {
      g.x[i] = round_to(g.x[i], scale);
      g.y[i] = round_to(g.y[i], scale);
      g.z[i] = round_to(g.z[i], scale);
    }
  }
  if (zmatrix) {
    out.text = Internal_To_Text(g);
  } else {
    out.cartesian = XYZ_To_Text(g, writer);
    out.text = out.cartesian->text;
  }
  out.text_matches_molecule = true;
  return out;
}

}  // namespace vextal::core
