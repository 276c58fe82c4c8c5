#pragma once
// The colour chooser's pure side: the spectral and hue models, the strips above their sliders,
// which colour a chooser edits, and the standard colours "Revert to Standard" brings back.

#include <array>
#include <cstdint>
#include <string>

#include "base/color.h"

namespace vextal::core {
struct Globals;
}

namespace vextal::dialogs {

/// The background colour and the mode-arrow colour a new session starts with.
inline constexpr base::Color kStandardBackground = base::rgb(0, 129, 168);
inline constexpr base::Color kStandardModeColour = base::rgb(0, 0, 127);

/// A wavelength in nm as a fully saturated colour: blue at 400 nm and below, red at 800 nm and
/// above, the hue falling linearly between; full brightness from 400 to 800 nm except the dips
/// around 500, 600 and 700 nm, and 0.005 less per nm beyond either end (0 at 200 and 1000 nm,
/// black further out). Any wavelength is accepted.
base::Color spectral_color(int64_t lambda);

/// A hue position in thousandths of the colour circle (clamped to 0..1000) at the brightness
/// of the chooser's brightness slider: (200 - value_slider) / 200, 1 at 0 and 0.5 at 100, held
/// within 0..1.
base::Color hue_color(int64_t position, int64_t value_slider);

/// The 400 columns of the spectral strip: column x shows 301 + floor(3x / 2) nm.
std::array<base::Color, 400> spectral_strip();
/// The 400 columns of the hue strip: column j shows position floor(2.5 j) (0 ... 997).
std::array<base::Color, 400> hue_strip(int64_t value_slider);

/// What the command that opens the chooser means to edit.
enum class ColourIntent { Background, Arrows };
/// What the chooser edits.
enum class ColourTarget { Background, Mode, Element };
/// "Use Colored Background" edits the background; "Set vibrational arrow color" edits the mode
/// arrows while vibrational modes are loaded, else element colours, never the background.
ColourTarget colour_target(ColourIntent intent, bool gaussian_modes);

/// The prompt of the chooser's first label for its target.
std::string target_prompt(ColourTarget target);

/// The symbol of atomic number z for the chooser's label field: trimmed, "" for 0, for numbers
/// above 102 and while the element tables are not loaded.
std::string element_label(const core::Globals& g, int64_t z);

}  // namespace vextal::dialogs
