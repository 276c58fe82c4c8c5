/*
 * Loads a copied Gaussian output from the program folder into the molecule and shows it as deck,
 * title, summary lines and picture. A read takes the normal or the fast path; in both, a reader
 * calls back for each geometry table, the result is applied to the globals and window state, and
 * the deck is then written from the globals. The rules of the read mode decide whether it ends
 * there or goes on to the endings for a followed job: text area contents, scan summary or lowest
 * energy. Both paths keep a copy of the molecule, text and title, and put it back when reading
 * fails.
 */
#include "jobs/mainwindow_gaussian_output.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/contact.h"
#include "base/platform.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "jobs/gaussian_modredundant.h"
#include "jobs/gaussian_output_apply.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

/// The window title for an output: the name the user chose for the copy "gvextal.out", with
/// its first .out, .log, .txt and .doc made .xyz.
std::string gaussian_title_name(const std::string& file_name, const std::string& filename_save) {
  std::string t = file_name;
  // A saved name of one or two characters is not used; the title then comes from the copy's own
  // name.
  if (base::equals_nocase(t, "gvextal.out") && filename_save.size() > 2) t = filename_save;
  // The replacements run one after another over the same name: "run.log" becomes "run.xyz", and
  // "a.out.log" becomes "a.xyz.xyz".
  for (const char* ext : {".out", ".log", ".txt", ".doc"}) t = base::Replace(t, ext, ".xyz");
  return t;
}

std::string fatal_message(const std::string& what) {
  std::string m = MainWindowGaussianOutput::kFatalReadMessage;
  m += base::kSupportContact;
  m += " with particulars.";
  if (!what.empty()) m += "\n\n" + what;
  return m;
}

