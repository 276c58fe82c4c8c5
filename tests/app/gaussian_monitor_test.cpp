// Following a Gaussian job: the output command by index, its dialogs, the stop, the monitor's
// ticks over a log that grows as a running job writes it, and the reload on a press of the
// delay slider.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "fields/set_scaling_factor.h"
#include "gaussian_output_support.h"
#include "jobs/gaussian_output.h"
#include "jobs/mainwindow_monitor.h"
#include "jobs/monitor_rules.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, so scratch() is empty when there is no copy.
std::string file_text(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Truncation makes each call replace the file as a whole, and the stream closes on return, so a
// tick that follows sees the full text.
void write_file(const fs::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << text;
}

std::string data_text(const std::string& name) {
  return file_text(vextal::test::data_path("gaussian/" + name));
}

// The folder dir holds the job's own log, which the tests rewrite to let it grow; scratch() is the
// copy that the program reads. open() queues the two dialog answers and then runs the output
// command by index. Ticks are run by calling new_gaussian_timer_Action() directly, so no test
// waits for a timer.
class GaussianMonitor : public test::GaussianOutputFixture {
 protected:
  void SetUp() override {
    GaussianOutputFixture::SetUp();
    dir = fs::path(ui::program_folder().AbsolutePath()) / "followed";
    fs::remove_all(dir);
    fs::create_directories(dir);
    w->state().Qmonitor_gaussian = false;
    w->StaticText3().setText("significant digits:");
  }
  void TearDown() override {
    w->state().Qmonitor_gaussian = false;
    fs::remove_all(dir);
    GaussianOutputFixture::TearDown();
  }
  /// The answers of the output command's two dialogs: the factor accepted, then `path`.
  static void choose(const fs::path& path) {
    ui::script_modal(
        [](ui::Window& d) { dynamic_cast<fields::set_scaling_factor&>(d).Accept(0).Push(); });
    ui::script_open_file(path.string());
  }
  bool open(int64_t index, const fs::path& path) {
    choose(path);
    return w->open_gaussian_output_Action(index);
  }
  std::string scratch() const { return file_text(gaussian_scratch_file().AbsolutePath()); }
  int64_t timer_mode() const { return w->new_gaussian_timer().Mode(); }

  fs::path dir;
};

TEST_F(GaussianMonitor, EachIndexReadsTheCopyAndArmsTheFollowingOnes) {
  // Indexes 2, 3 and 10 arm the timer and keep the job followed; 1, 3 and 10 show the iterations;
  // 10 and 11 are the scan commands.
  const struct {
    int64_t index;
    const char* file;
    int64_t timer;
    bool iterations, followed, scan;
  } cases[] = {
      {0, "g16_water_hf_pcm.log", 0, false, false, false},
      {1, "g16_water_hf_pcm.log", 0, true, false, false},
      {2, "g09_opt_running_truncated.log", 2, false, true, false},
      {3, "g09_opt_running_truncated.log", 2, true, true, false},
      {10, "g09_dvb_scan_relaxed.log", 2, true, true, true},
      // The extraction of the lowest point ends the following itself: nothing is armed.
      {11, "g09_dvb_scan_relaxed.log", 0, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const fs::path chosen = dir / c.file;
    fs::copy_file(vextal::test::data_path(std::string("gaussian/") + c.file), chosen,
                  fs::copy_options::overwrite_existing);
    w->StaticText3().setText("significant digits:");
    // The slider as another role left it (its handler held back).
    w->state().Qbelay = true;
    // These start values differ from what arming sets: the minimum of -360 and the position of 100
    // must turn into 0 and 400 when the monitor takes the slider over.
    w->sym_slider().setMinimum(-360);
    w->sym_slider().setValue(100);
    w->state().Qbelay = false;
    ASSERT_TRUE(open(c.index, chosen));
    EXPECT_TRUE(messages().empty()) << messages().front();
    vextal::test::clear_messages();
    EXPECT_EQ(ui::pending_dialog_scripts(), 0u);
    EXPECT_EQ(scratch(), file_text(chosen));
    EXPECT_EQ(w->state().filename_save, c.file);
    EXPECT_EQ(w->state().filepath_save, chosen.string());
    EXPECT_EQ(timer_mode(), c.timer);
    EXPECT_EQ(w->state().Qshowiterations, c.iterations);
    EXPECT_EQ(w->state().Qmonitor_gaussian, c.followed);
    EXPECT_EQ(w->state().Qgaussian_scan_in_progress, c.scan);
    if (c.timer != 0) {
      // The delay in minutes is the slider value / 5 + 0.5: 400 gives 80.5 minutes, and times
      // 60000 that is a period of 4830000 milliseconds.
      EXPECT_EQ(w->new_gaussian_timer().Period(), 4830000);
      EXPECT_EQ(w->StaticText3().Text(), "Delay (minutes):");
      EXPECT_EQ(w->sym_slider().Value(), 400);
      EXPECT_EQ(w->sym_slider().Minimum(), 0);
      EXPECT_EQ(w->SymLevel().Text(), "80.5");
    }
    if (c.index == 10) {
      // The name keeps the first six and the last six characters of the stem: g09_dvb_scan_relaxed
      // gives g09_dv and elaxed, followed by _scan_list.txt.
      EXPECT_EQ(w->state().scan_summary_filename, "g09_dv_elaxed_scan_list.txt");
      EXPECT_EQ(w->state().scan_summary_absolutepath,
                (dir / "g09_dv_elaxed_scan_list.txt").string());
      EXPECT_TRUE(fs::exists(dir / "g09_dv_elaxed_scan_list.txt"));
      for (int64_t k = 14; k <= 100; ++k)
        EXPECT_EQ(w->state().scan_energy[k], jobs::kScanPointPending) << k;
    } else {
      // For the other indexes the path is only the folder with a slash at its end.
      EXPECT_EQ(w->state().scan_summary_absolutepath, dir.string() + "/");
    }
    // Without this a timer left on by index 2 would let index 3 pass without arming it.
    w->new_gaussian_timer().setMode(0);
  }
  EXPECT_TRUE(messages().empty()) << messages().front();
}

TEST_F(GaussianMonitor, AFinishedJobIsArmedOnceAndTheTickEndsIt) {
  const fs::path chosen = dir / "water.log";
  fs::copy_file(vextal::test::data_path("gaussian/g16_water_hf_pcm.log"), chosen);
  // The open arms the timer even though the job has finished, and shows the message once. The
  // following ends only at the next tick, which brings the second message.
  EXPECT_TRUE(open(3, chosen));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], MainWindowGaussianOutput::kJobStoppedMessage);
  EXPECT_EQ(timer_mode(), 2);
  EXPECT_TRUE(w->state().Qmonitor_gaussian);
  w->new_gaussian_timer_Action();
  EXPECT_EQ(messages().size(), 2u);
  EXPECT_EQ(timer_mode(), 0);
  EXPECT_FALSE(w->state().Qmonitor_gaussian);
  EXPECT_EQ(w->StaticText3().Text(), "significant digits:");
  // The slider stays at 400 but changes its meaning with the label: 80.5 as a delay in minutes, 9
  // as a number of significant digits.
  EXPECT_EQ(w->sym_slider().Value(), 400);
  EXPECT_EQ(w->SymLevel().Text(), "9");
}

