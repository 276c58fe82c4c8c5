/*
 * Loads protein mode files, switches between the two protein mode displays, and draws both.
 * open_protein_vibrational_eigenvector_Action checks a file against the loaded protein before
 * storing it in the globals and the window state. From there the modes appear either as arrows,
 * through show_protein_mode and draw_mode_arrow, or as the residue bar chart of
 * protein_mode_analysis. The chart is drawn on a picture four times the canvas size and scaled
 * down onto the canvas as the last step.
 */
#include "fields/mainwindow_protein_modes.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "base/numeric.h"
#include "core/globals.h"
#include "fields/mainwindow_modes.h"
#include "fields/mode_arrows.h"
#include "fields/protein_modes.h"
#include "ui/files.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {

using base::itrunc;

// Valid only while this class is a base of MainWindow and the object really is one, as the cast
// checks nothing.
MainWindow& MainWindowProteinModes::self() { return static_cast<MainWindow&>(*this); }

// A rotated protein is refused before the file dialog opens. An index of 1 selects the other
// reading of the file in read_protein_mode_file.
bool MainWindowProteinModes::open_protein_vibrational_eigenvector_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  if (g.Qprotein_rotated) {
    ui::MsgBox(fields::kProteinRotatedMessage);
    return false;
  }
  const std::optional<ui::FileRef> f = ui::GetOpenFile("????");
  // Stands before the test for a cancelled dialog, so Qchromophore is cleared even when no file is
  // chosen.
  w.state().Qchromophore = false;
  if (!f) return false;
  const std::optional<std::string> text = ui::read_whole_file(*f);
  if (!text) {
    ui::MsgBox("Could not open " + f->Name());
    return false;
  }
  const fields::ProteinModeFile file =
      fields::read_protein_mode_file(*text, index == 1, g.maxatoms);
  // The comparison comes before apply_protein_modes, so a file that does not match leaves the
  // stored modes as they were.
  if (const std::string why = fields::protein_mode_mismatch(g, file); !why.empty()) {
    ui::MsgBox(why);
    return false;
  }
  fields::apply_protein_modes(g, w.state(), file);
  w.show_protein_modes().setChecked(true);
  // The hook is optional and is called only when one has been installed.
  if (g.services.select_ribbons) g.services.select_ribbons();
  return false;
}

// Switching either display clears the other's mark, so after this command or the next one the two
// are not both checked. Neither command draws.
bool MainWindowProteinModes::show_protein_modes_Action() {
  MainWindow& w = self();
  w.show_protein_modes().setChecked(!w.show_protein_modes().Checked());
  w.display_protein_mode_analysis().setChecked(false);
  return false;
}

bool MainWindowProteinModes::display_protein_mode_analysis_Action() {
  MainWindow& w = self();
  w.display_protein_mode_analysis().setChecked(!w.display_protein_mode_analysis().Checked());
  w.show_protein_modes().setChecked(false);
  return false;
}

namespace {

// Every C-alpha counts with the mass of 6.
constexpr double kCalphaMass = 6;

// Index 0 of the projection tables holds the point and vector for this arrow, so the caller must
// fill it before each call. The arrow is black and takes no fog or phase reversal.
void protein_arrow(ui::Picture& pic, const core::MainWindowState& s, bool hr) {
  const core::Globals& g = globals();
  ui::Graphics& gr = pic.graphics();
  gr.setForeColor(base::rgb(0, 0, 0));
  draw_mode_arrow(gr, g.igx[0], g.igy[0], g.mgx[0], g.mgy[0],
                  fields::mode_mass_factor(s.Qmassweighted, kCalphaMass), s, hr);
}

// The outline of a rectangle, drawn inside it with the 8-pixel pen.
void frame_rect(ui::Graphics& gr, int64_t x, int64_t y, int64_t w, int64_t h) {
  if (w <= 0 || h <= 0) return;
  const auto d = [](int64_t v) { return static_cast<double>(v); };
  // The min and max keep the bars inside small rectangles. At h = 20 the bottom bar starts at y +
  // 12; at h = 5 it starts at y and is 5 high, where y + h - p alone would lie above the
  // rectangle.
  const int64_t p = 8;
  gr.FillRect(d(x), d(y), d(w), d(std::min(p, h)));
  gr.FillRect(d(x), d(std::max(y, y + h - p)), d(w), d(std::min(p, h)));
  gr.FillRect(d(x), d(y), d(std::min(p, w)), d(h));
  gr.FillRect(d(std::max(x, x + w - p)), d(y), d(std::min(p, w)), d(h));
}

}  // namespace