/// Writes the whole text next to `path` and then puts it in place, so a reader never meets a
/// half-written file.
bool replace_file(const std::string& path, const std::string& text) {
  // The part file lies in the same folder as the target, so the rename stays within one file
  // system.
  const std::string part = path + ".part";
  {
    std::ofstream f(part, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << text;
    // Buffered text may reach the disk only on closing, so the stream is closed before it is
    // tested; a full disk can show up here.
    f.close();
    if (!f) {
      std::error_code ec;
      std::filesystem::remove(part, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) std::filesystem::remove(part, ec);
  return !ec;
}

/// What a refused read puts back: the molecule with its header lines, the text area and the
/// title.
struct WindowBefore {
  // Copies the whole Globals, not a reference, since the read changes the live one. The window
  // state is not included: gtext, for example, keeps what the read put there.
  explicit WindowBefore(MainWindow& w)
      : molecule(std::make_shared<const core::Globals>(globals())),
        text(w.TextField().Text()),
        title(w.Title()) {}
  // The result is false each time, so a caller can restore the window and report its own failure
  // in one return statement.
  bool put_back(MainWindow& w, const std::string& why) const {
    globals() = *molecule;
    w.load_deck_text(text);
    w.setTitle(title);
    ui::MsgBox(fatal_message(why));
    return false;
  }
  std::shared_ptr<const core::Globals> molecule;
  std::string text, title;
};

}  // namespace

// The cast is valid because MainWindow derives from this class; an object of this class on its own
// must not call it.
MainWindow& MainWindowGaussianOutput::self() { return static_cast<MainWindow&>(*this); }

// Turns the header data into title lines in the globals, then writes the deck from those globals.
// The lines must therefore be set before XYZ_To_Text runs.
void MainWindowGaussianOutput::write_header_deck(jobs::GaussianHeaderInput in,
                                                 jobs::GaussianHeaderPlace place, bool short_form,
                                                 bool fast) {
  MainWindow& w = self();
  core::Globals& g = globals();
  jobs::GaussianHeaderHooks hooks;
  hooks.analyze_stochiometry = [&g] { return jobs::analyze_stochiometry(g); };
  hooks.heat_of_formation = [&g](double e) { return jobs::heat_of_formation(g, e); };
  const jobs::GaussianHeaderLines h = jobs::gaussian_header_lines(in, place, hooks, short_form, fast);
  g.firstline = h.firstline;
  g.secondline = h.secondline;
  // The optional lines are copied when present; an absent one leaves the earlier value standing.
  if (h.thirdline) g.thirdline = *h.thirdline;
  if (h.gaussian_comment) g.gaussian_comment = *h.gaussian_comment;
  if (h.gtext1) w.state().gtext[1] = *h.gtext1;
  if (h.gtext4) w.state().gtext[4] = *h.gtext4;
  // A read output is the deck as a whole: it replaces whatever the text area held.
  w.load_deck_text(core::XYZ_To_Text(g, w.deck_writer_options()).text);
  w.TextField().Refresh(true);
  w.cleanup_input_file(1);
  // Runs after cleanup_input_file, so it takes the second line as that call left it, and it
  // overrides the gtext4 copied above.
  if (place == jobs::GaussianHeaderPlace::AfterTable && !short_form)
    w.state().gtext[4] = g.secondline;
}

void MainWindowGaussianOutput::show_table(const jobs::GaussianGeometry& t, int64_t ordinal,
                                          const std::string& title_name) {
  MainWindow& w = self();
  core::Globals& g = globals();
  w.Cycle().setText(base::str(ordinal));
  w.Cycle().Refresh(true);
  // A table with fewer than two atoms moves the counter but leaves the molecule, deck and picture
  // alone.
  if (t.atoms.size() < 2) return;
  jobs::apply_gaussian_geometry(g, w.state(), t);
  jobs::GaussianHeaderInput in = t.header;
  in.title_name = title_name;
  // The short form is used when iterations are not shown. read_gaussian_file installs this method
  // as its callback when they are, so the long form is the usual case there.
  write_header_deck(in, jobs::GaussianHeaderPlace::AfterTable, !w.state().Qshowiterations);
  w.auto_rotate(0);
}

void MainWindowGaussianOutput::show_program(const jobs::GaussianOutput& r) {
  MainWindow& w = self();
  w.MethodMenu().setListIndex(2);
  // Without a method label the other menus keep their rows, as there is nothing to fill them with.
  if (!r.method_label.empty()) w.show_gaussian_state();
}

// Redraws after a read and tells the caller whether the mode follows a running job. On false the
// callers stop with the deck on show; on true they go on to replace the text area.
bool MainWindowGaussianOutput::refresh_after_read(jobs::GaussianReadMode mode, bool fast) {
  MainWindow& w = self();
  core::Globals& g = globals();
  const bool monitoring = jobs::read_rules(mode).follows;
  w.state().Qshowonthefly = true;
  // A plain read turns the grids on and ticks the menu item; a followed job keeps them off, as
  // reset_read_display left them.
  if (!monitoring) {
    w.show_grids().setText(g.chksym + "Show Grids");
    g.Qshowgrids = true;
  }
  if (fast)
    w.drawmol_fast();
  else
    w.auto_rotate(0);
  Menu().runEnablingPass();
  g.assign_vanderwalls();
  return monitoring;
}

bool MainWindowGaussianOutput::write_scan_summary(const jobs::GaussianOutput& r, bool fast) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const std::string eol = globals().rtrn.empty() ? std::string("\n") : globals().rtrn;
  const std::string path =
      jobs::gaussian_scan_summary_path(s.scan_summary_filename, s.scan_summary_absolutepath);
  // A name under three characters, such as an empty one, is replaced in the window state itself,
  // so the text below and later reads see the default too.
  if (s.scan_summary_filename.size() < 3) s.scan_summary_filename = "scan_summary.txt";
  const std::string summary = jobs::gaussian_scan_summary(r.scan, r.method_label, eol, fast);
  w.load_deck_text(summary + eol + "Summary is stored in text file: " + s.scan_summary_filename +
                   " in the same folder as the output file." + eol +
                   "You can open this file using excel and tab delimited format.");
  // With no path there is no file to write: the summary stands in the text area and the call
  // counts as a success.
  if (path.empty()) return true;
  // The fast read has its own file layout. On false both callers end by putting the window back,
  // one directly and one through an exception.
  return replace_file(path, fast ? jobs::gaussian_fast_summary_file(r.scan, r.method_label, eol)
                                 : jobs::gaussian_scan_summary_file(r.scan, r.method_label, eol));
}

void MainWindowGaussianOutput::lowest_energy_ending(const jobs::GaussianOutput& r,
                                                    const std::string& title_name) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  w.new_gaussian_timer().setMode(0);
  // Also covers the empty output passed for a missing file: it has no tables, so the message is
  // shown instead of a geometry.
  if (r.best_table >= 0 && r.best_table < static_cast<int64_t>(r.tables.size())) {
    // The index refers to the full list of tables, which is why read_gaussian_file asks the reader
    // to keep them all in this mode.
    const jobs::GaussianGeometry& t = r.tables[static_cast<size_t>(r.best_table)];
    jobs::apply_gaussian_geometry(globals(), s, t);
    jobs::GaussianHeaderInput in = t.header;
    in.title_name = title_name;
    s.lowest_energy = t.energy;
    write_header_deck(in, jobs::GaussianHeaderPlace::AfterTable, false);
    // Taken from the text area after the deck is written, so it holds the deck of the best
    // geometry and not the history lines shown before.
    s.best_geom = w.TextField().Text();
    show_program(r);
  } else {
    ui::MsgBox("No geometry with an energy was found in " + title_name +
               ": the molecule and the text area are left as they were.");
  }
  w.Gradient().setText("");
  w.Cycle().setText("");
  s.Qshowiterations = false;
  w.setTitle(base::ReplaceAll(w.Title(), ".xyz", ".gjf"));
  // Before the slider changes: while monitoring, the slider is the monitor's delay.
  s.Qmonitor_gaussian = false;
  w.StaticText3().setText("significant digits:");
  // The maximum is raised before the value, so that 400 is in range. The label then shows 400 *
  // 0.02 + 1 = 9.
  w.sym_slider().setMaximum(400);
  w.sym_slider().setValue(400);
  w.SymLevel().setText(base::str(static_cast<double>(w.sym_slider().Value()) * 0.02 + 1));
  w.gaussian_mode().setChecked(true);
}

