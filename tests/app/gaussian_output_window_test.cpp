// Gaussian outputs read into the window: opening a finished job, following a running one, the
// relaxed-scan summary and its lowest-energy point, refused reads, and the scaling-factor
// dialog's choices carried into the read.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/convert.h"
#include "core/globals.h"
#include "fields/set_scaling_factor.h"
#include "jobs/gaussian_output.h"
#include "gaussian_output_support.h"
#include "model/cclib_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;
namespace fs = std::filesystem;

// Binary mode keeps the line ends as stored, so the summary can be compared byte for byte. A file
// that cannot be opened gives an empty string.
std::string file_text(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs the reader on the data file itself, with no window involved, which gives the tests expected
// values to hold the window's state against. The factor of 1 matches the one the fixture puts into
// the globals; the other options keep their defaults.
jobs::GaussianOutput pure_read(const std::string& name, jobs::GaussianReadMode mode) {
  jobs::GaussianReadOptions o;
  o.mode = mode;
  o.scale_factor = 1;
  std::ifstream in(vextal::test::data_path("gaussian/" + name), std::ios::binary);
  return jobs::read_gaussian_output(in, o);
}

bool contains(const std::string& s, const std::string& part) {
  return s.find(part) != std::string::npos;
}

using GaussianOutputWindow = test::GaussianOutputFixture;

TEST_F(GaussianOutputWindow, OpenTakesTheLastGeometryAsTheDeck) {
  const jobs::GaussianOutput r = pure_read("g16_dvb_gopt.out", jobs::GaussianReadMode::Open);
  ASSERT_FALSE(r.tables.empty());
  // Both modes must leave the same final state. The window is not reset between the passes, so
  // `place` restores the copy and the chosen name each time.
  for (const jobs::GaussianReadMode mode : {jobs::GaussianReadMode::Open, jobs::GaussianReadMode::OpenShowingSteps}) {
    SCOPED_TRACE(static_cast<int64_t>(mode));
    place("g16_dvb_gopt.out", "dvb_gopt.log");
    EXPECT_TRUE(w->read_gaussian_file("gvextal.out", mode));
    // The streamed `front()` is evaluated only when the expectation fails, so it is not reached on
    // an empty list.
    EXPECT_TRUE(messages().empty()) << messages().front();
    EXPECT_EQ(w->Title(), "dvb_gopt.xyz");
    EXPECT_EQ(w->state().savewindowname, "dvb_gopt.xyz");
    core::Globals& g = globals();
    const auto& last = r.tables.back().atoms;
    ASSERT_EQ(g.natoms, static_cast<int64_t>(last.size()));
    // The global coordinate arrays count atoms from 1, the reader's vector from 0, hence `i - 1`.
    for (int64_t i = 1; i <= g.natoms; ++i) {
      EXPECT_NEAR(g.x[i], last[static_cast<size_t>(i - 1)].x, 1e-6);
      EXPECT_NEAR(g.z[i], last[static_cast<size_t>(i - 1)].z, 1e-6);
    }
    EXPECT_EQ(g.firstline, r.route_line);
    EXPECT_TRUE(contains(g.secondline, "dvb_gopt")) << g.secondline;
    EXPECT_TRUE(contains(g.secondline, base::format(r.scf_energy, "+#####0.000000000")))
        << g.secondline;
    // The text area holds the deck just built and read back.
    EXPECT_TRUE(contains(w->TextField().Text(), g.secondline));
    EXPECT_EQ(w->Cycle().Text(), base::str(r.table_count));
    EXPECT_TRUE(g.Qshowgrids);
    EXPECT_TRUE(w->state().Qshowonthefly);
  }
}

// The cases pin the naming rule. The chosen name replaces "gvextal.out" in either case of letters,
// but the two-character "ab" is passed over. Any other file keeps its own name, so "a.out.out"
// ignores "job.log" and has only its first ".out" exchanged, giving "a.xyz.out". Different endings
// in one name are each exchanged: "notes.txt.doc" becomes "notes.xyz.xyz".
TEST_F(GaussianOutputWindow, TitleComesFromTheChosenOutputsName) {
  const struct {
    const char *file, *chosen, *title;
  } cases[] = {
      {"gvextal.out", "job.log", "job.xyz"},
      {"GVEXTAL.OUT", "job.log", "job.xyz"},
      {"gvextal.out", "ab", "gvextal.xyz"},
      {"a.out.out", "job.log", "a.xyz.out"},
      {"run.LOG", "", "run.xyz"},
      {"notes.txt.doc", "", "notes.xyz.xyz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const ui::FileRef f = folder.Child(c.file);
    fs::copy_file(vextal::test::data_path("gaussian/g16_water_hf_pcm.log"), f.AbsolutePath(),
                  fs::copy_options::overwrite_existing);
    // Set on each pass, so that the cases with an empty chosen name do not see the one from the
    // case before.
    w->state().filename_save = c.chosen;
    EXPECT_TRUE(w->read_gaussian_file(c.file, jobs::GaussianReadMode::Open));
    EXPECT_EQ(w->Title(), c.title);
    // `TearDown` deletes only "gvextal.out", so the copies under other names have to go here.
    f.Delete();
  }
}

TEST_F(GaussianOutputWindow, RefusedOrEmptyReadsLeaveTheWindowAsItWas) {
  place("g16_water_hf_pcm.log");
  ASSERT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open));
  const std::string text = w->TextField().Text();
  const int64_t natoms = globals().natoms;
  const double x1 = globals().x[1];
  // A title that reading the copy would not produce, so a refused read that still renamed the
  // window would show up below.
  w->setTitle("water.xyz");

  // An atomic number out of range refuses the read, naming the line.
  place("malformed/cve-2022-46291.g09");
  EXPECT_FALSE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::OpenShowingSteps));
  ASSERT_EQ(messages().size(), 1u);
  // `rfind` with position 0 can match only at the start, so this checks that the message begins
  // with the fatal text; the details that follow it are checked separately.
  EXPECT_EQ(messages()[0].rfind(MainWindowGaussianOutput::kFatalReadMessage, 0), 0u)
      << messages()[0];
  EXPECT_TRUE(contains(messages()[0], "line 7")) << messages()[0];
  EXPECT_EQ(w->TextField().Text(), text);
  EXPECT_EQ(globals().natoms, natoms);
  // Compared exactly, without a tolerance: the coordinate must be untouched, not merely read again
  // to a similar value.
  EXPECT_EQ(globals().x[1], x1);
  EXPECT_EQ(w->Title(), "water.xyz");

  // No geometry at all: said so, nothing changed.
  vextal::test::clear_messages();
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // read opens the file. Opening it also empties the malformed copy left by the step above.
  std::ofstream(folder.Child("gvextal.out").AbsolutePath()) << "no output here\n";
  // Finding no geometry counts as a completed read and returns true with a message; false was the
  // answer for the malformed file above.
  EXPECT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "No Gaussian geometry was found in gvextal.xyz");
  EXPECT_EQ(w->TextField().Text(), text);
  EXPECT_EQ(w->Title(), "water.xyz");

  // A missing copy: nothing read, nothing said, still true.
  vextal::test::clear_messages();
  folder.Child("gvextal.out").Delete();
  EXPECT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->Title(), "water.xyz");
  EXPECT_EQ(globals().natoms, natoms);
}