TEST_F(GaussianMonitor, CancelledOrRefusedDialogsLeaveAFollowedJobAlone) {
  // A job followed, the timer armed.
  w->state().Qmonitor_gaussian = true;
  w->state().Qshowiterations = true;
  // 1230000 is not the 4830000 that a new arming sets, so an open that touched the timer would
  // show in unchanged().
  w->new_gaussian_timer().setPeriod(1230000);
  w->new_gaussian_timer().setMode(2);
  w->load_deck_text("the deck the user has\n");
  w->number_heavies().setChecked(false);
  const auto unchanged = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(timer_mode(), 2);
    EXPECT_EQ(w->new_gaussian_timer().Period(), 1230000);
    EXPECT_TRUE(w->state().Qmonitor_gaussian);
    EXPECT_TRUE(w->state().Qshowiterations);
    EXPECT_FALSE(w->number_heavies().Checked());
    EXPECT_EQ(w->TextField().Text(), "the deck the user has\n");
  };

  ui::script_modal(
      [](ui::Window& d) { dynamic_cast<fields::set_scaling_factor&>(d).cancel().Push(); });
  EXPECT_FALSE(w->open_gaussian_output_Action(3));
  // A cancelled factor dialog ends the command at once, so the file dialog is not asked for.
  EXPECT_TRUE(ui::dialog_requests().empty());
  unchanged("cancel");

  // A factor below -1 left by the dialog refuses the open before the file is asked for; -1
  // itself goes on to the file dialog, whose cancel changes nothing either.
  for (const double factor : {-1.5, -1.0}) {
    ui::clear_dialog_scripts();
    ui::script_modal([factor](ui::Window& d) {
      dynamic_cast<fields::set_scaling_factor&>(d).Accept(0).Push();
      // Set after the push, so it replaces what the dialog stored and is the value the command
      // finds when the dialog closes.
      globals().scale_factor = factor;
    });
    // Comparing doubles with == works here because factor comes straight from the same literal.
    if (factor == -1.0) ui::script_open_file(std::nullopt);
    EXPECT_FALSE(w->open_gaussian_output_Action(2));
    EXPECT_EQ(ui::dialog_requests().size(), factor == -1.0 ? 1u : 0u) << factor;
    unchanged(factor == -1.0 ? "no file" : "refused factor");
  }
  // Accepted: the command reads what was chosen.
  const fs::path chosen = dir / "water.log";
  fs::copy_file(vextal::test::data_path("gaussian/g16_water_hf_pcm.log"), chosen);
  EXPECT_TRUE(open(0, chosen));
  EXPECT_EQ(globals().natoms, 3);
  EXPECT_FALSE(w->state().Qmonitor_gaussian);  // a reset ends a following
  EXPECT_EQ(timer_mode(), 0);
}

