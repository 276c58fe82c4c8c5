// Fast monitoring: the full reader hands modes 1, 3 and 10 to the cut-down read while "Use Fast
// Monitoring" is checked; the window shows each geometry, the final deck and the scan summary.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/convert.h"
#include "core/globals.h"
#include "gaussian_output_support.h"
#include "jobs/gaussian_output.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;

// Reads a log without a window, with the cut-down reader or the full one, to give the values that
// the window is compared with. Both readers get the same options.
jobs::GaussianOutput pure_read(const std::string& name, jobs::GaussianReadMode mode, bool fast) {
  jobs::GaussianReadOptions o;
  o.mode = mode;
  o.scale_factor = 1;
  std::ifstream in(vextal::test::data_path("gaussian/" + name), std::ios::binary);
  return fast ? jobs::read_gaussian_file_fast(in, o) : jobs::read_gaussian_output(in, o);
}

class GaussianFastWindow : public test::GaussianOutputFixture {
 protected:
  void SetUp() override {
    GaussianOutputFixture::SetUp();
    // The base SetUp has to run first; the box is then checked before any read, and that is what
    // sends the reads of each test to the cut-down reader.
    w->use_fast_monitoring().setChecked(true);
  }
};

TEST_F(GaussianFastWindow, OptimisationEndsOnTheFinalDeck) {
  // The full read supplies the final geometry and the table count, the fast one the figures that
  // the fields and title lines repeat.
  const jobs::GaussianOutput full = pure_read("g16_dvb_gopt.out", jobs::GaussianReadMode::OpenShowingSteps, false);
  const jobs::GaussianOutput fast = pure_read("g16_dvb_gopt.out", jobs::GaussianReadMode::OpenShowingSteps, true);
  for (const jobs::GaussianReadMode mode : {jobs::GaussianReadMode::OpenShowingSteps, jobs::GaussianReadMode::WatchShowingSteps}) {
    SCOPED_TRACE(static_cast<int64_t>(mode));
    place("g16_dvb_gopt.out", "dvb_gopt.log");
    // The loop reuses one window, so the counters go back to zero; otherwise the second mode could
    // end on a sum of both reads.
    w->state().n_standard_orientation = 0;
    w->state().n_input_orientation = 0;
    EXPECT_TRUE(w->read_gaussian_file("gvextal.out", mode));
    EXPECT_TRUE(messages().empty()) << messages().front();
    core::Globals& g = globals();
    const auto& last = full.tables.back().atoms;
    ASSERT_EQ(g.natoms, static_cast<int64_t>(last.size()));
    // The window's atoms count from 1 and the reader's from 0, so atom i is compared with entry i
    // - 1.
    for (int64_t i = 1; i <= g.natoms; ++i)
      EXPECT_NEAR(g.y[i], last[static_cast<size_t>(i - 1)].y, 1e-6);
    EXPECT_EQ(w->Title(), "dvb_gopt.xyz");
    EXPECT_EQ(w->Cycle().Text(), base::str(fast.table_count));
    EXPECT_EQ(w->Gradient().Text(), base::format(fast.rms_force, "###0.000000"));
    EXPECT_EQ(g.firstline, fast.route_line);
    const std::string energy = base::format(fast.scf_energy, "+#####0.000000000");
    EXPECT_EQ(g.secondline, "dvb_gopt  {E(RB3LYP) =" + energy + " au, iter=" +
                                base::str(fast.table_count) + "}, " + fast.rms_force_text);
    EXPECT_EQ(g.thirdline, "C10H10  {E(RB3LYP) =" + energy + " au} {charge=0, multiplicity =1}");
    EXPECT_EQ(w->state().gtext[1], g.thirdline);
    EXPECT_EQ(w->state().gtext[4], g.secondline);
    EXPECT_TRUE(w->state().Qshowiterations);
    EXPECT_TRUE(w->number_heavies().Checked());
    EXPECT_EQ(w->state().n_standard_orientation, full.n_standard_orientation);
    // Opening leaves the grids on, their menu item marked with chksym and the deck in the text
    // area; watching leaves the grids off and the text area empty.
    if (mode == jobs::GaussianReadMode::OpenShowingSteps) {
      EXPECT_TRUE(g.Qshowgrids);
      EXPECT_EQ(w->show_grids().Text(), g.chksym + "Show Grids");
      EXPECT_NE(w->TextField().Text().find(g.secondline), std::string::npos);
    } else {
      EXPECT_FALSE(g.Qshowgrids);
      EXPECT_EQ(w->show_grids().Text(), "Show Grids");
      EXPECT_EQ(w->TextField().Text(), "");
    }
  }
}