TEST_F(GaussianOutputWindow, WatchedReadsShowTheTailAndStopOnTermination) {
  // A running optimisation: the last 100 lines, the watch goes on.
  place("g09_opt_running_truncated.log");
  // Mode 2 is the running watch. The read must leave it alone while the job is unfinished and set
  // it to 0 once the job has ended.
  w->new_gaussian_timer().setMode(2);
  EXPECT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Watch));
  EXPECT_TRUE(messages().empty());
  const jobs::GaussianOutput running = pure_read("g09_opt_running_truncated.log", jobs::GaussianReadMode::Watch);
  std::string tail;
  // Each line gets an end, the last one too, using the "\n" the fixture puts into `rtrn`.
  for (const std::string& l : running.last_lines) tail += l + "\n";
  ASSERT_EQ(running.last_lines.size(), 100u);
  EXPECT_EQ(w->TextField().Text(), tail);
  EXPECT_EQ(w->new_gaussian_timer().Mode(), 2);
  EXPECT_FALSE(globals().Qshowgrids);

  // A finished job: timer off, the message, and the final geometry as the deck.
  place("g09_dvb_ir.out");
  // False here does not mean a failed read: it comes with the stopped message, and the final
  // geometry is loaded all the same.
  EXPECT_FALSE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Watch));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], MainWindowGaussianOutput::kJobStoppedMessage);
  EXPECT_EQ(w->new_gaussian_timer().Mode(), 0);
  EXPECT_TRUE(contains(w->TextField().Text(), globals().secondline));
  EXPECT_EQ(globals().natoms, 20);
}

