/*
 * Carries out the vibrational-mode menu commands and draws the mode arrows. The commands get
 * window edits or a displaced geometry from the functions in fields and apply them through
 * MainWindow; the arrow settings share arrow_step, which also redraws. For a drawing,
 * mode_arrow_look gathers the menu marks and colour once, then showmode or showmode_hr takes one
 * atom's projected position and vector from the globals to mode_arrow. That paints the arrow as a
 * bundle of offset copies, merged into one wide line and one head fill where copies_translate
 * allows it. An atom's entries in igx, igy, mgx and mgy must be filled before its arrow is drawn.
 */
#include "fields/mainwindow_modes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "core/deck_cartesian_write.h"
#include "core/globals.h"
#include "fields/mode_arrows.h"
#include "fields/mode_display.h"
#include "render/fog.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {

// The cast is unchecked, so this object must be the base part of a MainWindow.
MainWindow& MainWindowModes::self() { return static_cast<MainWindow&>(*this); }

// The edits are applied before the message box opens, so the window already shows the new state
// while the box waits.
bool MainWindowModes::show_vibrations_Action() {
  MainWindow& w = self();
  const fields::ModeDisplayCommand c =
      fields::show_vibrations(globals(), w.state(), w.high_resolution().Checked());
  w.apply_window_edits(c.edits);
  if (!c.message.empty()) ui::MsgBox(c.message);
  return false;
}

// XYZ_To_Text reads its atoms and title from the globals, so the displaced geometry is lent to
// them for that one call. A message from the slot step ends the command before n1, the atoms or
// the title are touched.
bool MainWindowModes::mode_to_coordinates_Action() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const fields::ModeSlot slot =
      fields::mode_to_coordinates(g, s, w.n1_input().Text(), w.sym_slider().Value(),
                                  w.sym_slider().Maximum(), w.Title());
  if (!slot.message.empty()) {
    ui::MsgBox(slot.message);
    return false;
  }
  w.n1_input().setText(slot.next_n1);
  // The deck is written from the displaced atoms; the molecule and its title come back after.
  const auto n = static_cast<size_t>(g.natoms) + 1;
  // Atoms count from 1, so the copies have natoms + 1 entries and entry 0 stays unused. slot.x,
  // slot.y and slot.z are read with the same indices.
  std::vector<double> x(n), y(n), z(n);
  const std::string title = g.secondline;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const auto u = static_cast<size_t>(i);
    x[u] = g.x[i], y[u] = g.y[i], z[u] = g.z[i];
    g.x[i] = slot.x[u], g.y[i] = slot.y[u], g.z[i] = slot.z[u];
  }
  g.secondline = slot.name;
  // Used on both ways out of the deck writing, so a failure cannot leave the displaced atoms and
  // the mode's name in the globals.
  const auto restore = [&] {
    for (int64_t i = 1; i <= g.natoms; ++i) {
      const auto u = static_cast<size_t>(i);
      g.x[i] = x[u], g.y[i] = y[u], g.z[i] = z[u];
    }
    g.secondline = title;
  };
  core::CartesianDeck deck;
  try {
    deck = core::XYZ_To_Text(g, w.deck_writer_options());
  } catch (...) {
    restore();
    throw;
  }
  // The real molecule must be back before the window is touched again; fill_slot gets the finished
  // text and needs no displaced atoms.
  restore();
  if (deck.clear_assume_xy_plane) w.assume_xy_plane().setChecked(false);
  w.fill_slot(slot.slot, deck.text, slot.name);
  return false;
}

// The new settings have to be in the window state before drawmolfancy runs, because the arrows
// read them from there.
bool MainWindowModes::arrow_step(fields::ArrowStep step) {
  MainWindow& w = self();
  w.apply_window_edits(fields::mode_arrow_step(w.state(), step, w.high_resolution().Checked()));
  w.drawmolfancy();
  return false;
}

