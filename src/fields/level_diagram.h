#pragma once
// The orbital energy-level diagram: the orbital window over the occupied and virtual levels of
// the last direct open, the energy axis in Hartree, grid and frame, ticks, reference lines,
// captions with the CI window text, titles and the population-density histogram. The steps
// emit their drawing calls into a sink; the window binds it to its picture.

#include <cstdint>
#include <optional>
#include <string>

#include "base/color.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::fields {

/// The drawing calls of the diagram. Coordinates are whole pixels, y downward.
class LevelSink {
 public:
  virtual ~LevelSink() = default;
  virtual void fore_color(base::Color c) = 0;
  virtual void pen(int64_t width, int64_t height) = 0;
  virtual void line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) = 0;
  virtual void fill_rect(int64_t x, int64_t y, int64_t width, int64_t height) = 0;
  /// The left end of the baseline at (x, y), unwrapped.
  virtual void text(const std::string& s, int64_t x, int64_t y) = 0;
  virtual double text_width(const std::string& s) = 0;
  virtual int64_t text_height(const std::string& s, double wrap) = 0;
  /// A text in black turned by `rotation` radians about the start of its baseline.
  virtual void rotated_text(const std::string& s, double rotation, int64_t x, int64_t y) = 0;
};

/// The message of level data the diagram refuses (too few levels, levels not valid, no
/// occupied or no virtual level); nothing when it can be drawn.
std::optional<std::string> level_entry_refusal(const core::MainWindowState& w);

/// Brings nfc_start and nfc_end inside the orbitals (first among the occupied, last among the
/// virtual ones) and writes them back. Needs at least one occupied and one virtual level.
void normalise_level_window(core::MainWindowState& w);

/// Extremes and the window's edges, Hartree.
struct LevelExtremes {
  double highest_occupied = -100000, lowest = 100000, highest = 0, first_virtual = 0;
  double lower_edge = 0, upper_edge = 0;
  bool ordered = true;  ///< the first occupied level is the lowest and the last virtual the highest
};
LevelExtremes level_extremes(const core::MainWindowState& w);
std::string level_order_message(const core::MainWindowState& w, const LevelExtremes& e,
                                const std::string& eol);

/// The axis high end (Hartree) for the highest energy: the whole number nearest to it + 0.5,
/// halves away from zero, at most 4.
int64_t level_axis_high_end(double highest);

/// The diagram's coordinates on a picture of width x height pixels.
struct LevelAxes {
  int64_t width = 0, height = 0;
  int64_t low = -2, high = 1;  ///< axis ends, Hartree
  double A = 0, B = 0, plot_width = 0;
  int64_t bottom = 0, top = 0;
  int64_t X(double energy) const;  ///< energy (Hartree) to x, cut to whole hundredths first
  int64_t Xh(int64_t hundredths) const;
  int64_t Y(double value) const;   ///< value axis (-100 bottom line .. 100 top line) to y
  int64_t grid_left() const;
  int64_t grid_right() const;
};
LevelAxes level_axes(int64_t width, int64_t height, double highest);

/// Bar value of n levels near one step: 31 for one, 100 from thirteen on.
int64_t level_bar_value(int64_t n);

void draw_level_band(const LevelAxes& a, const LevelExtremes& e, LevelSink& s);
void draw_level_grid(const LevelAxes& a, LevelSink& s);
void draw_level_ticks(const LevelAxes& a, LevelSink& s);
struct LevelCounts {
  int64_t below = 0, above = 0;
};
LevelCounts draw_level_reference_lines(const core::MainWindowState& w, const LevelAxes& a,
                                       const LevelExtremes& e, LevelSink& s);
/// The captions at the upper left; stores the CI window text in w.fcwindow.
void draw_level_captions(const core::Globals& g, core::MainWindowState& w, const LevelCounts& c,
                         LevelSink& s);
void draw_level_title(const LevelAxes& a, const std::string& eol, LevelSink& s);
/// Bars of the levels near each energy step: the alpha (or only) set upward from the zero line,
/// the beta set of an open-shell job downward.
void draw_level_histogram(const core::MainWindowState& w, const LevelAxes& a, LevelSink& s);
void draw_level_density_label(const LevelAxes& a, LevelSink& s);

/// Every drawing step after the checks, in order, on a picture of width x height: the window
/// band first, the density label last.
void draw_level_diagram(const core::Globals& g, core::MainWindowState& w, const LevelExtremes& e,
                        int64_t width, int64_t height, const std::string& eol, LevelSink& s);

}  // namespace vextal::fields
