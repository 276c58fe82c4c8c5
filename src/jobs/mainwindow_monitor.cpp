#include "jobs/mainwindow_monitor.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/contact.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "fields/set_scaling_factor.h"
#include "jobs/gaussian_output.h"
#include "jobs/monitor_rules.h"
#include "jobs/scratch_copy.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

/// The platform's line ending, which the monitor's log and the converted copy use.
constexpr std::string_view kEol = "\n";

}  // namespace

ui::FileRef gaussian_scratch_file() { return ui::FileRef::beside_program("Vextal:gvextal.out"); }

MainWindow& MainWindowMonitor::self() { return static_cast<MainWindow&>(*this); }

void MainWindowMonitor::clear_last_results() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  g.method.clear();
  s.Qgaussian_modes = false;
  s.nmodes = 0;
  s.Qshowvibrations = false;
  w.show_vibrations().setText("Show vibrational modes");
  w.number_heavies().setChecked(true);
  g.Qcharges = false;
}

void MainWindowMonitor::slider_to_digits() {
  MainWindow& w = self();
  w.StaticText3().setText(std::string(jobs::kDigitsCaption));
  w.sym_slider().setMaximum(400);
  w.sym_slider().setValue(400);
  w.SymLevel().setText(base::str(static_cast<double>(w.sym_slider().Value()) * 0.02 + 1));
}

void MainWindowMonitor::log(const std::string& text) {
  MainWindow& w = self();
  w.load_deck_text(w.TextField().Text() + text);
  w.TextField().setScrollPosition(100);
  w.TextField().Refresh(true);
}

bool MainWindowMonitor::use_fast_monitoring_Action() {
  MainWindow& w = self();
  w.use_fast_monitoring().setChecked(!w.use_fast_monitoring().Checked());
  return false;
}

bool MainWindowMonitor::stop_following() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  w.new_gaussian_timer().setMode(0);
  w.Gradient().setText("");
  w.Cycle().setText("");
  s.Qshowiterations = false;
  w.put_deck_text(w.gaussian_deck_hooks().XYZ_To_Gaussian(globals()));
  w.setTitle(base::ReplaceAll(w.Title(), ".xyz", ".gjf"));
  s.Qmonitor_gaussian = false;
  slider_to_digits();
  w.gaussian_mode().setChecked(true);
  return false;
}

void MainWindowMonitor::after_read(bool read_ok, const std::string& label,
                                   int64_t take_over_value) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const jobs::MonitorRearm r = jobs::monitor_rearm(read_ok, s.Qmonitor_gaussian, label,
                                                   w.sym_slider().Value(), take_over_value);
  w.new_gaussian_timer().setMode(0);
  if (r.end_following) {
    // Before the slider changes: while following, the slider is the monitor's delay.
    s.Qmonitor_gaussian = false;
    slider_to_digits();
    return;
  }
  if (r.timer_mode == 0) return;
  if (r.take_slider) {
    w.StaticText3().setText(std::string(jobs::kMonitorDelayCaption));
    w.sym_slider().setMinimum(0);
    w.sym_slider().setMaximum(400);
    w.sym_slider().setValue(*r.take_slider);
  }
  // The slider's own change handling may have run for the value just set; the rule is the same.
  w.SymLevel().setText(r.level_text);
  w.new_gaussian_timer().setPeriod(r.period_ms);
  w.new_gaussian_timer().setMode(r.timer_mode);
}

bool MainWindowMonitor::open_gaussian_output_Action(int64_t index) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  try {
    if (index == 5 || index == 6) {
      // The direct open asks its own dialogs before it resets anything.
      w.open_gaussian_output_directly(index == 6);
      return true;
    }
    if (index == 4) {
      w.reset_display_options();
      s.n_standard_orientation = 0;
      s.n_input_orientation = 0;
      w.reset_defaults();
      return stop_following();
    }
    // Both dialogs first: a cancel leaves the window, the timer and a job already followed as
    // they were.
    if (!fields::show_set_scaling_factor(false)) return false;
    if (g.scale_factor < -1) {
      Menu().runEnablingPass();
      return false;
    }
    const std::optional<ui::FileRef> chosen = ui::GetOpenFile("special/any");
    if (!chosen) return false;
    return open_through_scratch_copy(index, *chosen);
  } catch (const std::exception& e) {
    ui::MsgBox(std::string(kFatalOpenMessage) + std::string(base::kSupportContact) + "\n\n" +
               e.what());
    return false;
  }
}