// The commands from here to reset_vibrational_defaults_Action differ only in the step they name;
// arrow_step does the work and the redraw.
bool MainWindowModes::bigger_arrow_heads_Action() { return arrow_step(fields::ArrowStep::Bigger); }
bool MainWindowModes::smaller_arrow_heads_Action() {
  return arrow_step(fields::ArrowStep::Smaller);
}
bool MainWindowModes::longer_arrows_Action() { return arrow_step(fields::ArrowStep::Longer); }
bool MainWindowModes::shorter_arrows_Action() { return arrow_step(fields::ArrowStep::Shorter); }
bool MainWindowModes::thicker_arrows_Action() { return arrow_step(fields::ArrowStep::Thicker); }
bool MainWindowModes::thinner_arrows_Action() { return arrow_step(fields::ArrowStep::Thinner); }
bool MainWindowModes::mode_length_min_up_Action() { return arrow_step(fields::ArrowStep::MinUp); }
bool MainWindowModes::mode_length_min_down_Action() {
  return arrow_step(fields::ArrowStep::MinDown);
}
bool MainWindowModes::increase_threshold_Action() {
  return arrow_step(fields::ArrowStep::IncreaseThreshold);
}
bool MainWindowModes::decrease_threshold_Action() {
  return arrow_step(fields::ArrowStep::DecreaseThreshold);
}
bool MainWindowModes::reset_vibrational_defaults_Action() {
  return arrow_step(fields::ArrowStep::Reset);
}

// Changes the mark only and draws nothing. mode_arrow_look reads it when the next drawing gathers
// its look.
bool MainWindowModes::reverse_phase_gaussian_modes_Action() {
  ui::MenuItem& m = self().reverse_phase_gaussian_modes();
  m.setChecked(!m.Checked());
  return false;
}

bool MainWindowModes::mode_change_Action() {
  MainWindow& w = self();
  w.apply_window_edits(fields::mode_change(globals(), w.state()));
  return false;
}

// Here high_resolution only selects the fog's offset. The arrow's own scale comes from the
// separate hr argument, set by the choice of showmode or showmode_hr.
ModeArrowLook MainWindowModes::mode_arrow_look() {
  MainWindow& w = self();
  ModeArrowLook look;
  look.color = globals().mode_color;
  look.fog = w.foggy_atoms().Checked();
  look.fog_high_resolution = w.high_resolution().Checked();
  look.reverse = w.reverse_phase_gaussian_modes().Checked();
  return look;
}