void MainWindowGaussianOutput::reset_read_display(bool show_iterations) {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  w.Gradient().setTextSize(9);
  w.Gradient().setText("");
  w.Cycle().setText("");
  // Clears up to six summary lines, but no more than the array holds.
  for (int64_t i = 1; i <= 6 && i <= s.gtext.ubound(); ++i) s.gtext[i].clear();
  s.Qshowonthefly = true;
  globals().Qshowgrids = false;
  s.Qshowiterations = show_iterations;
  // The vibrations of the previous output are dropped here, so they cannot be shown with the new
  // geometry.
  s.Qgaussian_modes = false;
  s.nmodes = 0;
  s.Qshowvibrations = false;
  w.show_vibrations().setText("Show vibrational modes");
  w.show_grids().setText("Show Grids");
}

void MainWindowGaussianOutput::reset_for_read(jobs::GaussianReadMode mode) {
  MainWindow& w = self();
  core::Globals& g = globals();
  reset_read_display(jobs::read_rules(mode).shows_steps);
  w.number_heavies().setChecked(true);
  g.loadelements();
  g.Qcharges = false;
}

// Returns false when the read failed or the job has stopped. A missing file, or one without a
// geometry, still gives true, because a followed job may not have written it yet.
bool MainWindowGaussianOutput::read_gaussian_file(const std::string& name, jobs::GaussianReadMode mode) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  const jobs::GaussianReadRules rules = jobs::read_rules(mode);
  g.energy_hof = 0;
  // The fast path needs both the user's check box and a mode that allows it. It leaves before the
  // lowest-energy fields below are touched.
  if (w.use_fast_monitoring().Checked() && rules.fast_pass) return read_gaussian_file_fast(name, mode);

  s.Qgrab_lowest_energy = rules.lowest_energy;
  // A lowest-energy read starts from a huge value that any real energy undercuts; the other modes
  // start from a hugely negative one that none does.
  s.lowest_energy = rules.lowest_energy ? 99999999999.0 : -99999999999.0;
  if (rules.lowest_energy) s.best_geom.clear();
  reset_for_read(mode);

  const ui::FileRef file = ui::program_folder().Child("Vextal").Child(name);

  if (!file.Exists()) {
    w.cleanup_input_file(1);
    // A plain read ends here; a followed one clears the text area, and the lowest-energy mode
    // still runs its ending so that the timer stops.
    if (!refresh_after_read(mode)) return true;
    w.load_deck_text("");
    if (rules.lowest_energy) lowest_energy_ending({}, file.Name());
    return true;
  }
  std::ifstream in(file.AbsolutePath(), std::ios::binary);
  if (!in) {
    ui::MsgBox(
        "A fatal error occured while trying to open the temporary file gvextal.out found at " +
        file.AbsolutePath() + "    Suggest you delete this file by hand and try again.");
    return false;
  }
  const std::string title_name = gaussian_title_name(file.Name(), s.filename_save);

  // Made before the reader starts, because its callback may already have changed the molecule and
  // the text by the time a failure is known.
  const WindowBefore before(w);
  const auto put_back = [&](const std::string& why) { return before.put_back(w, why); };

  jobs::GaussianReadOptions options;
  options.mode = mode;
  options.wavenumber_cutoff = static_cast<double>(g.min_wavenumber);
  options.scale_factor = g.scale_factor;
  options.maxatoms = g.maxatoms;
  options.n_standard_orientation = s.n_standard_orientation;
  options.n_input_orientation = s.n_input_orientation;
  // Just the lowest-energy ending goes back to an earlier table; the other modes do without the
  // full list.
  options.keep_all_tables = rules.lowest_energy;
  if (s.Qshowiterations)
    options.on_table = [&](const jobs::GaussianGeometry& t, int64_t ordinal) {
      show_table(t, ordinal, title_name);
    };
  else
    options.on_table = [&w](const jobs::GaussianGeometry&, int64_t ordinal) {
      w.Cycle().setText(base::str(ordinal));
    };
  // No events are handled during the read: a monitor tick must not start a second read of the
  // same copy while this one runs, and the read itself takes well under a second.

  try {
    const jobs::GaussianOutput r = jobs::read_gaussian_output(in, options);
    in.close();
    if (r.failure) return put_back(*r.failure);
    // Comes before the title and the molecule are set from the result, so an output without a
    // geometry does not rename the window.
    if (r.tables.empty() && rules.no_geometry_message) {
      ui::MsgBox("No Gaussian geometry was found in " + title_name);
      refresh_after_read(mode);
      return true;
    }
    w.setTitle(title_name);
    s.savewindowname = title_name;

    // The molecule must be updated before write_header_deck, which builds the deck from the
    // globals.
    jobs::apply_gaussian_output(g, s, r, mode);
    if (!r.rms_force_text.empty()) w.Gradient().setText(base::format(r.rms_force, "###0.000000"));
    if (r.charges_closed) {
      w.statictexthof().setText("charge");
      w.hof().setText(base::format(r.charge_sum, "+0.00000"));
    }
    w.Cycle().setText(base::str(r.table_count));

    jobs::GaussianHeaderInput header = jobs::gaussian_header_input(r);
    header.title_name = title_name;
    // The closing header needs both an energy and a geometry; an energy of exactly 0 stands for
    // none read.
    if (r.scf_energy != 0 && !r.tables.empty())
      write_header_deck(header, jobs::GaussianHeaderPlace::EndOfFile, false);
    else
      w.cleanup_input_file(1);
    show_program(r);

    if (!refresh_after_read(mode)) return true;

    const std::string eol = g.rtrn.empty() ? std::string("\n") : g.rtrn;
    std::string history;
    for (const std::string& l : r.last_lines) history += l + eol;
    // The last lines of the output replace the deck in the text area; the geometry itself stays in
    // the globals, from which the deck can be written again.
    w.load_deck_text(history);
    w.TextField().setScrollPosition(100);
    w.TextField().Refresh(true);

    // On success the summary replaces the history just loaded; on failure the whole read is
    // undone, although the geometry was read.
    if (rules.scan && !write_scan_summary(r))
      return put_back(
          "The scan summary file could not be written: " +
          jobs::gaussian_scan_summary_path(s.scan_summary_filename, s.scan_summary_absolutepath));
    if (rules.lowest_energy) {
      lowest_energy_ending(r, title_name);
      return true;
    }
    if (r.terminated) {
      // The timer is stopped before the message box opens, so no further read is started for a job
      // that has ended.
      w.new_gaussian_timer().setMode(0);
      ui::MsgBox(kJobStoppedMessage);
      // The history has taken the deck's place in the text area, so the deck is written again with
      // the stopped-job header.
      if (!r.tables.empty()) {
        write_header_deck(header, jobs::GaussianHeaderPlace::JobStopped, false);
        show_program(r);
        w.auto_rotate(0);
      }
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    return put_back(e.what());
  }
}