// Stream-buffer iterators copy every byte, white space included. A file that is missing gives an
// empty string rather than an error.
std::string file_text(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(GaussianFastWindow, RelaxedScanWritesTheSummaryAndAnEmptyLine) {
  const fs::path dir = fs::path(folder.AbsolutePath()) / "fastscan";
  fs::create_directories(dir);
  w->state().scan_summary_filename = "dvb_scan_list.txt";
  w->state().scan_summary_absolutepath = (dir / "dvb_scan_list.txt").string();
  // Room up to index 100 is made by hand here, because the read starts without the output command.
  // The scan has its last point at index 13, so entries 14 to 100 must hold the pending mark.
  w->state().scan_energy.redim(100);
  place("g09_dvb_scan_relaxed.log", "dvb_scan_relaxed.log");
  EXPECT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Scan));
  EXPECT_TRUE(messages().empty()) << messages().front();

  const jobs::GaussianOutput r = pure_read("g09_dvb_scan_relaxed.log", jobs::GaussianReadMode::Scan, true);
  const std::string summary = jobs::gaussian_scan_summary(r.scan, r.method_label, "\n", true);
  // The file ends with one newline more than the summary, while in the text area the note about
  // the file follows it.
  EXPECT_EQ(file_text(dir / "dvb_scan_list.txt"), summary + "\n");
  EXPECT_EQ(w->TextField().Text(),
            summary +
                "\nSummary is stored in text file: dvb_scan_list.txt in the same folder as the "
                "output file.\n"
                "You can open this file using excel and tab delimited format.");
  EXPECT_EQ(w->state().gtext[1], r.scan.label);
  EXPECT_EQ(w->state().gtext[1].rfind("scan at  D(3,4,9,10)=", 0), 0u);
  EXPECT_DOUBLE_EQ(w->state().scan_energy[13], r.scan.points[13].energy);
  for (int64_t k = 14; k <= w->state().scan_energy.ubound(); ++k)
    EXPECT_EQ(w->state().scan_energy[k], jobs::kScanPointPending) << k;

  // The output gone: the summary is its head and rule, written all the same.
  folder.Child("gvextal.out").Delete();
  w->setTitle("kept.xyz");
  // A missing output is no refusal in scan mode: the read answers true, the title stays and the
  // cycle field ends up empty.
  EXPECT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Scan));
  EXPECT_EQ(w->Title(), "kept.xyz");
  EXPECT_EQ(
      file_text(dir / "dvb_scan_list.txt"),
      "The following ModRedundant input section has been read:\n" + std::string(57, '-') + "\n\n");
  EXPECT_EQ(w->Cycle().Text(), "");
  fs::remove_all(dir);
}

TEST_F(GaussianFastWindow, RefusedReadPutsTheWindowBack) {
  place("g16_water_hf_pcm.log", "water.log");
  ASSERT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::OpenShowingSteps));
  const std::string text = w->TextField().Text();
  const int64_t natoms = globals().natoms;
  const double x1 = globals().x[1];
  const std::string title = w->Title();

  place("malformed/cve-2022-46291.g09", "bad.log");
  // The malformed log is read in another mode than the good one before it. Text, atom count, first
  // coordinate and title are compared with the values of that good read, so a partly read molecule
  // left in the window would show.
  EXPECT_FALSE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::WatchShowingSteps));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind(MainWindowGaussianOutput::kFatalReadMessage, 0), 0u)
      << messages()[0];
  EXPECT_EQ(w->TextField().Text(), text);
  EXPECT_EQ(globals().natoms, natoms);
  EXPECT_EQ(globals().x[1], x1);
  EXPECT_EQ(w->Title(), title);
}

}  // namespace
}  // namespace vextal::app