void MainWindowProteinModes::show_protein_mode(ui::Picture& pic) {
  protein_arrow(pic, self().state(), false);
}

void MainWindowProteinModes::show_protein_mode_hr(ui::Picture& pic) {
  protein_arrow(pic, self().state(), true);
}

void MainWindowProteinModes::protein_mode_analysis() {
  MainWindow& w = self();
  core::Globals& g = globals();
  // Declared outside the try so that the handler can name the residue being drawn when the failure
  // came.
  int64_t j = 0;
  try {
    const int64_t W = w.Canvas1().Width(), H = w.Canvas1().Height();
    if (W < 1 || H < 1) return;
    ui::Picture& pic = w.g0.prepare(4 * W, 4 * H);
    ui::Graphics& gr = pic.graphics();
    gr.setUseOldRenderer(w.use_old_renderer().Checked());
    // A new picture every time: white, and black to write with.
    gr.setForeColor(base::rgb(255, 255, 255));
    gr.FillRect(0, 0, static_cast<double>(4 * W), static_cast<double>(4 * H));
    gr.setForeColor(base::rgb(0, 0, 0));
    // The smaller of the two limits keeps the copy inside the table; a negative bound leaves just
    // the unused entry 0.
    const int64_t bound = std::min(g.maxresidues, g.residue_mode_trms.ubound());
    std::vector<double> amplitudes(static_cast<size_t>(std::max<int64_t>(bound, 0)) + 1, 0.0);
    for (int64_t r = 1; r <= bound; ++r)
      amplitudes[static_cast<size_t>(r)] = g.residue_mode_trms[r];
    const fields::ChartLayout c = fields::chart_layout(amplitudes, g.nresidues, 4 * W, 4 * H);
    // The layout may settle on another residue count, which becomes the program's count from here
    // on.
    g.nresidues = c.nresidues;
    gr.setTextFont("Helvetica");
    gr.setTextSize(static_cast<float>(c.text_size));
    gr.setBold(true);
    const double F = c.per_residue, R = c.row_unit;
    const auto d = [](int64_t v) { return static_cast<double>(v); };
    for (const fields::ChartRow& row : c.rows) {
      gr.setTextSize(92);
      gr.DrawString(std::string(1, row.letter), d(itrunc(3 * F)), d(row.baseline));
      // The pale band is laid down before the bars so that they stand on top of it. It is 1.2 R
      // high against at most R for a bar, and its width leaves off the same 0.4 F as the closing
      // line at row.last.
      gr.setForeColor(base::rgb(255, 255, 150));
      gr.FillRect(d(itrunc(static_cast<double>(row.first + 1 - row.lo) * F + row.margin)),
                  d(itrunc(static_cast<double>(row.baseline) - 1.2 * R)),
                  d(itrunc(static_cast<double>(row.last - row.first) * F - 0.4 * F)),
                  d(itrunc(1.2 * R)));
      gr.setTextSize(static_cast<float>(c.text_size));
      for (j = row.lo; j <= row.hi; ++j) {
        // Residues past the table count as not moving. The factor 2.5 fills the height early: with
        // vmax 10 an amplitude of 2 gives h = 0.5, and from 4 upwards the bar is full.
        const double amp = j <= bound ? g.residue_mode_trms[j] : 0.0;
        // Bars of no height when no residue moves.
        const double h = c.vmax > 0 ? std::min(1.0, 2.5 * amp / c.vmax) : 0.0;
        const int64_t x = c.bar_x(row, j);
        // Top and height are truncated separately, so a bar may end one pixel above the baseline:
        // baseline 500 and h * R = 37.5 give top 462 and height 37, ending at 499.
        const int64_t top = itrunc(static_cast<double>(row.baseline) - h * R);
        const int64_t bw = itrunc(0.6 * F), bh = itrunc(h * R);
        gr.setForeColor(j <= g.residue_color.ubound() ? g.residue_color[j] : base::rgb(0, 0, 0));
        gr.FillRect(d(x), d(top), d(bw), d(bh));
        gr.setPenWidth(8);
        gr.setPenHeight(8);
        gr.setForeColor(base::rgb(0, 0, 0));
        frame_rect(gr, x, top, bw, bh);
        // Residue numbers divisible by 5 are written below the baseline, shifted left by half the
        // text's width.
        if (j % 5 == 0) {
          const std::string number = base::str(j);
          const double width = gr.StringWidth(number);
          gr.DrawString(number, d(itrunc(static_cast<double>(x - itrunc(width / 2)) + 0.4 * F)),
                        d(row.baseline + 63));
        }
        if (j == row.first || j == row.last) {
          // The opening line stands at the first bar's left edge, the closing one 0.4 F before the
          // last bar.
          const int64_t xl = j == row.first ? x : itrunc(static_cast<double>(x) - 0.4 * F);
          gr.DrawLine(d(xl), d(itrunc(static_cast<double>(row.baseline) - 1.2 * R)), d(xl),
                      d(row.baseline));
        }
      }
      // The loop leaves j one past the row; this sets it back to the last residue drawn, for the
      // failure message.
      j = std::max<int64_t>(row.hi, 0);
    }
    const auto S = c.text_size;
    // A caption missing from gtext is written as empty text instead of being read past the end.
    const auto text = [&](int64_t k) {
      return k <= w.state().gtext.ubound() ? w.state().gtext[k] : "";
    };
    gr.DrawString(text(1), d(itrunc(2 * F)), d(S + 10));
    gr.DrawString(text(2), d(itrunc(2 * F)), d(S + 70));
    gr.DrawString(text(3) + ", font size = " + base::str(S), d(itrunc(2 * F)), d(4 * H - S - 10));
    const double yl = static_cast<double>(4 * H - 2 * S - 20);
    // The measured widths place the three labels in one line. With F = 50 and both widths 400 they
    // start at 300, 800 and 1300.
    const double w1 = gr.StringWidth("x polarized"), w2 = gr.StringWidth("y polarized");
    gr.setForeColor(base::rgb(100, 0, 0));
    gr.DrawString("x polarized", d(itrunc(6 * F)), yl);
    gr.setForeColor(base::rgb(0, 100, 0));
    gr.DrawString(", y polarized", d(itrunc(8 * F + static_cast<double>(itrunc(w1)))), yl);
    gr.setForeColor(base::rgb(0, 0, 100));
    gr.DrawString(
        ", z polarized",
        d(itrunc(static_cast<double>(itrunc(static_cast<double>(itrunc(w1)) + w2)) + 10 * F)), yl);
    // Reached only when the whole chart was drawn without an exception, so a partial chart is not
    // copied.
    w.Canvas1().graphics().DrawPicture(pic, 0, 0, d(W), d(H), 0, 0, d(4 * W), d(4 * H));
  } catch (const std::exception&) {
    // The deck stays: the failure shows in a box, and the canvas keeps what it had.
    ui::MsgBox("exception in protein_mode_analysis routine with j=" + base::str(j));
  }
}

}  // namespace vextal::app
