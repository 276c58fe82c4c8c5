#pragma once
// The window's atom clipboard: the selected atoms' symbols and coordinates copied into the
// window's buffer (in the frame of atoms 1, 2, 3 when none of them is copied and they span a
// plane), and pasted as new selected atoms at the end of the molecule.

#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

inline constexpr std::string_view kCopyNeedsSelection =
    "You can only copy atoms if they are selected.";
inline constexpr std::string_view kCutNeedsSelection =
    "You must select atoms before your cut them.";
inline constexpr std::string_view kCutNeedsMopacMode =
    "You can only cut (remove) atoms in mopac mode.";

/// Fills the buffer with the selected atoms in ascending number; the molecule does not move.
/// Returns the refusal (buffer left empty) when nothing is selected, else empty.
std::string copy_selected_atoms(const core::Globals& g, core::MainWindowState& w,
                                std::string_view refusal = kCopyNeedsSelection);

/// Appends the buffer's atoms, selected, after turning the molecule into the frame of its atoms
/// 1, 2, 3 when `relative`. Refuses, changing nothing, past the molecule's capacity or when the
/// frame cannot be had. Returns the refusal, else empty.
std::string paste_atoms(core::Globals& g, core::MainWindowState& w, bool relative);

}  // namespace vextal::edit
