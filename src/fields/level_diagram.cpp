/*
 * Checks the orbital levels, settles which of them form the CI window, and draws the energy
 * diagram through a sink, so no picture is touched directly here. The checks in
 * level_entry_refusal come first, because the later steps index both level arrays without testing
 * them. normalise_level_window must then run before level_extremes, whose edges are read at
 * nfc_start and nfc_end. draw_level_diagram turns those extremes into one LevelAxes that its steps
 * share. The steps also share the sink's current colour and pen, and several draw with what the
 * step before left set, so their order matters.
 */
#include "fields/level_diagram.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/number_format.h"

namespace vextal::fields {

namespace {

constexpr base::Color kLightGrid{0xB2B2FE};  // 178, 178, 254
constexpr base::Color kDarkGrid{0x7F7FCC};   // 127, 127, 204
constexpr base::Color kBand{0xFAFFC8};       // 250, 255, 200
constexpr base::Color kFrame{0x191919};      // 25, 25, 25
constexpr base::Color kZeroLine{0x010101};
constexpr base::Color kMidline{0x646400};    // 100, 100, 0
constexpr base::Color kWindowLines{0xC80000};
constexpr base::Color kBlack{0x000000};
// Occupied levels are drawn green and virtual ones purple, above and below the zero line alike.
constexpr base::Color kOccupiedBar{0x006400};  // 0, 100, 0
constexpr base::Color kVirtualBar{0x640064};   // 100, 0, 100

/// Cut toward zero; values beyond any picture are held at a far, finite place.
int64_t cut(double v) {
  // Casting a NaN or an out-of-range double to an integer is undefined in C++, so both are caught
  // before the cast. Infinities go to 0 here and never reach the clamp.
  if (!std::isfinite(v)) return 0;
  constexpr double kFar = 1e12;
  return static_cast<int64_t>(std::clamp(v, -kFar, kFar));
}

}  // namespace

std::optional<std::string> level_entry_refusal(const core::MainWindowState& w) {
  // Both counts are of the alpha (or only) set; the beta set is not checked here, which is why the
  // histogram bounds its beta loops itself.
  const int64_t total = w.nesocc + w.nesvir;
  if (total < 2 || !w.Qlevels)
    return "nlevels = " + std::to_string(total) + ", Qlevels = " + render::show_boolean(w.Qlevels);
  // The upper bounds are tested too, since later loops run to nesocc and nesvir and would
  // otherwise read past the arrays.
  if (w.nesocc < 1 || w.nesvir < 1 || w.nesocc > w.evalocc.ubound() || w.nesvir > w.evalvir.ubound())
    return "The level diagram needs occupied and virtual orbitals (nocc = " + std::to_string(w.nesocc) +
           ", nvir = " + std::to_string(w.nesvir) + ")";
  return std::nullopt;
}

// Missing limits get defaults first, then both are clamped. With 20 occupied and 20 virtual levels
// and both limits 0, start becomes 20 - 8 = 12 and end 20 + 9 = 29. With 5 occupied and 3 virtual,
// start is max(1, -3) = 1, and end is 14, then cut to the total of 8.
void normalise_level_window(core::MainWindowState& w) {
  const int64_t nocc = w.nesocc, total = w.nesocc + w.nesvir;
  int64_t start = w.nfc_start;
  if (start < 1 || start > total) w.nfc_start = start = std::max<int64_t>(1, nocc - 8);
  int64_t end = w.nfc_end;
  if (end < 2) w.nfc_end = end = nocc + 9;
  if (end < nocc) w.nfc_end = end = nocc + 1;
  if (end > total) w.nfc_end = end = total;
  if (start > nocc) w.nfc_start = nocc;
  // Only end == nocc still gets here, as smaller values were raised above. nocc + 1 exists because
  // at least one virtual level is required.
  if (end <= nocc) w.nfc_end = nocc + 1;
}

// Scans all levels instead of trusting their order, so that `ordered` can compare the true
// extremes with the two end levels. Order between the ends is not tested.
LevelExtremes level_extremes(const core::MainWindowState& w) {
  LevelExtremes e;
  for (int64_t k = 1; k <= w.nesocc; ++k) {
    e.highest_occupied = std::max(w.evalocc[k], e.highest_occupied);
    e.lowest = std::min(w.evalocc[k], e.lowest);
  }
  e.first_virtual = w.evalvir[1];
  e.highest = e.highest_occupied;
  for (int64_t k = 1; k <= w.nesvir; ++k) {
    e.highest = std::max(w.evalvir[k], e.highest);
    e.lowest = std::min(w.evalvir[k], e.lowest);
  }
  const int64_t s = w.nfc_start, t = w.nfc_end, nocc = w.nesocc;
  // The edge lies halfway to the next lower level, but at most 0.1 Hartree below the window's
  // first. For -0.50 with -0.90 beneath it, the midpoint -0.70 loses to -0.60; with -0.54 beneath
  // it, the midpoint -0.52 is taken. Level 1 has no lower neighbour, so it is its own edge.
  e.lower_edge = s == 1 ? w.evalocc[1]
                        : std::max(w.evalocc[s] - 0.1, (w.evalocc[s] + w.evalocc[s - 1]) * 0.5);
  // t counts through both sets, so t - nocc is the index among the virtual levels. The last one
  // has no upper neighbour and serves as the edge itself.
  e.upper_edge = t == nocc + w.nesvir ? w.evalvir[w.nesvir]
                                      : (w.evalvir[t - nocc] + w.evalvir[t - nocc + 1]) * 0.5;
  // Exact comparison is sound here: the extremes are copies of array elements, not computed
  // values.
  e.ordered = e.highest == w.evalvir[w.nesvir] && e.lowest == w.evalocc[1];
  return e;
}

std::string level_order_message(const core::MainWindowState& w, const LevelExtremes& e,
                                const std::string& eol) {
  return "orbitals are not ordered properly:" + eol + eol + "evalocc(1) = " + base::str(w.evalocc[1]) +
         " , xmin = " + base::str(e.lowest) + eol + "evalocc(nesvir) = " + base::str(w.evalvir[w.nesvir]) +
         " , xmax = " + base::str(e.highest) + eol;
}

int64_t level_axis_high_end(double highest) {
  if (!(highest <= 4)) return 4;  // also for a value that is not a number
  // Adding 0.5 before rounding leaves room above the top level: 0.3 gives round(0.8) = 1, and 1.0
  // gives round(1.5) = 2. A highest level of 3.7 gives 4, the limit.
  return std::min<int64_t>(4, cut(std::round(highest + 0.5)));
}

// Maps A..B linearly onto the frame, whose left side is at x = 40. With ends -2 and 1, A is -220
// and B is 120, so on a picture 730 wide (plot width 680) n = -200 lands near 40 + 20 / 340 * 680
// = 80.
int64_t LevelAxes::Xh(int64_t n) const {
  return cut(((static_cast<double>(n) - A) / (B - A)) * plot_width + 40);
}

// The cut goes toward zero, so -0.507 is drawn at -50 hundredths, not -51.
int64_t LevelAxes::X(double energy) const { return Xh(cut(std::trunc(energy * 100))); }

// The frame spans -110..110, which leaves a margin of 10 units beyond the outer grid lines. At
// height 600 the value 0 gives y = 300, 100 gives 118 and -100 gives 481, inside a frame from 100
// to 500.
int64_t LevelAxes::Y(double v) const {
  const double h = static_cast<double>(height);
  return cut(((v + 1.1 * 100) / (-(2.2 * 100))) * (h - 200) + (h - 100));
}

// The same place as Xh(100 * low) but computed in Hartree, so the two may differ by a pixel
// through rounding.
int64_t LevelAxes::grid_left() const {
  const double L = static_cast<double>(low), H = static_cast<double>(high);
  return cut((L - (L - 0.2)) / ((H + 0.2) - (L - 0.2)) * plot_width + 40);
}

int64_t LevelAxes::grid_right() const {
  const double L = static_cast<double>(low), H = static_cast<double>(high);
  return cut((H - (L - 0.2)) / ((H + 0.2) - (L - 0.2)) * plot_width + 40);
}

LevelAxes level_axes(int64_t width, int64_t height, double highest) {
  LevelAxes a;
  a.width = width;
  a.height = height;
  a.low = -2;
  a.high = level_axis_high_end(highest);
  // The 0.2 Hartree added at both ends keeps the outermost grid lines off the frame.
  a.A = (static_cast<double>(a.low) - 0.2) * 100;
  a.B = (static_cast<double>(a.high) + 0.2) * 100;
  a.plot_width = static_cast<double>(width - 10) - 40;
  // Y reads only the height, which must therefore be set before these two calls.
  a.bottom = a.Y(-100);
  a.top = a.Y(100);
  return a;
}

int64_t level_bar_value(int64_t n) {
  // The square root keeps small counts apart while large ones still fit: 4 levels give 53.3 + 5,
  // cut to 58, and 12 give 97.
  return cut(std::min(100.0, std::sqrt(static_cast<double>(n)) * 80 / 3 + 5));
}

void draw_level_band(const LevelAxes& a, const LevelExtremes& e, LevelSink& s) {
  s.pen(1, 1);
  s.fore_color(kBand);
  const int64_t left = a.X(e.lower_edge), right = a.X(e.upper_edge);
  s.fill_rect(left, a.top, right - left, a.bottom - a.top);
  // Left set for draw_level_grid, whose first lines choose no colour of their own.
  s.fore_color(kLightGrid);
}

// Light lines go first and the dark ones over them, so every fifth line in each direction ends up
// dark. Vertical lines stand 0.2 Hartree apart, t counting tenths and 10 * t hundredths. The frame
// colour set last is also the one the ticks and their labels are drawn in.
void draw_level_grid(const LevelAxes& a, LevelSink& s) {
  const int64_t gl = a.grid_left(), gr = a.grid_right();
  for (int64_t v = -100; v <= 100; v += 5) s.line(gl, a.Y(static_cast<double>(v)), gr, a.Y(static_cast<double>(v)));
  s.fore_color(kDarkGrid);
  for (int64_t v = -100; v <= 100; v += 25) s.line(gl, a.Y(static_cast<double>(v)), gr, a.Y(static_cast<double>(v)));
  s.fore_color(kLightGrid);
  for (int64_t t = 10 * a.low; 10 * a.high >= t; t += 2) s.line(a.Xh(10 * t), a.bottom, a.Xh(10 * t), a.top);
  s.fore_color(kDarkGrid);
  for (int64_t k = a.low; a.high >= k; ++k) s.line(a.Xh(100 * k), a.bottom, a.Xh(100 * k), a.top);
  s.fore_color(kFrame);
  const int64_t right = a.width - 10, lower = a.height - 100;
  s.line(40, lower, right, lower);
  s.line(40, 100, right, 100);
  s.line(40, 100, 40, lower);
  s.line(right, 100, right, lower);
}

void draw_level_ticks(const LevelAxes& a, LevelSink& s) {
  const int64_t yF = a.height - 100, xR = a.width - 10;
  for (int64_t k = a.low; a.high >= k; ++k) {
    const int64_t x = a.Xh(100 * k);
    s.line(x, yF, x, yF - 8);
    const std::string text = std::to_string(k);
    s.text(text, x - cut(s.text_width(text) * 0.5), yF + 20);
  }
  for (int64_t t = 10 * a.low; 10 * a.high >= t; t += 2) {
    const int64_t x = a.Xh(10 * t);
    s.line(x, yF, x, yF - 5);
    s.line(x, 100, x, 105);
  }
  for (int64_t k = a.low; a.high >= k; ++k) {
    const int64_t x = a.Xh(100 * k);
    s.line(x, 100, x, 108);
  }
  for (int64_t v = -100; v <= 100; v += 5) s.line(40, a.Y(static_cast<double>(v)), 44, a.Y(static_cast<double>(v)));
  constexpr double kRoot8 = 2.8284271247461903;
  for (int64_t v = -100; v <= 100; v += 25) {
    // The bar scale grows with the square root of the count, so labels come from the square of the
    // height: at 50, q is about 1.414 and q * q rounds to 2.
    const double q = kRoot8 * static_cast<double>(v) / 100;
    std::string text = std::to_string(cut(std::round(q * q)));
    // The tests run from the largest label down so that a replaced text is not matched again. In
    // the opposite order a 1 would become 2 and then 4.
    if (text == "8") text = "16";
    if (text == "5") text = "8";
    if (text == "2") text = "4";
    if (text == "1") text = "2";
    s.text(text, 40 - cut(s.text_width(text) + 3), a.Y(static_cast<double>(v)) + 5);
  }
  for (int64_t v = -100; v <= 100; v += 5) s.line(xR, a.Y(static_cast<double>(v)), xR - 4, a.Y(static_cast<double>(v)));
  for (int64_t v = -100; v <= 100; v += 25) {
    s.line(xR, a.Y(static_cast<double>(v)), xR - 8, a.Y(static_cast<double>(v)));
    s.line(40, a.Y(static_cast<double>(v)), 48, a.Y(static_cast<double>(v)));
  }
}

LevelCounts draw_level_reference_lines(const core::MainWindowState& w, const LevelAxes& a,
                                       const LevelExtremes& e, LevelSink& s) {
  s.fore_color(kZeroLine);
  s.pen(2, 2);
  const int64_t zero = a.Y(0);
  // One-pixel strokes every 5 pixels make the zero line dotted.
  for (int64_t x = a.grid_left(), right = a.grid_right(); x <= right; x += 5) s.line(x, zero, x + 1, zero);
  s.pen(2, 2);
  s.fore_color(kMidline);
  // The middle of the gap between the highest occupied and the first virtual level.
  const int64_t mid = a.X((e.highest_occupied + e.first_virtual) * 0.5);
  s.line(mid, a.bottom, mid, a.top);
  s.fore_color(kWindowLines);
  s.pen(4, 2);
  const int64_t left = a.X(e.lower_edge), right = a.X(e.upper_edge);
  s.line(left, a.bottom, left, a.top);
  s.line(right, a.bottom, right, a.top);
  // The histogram bars are drawn with this pen too, as no step in between changes it.
  s.pen(2, 2);
  LevelCounts c;
  for (int64_t l = 1; l <= w.nesocc; ++l)
    if (static_cast<double>(a.low) > w.evalocc[l]) ++c.below;
  for (int64_t j = 1; j <= w.nesvir; ++j)
    if (w.evalvir[j] > static_cast<double>(a.high)) ++c.above;
  return c;
}

void draw_level_captions(const core::Globals& g, core::MainWindowState& w, const LevelCounts& c,
                         LevelSink& s) {
  s.fore_color(kBlack);
  const int64_t total = w.nesocc + w.nesvir;
  int64_t y = 40;
  if (c.below > 0) {
    s.text("There are " + std::to_string(c.below) + " orbitals below and " + std::to_string(c.above) +
               " above the plot range (nocc =" + std::to_string(w.nesocc) + ", ntot =" +
               std::to_string(total) + ")",
           20, 40);
    // The count line occupies y = 40, so the captions after it move down by 20.
    y = 60;
  }
  if (!g.Qlistwindow) {
    w.fcwindow = "window=(" + std::to_string(w.nfc_start) + "," + std::to_string(w.nfc_end) + ")";
    // Both window limits are inclusive: 12 to 29 with 20 occupied levels gives 18 orbitals and CI
    // = 9 x 9.
    s.text(w.fcwindow + "  , total orbs = " + std::to_string(w.nfc_end - w.nfc_start + 1) + ", CI = " +
               std::to_string(w.nesocc - w.nfc_start + 1) + " x " + std::to_string(w.nfc_end - w.nesocc),
           20, y);
    s.text("Use the four keyboard arrows to set window limits (up=virtual,down=filled,left=lower E, "
           "right=higher E)",
           20, y + 20);
    if (w.nesocc_beta + w.nesvir_beta > 0)
      s.text("Open shell: alpha levels above the zero line, beta levels below (nocc beta =" +
                 std::to_string(w.nesocc_beta) + ")",
             20, y + 40);
  } else {
    w.fcwindow = "ListWindow";
    s.text("ListWindow /" + g.listwindow_basis_set + "/ " + g.listwindow, 20, y);
  }
}

void draw_level_title(const LevelAxes& a, const std::string& eol, LevelSink& s) {
  const std::string title = "Orbital Energy in Atomic Units (1 Hartree = 27.2114 eV)" + eol +
                            "(Make sure canvas has focus to use arrows to alter window)";
  const double sw = s.text_width(title);
  // Centred on the whole picture, not on the frame, which sits 15 pixels further right.
  s.text(title, cut(static_cast<double>(a.width) / 2 - static_cast<double>(cut(sw / 2))), a.height - 58);
}

void draw_level_histogram(const core::MainWindowState& w, const LevelAxes& a, LevelSink& s) {
  const int64_t zero = a.Y(0);
  // Steps in whole hundredths so that no rounding error builds up along the axis.
  for (int64_t c = 100 * a.low, last = 100 * a.high; c <= last; c += 2) {
    const double es = static_cast<double>(c) / 100;
    int64_t n = 0;
    for (int64_t k = 1; k <= w.nesocc; ++k)
      if (std::abs(es - w.evalocc[k]) <= 0.02) {
        s.fore_color(kOccupiedBar);
        ++n;
      }
    for (int64_t k = 1; k <= w.nesvir; ++k)
      if (std::abs(es - w.evalvir[k]) <= 0.02) {
        // The last colour set wins, so a step that has both kinds of level is drawn as virtual.
        s.fore_color(kVirtualBar);
        ++n;
      }
    if (n > 0) {
      const int64_t x = a.X(es);
      s.line(x, zero, x, a.Y(static_cast<double>(level_bar_value(n))));
    }
    // An open-shell job's beta levels hang below the zero line.
    int64_t nb = 0;
    // The bound on the array guards against a beta count larger than the levels stored.
    for (int64_t k = 1; k <= w.nesocc_beta && k <= w.evalocc_beta.ubound(); ++k)
      if (std::abs(es - w.evalocc_beta[k]) <= 0.02) {
        s.fore_color(kOccupiedBar);
        ++nb;
      }
    for (int64_t k = 1; k <= w.nesvir_beta && k <= w.evalvir_beta.ubound(); ++k)
      if (std::abs(es - w.evalvir_beta[k]) <= 0.02) {
        s.fore_color(kVirtualBar);
        ++nb;
      }
    if (nb == 0) continue;
    const int64_t x = a.X(es);
    s.line(x, zero, x, a.Y(-static_cast<double>(level_bar_value(nb))));
  }
}

void draw_level_density_label(const LevelAxes& a, LevelSink& s) {
  const std::string label = "Population Density";
  const int64_t lh = s.text_height(label, 12900);
  // Turned to read upward from its baseline start: the middle of its length at mid-height.
  const int64_t w = cut(s.text_width(label));
  // Turned this way the letters rise to the left of the baseline, so it is set one text height in
  // to keep them on the picture.
  s.rotated_text(label, -1.570796326795, lh + 4, a.height / 2 + w / 2);
}

void draw_level_diagram(const core::Globals& g, core::MainWindowState& w, const LevelExtremes& e,
                        int64_t width, int64_t height, const std::string& eol, LevelSink& s) {
  // The axes take the highest level of all, not the window's, so moving the window limits does not
  // rescale the diagram.
  const LevelAxes a = level_axes(width, height, e.highest);
  draw_level_band(a, e, s);
  draw_level_grid(a, s);
  draw_level_ticks(a, s);
  const LevelCounts c = draw_level_reference_lines(w, a, e, s);
  draw_level_captions(g, w, c, s);
  draw_level_title(a, eol, s);
  draw_level_histogram(w, a, s);
  draw_level_density_label(a, s);
}

}  // namespace vextal::fields
