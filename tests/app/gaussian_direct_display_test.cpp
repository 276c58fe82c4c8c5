// The direct open shows the deck, the summary and the picture only now and then while it reads,
// and the last geometry when it ends: the window must end exactly as when it showed every
// geometry, for finished, failed, running and cut-off outputs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "fields/set_scaling_factor.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;
namespace fs = std::filesystem;

/// Everything the open leaves for the user to see or use next.
struct Outcome {
  // Copies rather than references, because the window these come from is destroyed when
  // open_with_interval returns, and the second open overwrites the shared globals before the two
  // outcomes are compared.
  std::vector<std::string> messages;
  std::string deck, title, cycle, hof_caption, hof, gradient;
  std::string firstline, secondline, thirdline, comment, gtext1, gtext4, method;
  int64_t natoms = 0, charge = 0, multiplicity = 0, nmodes = 0, nesocc = 0, nesvir = 0;
  double energy_hof = 0, scale_factor = 0;
  bool charges = false, levels = false;
  std::vector<std::string> atoms;
  // Flat lists: coordinates holds x, y, z for each atom in turn, so water gives nine entries, and
  // levels_energies holds the evalocc values first, then the evalvir ones.
  std::vector<double> coordinates, atom_charges, levels_energies;
  uint64_t picture = 0;  ///< a hash of the canvas's pixels
};

// Uses EXPECT rather than ASSERT throughout, so one run reports every field that differs. A field
// added to Outcome is checked only once it has a line here as well as in open_with_interval.
void expect_same(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(a.messages, b.messages);
  EXPECT_EQ(a.deck, b.deck);
  EXPECT_EQ(a.title, b.title);
  EXPECT_EQ(a.cycle, b.cycle);
  EXPECT_EQ(a.hof_caption, b.hof_caption);
  EXPECT_EQ(a.hof, b.hof);
  EXPECT_EQ(a.gradient, b.gradient);
  EXPECT_EQ(a.firstline, b.firstline);
  EXPECT_EQ(a.secondline, b.secondline);
  EXPECT_EQ(a.thirdline, b.thirdline);
  EXPECT_EQ(a.comment, b.comment);
  EXPECT_EQ(a.gtext1, b.gtext1);
  EXPECT_EQ(a.gtext4, b.gtext4);
  EXPECT_EQ(a.method, b.method);
  EXPECT_EQ(a.natoms, b.natoms);
  EXPECT_EQ(a.charge, b.charge);
  EXPECT_EQ(a.multiplicity, b.multiplicity);
  EXPECT_EQ(a.nmodes, b.nmodes);
  EXPECT_EQ(a.nesocc, b.nesocc);
  EXPECT_EQ(a.nesvir, b.nesvir);
  // Doubles are compared exactly, here and in the vectors below: both runs read the same text, so
  // even a difference in the last bit means the display interval has influenced the result.
  EXPECT_EQ(a.energy_hof, b.energy_hof);
  EXPECT_EQ(a.scale_factor, b.scale_factor);
  EXPECT_EQ(a.charges, b.charges);
  EXPECT_EQ(a.levels, b.levels);
  EXPECT_EQ(a.atoms, b.atoms);
  EXPECT_EQ(a.coordinates, b.coordinates);
  EXPECT_EQ(a.atom_charges, b.atom_charges);
  EXPECT_EQ(a.levels_energies, b.levels_energies);
  EXPECT_EQ(a.picture, b.picture);
}

// Closes the title, the column headings and the atom rows of a table; the cut table lacks the last
// of these.
std::string rule() { return " ---------------------------------------------------------------------\n"; }

/// Three standard-orientation tables of water, with no energy; `cut` ends the text inside the
/// third table, as a job still writing it does.
std::string three_geometries(bool cut) {
  std::string t = " # HF/3-21G opt\n";
  for (int k = 0; k < 3; ++k) {
    t += "                         Standard orientation:\n" + rule() +
         " Center     Atomic      Atomic             Coordinates (Angstroms)\n"
         " Number     Number       Type             X           Y           Z\n" + rule();
    t += "      1          8           0        0.000000    0.000000    0.000000\n";
    // Stops after the oxygen row of the third table, leaving two complete tables and one with a
    // single atom and no closing rule.
    if (cut && k == 2) return t;
    t += "      2          1           0        0.960000    0.000000    0.000000\n";
    // One hydrogen moves a little per table: y is 0.930000, 0.940000, then 0.950000, as
    // std::to_string prints six decimals. The tables therefore differ, and an open that ended on
    // an earlier geometry would give other coordinates.
    t += "      3          1           0       -0.240000    " + std::to_string(0.93 + 0.01 * k) + "    0.000000\n";
    t += rule();
  }
  return t;
}