TEST_F(GaussianOutputWindow, RelaxedScanWritesItsSummary) {
  const fs::path dir = fs::path(folder.AbsolutePath()) / "scan";
  fs::create_directories(dir);
  // With an empty name the read has to choose the file name itself; the path ends in "/" because
  // it names only the folder.
  w->state().scan_summary_filename = "";
  w->state().scan_summary_absolutepath = dir.string() + "/";
  place("g09_dvb_scan_relaxed.log");
  EXPECT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Scan));
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(w->state().scan_summary_filename, "scan_summary.txt");
  const std::string text = w->TextField().Text();
  EXPECT_TRUE(text.ends_with(
      "\nSummary is stored in text file: scan_summary.txt in the same folder as the output file.\n"
      "You can open this file using excel and tab delimited format."))
      << text;
  const jobs::GaussianOutput r = pure_read("g09_dvb_scan_relaxed.log", jobs::GaussianReadMode::Scan);
  // The file and the text area are built by two different functions from the same scan, so each is
  // compared with its own.
  EXPECT_EQ(file_text((dir / "scan_summary.txt").string()),
            jobs::gaussian_scan_summary_file(r.scan, r.method_label, "\n"));
  EXPECT_TRUE(text.starts_with(jobs::gaussian_scan_summary(r.scan, r.method_label, "\n")));
  EXPECT_DOUBLE_EQ(w->state().scan_energy[2], r.scan.points[2].energy);
  EXPECT_FALSE(fs::exists(dir / "scan_summary.txt.part"));

  // A folder that cannot take the file: the read fails with the fatal message.
  w->state().scan_summary_absolutepath = (dir / "missing" / "summary.txt").string();
  EXPECT_FALSE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Scan));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind(MainWindowGaussianOutput::kFatalReadMessage, 0), 0u);
  // `TearDown` does not know of this folder, so the test removes it with its contents.
  fs::remove_all(dir);
}

TEST_F(GaussianOutputWindow, LowestEnergyPointBecomesTheDeck) {
  place("g09_dvb_scan_relaxed.log", "scan.log");
  w->state().Qmonitor_gaussian = true;
  w->new_gaussian_timer().setMode(2);
  EXPECT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::LowestEnergy));
  EXPECT_TRUE(messages().empty()) << messages().front();
  const jobs::GaussianOutput r = pure_read("g09_dvb_scan_relaxed.log", jobs::GaussianReadMode::LowestEnergy);
  ASSERT_GE(r.best_table, 0);
  const jobs::GaussianGeometry& best = r.tables[static_cast<size_t>(r.best_table)];
  // Tables with an energy of 0 are left out of the comparison; the rest must not lie below the
  // chosen one.
  for (const jobs::GaussianGeometry& t : r.tables)
    if (t.energy != 0) {
      EXPECT_LE(best.energy, t.energy);
    }
  EXPECT_EQ(w->TextField().Text(), w->state().best_geom);
  // Global atom 3 is `atoms[2]`, as the globals count from 1.
  EXPECT_NEAR(globals().x[3], best.atoms[2].x, 1e-6);
  EXPECT_NEAR(globals().y[3], best.atoms[2].y, 1e-6);
  EXPECT_EQ(w->new_gaussian_timer().Mode(), 0);
  EXPECT_EQ(w->Title(), "scan.gjf");
  EXPECT_FALSE(w->state().Qmonitor_gaussian);
  EXPECT_FALSE(w->state().Qshowiterations);
  EXPECT_EQ(w->sym_slider().Value(), 400);
  EXPECT_EQ(w->SymLevel().Text(), "9");
  EXPECT_EQ(w->StaticText3().Text(), "significant digits:");
  EXPECT_TRUE(w->gaussian_mode().Checked());
  EXPECT_EQ(w->Cycle().Text(), "");
}