TEST_F(GaussianMonitor, StopGivesTheGaussianDeckAndTheDigitsSlider) {
  const fs::path chosen = dir / "water.log";
  fs::copy_file(vextal::test::data_path("gaussian/g16_water_hf_pcm.log"), chosen);
  ASSERT_TRUE(open(0, chosen));
  w->setTitle("water.xyz");
  w->state().n_standard_orientation = 5;
  // Stopping must give the same result whether or not a job is followed. Index 4 is run without
  // any queued answers, as it needs no dialog.
  for (const bool following : {false, true}) {
    SCOPED_TRACE(following);
    w->state().Qmonitor_gaussian = following;
    w->StaticText3().setText("Delay (minutes):");
    w->sym_slider().setValue(100);
    EXPECT_FALSE(w->open_gaussian_output_Action(4));
    EXPECT_EQ(timer_mode(), 0);
    EXPECT_FALSE(w->state().Qmonitor_gaussian);
    EXPECT_FALSE(w->state().Qshowiterations);
    EXPECT_EQ(w->Title(), "water.gjf");
    EXPECT_TRUE(w->gaussian_mode().Checked());
    EXPECT_EQ(w->TextField().Text().rfind(globals().Gaussian_job_line, 0), 0u)
        << w->TextField().Text();
    EXPECT_EQ(w->StaticText3().Text(), "significant digits:");
    EXPECT_EQ(w->sym_slider().Value(), 400);
    EXPECT_EQ(w->SymLevel().Text(), "9");
    EXPECT_EQ(w->state().n_standard_orientation, 0);
    // Undoes what the stop changed, so that the second pass again has to set the mode and turn
    // water.xyz into water.gjf.
    w->gaussian_mode().setChecked(false);
    w->setTitle("water.xyz");
  }
}

/// The log as a running job leaves it: cut in the middle of a line near each of `parts`.
std::vector<std::string> growing(const std::string& log, int parts) {
  std::vector<std::string> prefixes;
  for (int k = 1; k < parts; ++k) {
    // Cuts lie at k / parts of the length, then move to ten characters before the next line end:
    // in a log of 1000 bytes with parts = 5, the first lands on 200, and a line end at 240 moves
    // it to 230.
    size_t at = log.size() * static_cast<size_t>(k) / static_cast<size_t>(parts);
    const size_t eol = log.find('\n', at);
    // The test on 20 keeps eol - 10 from wrapping below zero, as size_t is unsigned. With no line
    // end ahead the cut stays at its raw place.
    if (eol != std::string::npos && eol > 20) at = eol - 10;
    prefixes.push_back(log.substr(0, at));
  }
  prefixes.push_back(log);
  return prefixes;
}