// Opens `path` in a new window with the given display interval and copies out what is left
// afterwards. The two calls for one path differ only in `seconds`, so any mismatch comes from the
// interval.
Outcome open_with_interval(const std::string& path, double seconds) {
  TestWindow w;
  test::set_gaussian_read_defaults(*w);
  core::Globals& g = globals();
  vextal::test::clear_messages();
  w->set_direct_display_interval(seconds);
  // The answers to the dialog and to the file chooser are set up before the open, which runs to
  // its end inside one call. The cast is to a reference, so a different modal window throws
  // std::bad_cast instead of being accepted by mistake.
  ui::script_modal([](ui::Window& win) { dynamic_cast<fields::set_scaling_factor&>(win).Accept(1).Push(); });
  ui::script_open_file(path);
  w->open_gaussian_output_directly(0);
  w->new_gaussian_timer().setMode(0);

  const core::MainWindowState& s = w->state();
  Outcome o;
  o.messages = vextal::test::messages();
  o.deck = w->TextField().Text();
  o.title = w->Title();
  o.cycle = w->Cycle().Text();
  o.hof_caption = w->statictexthof().Text();
  o.hof = w->hof().Text();
  o.gradient = w->Gradient().Text();
  o.firstline = g.firstline;
  o.secondline = g.secondline;
  o.thirdline = g.thirdline;
  o.comment = g.gaussian_comment;
  o.gtext1 = s.gtext[1];
  o.gtext4 = s.gtext[4];
  o.method = g.method;
  o.natoms = g.natoms;
  o.charge = g.charge;
  o.multiplicity = g.multiplicity;
  o.nmodes = s.nmodes;
  o.nesocc = s.nesocc;
  o.nesvir = s.nesvir;
  o.energy_hof = g.energy_hof;
  o.scale_factor = g.scale_factor;
  o.charges = g.Qcharges;
  o.levels = s.Qlevels;
  // Atoms are numbered from 1, so the loop runs up to and including natoms.
  for (int64_t i = 1; i <= g.natoms; ++i) {
    o.atoms.push_back(g.atom[i]);
    o.coordinates.insert(o.coordinates.end(), {g.x[i], g.y[i], g.z[i]});
    // The charge array can be shorter than the atom list, so its upper bound is checked before
    // indexing. A run that leaves fewer charges gives a shorter vector, which the comparison also
    // catches.
    if (i <= g.atomcharge.ubound()) o.atom_charges.push_back(g.atomcharge[i]);
  }
  // Bounded both by the count and by the array's size, so a count larger than the stored levels
  // reads nothing past the end.
  for (int64_t i = 1; i <= s.nesocc && i <= s.evalocc.ubound(); ++i) o.levels_energies.push_back(s.evalocc[i]);
  for (int64_t i = 1; i <= s.nesvir && i <= s.evalvir.ubound(); ++i) o.levels_energies.push_back(s.evalvir[i]);
  const ui::Picture& p = w->Canvas1().picture();
  // Each pixel is xored in and the result multiplied, with unsigned wraparound, row by row. The
  // order matters: the same colours in other places give a different hash in practice.
  o.picture = 1469598103934665603ull;
  for (int64_t y = 0; y < p.Height(); ++y)
    for (int64_t x = 0; x < p.Width(); ++x) o.picture = (o.picture ^ p.Pixel(x, y).value()) * 1099511628211ull;
  w->state().TextHasChanged = false;
  return o;
}

TEST(GaussianDirectDisplay, ShowingOnlyTheLastGeometryEndsAsShowingEveryOne) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::path(::testing::TempDir()) / ("gdisplay_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto write = [&](const std::string& name, const std::string& text) {
    const std::string p = (dir / name).string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before its path is handed on. Binary mode keeps the line ends as written.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  };
  const std::vector<std::string> paths = {
      vextal::test::data_path("gaussian/g16_water_hf_pcm.log"),            // charges, dipole, end message
      vextal::test::data_path("gaussian/g09_dvb_gopt.out"),                // an optimisation
      vextal::test::data_path("gaussian/g03_dvb_ir.out"),                  // modes
      vextal::test::data_path("gaussian/g09_am1_freq.log"),                // semi-empirical, heat of formation
      vextal::test::data_path("gaussian/g09_pm6_opt_error.log"),           // ended with an error
      vextal::test::data_path("gaussian/g09_opt_running_truncated.log"),   // still running
      vextal::test::data_path("gaussian/g16_modred_scan_error.log"),
      vextal::test::data_path("gaussian/g09_modred_opt_130atoms.log"),     // 130 atoms, many steps
      vextal::test::data_path("gaussian/malformed/cve-2022-46291.g09"),   // refused on a line
      vextal::test::data_path("gaussian/malformed/gauss-truncated-orientation.g09"),
      write("three.log", three_geometries(false)),                        // no energy at all
      write("cut.log", three_geometries(true)),                           // ends inside a table
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // Zero seconds stands for showing every geometry and is the reference. The other interval, 1e9
    // seconds, is over thirty years, so it cannot run out during a read and only the display at
    // the end is left.
    const Outcome every = open_with_interval(path, 0);
    const Outcome last = open_with_interval(path, 1e9);
    expect_same(every, last);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vextal::app
