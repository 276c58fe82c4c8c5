#pragma once
// What the switch into creation mode and back sets: the template rows of the program popup,
// the panel positions of the two modes and the thinner mode arrows.

#include <cstdint>
#include <string_view>

namespace vextal::edit {

/// The program popup in creation mode: a header, then the template molecules.
inline constexpr std::string_view kTemplateRows[] = {
    "B3LYP/6-31G(d) geometries:",
    "butadiene (c2h)",
    "cis-butadiene (c2v)",
    "benzene (d6h)",
    "hexatriene (c2h)",
    "cis-hexatriene (c2v)",
    "octatetraene (n=4) (c2h)",
    "pentaene (n=5) (c2h)",
    "hexaene (n=6) (c2h)",
    "nonaene (n=7) (c2h)",
    "octaene (n=8) (c2h)",
    "porphyrin (c2h)",
    "zinc porphyrin (d4h)",
    "chlorin (c2v)",
    "formaldehyde (c2v)",
    "propenal (acrolein) (Cs)",
    "tetraphenyl zinc porphyrin",
    "ferrocene",
    "hexatrienal",
    "9-cis retinal",
    "11-cis retinal PSB",
    "all-trans peridinin",
};

inline constexpr std::string_view kLeaveCreationCaption = "Switch back to Normal Mode";
inline constexpr std::string_view kFragmentCaption = "Fragment:";
inline constexpr std::string_view kFunnyAtomsCaption = "Identify non H,C,N,O atoms";
inline constexpr std::string_view kHighResolutionCaption = "Use high resolution (slow)";

/// A panel control's Top in each mode, at the layout's scale (times s = TextField.Top / 454).
struct PanelTop {
  std::string_view name;
  int64_t entering, leaving;
};
inline constexpr PanelTop kPanelTops[] = {
    {"GroupBox1", 118, 122},     {"rotate_button", 121, 123},         {"resetrot", 121, 125},
    {"select_button", 142, 145}, {"reset_selected_button", 142, 146}, {"MethodMenu", 164, 171},
    {"StaticText10", 164, 171},
};

/// n times the panel scale s, truncated toward zero.
int64_t panel_position(int64_t n, double s);
/// The mode-arrow thickness once high resolution is switched off (by its own item, by leaving
/// compare mode, by Revert to Default Mode, or on entering creation mode): a quarter, truncated,
/// at least 1 (3 gives 1, 8 gives 2, 13 gives 3, 0 or less gives 1).
int64_t low_resolution_thickness(int64_t kmodethickness);

}  // namespace vextal::edit