void MainWindowGaussianOutput::show_fast_table(const jobs::GaussianGeometry& t, int64_t ordinal,
                                               const std::string& title_name) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  jobs::apply_gaussian_geometry(g, s, t);
  // The deck of each geometry carries the job's charge and multiplicity as read so far.
  if (t.header.multiplicity != 0) {
    // A real multiplicity is at least 1, so 0 means that none has been read yet and the earlier
    // charge and multiplicity stay.
    g.charge = t.header.charge;
    g.multiplicity = t.header.multiplicity;
  }
  if (!t.header.rms_force_text.empty()) {
    w.Gradient().setTextSize(9);
    w.Gradient().setText(base::format(t.header.rms_force, "###0.000000"));
  }
  w.Cycle().setText(base::str(ordinal));
  jobs::GaussianHeaderInput in = t.header;
  in.title_name = title_name;
  write_header_deck(in, jobs::GaussianHeaderPlace::AfterTable, false, true);
  // Set after write_header_deck, which may have filled the same two entries. A scan label of two
  // or more characters then takes the first one.
  s.gtext[1] = g.firstline;
  s.gtext[4] = g.secondline;
  if (t.scan_label.size() >= 2) s.gtext[1] = t.scan_label;
  w.drawmol_fast();
}

// Ends a fast read, also for a missing file. A summary that cannot be written is thrown and not
// returned, so that the handler in read_gaussian_file_fast puts the window back.
bool MainWindowGaussianOutput::finish_fast_read(const jobs::GaussianOutput& r, jobs::GaussianReadMode mode) {
  MainWindow& w = self();
  core::Globals& g = globals();
  if (!refresh_after_read(mode, true)) return true;
  // Emptied before the summary is written, because write_scan_summary puts its own text here.
  w.load_deck_text("");
  w.TextField().setScrollPosition(100);
  if (jobs::read_rules(mode).scan && !write_scan_summary(r, true)) {
    throw std::runtime_error(
        "The scan summary file could not be written: " +
        jobs::gaussian_scan_summary_path(w.state().scan_summary_filename,
                                         w.state().scan_summary_absolutepath));
  }
  // The returned value is not used; the call is made for its effect on the globals.
  if (r.b3lyp_route) jobs::heat_of_formation(g, r.scf_energy);
  return true;
}

