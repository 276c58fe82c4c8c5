// What following a Gaussian job decides: the scan-list name, the read mode of a tick, the
// re-arming after a read, and the end-of-text marks of the converted copy.

#include "jobs/monitor_rules.h"

#include <gtest/gtest.h>

#include "jobs/scratch_copy.h"

namespace vextal::jobs {
namespace {

TEST(MonitorRules, ScanListNames) {
  const struct {
    const char *chosen, *list;
  } cases[] = {
      {"propane_scan.out", "propane_scan_scan_list.txt"},  // 12 characters stay whole
      {"dihedral_scan_15deg.out", "dihedr__15deg_scan_list.txt"},
      {"propane_scan_down.log", "propan_scandown_list.txt"},
      {"Job_ScanUp.LOG", "JobSca_scanup_list.txt"},
      {"download_scan.out", "downlo_scandown_list.txt"},  // "down" comes before "scanup"
      {"scan1.txt", "scan1.txt_scan_list.txt"},
      {"a.output.txt", "aput.txt_scan_list.txt"},
      {"g09_dvb_scan_relaxed.log", "g09_dv_elaxed_scan_list.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(scan_list_name(c.chosen), c.list) << c.chosen;
}

TEST(MonitorRules, ReadModeOfATick) {
  EXPECT_EQ(monitor_read_mode(false, true, true), GaussianReadMode::Watch);
  EXPECT_EQ(monitor_read_mode(true, false, true), GaussianReadMode::WatchShowingSteps);
  EXPECT_EQ(monitor_read_mode(true, true, false), GaussianReadMode::Scan);
  EXPECT_EQ(monitor_read_mode(true, true, true), GaussianReadMode::LowestEnergy);
}

TEST(MonitorRules, RearmingAfterARead) {
  const struct {
    bool ok, following;
    const char* label;
    int64_t value, take_over;
    int64_t mode;
    bool end;
    std::optional<int64_t> take;
    int64_t period;
    const char* text;
  } cases[] = {
      // A failed read ends the following, whatever the label.
      {false, true, "Delay (minutes):", 100, 400, 0, true, std::nullopt, 0, ""},
      // A lowest-energy extraction ended it itself: nothing is armed.
      {true, false, "significant digits:", 400, 400, 0, false, std::nullopt, 0, ""},
      // The user's delay is kept while the label names it.
      {true, true, "Delay (minutes):", 100, 400, 2, false, std::nullopt, 1230000, "20.5"},
      {true, true, "the DELAY", 400, 0, 2, false, std::nullopt, 4830000, "80.5"},
      // Otherwise the monitor takes the slider: a tick at 400, a press at 0 (half a minute).
      {true, true, "significant digits:", 100, 400, 2, false, 400, 4830000, "80.5"},
      {true, true, "atom size:", 100, 0, 2, false, 0, 30000, "0.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.value));
    const MonitorRearm r = monitor_rearm(c.ok, c.following, c.label, c.value, c.take_over);
    EXPECT_EQ(r.timer_mode, c.mode);
    EXPECT_EQ(r.end_following, c.end);
    EXPECT_EQ(r.take_slider, c.take);
    EXPECT_EQ(r.period_ms, c.period);
    EXPECT_EQ(r.level_text, c.text);
  }
}

TEST(MonitorRules, EndOfTextMarksGoOnlyInPairs) {
  EXPECT_EQ(strip_etx("a\x03\r\nb\x03"), "a\r\nb");
  EXPECT_EQ(strip_etx("a\x03\r\nb"), "a\x03\r\nb");
  EXPECT_EQ(strip_etx("a\r\nb\n"), "a\r\nb\n");
}

}  // namespace
}  // namespace vextal::jobs
