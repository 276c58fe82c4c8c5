#pragma once
// What a deck command computed in pure code asks of its main window. One struct serves the deck
// cleanup, the keyword loading, the flag and conversion commands, the two positioning toggles,
// the multipurpose slider's deck roles and the text area's mouse-enter event, so the window
// needs one routine to carry it out. It does, in this order:
//   1. push_undo: save_restore_undo_state(0) with the text area's text as it still is;
//   2. slider: set Qbelay when `belay`, then the maximum, StaticText3's caption, SymLevel's
//      text and the value, in that order, then clear Qbelay again (a value set with Qbelay
//      clear runs the slider's change handler, as the commands expect);
//   3. n_fields: the texts of n1_input, n2_input, n3_input;
//   4. text: the text of TextField (redrawn at once when redraw_text_now); when
//      text_matches_molecule the window records it as the text it last wrote (DeckTextRecord);
//   5. panel: each change in order, with Qbelay clear, so each popup's change handler runs;
//   6. cartesian: what the Cartesian deck writer asks besides its text (charge field or popup
//      row, the "Assume Atoms in XY Plane" check mark);
//   7. read: the charge total under "charge" and the compare-mode captions of the deck reader;
//   8. messages, each in a modal message box;
//   9. end_renumber_mode and the captions; 10. the enabling pass; 11. update_command_line,
//      redraw_everything, drawmolfancy.
// Flags of Globals and MainWindowState that are plain data are already set by the pure code.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck_cartesian_write.h"
#include "core/deck_read.h"

namespace vextal::core {

/// The job-panel controls the deck code writes.
enum class PanelControl {
  MethodMenu,
  HamiltonianMenu,
  SystemMenu,
  OptionMenu1,
  OptionMenu2,
  EditField1,
  EditField2,
  EditField3,
  EditField4,
};

/// One change of the job panel: a popup's selected row (counted from 0) or a field's text; or,
/// with `extra_row`, the Hamiltonian popup's row `text` after the program's own rows, selected.
struct PanelChange {
  PanelControl control = PanelControl::MethodMenu;
  int64_t row = 0;   ///< for the popups
  std::string text;  ///< for the fields
  bool extra_row = false;

  static PanelChange popup(PanelControl c, int64_t row) { return {c, row, {}, false}; }
  static PanelChange field(PanelControl c, std::string text) {
    return {c, 0, std::move(text), false};
  }
  static PanelChange added_row(PanelControl c, std::string text) {
    return {c, 0, std::move(text), true};
  }
  bool is_popup() const { return control <= PanelControl::OptionMenu2; }
  bool operator==(const PanelChange&) const = default;
};

/// Settings of the multipurpose slider (sym_slider), its caption StaticText3 and its value box
/// SymLevel; absent parts stay as they are.
struct SliderChange {
  bool belay = false;  ///< hold Qbelay while setting, so the change handler ignores the moves
  std::optional<int64_t> maximum;
  std::optional<std::string> caption;
  std::optional<std::string> box;
  std::optional<int64_t> value;
};

/// Which reader the deck cleanup took the text for.
enum class CleanupKind { none, gaussian, zmatrix, cartesian, refused };

struct DeckOutcome {
  bool push_undo = false;
  std::optional<SliderChange> slider;
  std::optional<std::array<std::string, 3>> n_fields;
  std::optional<std::string> text;
  /// The new text is the deck of the molecule as it now stands (written from the arrays, or
  /// read into them), not text the readers refused.
  bool text_matches_molecule = false;
  bool redraw_text_now = false;
  std::vector<PanelChange> panel;
  std::optional<CartesianDeck> cartesian;
  DeckReadResult read;
  std::vector<std::string> messages;
  /// Uncheck renumber_n1_via_mouse and caption it kRenumberModeCaption (Qselectbymouse is
  /// already false).
  bool end_renumber_mode = false;
  std::optional<std::string> force_sequential_caption, force_planar_caption;
  std::optional<std::string> protein_display_mode_caption;
  bool run_enabling_pass = false;
  bool update_command_line = false;
  bool redraw_everything = false;
  bool redraw = false;

  /// Set by the commands that run the deck cleanup: what it took the text for.
  CleanupKind cleanup = CleanupKind::none;
};

inline constexpr std::string_view kRenumberModeCaption =
    "Renumber atoms starting at n1 via mouse click";
inline constexpr std::string_view kDigitsCaption = "significant digits:";
inline constexpr std::string_view kDihedralCaption = "dihedral angle:";

}  // namespace vextal::core
