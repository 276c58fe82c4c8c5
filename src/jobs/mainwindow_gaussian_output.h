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
  /// Reads `name` from the "Vextal" folder of the program's data folder in `mode` (0, 1: open;
  /// 2, 3: a monitor tick; 10: a relaxed scan; 11: the scan's lowest-energy point). False after
  /// a failure message, or when a watched job (modes 2, 3) has stopped; else true, also when
  /// the file is missing.
  bool read_gaussian_file(const std::string& name, int64_t mode);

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
                         bool short_form);
  /// The scan summary into the text area and its file; false when the file cannot be made.
  bool write_scan_summary(const jobs::GaussianOutput& r);
  void lowest_energy_ending(const jobs::GaussianOutput& r, const std::string& title_name);
  /// The program popup on Gaussian (which outside Gaussian mode goes back to MOPAC) and, when
  /// the route named a method, the job panel on the job read.
  void show_program(const jobs::GaussianOutput& r);
  /// The window's end steps shared by every read; answers whether the read is a watched one.
  bool refresh_after_read(int64_t mode);
};

}  // namespace vextal::app