bool MainWindowGaussianOutput::read_gaussian_file_fast(const std::string& name, jobs::GaussianReadMode mode) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  // Taken before the resets, so a put-back also undoes what reset_for_read and the clearing of the
  // method change in the globals.
  const WindowBefore before(w);
  try {
    reset_for_read(mode);
    g.method.clear();
    const ui::FileRef file = ui::program_folder().Child("Vextal").Child(name);
    if (!file.Exists()) {
      w.cleanup_input_file(1);
      jobs::GaussianOutput none;
      none.scale_factor = g.scale_factor;
      return finish_fast_read(none, mode);
    }
    std::ifstream in(file.AbsolutePath(), std::ios::binary);
    // Thrown inside the try block, so a file that cannot be opened ends in the same put-back as a
    // failed read.
    if (!in) throw std::runtime_error("The file " + file.AbsolutePath() + " could not be opened.");
    const std::string title_name = gaussian_title_name(file.Name(), s.filename_save);
    // The title changes before the read, unlike on the normal path; the copy made above brings the
    // old one back on failure.
    w.setTitle(title_name);
    s.savewindowname = title_name;
    w.MethodMenu().setListIndex(2);

    jobs::GaussianReadOptions options;
    options.mode = mode;
    options.scale_factor = g.scale_factor;
    options.maxatoms = g.maxatoms;
    options.n_standard_orientation = s.n_standard_orientation;
    options.n_input_orientation = s.n_input_orientation;
    options.keep_all_tables = false;
    options.on_table = [&](const jobs::GaussianGeometry& t, int64_t ordinal) {
      show_fast_table(t, ordinal, title_name);
    };
    // The yield point keeps the window painted and dispatches no command or tick.
    options.yield = [] { base::platform().yield_point(); };
    const jobs::GaussianOutput r = jobs::read_gaussian_file_fast(in, options);
    in.close();
    if (r.failure) return before.put_back(w, *r.failure);

    jobs::apply_gaussian_output(g, s, r, mode);
    if (r.scf_energy != 0) {
      // The final deck: the last geometry with the file's last energy and force.
      jobs::GaussianHeaderInput header = jobs::gaussian_header_input(r);
      header.title_name = title_name;
      write_header_deck(header, jobs::GaussianHeaderPlace::EndOfFile, false, true);
      // The closing summary shows the third line, where each table during the read showed the
      // first; a scan label again takes precedence.
      s.gtext[1] = g.thirdline;
      s.gtext[4] = g.secondline;
      if (r.scan.label.size() >= 2) s.gtext[1] = r.scan.label;
    } else {
      w.cleanup_input_file(1);
    }
    show_program(r);
    return finish_fast_read(r, mode);
  } catch (const std::exception& e) {
    return before.put_back(w, e.what());
  }
}

}  // namespace vextal::app
