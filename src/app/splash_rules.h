#pragma once
// The splash and About screens as plain values: which controls make up the control panel that
// the splash takes off the window, where the shrinking splash passes draw, and where the canvas
// goes when the working layout comes back.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vextal::app {

/// One control of the panel: a name, and the member index for the tool wells (-1 otherwise).
struct PanelControl {
  std::string_view name;
  int64_t index = -1;
};

/// The 50 controls the splash hides and the restore shows again, in the order both visit them:
/// every control of the main window but the two canvases and the timers.
std::span<const PanelControl> control_panel();

/// The one panel control the restore leaves hidden.
inline constexpr std::string_view kHiddenAfterRestore = "clear_exclusions";

/// Whether the restore shows this panel control (every one but "Clear Exclusions").
bool visible_after_restore(const PanelControl& c);

struct SplashRect {
  int64_t left = 0, top = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const SplashRect&) const = default;
};

/// The width-to-height ratio the shrinking passes fit the picture to (505 / 408).
inline constexpr double kSplashShape = 1.2377450980392157;
/// The offsets of the passes: 1, 51, ..., 251.
inline constexpr int64_t kFirstPassOffset = 1, kPassOffsetStep = 50, kPassOffsetEnd = 301;
/// The About screen draws this many full-canvas passes.
inline constexpr int kAboutPasses = 5;

/// The destination of the splash pass with offset `o` in a W x H canvas: centred across the
/// width (W / H at or above the shape ratio) or in height (below it), `o` pixels smaller each
/// way. Truncated toward zero; a W or H of zero or less gives an empty rectangle.
SplashRect splash_pass_rect(int64_t W, int64_t H, int64_t o);
/// Every pass, first to last (six).
std::vector<SplashRect> splash_pass_rects(int64_t W, int64_t H);

/// The prompt under the splash.
inline constexpr std::string_view kSplashPrompt = "Click on this window when you are ready";
inline constexpr std::string_view kSplashPromptFont = "Helvetica";
inline constexpr double kSplashPromptSize = 16;
inline constexpr int64_t kSplashPromptX = 20;
/// The prompt's baseline lies this far above the canvas's bottom.
inline constexpr int64_t kSplashPromptRise = 20;

/// The canvas of the working layout: left 174, top 0, 5 pixels short of the window's right edge
/// and 127 above its bottom (550 x 452 in the designed 729 x 579 window), never below 0 wide or
/// high, so its four edge locks then keep those distances.
SplashRect restored_canvas(int64_t window_width, int64_t window_height);

}  // namespace vextal::app
