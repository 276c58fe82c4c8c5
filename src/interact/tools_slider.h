#pragma once
// The multipurpose slider's value-changed handler: the role the window's state gives the
// slider, worked out afresh on every change in a fixed order (dihedral tool, gradient
// magnifier, normal modes, monitoring delay, dihedral angle, dipole magnifier, epsilon,
// significant digits), and what that role does with the value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/deck_cleanup_outcome.h"
#include "core/deck_cleanup_slider.h"
#include "interact/selection_slider.h"
#include "interact/tools_deck.h"
#include "interact/tools_modes.h"
#include "interact/tools_state.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

enum class SliderRole {
  none,  ///< Qbelay, Gaussian mode, creation mode, or protein gradient mode without the dipole
  dihedral_tool,
  gradient_magnifier,
  normal_modes,
  monitoring_delay,
  dihedral_angle,
  dipole_magnifier,
  epsilon,
  significant_digits,
};

inline constexpr std::string_view kGradientCaption = "gradient magnifier";
inline constexpr std::string_view kDihedralCaption = core::kDihedralCaption;
inline constexpr std::string_view kDipoleCaption = "dipole magnifier";
inline constexpr std::string_view kEpsilonCaption = "epsilon:";
inline constexpr std::string_view kDigitsCaption = core::kDigitsCaption;
inline constexpr std::string_view kCleanFirst = core::kNotCleaned;

/// The slider and the window as the handler finds them.
struct SliderInput {
  int64_t value = 400;
  int64_t minimum = 0;
  int64_t maximum = 400;
  bool gaussian_mode = false;  ///< check mark of gaussian_mode
  bool show_contours = false;  ///< check mark of Show_Contours
  DeckTexts deck;
  int64_t canvas_width = 0, canvas_height = 0;  ///< Canvas1, pixels
};

enum class SliderRedraw { none, drawmolfancy, drawmol_creation };

/// What the window does, in this order. With Qbelay set: restore (label, maximum, box text,
/// value), then minimum, then maximum; Qbelay cleared. Then the label (StaticText3), the value
/// box (SymLevel), StaticText8, Cycle, the period of new_gaussian_timer (its mode untouched),
/// the message, the text area (deck_text, else XYZ_To_Text with the window's options when
/// rewrite_deck), the redraw, and last the mode read-out straight onto the canvas.
struct SliderRoleOutcome {
  SliderRole role = SliderRole::none;
  std::optional<SliderOutcome::Restore> restore;
  std::optional<int64_t> minimum, maximum;
  std::optional<std::string> label, box_text, statictext8, cycle_text;
  std::optional<int64_t> timer_period;  ///< milliseconds
  std::string message;
  std::optional<std::string> deck_text;
  bool rewrite_deck = false;
  SliderRedraw redraw = SliderRedraw::none;
  std::optional<ModeReadout> readout;
};

/// The role the state gives the slider (the dihedral tool counted as active whenever
/// Qset_dihedral is set). Gaussian mode leaves the slider only its monitoring delay, so a
/// monitored job shown in Gaussian mode keeps its delay control.
SliderRole slider_role(const core::Globals& g, const core::MainWindowState& w, bool gaussian_mode,
                       bool show_contours);

/// sym_slider_ValueChanged. Every role but the dihedral tool works on values from 0 up, so it
/// puts the minimum back to 0 when the dihedral tool left it below; delays, dielectric
/// constants and decimal counts are computed from the value clamped into the range.
SliderRoleOutcome sym_slider_ValueChanged(core::Globals& g, core::MainWindowState& w,
                                          ToolsState& tools, const SliderInput& in);

/// The epsilon role's box text ("##0", 1 to 81) for value v.
std::string epsilon_box_text(int64_t v);

/// The significant-digits role: rounds the molecule's coordinates (Cartesian x, y, z, or the
/// Z-matrix r43, a432, t4321, all to the same decimals) to (v / 50) + 1 decimals, from the
/// full-precision base kept in tools. Refuses with kCleanFirst while Qclean is false.
void significant_digits_role(core::Globals& g, ToolsState& tools, const SliderInput& in, int64_t v,
                             SliderRoleOutcome& out);

/// The dihedral-angle role: atom ntscan's Z-matrix dihedral becomes v degrees, the Z-matrix
/// deck is written and read back, the molecule re-oriented on n123xyz, and redrawn.
void dihedral_angle_role(core::Globals& g, core::MainWindowState& w, const SliderInput& in,
                         int64_t v, SliderRoleOutcome& out);

}  // namespace vextal::interact