TEST_F(GaussianMonitor, TicksFollowAGrowingLogUntilTheJobStops) {
  for (const char* name : {"g09_dvb_gopt.out", "g03_dvb_gopt.out"}) {
    SCOPED_TRACE(name);
    vextal::test::clear_messages();
    const std::vector<std::string> prefixes = growing(data_text(name), 5);
    const fs::path followed = dir / "job.log";
    write_file(followed, prefixes[0]);
    ASSERT_TRUE(open(3, followed));
    ASSERT_EQ(timer_mode(), 2);
    w->sym_slider().setValue(50);  // the user's delay: 10.5 minutes
    // The open has already read prefixes[0], so the ticks start at 1.
    for (size_t k = 1; k < prefixes.size(); ++k) {
      SCOPED_TRACE(k);
      write_file(followed, prefixes[k]);
      w->new_gaussian_timer_Action();
      EXPECT_EQ(scratch(), prefixes[k]);  // byte for byte, CR LF kept
      // The text itself decides which result to expect: as long as Gaussian's closing line is
      // missing the timer must be re-armed with the user's delay of 50 / 5 + 0.5 = 10.5 minutes,
      // and once it is there the following must end with one message.
      if (prefixes[k].find("Normal termination") == std::string::npos) {
        EXPECT_TRUE(messages().empty()) << messages().front();
        EXPECT_EQ(timer_mode(), 2);
        EXPECT_EQ(w->new_gaussian_timer().Period(), 630000);
        EXPECT_EQ(w->SymLevel().Text(), "10.5");
      } else {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0], MainWindowGaussianOutput::kJobStoppedMessage);
        EXPECT_EQ(timer_mode(), 0);
        EXPECT_FALSE(w->state().Qmonitor_gaussian);
        EXPECT_EQ(w->StaticText3().Text(), "significant digits:");
      }
    }
    EXPECT_FALSE(w->state().Qmonitor_gaussian);
  }
}

TEST_F(GaussianMonitor, ARunningJobIsReArmedOnEveryTick) {
  const fs::path followed = dir / "running.log";
  const std::vector<std::string> prefixes = growing(data_text("g09_opt_running_truncated.log"), 3);
  write_file(followed, prefixes[0]);
  ASSERT_TRUE(open(2, followed));
  for (size_t k = 1; k < prefixes.size(); ++k) {
    write_file(followed, prefixes[k]);
    w->new_gaussian_timer_Action();
    EXPECT_EQ(timer_mode(), 2) << k;
    EXPECT_EQ(w->new_gaussian_timer().Period(), 4830000) << k;
  }
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_TRUE(w->state().Qmonitor_gaussian);

  // The label names the delay: the user's value stays; another label: the monitor takes over.
  w->StaticText3().setText("Delay (minutes):");
  // Position 100 means 100 / 5 + 0.5 = 20.5 minutes, which is 1230000 milliseconds.
  w->sym_slider().setValue(100);
  w->new_gaussian_timer_Action();
  EXPECT_EQ(w->sym_slider().Value(), 100);
  EXPECT_EQ(w->new_gaussian_timer().Period(), 1230000);
  EXPECT_EQ(w->SymLevel().Text(), "20.5");
  w->StaticText3().setText("significant digits:");
  w->new_gaussian_timer_Action();
  EXPECT_EQ(w->sym_slider().Value(), 400);
  EXPECT_EQ(w->new_gaussian_timer().Period(), 4830000);
  EXPECT_EQ(w->StaticText3().Text(), "Delay (minutes):");

  // The followed output gone: the copy is dropped and the timer stops without a word; the job
  // stays followed, so a press tries again.
  fs::remove(followed);
  w->load_deck_text("what the text area held");
  // These stand for the marks of an earlier read: the modes, the charges flag and the menu's check
  // mark must be gone after the tick, while the text area is left alone.
  w->state().nmodes = 4;
  globals().Qcharges = true;
  w->number_heavies().setChecked(false);
  w->show_vibrations().setText(globals().chksym + "Show vibrational modes");
  w->new_gaussian_timer_Action();
  EXPECT_FALSE(gaussian_scratch_file().Exists());
  EXPECT_EQ(timer_mode(), 0);
  EXPECT_EQ(w->TextField().Text(), "what the text area held");
  EXPECT_EQ(w->state().nmodes, 0);
  EXPECT_FALSE(globals().Qcharges);
  EXPECT_TRUE(w->number_heavies().Checked());
  EXPECT_EQ(w->show_vibrations().Text(), "Show vibrational modes");
  EXPECT_TRUE(w->state().Qmonitor_gaussian);
  EXPECT_TRUE(messages().empty());
}

