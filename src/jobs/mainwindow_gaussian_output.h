#pragma once
// The main window's reading of a Gaussian output: the copy "gvextal.out" of a finished job or of
// a running one's log, read into the molecule, the deck and the window's tables, with the
// progress view, the end-of-job test, the lowest-energy geometry and the relaxed-scan summary.
//
// A refused read puts back the molecule, the header lines, the title and the text area it
// found, then says what failed.

#include <cstdint>
#include <string>

#include "jobs/gaussian_output.h"

namespace vextal::app {

class MainWindow;

class MainWindowGaussianOutput {
 public:
  /// Reads `name` from the "Vextal" folder of the program's data folder in `mode` (an open, a
  /// monitor tick, a relaxed scan or the scan's lowest-energy point). False after a failure
  /// message, or when a watched job has stopped; else true, also when the file is missing.
  bool read_gaussian_file(const std::string& name, jobs::GaussianReadMode mode);
  /// The cut-down read of fast monitoring (the modes whose rules say fast_pass): each geometry
  /// shown as it ends, the final deck when an energy came, and in scan mode the scan summary
  /// and its file. True also when the file is missing; false after the failure message, with
  /// the molecule, the header lines, the title and the text area put back.
  bool read_gaussian_file_fast(const std::string& name, jobs::GaussianReadMode mode);
  /// The status fields and display flags every Gaussian read starts from: Gradient (at size 9)
  /// and Cycle emptied, the six progress lines cleared, the on-the-fly view on, grids and
  /// vibrational modes off with their items' captions put back, iterations shown or not.
  void reset_read_display(bool show_iterations);

  static constexpr const char* kFatalReadMessage =
      "A fatal error occured in open_gaussian_output.  If this continues to happen, please "
      "contact ";
  static constexpr const char* kJobStoppedMessage =
      "Gaussian has stopped- press OK to load terminal geometry (read_gaussian_file)";

 private:
  MainWindow& self();
  /// The per-table window work of the reads that follow each geometry.
  void show_table(const jobs::GaussianGeometry& t, int64_t ordinal, const std::string& title_name);
  /// Header lines of `in` at `place`, then the deck rebuilt from the molecule and parsed back.
  void write_header_deck(jobs::GaussianHeaderInput in, jobs::GaussianHeaderPlace place,
                         bool short_form, bool fast = false);
  /// The scan summary into the text area and its file; false when the file cannot be made.
  bool write_scan_summary(const jobs::GaussianOutput& r, bool fast = false);
  /// What every read resets before it looks at the file.
  void reset_for_read(jobs::GaussianReadMode mode);
  /// The fast read's per-geometry window work: molecule, header lines, deck, status, redraw.
  void show_fast_table(const jobs::GaussianGeometry& t, int64_t ordinal,
                       const std::string& title_name);
  /// The fast read's end: display, menus, the text area of a followed job and the summary.
  bool finish_fast_read(const jobs::GaussianOutput& r, jobs::GaussianReadMode mode);
  void lowest_energy_ending(const jobs::GaussianOutput& r, const std::string& title_name);
  /// The program popup on Gaussian (which outside Gaussian mode goes back to MOPAC) and, when
  /// the route named a method, the job panel on the job read.
  void show_program(const jobs::GaussianOutput& r);
  /// The window's end steps shared by every read; answers whether the read is a watched one.
  bool refresh_after_read(jobs::GaussianReadMode mode, bool fast = false);
};

}  // namespace vextal::app
