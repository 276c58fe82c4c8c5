// The contour overlay's menu toggles as edits of the shared menu bar and the window's controls.

#include "fields/contour_switches.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/tools_slider.h"

namespace vextal::fields {

namespace {

using app::ControlProperty;

constexpr int64_t kEpsilonSliderMaximum = 400;
constexpr int64_t kEpsilonSliderStart = 1;

std::string marked(const core::Globals& g, bool on, const char* caption) {
  return on ? g.chksym + caption : std::string(caption);
}

}  // namespace

// The result keeps its fraction: "2.5" gives 2.5, while "0.5" gives 1. The finite test turns an
// infinite or NaN parse into 1, which also keeps NaN out of the cast in contour_epsilon.
double eps_box_constant(std::string_view text) {
  const double eps = base::val(text);
  return std::isfinite(eps) && eps >= 1 ? eps : 1.0;
}

// The cap is applied while the value is still a double, because casting one beyond the int64_t
// range is undefined. "78.4" gives 78 and "5000000000" gives 1000000000.
int64_t contour_epsilon(std::string_view text) {
  return static_cast<int64_t>(std::min(eps_box_constant(text), 1.0e9));
}

// checked is the mark before the toggle, so true means switching off. That branch leaves the modes
// cleared by an earlier switch-on as they are; nothing is restored.
ContourToggle Show_Contours(core::Globals& g, core::MainWindowState& w, bool checked) {
  ContourToggle t;
  app::WindowEdits& e = t.edits;
  if (checked) {
    e.check("Show_Contours", false);
    w.important_message[2].clear();
    return t;
  }
  e.check("Show_Contours", true);
  w.Qdrawmolecule = true;
  g.Qshowgrids = false;
  e.caption("show_grids", "Show Grids");
  e.check("contour_homo_minus_n1", false);
  e.check("contour_lumo_plus_n1", false);
  w.Qcontour_mos = false;
  w.Qcontour_n1_plane = false;
  e.caption("contour_in_plane_n1", kInPlaneCaption);
  e.caption("contour_homo_minus_n1", "Contour Pi Homo - n1");
  e.caption("contour_lumo_plus_n1", "Contour Pi LUMO + n1");
  // While the dipole arrow is shown the slider belongs to it, so this branch returns before any
  // slider edit and sets the eps box alone.
  if (g.Qshowdipole) {
    e.text("StaticText8", "eps");
    e.text("Cycle", "1");
    t.message = kDipoleOnContoursMessage;
    return t;
  }
  const std::string eps = interact::epsilon_box_text(kEpsilonSliderStart);
  e.text("StaticText3", std::string(interact::kEpsilonCaption));
  e.set("sym_slider", ControlProperty::Maximum, kEpsilonSliderMaximum);
  e.set("sym_slider", ControlProperty::Value, kEpsilonSliderStart);
  e.text("SymLevel", eps);
  e.text("StaticText8", "eps");
  e.text("Cycle", eps);
  return t;
}

ContourToggle contour_shading(const core::Globals& g, core::MainWindowState& w) {
  ContourToggle t;
  // The flag flips first and the caption is built from the new value, so the menu marker and the
  // state agree.
  w.Qcontour_shading = !w.Qcontour_shading;
  t.edits.caption("contour_shading", marked(g, w.Qcontour_shading, kShadingCaption));
  return t;
}

ContourToggle contour_in_plane_n1(const core::Globals& g, core::MainWindowState& w) {
  ContourToggle t;
  w.Qcontour_n1_plane = !w.Qcontour_n1_plane;
  t.edits.caption("contour_in_plane_n1", marked(g, w.Qcontour_n1_plane, kInPlaneCaption));
  return t;
}

ContourToggle contour_n1_n2(core::MainWindowState& w, bool checked) {
  ContourToggle t;
  t.redraw = true;
  app::WindowEdits& e = t.edits;
  if (checked) {
    e.check("contour_n1_n2", false);
    return t;
  }
  for (int64_t k = 1; k <= 3; ++k) e.check("contour_backbone_COs", false, k);
  e.check("contour_n1_n2", true);
  e.check("renumber_n1_via_mouse", false);
  w.Qselectbymouse = false;
  e.check("contour_selected", false, 0);
  e.check("contour_selected", false, 1);
  e.caption("renumber_n1_via_mouse", "Renumber atoms starting at n1 via mouse click");
  // The flag and its caption are reset together; clearing the flag alone would leave the mode
  // marker standing in the menu.
  w.Qcontour_n1_plane = false;
  e.caption("contour_in_plane_n1", kInPlaneCaption);
  return t;
}

ContourToggle contour_selected(int64_t index, bool checked) {
  ContourToggle t;
  t.redraw = true;
  // Folding every nonzero index to 1 makes 1 - k below the other item of the pair: index 5 checks
  // item 1 and clears item 0.
  const int64_t k = index == 0 ? 0 : 1;
  if (checked) {
    t.edits.check("contour_selected", false, k);
    return t;
  }
  t.edits.check("contour_selected", true, k);
  t.edits.check("contour_selected", false, 1 - k);
  t.edits.check("contour_n1_n2", false);
  return t;
}

// The selection table is read only under the two selection rules, so i must be a valid index of it
// there. When several marks are set the order of the tests decides, with the atom range first.
bool contour_atom_included(const core::Globals& g, const ContourSubset& subset, int64_t n1,
                           int64_t n2, int64_t i) {
  if (subset.n1_n2) return n1 <= i && i <= n2;
  if (subset.selected) return g.selected[i];
  if (subset.unselected) return !g.selected[i];
  return true;
}

}  // namespace vextal::fields