namespace {

// Every copy is the (0, 0) copy moved by its offset when truncation keeps its sign at the
// extreme offsets, and all of them lie inside the picture (where the fills clip nothing).
bool copies_translate(const fields::ModeArrowCopy& c0, int64_t x, int64_t y, double mgx, double mgy,
                      double m, const fields::ModeArrowSettings& set,
                      const std::vector<int64_t>& offsets, int64_t pen, int64_t width,
                      int64_t height) {
  // The offsets must be in ascending order, since the first and last are taken as the extremes.
  // Truncation toward zero is why the shift is tested at all: 0.6 gives 0, but moved by -1 it is
  // -0.4 and gives 0 again, not -1.
  const int64_t lo = offsets.front(), hi = offsets.back();
  for (int64_t ox : {lo, hi}) {
    for (int64_t oy : {lo, hi}) {
      fields::ModeArrowCopy moved = c0;
      moved.x1 += ox, moved.y1 += oy, moved.x2 += ox, moved.y2 += oy;
      if (moved.head) {
        for (size_t k = 0; k < 6; k += 2) (*moved.head)[k] += ox, (*moved.head)[k + 1] += oy;
      }
      // The copy computed at this offset must equal the shifted one in shaft and head alike; one
      // difference sends the arrow to the copy-by-copy path.
      if (!(fields::mode_arrow_copy(x, y, mgx, mgy, m, set, ox, oy) == moved)) return false;
    }
  }
  int64_t xmin = std::min(c0.x1, c0.x2), xmax = std::max(c0.x1, c0.x2);
  int64_t ymin = std::min(c0.y1, c0.y2), ymax = std::max(c0.y1, c0.y2);
  if (c0.head) {
    for (size_t k = 0; k < 6; k += 2) {
      xmin = std::min(xmin, (*c0.head)[k]), xmax = std::max(xmax, (*c0.head)[k]);
      ymin = std::min(ymin, (*c0.head)[k + 1]), ymax = std::max(ymax, (*c0.head)[k + 1]);
    }
  }
  // The pen's width counts on the right and bottom sides only. With offsets -1 to 1, a pen of 2
  // and xmax 95, the picture must be at least 95 + 1 + 2 = 98 wide.
  return xmin + lo >= 0 && ymin + lo >= 0 && xmax + hi + pen <= width && ymax + hi + pen <= height;
}

// The union of the head's fills at every offset: each row's span widened by the offsets along
// x (one span when they leave no gap), gathered from the rows the offsets along y bring, and
// merged. A triangle gives at most one span per row, on consecutive rows.
void fill_dilated(ui::Graphics& gr, const std::vector<std::array<int64_t, 3>>& spans,
                  const std::vector<int64_t>& offsets) {
  if (spans.empty()) return;
  const int64_t lo = offsets.front(), hi = offsets.back();
  // The gap between the first two offsets stands for all gaps, so the offsets must be evenly
  // spaced.
  const int64_t step = offsets.size() > 1 ? offsets[1] - offsets[0] : 1;
  const int64_t first_row = spans.front()[0];
  // Kept between calls to reuse its memory, and therefore cleared at the start of each row.
  thread_local std::vector<std::pair<int64_t, int64_t>> list;
  const auto n = static_cast<int64_t>(spans.size());
  for (int64_t row = first_row + lo; row <= spans.back()[0] + hi; ++row) {
    list.clear();
    for (int64_t o : offsets) {
      // k is the head row that offset o moves onto this row; outside 0 to n - 1 that copy does not
      // reach the row.
      const int64_t k = row - o - first_row;
      if (k < 0 || k >= n) continue;
      const auto& [r, a, b] = spans[static_cast<size_t>(k)];
      if (b < a) continue;
      // A span at least as wide as the step touches its neighbours. Columns 10 to 12 at offsets
      // -2, 0 and 2 become the single span 8 to 14, while column 10 alone gives the separate
      // columns 8, 10 and 12.
      if (b - a + 1 >= step) {
        list.push_back({a + lo, b + hi});
      } else {
        for (int64_t ox : offsets) list.push_back({a + ox, b + ox});
      }
    }
    if (list.empty()) continue;
    std::sort(list.begin(), list.end());
    int64_t a = list.front().first, b = list.front().second;
    // Captures a and b by reference, so it paints the span as merged at the moment of the call.
    const auto flush = [&] {
      gr.FillRect(static_cast<double>(a), static_cast<double>(row), static_cast<double>(b - a + 1),
                  1);
    };
    for (size_t k = 1; k < list.size(); ++k) {
      // The + 1 also joins spans that only touch: 3 to 5 and 6 to 8 become 3 to 8. Sorting by
      // start makes one pass enough.
      if (list[k].first <= b + 1) {
        b = std::max(b, list[k].second);
      } else {
        flush();
        a = list[k].first, b = list[k].second;
      }
    }
    // The loop paints a span only when the next one begins, so the last is still open here.
    flush();
  }
}

// One span per row on consecutive rows, as fill_dilated takes them.
bool one_span_per_row(const std::vector<std::array<int64_t, 3>>& spans) {
  // Empty and one-row lists pass; fill_dilated handles both.
  for (size_t k = 1; k < spans.size(); ++k)
    if (spans[k][0] != spans[k - 1][0] + 1) return false;
  return true;
}

// With at_once the copies are merged if copies_translate agrees; otherwise each is computed and
// drawn by itself. The caller sets the colour, while the pen is set here and left at plan.pen on
// return.
void mode_arrow(ui::Graphics& gr, int64_t x, int64_t y, double mgx, double mgy, double mass_factor,
                const core::MainWindowState& s, bool hr, bool at_once) {
  const fields::ModeArrowPlan plan = fields::mode_arrow_plan(s.kmodethickness, hr);
  gr.setPenWidth(plan.pen);
  gr.setPenHeight(plan.pen);
  const fields::ModeArrowSettings set = fields::mode_arrow_settings(s, hr);
  // The empty test also protects the front and back calls on the offsets further down.
  if (plan.offsets.empty() || !fields::mode_arrow_shown(mgx, mgy, set)) return;
  base::Array<int64_t> corners(6);
  const auto head = [&corners](const fields::ModeArrowCopy& c) {
    // Moves the head from indices 0 to 5 to 1 to 6, so x values sit at odd indices and y values at
    // even ones.
    for (int64_t j = 0; j < 6; ++j) corners[j + 1] = (*c.head)[static_cast<size_t>(j)];
  };
  const fields::ModeArrowCopy c0 = fields::mode_arrow_copy(x, y, mgx, mgy, mass_factor, set, 0, 0);
  if (at_once && plan.offsets.size() > 1 &&
      copies_translate(c0, x, y, mgx, mgy, mass_factor, set, plan.offsets, plan.pen, gr.Width(),
                       gr.Height())) {
    // The copies drawn one by one cover the shaft swept by a pen as wide as all offsets, and
    // the union of the heads; one line and one set of spans paint the same pixels.
    const int64_t lo = plan.offsets.front();
    // Offsets -1, 0 and 1 with a pen of 2 give 1 + 1 + 2 = 4. The line then starts at the lowest
    // offset, so the wide pen covers the same range as the copies.
    const int64_t wide = plan.offsets.back() - lo + plan.pen;
    gr.setPenWidth(wide);
    gr.setPenHeight(wide);
    gr.DrawLine(static_cast<double>(c0.x1 + lo), static_cast<double>(c0.y1 + lo),
                static_cast<double>(c0.x2 + lo), static_cast<double>(c0.y2 + lo));
    gr.setPenWidth(plan.pen);
    gr.setPenHeight(plan.pen);
    if (!c0.head) return;
    head(c0);
    const std::vector<std::array<int64_t, 3>> spans = gr.PolygonSpans(corners);
    if (one_span_per_row(spans)) {
      fill_dilated(gr, spans, plan.offsets);
      return;
    }
    // Head spans with a missing or repeated row cannot go to fill_dilated, so the polygon is
    // filled once for each pair of offsets.
    for (int64_t ox : plan.offsets) {
      for (int64_t oy : plan.offsets) {
        for (size_t j = 1; j <= 6; j += 2) corners[static_cast<int64_t>(j)] += ox;
        for (size_t j = 2; j <= 6; j += 2) corners[static_cast<int64_t>(j)] += oy;
        gr.FillPolygon(corners);
        // Puts the unshifted corners back; without this the offsets would add up from one copy to
        // the next.
        head(c0);
      }
    }
    return;
  }
  // Each copy is computed anew with its own offset, as its rounding may differ from that of the
  // copy at (0, 0).
  for (int64_t ox : plan.offsets) {
    for (int64_t oy : plan.offsets) {
      const fields::ModeArrowCopy c =
          fields::mode_arrow_copy(x, y, mgx, mgy, mass_factor, set, ox, oy);
      gr.DrawLine(static_cast<double>(c.x1), static_cast<double>(c.y1), static_cast<double>(c.x2),
                  static_cast<double>(c.y2));
      if (!c.head) continue;
      head(c);
      gr.FillPolygon(corners);
    }
  }
}

}  // namespace

