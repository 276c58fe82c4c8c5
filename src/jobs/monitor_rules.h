#pragma once
// What following a running Gaussian job decides, as plain functions of the window's values:
// the delay rule of the monitor timer, the scan-list file name, the read mode of a tick, and
// what a tick or a press on the delay slider does after its read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "jobs/gaussian_read_mode.h"

namespace vextal::jobs {

/// The slider's label while it sets the monitor's delay.
inline constexpr std::string_view kMonitorDelayCaption = "Delay (minutes):";
/// The label of the slider's own role.
inline constexpr std::string_view kDigitsCaption = "significant digits:";

/// The monitor's period for slider value v (0..400): v / 5 + 0.5 minutes in milliseconds,
/// truncated toward zero (30000 at 0, 4830000 at 400). A value below 0 counts as 0, so no
/// period is shorter than half a minute.
int64_t monitor_period_ms(int64_t v);
/// The delay in minutes as SymLevel shows it ("##0.0": "0.5", "80.5").
std::string monitor_delay_text(int64_t v);
/// True when the label names the delay ("delay" anywhere, in any case).
bool monitor_label_names_delay(std::string_view label);

/// The relaxed-scan list's file name made from the chosen output's name: every ".out" and
/// ".log" removed, then "down" anywhere gives the first 6 characters without underscores and
/// "_scandown_list.txt", "scanup" likewise with "_scanup_list.txt", and any other name, cut to
/// its first 6, "_" and last 6 characters when longer than 12, gets "_scan_list.txt".
std::string scan_list_name(std::string_view chosen_name);

/// The read mode of a tick (and of a press on the delay slider) from the window's flags:
/// Watch without the history, WatchShowingSteps with it, Scan for a relaxed scan,
/// LowestEnergy when its lowest point is kept.
GaussianReadMode monitor_read_mode(bool Qshowiterations, bool Qgaussian_scan_in_progress,
                                   bool Qgrab_lowest_energy);

/// What the monitor does after a read.
struct MonitorRearm {
  /// The timer's mode afterwards: 0 off, 2 repeating.
  int64_t timer_mode = 0;
  /// The following ends: the flag is cleared and the slider gets its digits role back
  /// (label, 400 of 400, SymLevel "9").
  bool end_following = false;
  /// The monitor takes the slider over: label "Delay (minutes):", minimum 0, maximum 400 and
  /// this value.
  std::optional<int64_t> take_slider;
  /// The period (ms) and SymLevel text, when the timer runs.
  int64_t period_ms = 0;
  std::string level_text;
};

/// After a read that answered `read_ok`, with the flag as the read left it (a lowest-energy
/// extraction ends the following itself): a failed read ends the following; a good one while
/// still following re-arms from the slider's value when the label names the delay, else takes
/// the slider over at `take_over_value` (400 for a tick, 0 for a press: half a minute).
MonitorRearm monitor_rearm(bool read_ok, bool still_following, std::string_view label,
                           int64_t slider_value, int64_t take_over_value);

}  // namespace vextal::jobs