bool MainWindowMonitor::open_through_scratch_copy(int64_t index, const ui::FileRef& chosen) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  w.reset_display_options();
  s.n_standard_orientation = 0;
  s.n_input_orientation = 0;
  w.reset_defaults();
  using jobs::GaussianReadMode;
  const GaussianReadMode mode = jobs::read_mode_of_item(index);
  const jobs::GaussianReadRules rules = jobs::read_rules(mode);
  s.Qshowiterations = mode == GaussianReadMode::OpenShowingSteps || mode == GaussianReadMode::WatchShowingSteps;
  clear_last_results();
  w.Gradient().setText("");
  w.Cycle().setText("");
  w.reset_defaults();
  g.loadelements();
  s.Qgaussian_modes = false;
  g.Qcharges = false;
  if (s.Qwarning.ubound() >= 1) s.Qwarning[1] = false;
  w.clearoptions();
  (void)ui::FileRef::beside_program("Vextal:").CreateAsFolder();
  const bool follow = rules.follows;
  // After the last reset: the read and the arming below see the job as followed.
  if (follow) s.Qmonitor_gaussian = true;

  const std::string name = chosen.Name();
  w.new_gaussian_timer().setMode(0);
  w.load_deck_text("Copying " + name + " to gvextal.out");
  w.TextField().Refresh(true);
  const ui::FileRef scratch = gaussian_scratch_file();
  if (!scratch.valid()) throw std::runtime_error("The scratch file gvextal.out has no place.");
  scratch.Delete();
  // A copy that fails leaves no scratch file: the read then finds none rather than a stale one.
  (void)chosen.CopyTo(scratch);
  s.filename_save = name;
  s.filepath_save = chosen.AbsolutePath();
  s.scan_summary_absolutepath = chosen.Parent().AbsolutePath();
  if (!s.scan_summary_absolutepath.ends_with('/')) s.scan_summary_absolutepath += '/';
  if (rules.scan) {
    if (s.scan_energy.ubound() < 100) s.scan_energy.redim(100);
    for (int64_t k = 1; k <= 100; ++k) s.scan_energy[k] = jobs::kScanPointPending;
    s.scan_summary_filename = jobs::scan_list_name(name);
    s.scan_summary_absolutepath += s.scan_summary_filename;
  }
  // Armed whatever the first read answered, while the job is still followed after it (a
  // lowest-energy extraction ends the following itself); the arming takes the slider over at
  // 400 whatever role its label names.
  (void)w.read_gaussian_file("gvextal.out", mode);
  if (follow) after_read(true, std::string(), 400);
  s.Qgaussian_scan_in_progress = rules.scan || rules.lowest_energy;
  return true;
}

void MainWindowMonitor::new_gaussian_timer_Action() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  clear_last_results();
  const ui::FileRef scratch = gaussian_scratch_file();
  if (scratch.Exists()) scratch.Delete();
  const ui::FileRef followed = ui::FileRef::from_path(s.filepath_save);
  w.new_gaussian_timer().setMode(0);
  // A followed output that has gone stops the timer without a word; the job stays followed, so
  // a press on the slider tries again.
  if (s.filepath_save.empty() || !followed.Exists() || followed.IsFolder()) return;
  log(std::string(kEol) + "Copying " + followed.Name() + " to gvextal.out");
  (void)followed.CopyTo(scratch);
  const jobs::GaussianReadMode mode = jobs::monitor_read_mode(s.Qshowiterations, s.Qgaussian_scan_in_progress,
                                               s.Qgrab_lowest_energy);
  const bool read_ok = w.read_gaussian_file("gvextal.out", mode);
  after_read(read_ok, w.StaticText3().Text(), 400);
}

bool MainWindowMonitor::sym_slider_MouseDown(int64_t, int64_t) {
  if (self().state().Qmonitor_gaussian) reload_converted();
  return false;
}

void MainWindowMonitor::gaussian_timer_Action() { reload_converted(); }

void MainWindowMonitor::reload_converted() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const std::string eol(kEol);
  clear_last_results();
  const ui::FileRef followed = ui::FileRef::from_path(s.filepath_save);
  w.new_gaussian_timer().setMode(0);
  if (s.filepath_save.empty() || !followed.Exists() || followed.IsFolder()) return;
  log(eol + "Openning the data file named: " + followed.Name() + eol);
  // An output that cannot be read, or a copy that cannot be written, ends the reload as a
  // missing output does, with one line saying which file failed.
  std::string why;
  std::optional<std::string> text = ui::read_whole_file(followed, &why);
  if (!text) {
    log("The file " + followed.AbsolutePath() + " could not be read" +
        (why.empty() ? std::string(".") : ": " + why) + eol);
    return;
  }
  s.filename_save = followed.Name();
  s.filepath_save = followed.AbsolutePath();
  const ui::FileRef scratch = gaussian_scratch_file();
  {
    std::unique_ptr<ui::TextOutputStream> out = scratch.CreateTextFile();
    bool written = false;
    if (out) {
      out->setDelimiter(eol);
      out->WriteLine(jobs::strip_etx(*text));
      written = out->Close();
    }
    text.reset();
    if (!written) {
      log("The file " + scratch.AbsolutePath() + " could not be written." + eol);
      return;
    }
  }
  log("Closing the converted text file." + eol);
  const jobs::GaussianReadMode mode = jobs::monitor_read_mode(s.Qshowiterations, s.Qgaussian_scan_in_progress,
                                               s.Qgrab_lowest_energy);
  const bool read_ok = w.read_gaussian_file("gvextal.out", mode);
  after_read(read_ok, w.StaticText3().Text(), 0);
}

}  // namespace vextal::app