// The dialog's choices, then the read the open command makes with them.
class ScalingThenRead : public GaussianOutputWindow {
 protected:
  // Counts the modes stored by the last read: a row is in use when its (m, 0, 0) entry is not 0.
  // Row 0 is skipped and the upper bound is included.
  int64_t modes_kept() const {
    int64_t n = 0;
    for (int64_t m = 1; m <= w->state().normal_coords.ubound(1); ++m)
      if (w->state().normal_coords(m, 0, 0) != 0) ++n;
    return n;
  }
};

TEST_F(ScalingThenRead, AcceptedFactorAndCutoff) {
  // The script is set up before the dialog is shown, since it is what presses the button that
  // closes it. The cast to a reference throws if some other window opens instead.
  ui::script_modal([](ui::Window& d) {
    auto& s = dynamic_cast<fields::set_scaling_factor&>(d);
    s.scale_factor_field().setText("0.95");
    s.min_wav_field().setText("1500");
    s.Accept(0).Push();
  });
  ASSERT_TRUE(fields::show_set_scaling_factor(false));
  place("g09_dvb_ir.out");
  ASSERT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open));
  EXPECT_DOUBLE_EQ(globals().scale_factor, 0.95);
  EXPECT_EQ(modes_kept(), 21);
  // Frequencies are stored as whole hundredths, so 139938 stands for 1399.38.
  EXPECT_EQ(w->state().normal_coords(1, 0, 1), 139938);
  // The skip leaves the test at this point, so the checks that do not need cclib come before it.
  if (!vextal::test::have_cclib())
    GTEST_SKIP() << "python3-cclib is not installed: frequencies not compared with cclib";
  std::istringstream dump(vextal::test::command_output(
      "/usr/bin/python3 '" + vextal::test::data_path("gaussian/cclib_dump.py") + "' '" +
      vextal::test::data_path("gaussian/g09_dvb_ir.out") + "' 2>/dev/null"));
  std::vector<double> freqs;
  for (std::string line; std::getline(dump, line);) {
    double f = 0, ir = 0;
    // Only lines that start with "freq" and carry two numbers give 2; other lines of the dump are
    // passed over.
    if (std::sscanf(line.c_str(), "freq %lf %lf", &f, &ir) == 2) freqs.push_back(f);
  }
  // The molecule has 20 atoms, and 3 * 20 - 6 = 54 vibrations. The size must hold before the loop
  // indexes the list: mode 1 reads index 33 and mode 21 reads index 53, the last. The tolerance of
  // 0.011 allows for the rounding to hundredths.
  ASSERT_EQ(freqs.size(), 54u);
  // Kept from cclib's 34th on.
  for (int64_t m = 1; m <= 21; ++m)
    EXPECT_NEAR(w->state().normal_coords(m, 0, 1) / 100.0, freqs[static_cast<size_t>(32 + m)],
                0.011)
        << "mode " << m;
}

TEST_F(ScalingThenRead, ContinueAssignsTheRoutesFactorAndCancelReadsNothing) {
  // Button 1 goes on without typed values, leaving the factor to be taken from the route of the
  // file read next; button 0 in the test above accepts the fields.
  ui::script_modal(
      [](ui::Window& d) { dynamic_cast<fields::set_scaling_factor&>(d).Accept(1).Push(); });
  ASSERT_TRUE(fields::show_set_scaling_factor(false));
  place("g09_am1_freq.log");
  ASSERT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open));
  EXPECT_DOUBLE_EQ(globals().scale_factor, 0.9532);
  // The job panel shows the job read, also after the deck was read back.
  EXPECT_EQ(w->MethodMenu().ListIndex(), 2);
  EXPECT_EQ(globals().method, "am1");

  // Taken after the successful read, to show that cancelling changes none of the three.
  const std::string text = w->TextField().Text();
  const int64_t kept = modes_kept();
  const int64_t natoms = globals().natoms;
  ui::script_modal(
      [](ui::Window& d) { dynamic_cast<fields::set_scaling_factor&>(d).cancel().Push(); });
  // The read depends on the dialog's answer, so a cancel that wrongly returned true would run it.
  if (fields::show_set_scaling_factor(false)) w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open);
  EXPECT_TRUE(ui::dialog_requests().empty());
  EXPECT_EQ(w->TextField().Text(), text);
  EXPECT_EQ(modes_kept(), kept);
  EXPECT_EQ(globals().natoms, natoms);
}

}  // namespace
}  // namespace vextal::app
