#pragma once
// The canvas gesture of a main window (press, drag, release, exit) and its rotation panel as
// pure state transitions. Each handler reads the molecule and the window record, changes them,
// calls back into the window for drawing and for the operations other subsystems provide (at
// the point of the sequence where they belong, since later steps read what they leave), and
// returns what the window must do with its controls afterwards.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "interact/mouse_state.h"
#include "interact/selection_pick.h"
#include "interact/selection_renumber.h"
#include "interact/selection_slider.h"
#include "render/refresh_charts.h"

namespace vextal::interact {

enum class RotationSlider { xrot, yrot, zrot };

/// What the canvas handlers call on their window. Empty functions are skipped: until the
/// subsystem behind one exists its step does nothing.
struct CanvasServices {
  std::function<void()> drawmolfancy;
  std::function<void()> drawmol_fast;
  std::function<void()> drawmol_creation;
  /// drawribbons(n): 0 a drag, 1 a release, 2 a rotation slider.
  std::function<void(int64_t)> drawribbons;
  std::function<void()> drawresidue;
  /// splash2 stretched over the whole canvas (source 2100 x 1500 from its top-left corner).
  std::function<void()> draw_splash;
  /// The bond line of a creation edit: g0 at (0, 0), then a 3 x 3 pen in (125, 0, 0) from
  /// (x1, y1) to (x2, y2), straight onto the canvas.
  std::function<void(int64_t x1, int64_t y1, int64_t x2, int64_t y2)> draw_bond_line;
  /// Sets the slider's value to 0 as a program change: its value-changed handler runs when the
  /// value was not 0 already.
  std::function<void(RotationSlider)> zero_slider;

  /// Globals.rotate_ribbons(ax, ay, az), degrees: turns the ribbon model and adds the angles to
  /// Txx, Tyy, Tzz.
  std::function<void(double, double, double)> rotate_ribbons;
  /// move_the_atom(x, y): imoveatom to the canvas point; rewrites the deck and redraws.
  std::function<void(int64_t x, int64_t y)> move_the_atom;
  /// move_many_atoms(x1, y1, x2, y2): the selected atoms from their start positions (xboard,
  /// yboard) by the travel from (x1, y1) to (x2, y2); redraws with drawmol_creation.
  std::function<void(int64_t, int64_t, int64_t, int64_t)> move_many_atoms;
  /// create_atom: the creation edit of icreation_option from (xdown, ydown) to (xup, yup).
  std::function<void()> create_atom;
  /// set_dihedral: takes the 2 or 4 selected atoms (nselected) into the dihedral tool.
  std::function<void()> set_dihedral;
};

enum class CanvasFocus { unchanged, canvas, n1_input };

/// What one canvas event asks of its window once it returned, in this order: the help-chart
/// check marks, the end of renumber mode, the message box, the enabling pass, the panel
/// restore, the multipurpose slider restore, the undo copy, the deck text, the selection
/// outcomes, the Cartesian deck.
struct CanvasOutcome {
  /// The press's answer: true lets the drag and release events of this press follow.
  bool accepted = false;
  /// The press gives the keyboard focus to Canvas1 or n1_input.
  CanvasFocus focus = CanvasFocus::unchanged;
  /// New check marks of the three chart items of the Help menu.
  std::optional<render::HelpChartChecks> charts;
  /// Uncheck renumber_n1_via_mouse and set its caption to kRenumberCaption.
  bool end_renumber_mode = false;
  std::string message;  ///< modal message box; empty for none
  bool run_enabling_pass = false;
  /// The press dismissed a splash or the About screen: hide creation_canvas, caption
  /// "Switch to Create Mode" for switch_to_create, StaticText10 "Program:", MethodMenu rows
  /// kProgramRows (none chosen), hof shown at kHofPlace, then showsplash(1).
  bool restore_panel = false;
  /// The dihedral tool gave the multipurpose slider back: with Qbelay set, put back the label
  /// (StaticText3), the maximum, the box text and the value, in that order, then clear Qbelay.
  std::optional<SliderOutcome::Restore> slider_restore;
  /// save_restore_undo_state(0) with the text area's text, before deck_text replaces it.
  bool push_undo = false;
  /// New text of TextField, repainted at once; then cleanup_input_file(0) when cleanup_deck.
  std::optional<std::string> deck_text;
  bool cleanup_deck = false;
  /// What selectnearest, selectbyarea or renumberselected asked for (applied as for their own
  /// commands: messages, radio buttons, hand-offs, enabling pass, deck, redraw).
  std::optional<PickOutcome> pick;
  std::optional<SelectionOutcome> area;
  std::optional<RenumberOutcome> renumber;
  /// Text area = XYZ_To_Text() with the window's options (the Gaussian deck in Gaussian mode).
  bool rewrite_deck = false;
};

inline constexpr std::string_view kSwitchToCreateCaption = "Switch to Create Mode";
inline constexpr std::string_view kProgramCaption = "Program:";
inline constexpr std::string_view kProgramRows[] = {"MOPAC", "verivu", "Gaussian"};
/// hof's place in the window layout: left, top, width, height.
inline constexpr int64_t kHofPlace[] = {93, 399, 77, 22};

}  // namespace vextal::interact
