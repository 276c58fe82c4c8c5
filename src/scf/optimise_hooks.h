#pragma once
// What the SCF optimisers ask of the window they run in. Each hook may be left empty, which
// does nothing; the tests record them instead.

#include <cstdint>
#include <functional>
#include <string>

namespace vextal::scf {

struct OptimiseHooks {
  /// Erases the strip at the canvas's top left, `width` by 30 pixels, and writes `line` in dark
  /// red (100, 0, 0) at 14 points, x 10, baseline 20, straight onto the canvas.
  std::function<void(const std::string& line, int64_t width)> strip;
  /// Redraws the molecule with the window's renderer (drawmolfancy).
  std::function<void()> draw;
  /// Puts the deck regenerated from the coordinates into the text area and repaints it.
  std::function<void()> write_deck;
  /// Shows a log in the text area, scrolled to its end, repainted at once.
  std::function<void(const std::string& text)> show_text;
  /// Redraws with the creation renderer (status texts included).
  std::function<void()> draw_creation;
};

}  // namespace vextal::scf
