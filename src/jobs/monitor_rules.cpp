/*
 * Turns the slider value, its label and the window's flags into the monitor's next step, without
 * touching the window or the timer. monitor_rearm is the centre: it picks a slider value, then
 * derives both period and displayed text from it through one delay formula, so the two agree. The
 * caller applies the returned MonitorRearm.
 */
#include "jobs/monitor_rules.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/text.h"

namespace vextal::jobs {

namespace {

// Converted to double before dividing, so fifths survive: 3 gives 1.1 minutes. Values above 400
// are not capped.
double delay_minutes(int64_t v) { return static_cast<double>(std::max<int64_t>(v, 0)) / 5 + 0.5; }

/// "down" and "scanup" names: underscores dropped, six characters kept.
std::string short_name(std::string_view name, std::string_view suffix) {
  // Underscores go before the cut: "ab_cd_ef_down" yields "abcdef".
  return base::Left(base::ReplaceAll(name, "_", ""), 6) + std::string(suffix);
}

}  // namespace

int64_t monitor_period_ms(int64_t v) {
  return static_cast<int64_t>(std::trunc(delay_minutes(v) * 60000));
}

std::string monitor_delay_text(int64_t v) { return base::format(delay_minutes(v), "##0.0"); }

bool monitor_label_names_delay(std::string_view label) {
  return base::find_nocase(label, "delay") != std::string_view::npos;
}

std::string scan_list_name(std::string_view chosen_name) {
  const std::string name = base::ReplaceAll(base::ReplaceAll(chosen_name, ".out", ""), ".log", "");
  // Tested first, so a name holding both words gets the scandown list.
  if (base::InStr(name, "down") > 0) return short_name(name, "_scandown_list.txt");
  if (base::InStr(name, "scanup") > 0) return short_name(name, "_scanup_list.txt");
  // A 12-character name stays whole; "benzene_scan1", with 13, becomes
  // "benzen__scan1_scan_list.txt".
  if (name.size() > 12) return base::Left(name, 6) + "_" + base::Right(name, 6) + "_scan_list.txt";
  return name + "_scan_list.txt";
}

GaussianReadMode monitor_read_mode(bool Qshowiterations, bool Qgaussian_scan_in_progress,
                                   bool Qgrab_lowest_energy) {
  // Without the history the two scan flags are not consulted.
  if (!Qshowiterations) return GaussianReadMode::Watch;
  if (!Qgaussian_scan_in_progress) return GaussianReadMode::WatchShowingSteps;
  return Qgrab_lowest_energy ? GaussianReadMode::LowestEnergy : GaussianReadMode::Scan;
}

MonitorRearm monitor_rearm(bool read_ok, bool still_following, std::string_view label,
                           int64_t slider_value, int64_t take_over_value) {
  MonitorRearm r;
  if (!read_ok) {
    r.end_following = true;
    return r;
  }
  // Timer mode stays 0 without end_following, so the caller leaves the slider alone.
  if (!still_following) return r;
  r.timer_mode = 2;
  int64_t v = slider_value;
  // A slider already showing the delay keeps the user's value: 50 gives 10.5 minutes, 630000 ms.
  if (!monitor_label_names_delay(label)) {
    v = take_over_value;
    r.take_slider = v;
  }
  r.period_ms = monitor_period_ms(v);
  r.level_text = monitor_delay_text(v);
  return r;
}

}  // namespace vextal::jobs
