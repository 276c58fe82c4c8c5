#pragma once
// The contour overlay's menu toggles: the overlay itself with its eps box, colour shading, the
// plane of atom n1, and which atoms' charges make up the potential (atoms n1 to n2, the
// selected or the unselected atoms). They change state only; the plotters read it when they
// draw.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/lifecycle_edits.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

inline constexpr const char* kShadingCaption = "Contour using Color Shading";
inline constexpr const char* kInPlaneCaption = "Contour in plane of atom n1";
inline constexpr const char* kDipoleOnContoursMessage =
    "When you are drawing dipole moment vectors on top of electrostatic contours, "
    "the size of the dipole moment vector is selected with the slider at top left and "
    "the dielectric constant of the medium is set using the small (eps) box at lower left.";

/// The dielectric constant the eps box (the Cycle field) holds, as every drawing of a charge
/// field reads it: the leading number of the text, at least 1 (empty text, letters and values
/// below 1 give 1; so does a number too large to hold).
double eps_box_constant(std::string_view text);

/// The whole dielectric constant of the contour fields: eps_box_constant truncated toward zero,
/// at most 10^9 (so 80 times it stays exact in every sum).
int64_t contour_epsilon(std::string_view text);

/// What a toggle asks of the window after it changed the state records: the control and menu
/// edits in order, then a message (empty: none), then a redraw.
struct ContourToggle {
  app::WindowEdits edits;
  std::string message;
  bool redraw = false;
};

/// "Show Contours", with the item's check mark as it is. Off: unchecked, message 2 emptied.
/// On: checked, the molecule redrawn at the next tick, grid lines, orbital contours and the
/// in-plane mode off, and the eps box at 1; without the dipole arrow the slider becomes the
/// dielectric constant's control (maximum 400, value 1), with it the slider keeps sizing the
/// arrow and the message says where the constant goes.
ContourToggle Show_Contours(core::Globals& g, core::MainWindowState& w, bool checked);

/// Colour shading of the levels: the flag flips, the caption carries the mode marker while on.
ContourToggle contour_shading(const core::Globals& g, core::MainWindowState& w);
/// The plane of atom n1 (checked against the molecule when drawn, not here).
ContourToggle contour_in_plane_n1(const core::Globals& g, core::MainWindowState& w);

/// "Contour only atoms n1 to n2", with its check mark as it is. On also clears the backbone
/// C=O items and the other two subsets, ends renumbering by mouse (and select mode) and the
/// in-plane mode. Redraws either way.
ContourToggle contour_n1_n2(core::MainWindowState& w, bool checked);
/// "Contour only selected atoms" (index 0) or "... unselected atoms" (any other index), with
/// that item's check mark as it is: off, or on with the other item and n1-to-n2 cleared.
ContourToggle contour_selected(int64_t index, bool checked);

/// The three subset check marks, as the plotters read them.
struct ContourSubset {
  bool n1_n2 = false;
  bool selected = false;    ///< contour_selected 0
  bool unselected = false;  ///< contour_selected 1
};

/// Whether atom i's charge enters the potential: the first checked rule among n1 <= i <= n2
/// (the fields' whole parts, unchecked: n1 > n2 takes none), selected, unselected; else every
/// atom.
bool contour_atom_included(const core::Globals& g, const ContourSubset& subset, int64_t n1,
                           int64_t n2, int64_t i);

}  // namespace vextal::fields
