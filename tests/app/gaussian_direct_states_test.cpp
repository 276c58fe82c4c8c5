// What the direct open of a real Gaussian output leaves in the window: the messages, the text
// area, the deck header and summaries, the molecule, the progress row and every menu item. The
// record in tests/data/gaussian/direct_open_states.txt was taken from the window as it opened
// these files before the text area was spared the texts nobody sees; it must not move.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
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

uint64_t fnv(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string one_line(std::string s) {
  for (size_t i = 0; (i = s.find_first_of("\r\n", i)) != std::string::npos;) s.replace(i, 1, "|");
  return s;
}

std::string number(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// The marks of every item, and the captions the open sets (other tests change other captions).
void walk_menu(const ui::MenuItem& item, std::string& out) {
  const bool caption = item.Name() == "show_vibrations" || item.Name() == "show_grids";
  out += item.Name() + "," + std::to_string(item.Index()) + "," + (caption ? item.Text() : "") + "," +
         (item.Checked() ? "c" : "") + (item.Enabled() ? "e" : "") + (item.Visible() ? "v" : "") + "\n";
  for (int64_t i = 0; i < item.Count(); ++i) walk_menu(item.Item(i), out);
}

/// The window's state after opening `name` directly, the rotation item `rotation` (1 to 3)
/// checked first, or none for 0.
std::string state_after_open(const std::string& name, int rotation) {
  TestWindow w;
  test::set_gaussian_read_defaults(*w);
  core::Globals& g = globals();
  if (rotation > 0) w->rotate_monitored_molecule(rotation).setChecked(true);
  w->state().TextHasChanged = false;
  vextal::test::clear_messages();
  ui::script_modal([](ui::Window& win) { dynamic_cast<fields::set_scaling_factor&>(win).Accept(1).Push(); });
  ui::script_open_file(vextal::test::data_path("gaussian/" + name));
  w->open_gaussian_output_directly(0);
  w->new_gaussian_timer().setMode(0);

  const core::MainWindowState& s = w->state();
  std::ostringstream o;
  o << "== " << name << " rotation " << rotation << "\n";
  for (const std::string& m : vextal::test::messages()) o << "message " << one_line(m) << "\n";
  const std::string& deck = w->TextField().Text();
  o << "text " << fnv(deck) << " " << deck.size() << " changed " << s.TextHasChanged << "\n";
  o << "text head " << one_line(deck.substr(0, 160)) << "\n";
  o << "scroll " << w->TextField().ScrollPosition() << "\n";
  o << "title " << w->Title() << "\n";
  o << "progress " << w->Cycle().Text() << " | " << w->Gradient().Text() << " | "
    << w->statictexthof().Text() << " " << w->hof().Text() << "\n";
  o << "lines " << one_line(g.firstline) << " | " << one_line(g.secondline) << " | "
    << one_line(g.thirdline) << "\n";
  o << "comment " << one_line(g.gaussian_comment) << "\n";
  o << "gtext " << one_line(s.gtext[1]) << " | " << one_line(s.gtext[4]) << "\n";
  o << "method " << g.method << " charge " << g.charge << " multiplicity " << g.multiplicity
    << " hof " << number(g.energy_hof) << " charges " << g.Qcharges << " xyz " << g.Qxyz
    << " int " << g.Qint << " clean " << g.Qclean << "\n";
  o << "modes " << s.nmodes << " levels " << s.Qlevels << " " << s.nesocc << " " << s.nesvir << "\n";
  o << "saved " << fnv(s.savecoords) << " original " << fnv(g.originaltext) << " "
    << fnv(g.originalxyz) << " " << fnv(g.originalint) << "\n";
  std::string molecule;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    molecule += g.atom[i] + " " + number(g.x[i]) + " " + number(g.y[i]) + " " + number(g.z[i]);
    if (i <= g.atomcharge.ubound()) molecule += " " + number(g.atomcharge[i]);
    molecule += "\n";
  }
  o << "molecule " << g.natoms << " " << fnv(molecule) << "\n";
  o << "first atom " << one_line(molecule.substr(0, molecule.find('\n'))) << "\n";
  std::string menus;
  walk_menu(Menu(), menus);
  o << "menus " << fnv(menus) << "\n";
  if (rotation > 0) w->rotate_monitored_molecule(rotation).setChecked(false);
  w->state().TextHasChanged = false;
  return o.str();
}

TEST(GaussianDirectStates, TheWindowEndsAsRecordedOnEveryRealOutput) {
  const struct {
    const char* name;
    int rotation;
  } cases[] = {
      {"g16_water_hf_pcm.log", 0},             // charges, dipole, end message
      {"g09_dvb_gopt.out", 0},                 // an optimisation
      {"g03_dvb_ir.out", 0},                   // modes
      {"g09_am1_freq.log", 0},                 // semi-empirical, heat of formation
      {"g09_pm6_opt_error.log", 0},            // ended with an error
      {"g09_opt_running_truncated.log", 0},    // still running: the tail stays
      {"g09_opt_running_truncated.log", 3},    // and turned twice
      {"g16_modred_scan_error.log", 0},
      {"g09_modred_opt_130atoms.log", 0},      // 130 atoms, many steps
      {"g09_modred_opt_130atoms.log", 1},      // turned after the final and the completion deck
      {"g09_dvb_gopt.out", 2},
      {"malformed/cve-2022-46291.g09", 0},     // refused on a line
      {"malformed/gauss-truncated-orientation.g09", 0},
  };
  // Each open starts from a fresh molecule; the tests after this one get theirs back.
  const core::Globals before = globals();
  std::string now;
  for (const auto& c : cases) {
    globals() = core::Globals();
    now += state_after_open(c.name, c.rotation);
  }
  globals() = before;

  const std::string record_path = vextal::test::data_path("gaussian/direct_open_states.txt");
  std::ifstream in(record_path, std::ios::binary);
  std::stringstream recorded;
  recorded << in.rdbuf();
  // VEXTAL_RECORD_STATES names a file to write the state to, to take a new record from.
  if (const char* to = std::getenv("VEXTAL_RECORD_STATES")) std::ofstream(to, std::ios::binary) << now;
  std::istringstream was(recorded.str()), is(now);
  std::string a, b;
  int line = 0;
  while (std::getline(was, a) && std::getline(is, b) && a == b) ++line;
  EXPECT_EQ(recorded.str(), now) << "first difference on line " << line + 1 << ":\n  recorded: " << a
                                 << "\n  now:      " << b;
}

}  // namespace
}  // namespace vextal::app
