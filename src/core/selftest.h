#pragma once
// The coordinate-conversion self-test ("Test Internal Coordinate System"): trial after trial a
// random nine-atom molecule is turned into a Z-matrix and back, and compared with itself. It
// runs on a copy of the molecule, so the user's molecule, deck state and arrays stay as they
// were; the window keeps its own text area as well (it may show the trial decks while the test
// runs and puts its own text back afterwards).
//
// The window's part: set the labels of hof, Gradient and Cycle to "RMS Ave Error", "Trial #"
// and "Bads" and Cycle's text to "0"; show each progress report in the three fields; after the
// run show the failure message (with the ratio table in the text area while the box is open),
// then end_message, then restore the labels "HOF (kcal/mol)", "Gradient", "Cycle" and empty
// the three fields.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vextal::core {

struct Globals;
struct MainWindowState;
struct ZmatOptions;

struct SelfTestProgress {
  int64_t trial = 0;     ///< for Gradient
  int64_t bads = 0;      ///< nearly collinear references met before this trial, for Cycle
  std::string rms_text;  ///< running RMS deviation in Angstrom, mask "0.000e", for hof
};

struct SelfTestHooks {
  /// Rebuilds x, y, z from the Z-matrix in test mode: nearly collinear references are counted
  /// in nbadinternals and noted in coord_test_comment instead of being shown. Required.
  std::function<void(Globals&)> internal_to_xyz;
  /// Polled at the start of each trial; true stops the run. Default: a yield point, then the
  /// mouse button held or Esc pressed (base::platform()).
  std::function<bool()> cancel;
  /// Uniform in [0, 1). Default: base::platform().random01().
  std::function<double()> random01;
  /// After every trial.
  std::function<void(const SelfTestProgress&)> progress;
  /// Every twentieth trial, with the trial molecule (header lines set for display).
  std::function<void(const Globals& trial_molecule, int64_t trial)> show_molecule;
  int64_t max_trials = 8'000'000'000'000;
};

struct SelfTestResult {
  int64_t trials = 0;      ///< trials completed
  bool cancelled = false;  ///< stopped by the user
  bool failed = false;     ///< a trial did not give its molecule back
  int64_t failed_trial = 0;
  double deviation = 0;  ///< RMS deviation of the failing trial, Angstrom
  int64_t first_problem_atom = 0;
  std::string ratio_table;  ///< per atom: rebuilt / original coordinate, lines ended by rtrn
  std::string failure_message;
  /// The failing molecule as it was before the conversions, with its deck header lines
  /// ("Trial number = ...", "First problem noted in atom ...", the conversion's notes).
  std::shared_ptr<const Globals> failing_molecule;
  std::string end_message = "test completed- after clicking OK the status display will be cleared";
};

/// Runs the test on a copy of g. w is the window's record: Qshowinternals and Qshowonthefly
/// end, Qtest_coords is set while the run lasts. options are those of the Z-matrix builder.
SelfTestResult run_coordinate_test(const Globals& g, MainWindowState& w, const ZmatOptions& options,
                                   const SelfTestHooks& hooks);

}  // namespace vextal::core
