// The residue selection window's hit search and its gradient file: Show Hits in Yellow (or
// Analyze Gradients), Open Gradient Protein pdb, the switch between the two texts, and the
// odometer.

#include <exception>
#include <optional>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/stand_in_pictures.h"
#include "base/platform.h"
#include "core/globals.h"
#include "io/read_chosen.h"
#include "protein/gradient_file.h"
#include "protein/residue_gradient.h"
#include "protein/residue_list_input_window.h"
#include "render/odometer_draw.h"
#include "ui/services.h"

namespace vextal::protein {

namespace {

// The boxes, odometer and bar are repainted at most this often during a pass, and once at its
// end: a pass on a protein counts thousands of atoms.
constexpr double kPaintEveryMicroseconds = 20000;

std::string end_lines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kPdbEndOfLine;
  return s;
}

}  // namespace

void residue_list_input_window::draw_odometer(std::string_view text) {
  render::draw_odometer(odometer_canvas(), app::nums2(), text);
}

// Serves the blank start, the progress repaints and the final state alike. The bar moves only when
// the hits carry a bar value, so otherwise it keeps its place.
void residue_list_input_window::show_pass(const ResidueHits& hits) {
  for (int64_t i = 1; i <= kHitBoxes; ++i)
    residue_field(i).setBackColor(box_colour(hits.boxes[static_cast<size_t>(i - 1)]));
  draw_odometer(hits_odometer_text(hits));
  if (hits.bar_value) ProgressBar1().setValue(*hits.bar_value);
}

void residue_list_input_window::mark_matches_Action() {
  core::Globals& g = app::globals();
  app::MainWindow& main = app::default_mainwindow();
  std::vector<std::string> boxes;
  for (int64_t i = 1; i <= kHitBoxes; ++i) boxes.push_back(residue_field(i).Text());
  // Points at the global text rather than copying it, so that text must not change during the
  // pass; null stands for a plain search.
  const std::string* gradient = Qgradient ? &g.sbh_gradient_pdbfile : nullptr;

  // Painting a fresh result first takes away the colours and count of the previous pass.
  ResidueHits start;
  start.gradient = Qgradient;
  // The first element of lines is not counted, so 500 lines give a maximum of 499; the test keeps
  // an empty text from giving -1.
  ProgressBar1().setMaximum(lines.size() > 1 ? static_cast<int64_t>(lines.size()) - 1 : 0);
  show_pass(start);
  numshow = 0;

  double painted = base::platform().microseconds();
  // With calls 5 ms apart, three return at once and the fourth, at 20 ms, repaints and restarts
  // the interval.
  const HitsProgress progress = [&](const ResidueHits& so_far) {
    const double now = base::platform().microseconds();
    if (now - painted < kPaintEveryMicroseconds) return;
    painted = now;
    show_pass(so_far);
  };
  const HitsPass pass = run_hits_pass(g, main.state(), lines, boxes, gradient, progress);
  // Needed because the last progress call may have been dropped by the time check, leaving an
  // older state on screen.
  show_pass(pass.hits);
  numshow = pass.hits.counted();
  if (pass.hits.gradient) gradients_collected = true;
  main.apply_window_edits(pass.gradient.edits);
  for (const std::string& m : pass.gradient.messages) base::msgbox(m);
}

void residue_list_input_window::open_shifted_protein_Action() {
  core::Globals& g = app::globals();
  app::MainWindow& main = app::default_mainwindow();
  // Cleared before anything can fail or be cancelled, so an earlier pass does not count for
  // whatever text is held after this attempt.
  gradients_collected = false;
  std::optional<std::string> bytes;
  bool told = false;
  try {
    if (const std::optional<std::string> notice = gradient_notice(main.state()))
      base::msgbox(*notice);
    mark_matches().setCaption(std::string(kAnalyzeGradientsCaption));
    if (const std::optional<ui::FileRef> f = ui::GetOpenFile("????")) {
      // Any readable file is taken: what is no PDB text simply pairs with nothing.
      bytes = io::read_chosen_file(*f, io::ChosenContent::AnyBytes);
      // Separates a chosen file that gave no bytes from a cancelled chooser, since both leave
      // bytes empty.
      told = !bytes;
    }
  } catch (const std::exception&) {
    // An exception from the steps above reaches gradient_load looking just like a cancelled
    // chooser.
    bytes.reset();
    told = false;
  }
  const GradientLoadOutcome o =
      gradient_load(bytes, told, flip_gradient().Caption(), kPdbEndOfLine);
  if (!o.message.empty()) base::msgbox(o.message);
  g.sbh_gradient_pdbfile = o.stored;
  flip_gradient().setVisible(o.flip_visible);
  Qgradient = o.Qgradient;
  // This handler only turns the flag on; a load that does not ask for vibrations leaves it as it
  // was.
  if (o.show_vibrations) main.state().Qshowvibrations = true;
  // Text and caption are reset together, because the caption is what the next flip goes by.
  if (o.back_to_main) {
    EditField1().setText(g.sbh_pdbfile + end_lines(3));
    flip_gradient().setCaption(std::string(kShowGradientCaption));
  }
}

void residue_list_input_window::flip_gradient_Action() {
  const core::Globals& g = app::globals();
  // The button's caption is the only record of which text is showing, so the new text and the new
  // caption must be set as a pair.
  const FlipOutcome f = protein::flip_gradient(flip_gradient().Caption(), g.sbh_pdbfile,
                                               g.sbh_gradient_pdbfile, kPdbEndOfLine);
  EditField1().setText(f.text);
  flip_gradient().setCaption(f.caption);
}

void residue_list_input_window::Event_EnableMenuItems() {
  flip_gradient().setVisible(flip_gradient_visible(app::globals().sbh_gradient_pdbfile));
}

}  // namespace vextal::protein
