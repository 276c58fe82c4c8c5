/*
 * Prepares a main window's opening state and returns the control and menu edits that go with it.
 * open_window writes the state records directly but only queues the edits, so the caller applies
 * them once the state is final. Its order matters: window values come first, then the document
 * defaults, then the settings that must override those defaults. Globals is written for the first
 * window only, while a further window still gets its own state and control edits.
 */
#include "app/lifecycle_open.h"

#include <cmath>
#include <stdexcept>

#include "app/lifecycle_defaults.h"
#include "base/color.h"
#include "base/symbols.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "dialogs/colour_models.h"

namespace vextal::app {

namespace {

constexpr const char* kVisibleAtOpening[] = {
    "StaticText1",   "StaticText2",
    "StaticText3",   "StaticText4",
    "StaticText5",   "StaticText6",
    "StaticText7",   "StaticText8",
    "StaticText9",   "StaticText10",
    "StaticText11",  "StaticText12",
    "StaticText13",  "StaticText14",
    "StaticText15",  "StaticText16",
    "statictexthof", "n1_input",
    "n2_input",      "n3_input",
    "SymLevel",      "EditField1",
    "EditField2",    "EditField3",
    "EditField4",    "Cycle",
    "Gradient",      "hof",
    "sym_slider",    "xrot",
    "yrot",          "zrot",
    "MethodMenu",    "HamiltonianMenu",
    "SystemMenu",    "OptionMenu1",
    "OptionMenu2",   "rotate_button",
    "select_button", "clear_exclusions",
    "resetrot",      "reset_selected_button",
    "GroupBox1",     "ProgressBar1",
    "TextField",
};

void shared_settings(core::Globals& g, std::string_view platform_eol) {
  g.rtrn = std::string(platform_eol);
  g.degsym = std::string(base::degree_sign);
  g.angsym = std::string(base::angstrom_sign);
  g.chksym = std::string(base::bullet);
  g.pomsym = std::string(base::plus_minus);
  g.mode_color = dialogs::kStandardModeColour;
  g.background_color = dialogs::kStandardBackground;
  g.single_bond_width = 20;
  g.double_bond_width = 35;
  g.Qshowdipole = false;
}

void window_settings(core::MainWindowState& w) {
  w.Q_fast_startup = true;
  w.Qgrayscale = false;
  w.rij2test = 8;
  w.foglevel = 0.5;
  w.ribbon_width = 1.0;
  w.contour_line_width = 1.0;
  w.important_message[1].clear();
  w.important_message[2].clear();
  for (int64_t slot = 1; slot <= 4; ++slot) {
    w.window_name[slot].clear();
    w.Qwindow[slot] = false;
  }
}

// The group's existing item 0 takes the first font and the others are appended: three fonts give
// one caption edit and two new items, in the order of the input.
void font_menu(const std::vector<std::string>& fonts, WindowEdits& e) {
  if (fonts.empty()) return;  // the group's one item keeps what the menu definition gave it
  e.caption("fontfontname", fonts.front(), 0);
  for (size_t i = 1; i < fonts.size(); ++i) e.append_item("fontfontname", fonts[i]);
}

}  // namespace

std::string rij_caption(bool increase, double rij2test) {
  const double r = std::sqrt(rij2test);
  // llround has no defined result for NaN or infinity, so a negative or infinite threshold shows
  // as R=0. A threshold of 8 has the root 2.83 and shows as R=3.
  const long long whole = std::isfinite(r) ? std::llround(r) : 0;
  return std::string(increase ? "Increase" : "Decrease") +
         " bond length threshold (R=" + std::to_string(whole) + ")";
}

std::span<const char* const> opening_visible_controls() { return kVisibleAtOpening; }

TileRect atom_tile_source(int64_t n) {
  if (n < 1 || n > 12) throw std::out_of_range("atom tile " + std::to_string(n) + " of 1..12");
  // Tile 5 gives row 2 and column 0, so its corner is (0, 312). Tile 12 gives row 5 and column 1,
  // so (155, 780); adding the side of 152 ends exactly at the sheet's 307 x 932.
  const int64_t row = (n - 1) / 2;
  const int64_t column = (n - 1) % 2;
  return {column * 155, row * 156, kAtomTileSide, kAtomTileSide};
}

OpeningPlan open_window(core::Globals& g, core::MainWindowState& w, const OpeningInput& in) {
  const bool first = in.kind == WindowKind::First;
  OpeningPlan plan;
  plan.set_atom_colors = first;
  WindowEdits& e = plan.edits;

  // Must run before the bond-threshold captions are built, since they read the rij2test set here.
  window_settings(w);
  if (first) shared_settings(g, in.platform_eol);
  // Every opening, a further window's too: the IUPAC arrow is the default direction.
  e.check("draw_dipole_iupac", true);
  e.set("creation_canvas", ControlProperty::Left, 1);
  e.set("creation_canvas", ControlProperty::Top, 185);
  e.set("creation_canvas", ControlProperty::Width, 170);
  e.set("creation_canvas", ControlProperty::Height, 240);
  if (first) {
    e.caption("set_rij_test", rij_caption(true, w.rij2test), 0);
    e.caption("set_rij_test", rij_caption(false, w.rij2test), 1);
  }
  // Has to be queued before the document defaults, which hide clear_exclusions again; the other
  // way round the button would stay visible after opening.
  for (const char* name : kVisibleAtOpening) e.show(name, true);

  // For a further window g is only read here: its line end, unless empty, separates the paragraphs
  // of the directions page.
  e.append(reset_defaults(g, w, in.current_text, in.platform_eol,
                          first ? SharedState::Reset : SharedState::Keep));
  w.load_atomic_radii();

  if (first) {
    g.atomsize = 50;
    g.natreps = 10;
    g.atreps_vwidth = 6;
    g.max_h_bond_distance = 2.0;
    g.atom_shading_gradient = 2.5;
    g.natoms_speedup = 2000;
  }
  w.Qdata = false;
  w.Qabout = false;
  w.Qn1n2planar = false;
  w.itime = 0;
  e.set("Timer1", ControlProperty::TimerPeriod, 100);
  if (first) {
    e.check("Draw_cylindrical_bonds", false);
    // The Font menu is filled once, on the shared bar; a further window would add every font
    // again.
    font_menu(in.fonts, e);
    // The document defaults uncheck it; the opening's own setting wins.
    e.check("number_heavies", true);
  }
  // No start splash: Timer1 stays off until something changes the view.
  w.Qstartup = false;
  e.set("Timer1", ControlProperty::TimerMode, 0);
  w.Qsplash = false;
  w.irefresh = 0;
  return plan;
}

}  // namespace vextal::app
