#pragma once
// Texts the default renderer writes on the frame: the labels on atoms and the caption group of
// the top and bottom lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "render/atom_style.h"
#include "render/draw_settings.h"
#include "render/frame_style.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

/// A text to draw on an atom at (igx + dx, igy + dy) for the left end of its baseline; a
/// centred text moves left by half its measured width instead of by dx.
struct AtomText {
  std::string text;
  bool centred = false;
  int64_t dx = 0, dy = 0;
};

/// What the label step does for one atom: whether it sets the colour to black, the text size it
/// leaves (points), and the text it draws in that size.
struct AtomLabel {
  bool set_black = false;
  std::optional<float> size;
  std::optional<AtomText> text;
};

/// The label of atom i (its number, or its symbol in identify mode for atoms other than H, C,
/// N, O and D). Numbers need number_heavies checked, hydrogen numbers number_h_atoms as well.
/// With identify_hydrogens, identify mode numbers hydrogen-like atoms too, at the heavy atoms'
/// size and place (the size is set while number_h_atoms is checked).
AtomLabel atom_label(int64_t i, std::string_view symbol, const AtomSizes& sizes, bool identify,
                     bool number_heavies, bool number_h_atoms, bool identify_hydrogens = false);

/// The upper vibration caption in its two halves, "Mode Sym = <label>, " and
/// "  Frequency (mode= N)= ... cm^-1 (scaled = ... cm^-1)".
struct ModeCaptionTop {
  std::string symmetry, frequency;
};
/// The caption group of a frame. Empty fields are left as they are on the frame (no colour or
/// size set, no line drawn). Places are the left ends of the baselines, picture pixels.
struct CaptionPlan {
  std::optional<base::Color> color;
  std::optional<float> size;
  std::optional<std::string> top;
  std::optional<std::string> bottom;
  int64_t top_x = 5, top_y = 20, bottom_x = 5, bottom_y = 0;
  /// The mode captions' upper line in its halves, when they were chosen.
  std::optional<ModeCaptionTop> mode_halves;
};

/// The first group that applies: the two user messages, the status texts (hover read-outs,
/// results, and in styles that say so creation mode), the vibration captions, the renumbering
/// or methyl-rotor prompt, and the drawing-size caption (whose atom size is the style's), each
/// step as the style has it. A mode number or row beyond the vibration tables shows an empty
/// symmetry label and zero Raman data.
CaptionPlan caption_plan(const core::Globals& g, const core::MainWindowState& w,
                         const DrawSettings& s, const FrameStyle& style = kBallAndStick);

ModeCaptionTop vibration_caption_top(const core::Globals& g, const core::MainWindowState& w);
/// The lower vibration caption: the IR intensity, with Raman data or Raman and VCD data when
/// the mode's row holds them.
std::string vibration_caption_bottom(const core::MainWindowState& w);
/// Its short form, "  IR intensity (mode N)=" with the intensity and " KM/Mole".
std::string vibration_caption_short_bottom(const core::MainWindowState& w);

}  // namespace vextal::render
