#pragma once
// The canvas hover of a main window as a pure state transition: every pointer movement over
// Canvas1 goes through Canvas1_MouseMove below, which reads the molecule and the window record,
// writes the status lines and hover flags, and calls back into the window for the drawing. The
// clock and the mouse button come from base::platform(), so tests drive them.

#include <cstdint>
#include <functional>
#include <string>

#include "interact/hover_readout.h"
#include "interact/hover_search.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// Above this many atoms the hover reads nothing out.
inline constexpr int64_t kHoverMaxAtoms = 5120;
/// The least time between two hover drawings, microseconds, counted from the end of the last.
inline constexpr double kHoverRedrawInterval = 50000.0;

/// What the window reads for one pointer movement.
struct HoverInput {
  int64_t x = 0, y = 0;  ///< pointer position, canvas pixels
  /// Pixels of the last drawing's picture per canvas pixel: 4 when a high-resolution or compare
  /// drawing made igx/igy, else 1.
  int64_t frame_scale = 1;
  bool help_picture_shown = false;  ///< pdb_show_amino, show_periodic_table or show_basis_sets
  bool renumber_by_mouse = false;   ///< renumber_n1_via_mouse checked
  bool show_contours = false;       ///< Show_Contours checked
  std::string n1_text;              ///< the n1 box as typed
};

/// What the hover asks of the window. Empty functions are skipped.
struct HoverServices {
  std::function<void()> drawmolfancy;
  /// splash2 stretched over the whole canvas, straight onto it.
  std::function<void()> draw_splash;
  FragmentAnalysis analyze_fragment;
};

/// Where an event ended.
enum class HoverExit {
  HelpPicture,    ///< a help chart covers the canvas: nothing was done
  DisplayMode,    ///< ribbons, hand tool, a gray-line display or the level diagram
  AtomCount,      ///< more than kHoverMaxAtoms atoms, or protein residue mode
  ShowInternals,  ///< an atom is selected while the internals read-out owns the lines
  SelectedAtom,   ///< the read-out relative to the reference atom ran (nothing drawn)
  FreeHoverGate,  ///< nothing selected, but button held, < 3 atoms, contours or creation mode
  FreeHover,      ///< the nearest-pair search ran its route
};

struct HoverOutcome {
  HoverExit exit = HoverExit::HelpPicture;
  HoverRoute route = HoverRoute::Empty;  ///< meaningful after FreeHover
  bool splash_drawn = false;
  bool redrawn = false;  ///< the throttle let the hover drawing run
};

/// One pointer movement over Canvas1.
HoverOutcome Canvas1_MouseMove(core::Globals& g, core::MainWindowState& w, const HoverInput& in,
                               const HoverServices& services);

/// The displays in which hovering over atoms means nothing.
bool hover_display_mode_gate(const core::Globals& g, const core::MainWindowState& w);

/// The splash picture belongs under the pointer: outside creation mode, with no molecule shown
/// or the About screen up.
bool splash_wanted(const core::MainWindowState& w);

/// While renumbering by mouse is on: writes the notice into gtext(1) and (4) and arms the next
/// click to turn renumbering off (Qnothing_selected). Returns whether it did.
bool renumber_notice(core::MainWindowState& w, bool renumber_by_mouse);

/// While renumbering by mouse is on: releases atom `released` from the selection (0: none),
/// disarms the click and writes the preview line of atom `named` into gtext(1) and (4).
void renumber_preview(core::Globals& g, core::MainWindowState& w, bool renumber_by_mouse,
                      int64_t named, int64_t released, const std::string& n1_text);

/// The hover drawing is due at clock reading `now` (microseconds): strictly after
/// delta_plot_time.
bool hover_redraw_due(const core::MainWindowState& w, double now);

/// When due by the platform clock, draws with Q_draw_faster set and sets delta_plot_time to the
/// clock after the drawing plus kHoverRedrawInterval. Returns whether it drew.
bool throttled_redraw(core::MainWindowState& w, const std::function<void()>& drawmolfancy);

/// With an atom selected: reads out the visible atom nearest the pointer against `reference`
/// when it lies within kHoverSelectedReach, then shows the renumber preview for it. Draws
/// nothing. The caller has cleared the lines and set Qshowonthefly.
void selected_atom_readout(core::Globals& g, core::MainWindowState& w, const HoverPoint& p,
                           int64_t reference, const HoverInput& in,
                           const FragmentAnalysis& analyze_fragment);

/// With nothing selected: the nearest-pair search, its route's read-out, the temporary
/// highlight, the renumber preview and the throttled redraw. The highlight is undone and
/// Qshowonthefly cleared on every way out, a failing drawing included.
HoverOutcome free_hover(core::Globals& g, core::MainWindowState& w, const HoverInput& in,
                        const HoverServices& services);

/// The hover's share of the pointer leaving the canvas; Canvas1_MouseExit calls it once, first.
/// Returns the exit-position test of the last recorded position as it stood on entry (fast
/// drawing on or y at least 300; x at least 10; x / canvas_width at most 0.98, never passed for
/// a canvas_width below 1), and clears Q_draw_faster whatever the test gave, so no later drawing
/// takes the fast path or skips an unchanged selection.
bool hover_pointer_exit(core::MainWindowState& w, int64_t canvas_width);

}  // namespace vextal::interact
