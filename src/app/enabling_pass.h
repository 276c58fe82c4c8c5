#pragma once
// The menu enabling pass as rules: from the molecule's, the window's and two check marks' state
// to the enabled state of the items the rules name, in the order the pass sets them. Before the
// pass every item is back at its AutoEnable state; an item the rules do not name keeps it. The
// window's adapter applies the settings in order through the menu bar.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::app {

/// Everything the rules read. Globals first, then the window, then the two check marks.
struct EnablingState {
  int64_t natoms = 0;
  bool Qselected = false;
  bool Qxyz = false;
  bool Qint = false;
  bool Qclean = false;
  bool Qcharges = false;
  bool Qpdb_gradient_show = false;
  bool Qcompare_structures = false;
  bool Qribbon_mode = false;
  bool Qprotein_mode_data = false;

  bool Qcreation_mode = false;
  bool Qstartup = false;
  bool Qlevels = false;
  int64_t n_atoms_copied = 0;
  bool Q123_relative_copy = false;
  /// The last Index of the font items (the window's opening fills one per installed font).
  int64_t number_of_font_menu_items = 0;
  bool Qset_dihedral = false;
  bool Qnoindo = false;
  std::array<bool, 6> Qwindow{};  ///< slots 0..5; the rules read 1..5
  bool Qwindow_undo = false;
  bool Qundo = false;
  int64_t ncountourlevels = 0;
  int64_t npdblines = 0;
  bool TextHasChanged = false;
  bool Qgaussian_modes = false;
  /// A Gaussian job is being followed (STOP MONITORING has something to stop).
  bool Qmonitor_gaussian = false;
  bool Qvalid_mos = false;
  bool Qshowvibrations = false;
  bool Qhidden = false;

  bool gaussian_mode_checked = false;
  bool show_protein_modes_checked = false;
};

/// The state as the molecule and the window hold it, with the check marks of gaussian_mode and
/// show_protein_modes.
EnablingState enabling_state(const core::Globals& g, const core::MainWindowState& w,
                             bool gaussian_mode_checked, bool show_protein_modes_checked);

/// One setting: the item (Name, looked up ignoring case, and Index within its group, none for an
/// item alone under its Name) and its enabled state.
struct EnablingSetting {
  std::string_view name;
  std::optional<int64_t> index;
  bool enabled = true;
  bool operator==(const EnablingSetting&) const = default;
};

enum class EnablingEnd {
  complete,      ///< every rule group ran
  startup,       ///< the window is still starting up: ended after the start-up rule
  unclean_deck,  ///< the deck has not passed the cleanup: ended before the clean-deck rules
};

struct EnablingResult {
  std::vector<EnablingSetting> settings;  ///< in pass order; a later setting of an item wins
  EnablingEnd end = EnablingEnd::complete;
};

/// The enabled state the pass leaves on an item (its last setting), none when the pass does not
/// set it. Names compare ignoring case, as the menu bar's lookup does.
std::optional<bool> setting_of(const EnablingResult& r, std::string_view name,
                               std::optional<int64_t> index = {});

/// The whole pass. Creation mode is read once, and "neither Gaussian nor creation mode" is
/// computed first, so every rule of one pass sees the same modes.
EnablingResult enabling_pass(const EnablingState& s);

}  // namespace vextal::app