void draw_mode_arrow(ui::Graphics& gr, int64_t x, int64_t y, double mgx, double mgy,
                     double mass_factor, const core::MainWindowState& s, bool hr) {
  mode_arrow(gr, x, y, mgx, mgy, mass_factor, s, hr, true);
}

void draw_mode_arrow_copies(ui::Graphics& gr, int64_t x, int64_t y, double mgx, double mgy,
                            double mass_factor, const core::MainWindowState& s, bool hr) {
  mode_arrow(gr, x, y, mgx, mgy, mass_factor, s, hr, false);
}

void MainWindowModes::draw_atom_arrow(ui::Picture& pic, int64_t k, const ModeArrowLook& look,
                                      bool hr) {
  core::Globals& g = globals();
  const core::MainWindowState& s = self().state();
  ui::Graphics& gr = pic.graphics();
  // zrat is read at this moment, so the renderer must have set it for atom k before the call.
  gr.setForeColor(look.fog ? render::fogup(look.color, s.zrat, look.fog_high_resolution)
                           : look.color);
  // An atom beyond the drawing's tables has no projected vector: no arrow.
  if (k < 1 || k > g.mgx.ubound() || k > g.mgy.ubound() || k > g.igx.ubound() || k > g.igy.ubound())
    return;
  // The sign is changed in the shared tables themselves, so a second call for the same atom needs
  // freshly projected vectors or the arrow turns back.
  if (look.reverse) {
    g.mgx[k] = -g.mgx[k];
    g.mgy[k] = -g.mgy[k];
  }
  // An atom past the end of the mass table counts with mass 0 instead of being skipped.
  const double mass = k <= g.atom_mass.ubound() ? g.atom_mass[k] : 0.0;
  draw_mode_arrow(gr, g.igx[k], g.igy[k], g.mgx[k], g.mgy[k],
                  fields::mode_mass_factor(s.Qmassweighted, mass), s, hr);
}

void MainWindowModes::showmode(ui::Picture& pic, int64_t k, const ModeArrowLook& look) {
  draw_atom_arrow(pic, k, look, false);
}

void MainWindowModes::showmode_hr(ui::Picture& pic, int64_t k, const ModeArrowLook& look) {
  draw_atom_arrow(pic, k, look, true);
}

}  // namespace vextal::app