TEST_F(GaussianMonitor, PressReloadsTheConvertedCopy) {
  // Not followed: nothing at all happens.
  w->load_deck_text("text");
  w->state().nmodes = 2;
  EXPECT_FALSE(w->sym_slider_MouseDown(3, 4));
  EXPECT_EQ(w->TextField().Text(), "text");
  EXPECT_EQ(w->state().nmodes, 2);

  // The end-of-text marks go only when there are two or more; line ends stay as they are.
  std::string crlf;
  // Gives each line feed a carriage return, so that the cases below also show that the copy keeps
  // the line ends.
  for (char c : data_text("g16_water_hf_pcm.log"))
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const size_t mid = crlf.size() / 2;
  // Two marks are both removed, a single one stays, and with none the text is unchanged; each copy
  // then ends with one added newline. That is the difference from the ticks, which copy byte for
  // byte.
  const struct {
    std::string text, scratch;
  } cases[] = {
      {crlf.substr(0, mid) + "\x03" + crlf.substr(mid) + "\x03", crlf + "\n"},
      {crlf.substr(0, mid) + "\x03" + crlf.substr(mid),
       crlf.substr(0, mid) + "\x03" + crlf.substr(mid) + "\n"},
      {crlf, crlf + "\n"},
  };
  const fs::path followed = dir / "water.log";
  for (const auto& c : cases) {
    write_file(followed, c.text);
    // Has to be raised again in each pass, because the read of a finished log ends the following
    // and the press would then do nothing. The path is set by hand as no dialog has chosen it.
    w->state().Qmonitor_gaussian = true;
    w->state().filepath_save = followed.string();
    EXPECT_FALSE(w->sym_slider_MouseDown(0, 0));
    EXPECT_EQ(scratch(), c.scratch);
    EXPECT_EQ(w->state().filename_save, "water.log");
  }
  // A finished job's read answers false: the following ends.
  EXPECT_FALSE(w->state().Qmonitor_gaussian);
  EXPECT_EQ(w->StaticText3().Text(), "significant digits:");
  vextal::test::clear_messages();

  // A running job: the press re-arms from the slider, or takes it over at half a minute.
  const fs::path running = dir / "running.log";
  fs::copy_file(vextal::test::data_path("gaussian/g09_opt_running_truncated.log"), running);
  ASSERT_TRUE(open(3, running));
  EXPECT_FALSE(w->sym_slider_MouseDown(0, 0));
  EXPECT_EQ(timer_mode(), 2);
  EXPECT_EQ(w->new_gaussian_timer().Period(), 4830000);
  EXPECT_EQ(w->SymLevel().Text(), "80.5");
  // With another label the press takes the slider over at 0, where a tick takes it over at 400: 0
  // / 5 + 0.5 is half a minute, or 30000 milliseconds.
  w->StaticText3().setText("atom size:");
  w->sym_slider().setMinimum(-360);
  EXPECT_FALSE(w->sym_slider_MouseDown(0, 0));
  EXPECT_EQ(w->StaticText3().Text(), "Delay (minutes):");
  EXPECT_EQ(w->sym_slider().Value(), 0);
  EXPECT_EQ(w->sym_slider().Minimum(), 0);
  EXPECT_EQ(w->new_gaussian_timer().Period(), 30000);
  EXPECT_EQ(w->SymLevel().Text(), "0.5");
  EXPECT_TRUE(messages().empty()) << messages().front();

  // A copy that cannot be written: one log line names it, nothing is read, the job stays
  // followed.
  const fs::path vextal = folder.AbsolutePath();
  fs::remove_all(vextal);
  // A plain file in the place of the scratch folder makes it impossible to create anything below
  // that path, whatever rights the user has, root included.
  write_file(vextal, "a file where the folder belongs");
  w->load_deck_text("log");
  EXPECT_FALSE(w->sym_slider_MouseDown(0, 0));
  EXPECT_EQ(w->TextField().Text(), "log\nOpenning the data file named: running.log\nThe file " +
                                       gaussian_scratch_file().AbsolutePath() +
                                       " could not be written.\n");
  EXPECT_EQ(timer_mode(), 0);
  EXPECT_TRUE(w->state().Qmonitor_gaussian);
  // The folder is put back for the last step, so that the press stops there for the missing output
  // and not for the copy.
  fs::remove(vextal);
  folder.CreateAsFolder();

  // The output gone: timer off, the job still followed.
  fs::remove(running);
  EXPECT_FALSE(w->sym_slider_MouseDown(0, 0));
  EXPECT_EQ(timer_mode(), 0);
  EXPECT_TRUE(w->state().Qmonitor_gaussian);
}

TEST_F(GaussianMonitor, FastMarkTogglesAndResetsEndTheFollowing) {
  const bool before = w->use_fast_monitoring().Checked();
  // Two calls bring the box back to where it was, so the test holds for either start value.
  EXPECT_FALSE(w->use_fast_monitoring_Action());
  EXPECT_NE(w->use_fast_monitoring().Checked(), before);
  EXPECT_FALSE(w->use_fast_monitoring_Action());
  EXPECT_EQ(w->use_fast_monitoring().Checked(), before);

  w->state().Qmonitor_gaussian = true;
  w->new_gaussian_timer().setMode(2);
  w->reset_defaults();
  EXPECT_FALSE(w->state().Qmonitor_gaussian);
  EXPECT_EQ(timer_mode(), 0);
}

}  // namespace
}  // namespace vextal::app
