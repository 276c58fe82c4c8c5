#pragma once
// Vibrational modes of the window: the display switch (start mode, reference geometry, arrow
// defaults), the fourteen arrow settings with their captions, and the geometry displaced along
// a mode that goes into a molecule slot.

#include <cstdint>
#include <string>
#include <vector>

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

inline constexpr const char* kNoModesMessage =
    "Invalid or missing vibrational data-  Make sure you loaded a Gaussian output file which "
    "includes vibrational analysis?";
inline constexpr const char* kDipoleHiddenMessage =
    "If you want to observe the dipole moment vector, you must reselect this menu item.";
inline constexpr const char* kSlotMessage = "Please set n1 to a valid window number (1,2,3 or 4)";

/// The modes the window can offer: every stored mode (within the table), and the start mode,
/// the most intense (the lowest-numbered on ties; mode 1 when none has an intensity). Both 0
/// when no mode is stored.
struct ModeChoice {
  int64_t nmodes = 0;
  int64_t start = 0;
};
ModeChoice mode_choice(const core::MainWindowState& w);

/// Empty when the stored modes belong to a molecule of natoms atoms, else the refusal.
std::string mode_molecule_refusal(const core::Globals& g, const core::MainWindowState& w);

/// The eight captions (heads, lengths, thresholds without preview, thickness) from the window's
/// settings, in that order.
app::WindowEdits mode_arrow_captions(const core::MainWindowState& w);

/// The six arrow numbers of the display switch-on: high resolution 20, 5, 5.5, 3, 3, 16,
/// otherwise 10, 2, 5.5, 1, 3, 16.
void mode_display_defaults(core::MainWindowState& w, bool high_resolution);

struct ModeDisplayCommand {
  app::WindowEdits edits;
  std::string message;  ///< shown after the edits
};

/// "Show vibrational modes". Off: display off, heavy-atom numbers and grid lines back on. On:
/// refuses (nothing changed but a cleared Qgaussian_modes) when no mode is stored, refuses
/// (nothing changed) when the modes belong to a molecule of another size; else puts the atoms
/// at the reference geometry with the start mode's vectors, installs the arrow defaults and
/// their captions, and hides the dipole arrow with its message.
ModeDisplayCommand show_vibrations(core::Globals& g, core::MainWindowState& w,
                                   bool high_resolution);

enum class ArrowStep {
  Bigger,
  Smaller,
  Longer,
  Shorter,
  Thicker,
  Thinner,
  MinUp,
  MinDown,
  IncreaseThreshold,
  DecreaseThreshold,
  Reset,
};
/// One arrow-setting command: steps the window's setting and writes its pair of captions.
app::WindowEdits mode_arrow_step(core::MainWindowState& w, ArrowStep step, bool high_resolution);

/// "mode_change": mass weighting toggled while modes or protein modes are loaded; the caption
/// to write, or nothing when nothing changed.
app::WindowEdits mode_change(const core::Globals& g, core::MainWindowState& w);

/// "Mode coordinates to Window n1": the slot and the deck to store, or the message.
struct ModeSlot {
  std::string message;  ///< not empty: refused, nothing changed
  int64_t slot = 0;
  std::string next_n1;
  std::string name;
  /// The displaced coordinates of atoms 1..natoms (index 0 unused).
  std::vector<double> x, y, z;
};
/// The mode follows the slider (value, maximum); the geometry is the reference geometry plus a
/// tenth of the mode's displacement; the name is the frequency, "_cm-1_" and the first eight
/// characters of the trimmed title.
ModeSlot mode_to_coordinates(const core::Globals& g, const core::MainWindowState& w,
                             std::string_view n1_text, int64_t slider_value, int64_t slider_maximum,
                             std::string_view title);

}  // namespace vextal::fields
