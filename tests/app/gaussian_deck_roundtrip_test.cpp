// A Gaussian input opened, rewritten by the program and opened again keeps what it said: its
// Link0 lines, route, title, charge and multiplicity, atoms, and every line after the molecule
// block (basis and ECP sections, further --Link1-- jobs) byte for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using vextal::test::messages;

std::vector<std::string> fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

bool number(const std::string& f) {
  char* end = nullptr;
  std::strtod(f.c_str(), &end);
  return !f.empty() && *end == '\0';
}

// A Cartesian atom line: a symbol, then (after an optional freeze code) three numbers.
bool atom_line(const std::string& line) {
  const std::vector<std::string> f = fields(line);
  return f.size() >= 4 && !number(f[0]) && number(f[1]) && number(f[2]) && number(f[3]);
}

struct Parts {
  std::string link0;  // the lines before the route, line ends included
  std::string tail;   // from the line after the last atom of the first molecule block on
};

Parts parts(const std::string& text) {
  Parts p;
  size_t at = 0;
  bool in_atoms = false;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(at, end - at);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    const std::string lead = fields(line).empty() ? std::string() : fields(line)[0];
    if (p.tail.empty() && !in_atoms && lead.starts_with('%') && text.find('#') > at)
      p.link0 += text.substr(at, end - at);
    if (atom_line(line)) {
      in_atoms = true;
    } else if (in_atoms) {
      p.tail = text.substr(at);
      break;
    }
    at = end;
  }
  return p;
}

std::string without_end_blanks(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

struct Read {
  std::string route, title, link0, trailer;
  int64_t charge = 0, multiplicity = 0;
  std::vector<double> xyz;
};

Read read_back(MainWindow& w, const std::string& file) {
  ui::script_open_file(file);
  Menu().choose(menu_item("open_gaussian_xyz_file"));
  const core::Globals& g = globals();
  Read r{g.Gaussian_job_line, g.gaussian_comment, g.gaussian_link0, g.gaussian_trailer,
         g.charge, g.multiplicity, {}};
  for (int64_t i = 1; i <= g.natoms; ++i) r.xyz.insert(r.xyz.end(), {g.x[i], g.y[i], g.z[i]});
  (void)w;
  return r;
}

TEST(GaussianDeckRoundTrip, EveryInputKeepsItsSectionsWhenRewritten) {
  // Z-matrix decks are not read by this reader of Cartesian input; they are refused.
  const std::set<std::string> zmatrix = {"cclib_dvb_gopt.gjf", "cclib_dvb_un_sp.gjf"};
  const fs::path folder = vextal::test::data_path("gaussian/in");
  int read = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    test::TestWindow w;
    test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
    const Read first = read_back(*w, entry.path().string());
    if (zmatrix.count(name)) {
      EXPECT_FALSE(messages().empty());
      EXPECT_EQ(globals().natoms, 0);
      continue;
    }
    ASSERT_TRUE(messages().empty()) << messages()[0];
    ASSERT_GT(first.xyz.size(), 0u);
    ++read;

    // The program writes the deck anew, as Update & CleanUp and Save do.
    Menu().choose(menu_item("Cleanup"));
    const std::string written = w->TextField().Text();
    const std::string original = vextal::test::read_data("gaussian/in/" + name);
    const Parts was = parts(original), now = parts(written);
    EXPECT_EQ(now.link0, was.link0);
    // Byte for byte, but for the empty lines the program ends its own deck with.
    EXPECT_EQ(without_end_blanks(now.tail), without_end_blanks(was.tail)) << written;
    EXPECT_FALSE(first.title.empty());

    const fs::path again = fs::temp_directory_path() / ("vextal_roundtrip_" + name);
    std::ofstream(again, std::ios::binary) << written;
    const Read second = read_back(*w, again.string());
    fs::remove(again);
    EXPECT_TRUE(messages().empty()) << messages()[0];
    EXPECT_EQ(second.route, first.route);
    EXPECT_EQ(second.title, first.title);
    EXPECT_EQ(second.link0, first.link0);
    EXPECT_EQ(second.trailer, first.trailer);
    EXPECT_EQ(second.charge, first.charge);
    EXPECT_EQ(second.multiplicity, first.multiplicity);
    ASSERT_EQ(second.xyz.size(), first.xyz.size());
    for (size_t k = 0; k < first.xyz.size(); ++k) EXPECT_NEAR(second.xyz[k], first.xyz[k], 1e-8);
    w->gaussian_mode().setChecked(false);
  }
  EXPECT_EQ(read, 6);
}

TEST(GaussianDeckRoundTrip, BasisBlocksAndLaterJobsAreKept) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  read_back(*w, vextal::test::data_path("gaussian/in/cclib_Mo4OCl4_sp.com"));
  Menu().choose(menu_item("Cleanup"));
  const std::string deck = w->TextField().Text();
  EXPECT_TRUE(deck.starts_with("%chk=mo4ocl4\n%NProcShared=2\n%Mem=500MB\n#p gfinput")) << deck;
  EXPECT_TRUE(deck.ends_with("\n\nMo Cl 0\nLanL2MB\n****\nO 0\n6-31G(d)\n****\n\nMo Cl 0\nLanL2\n\n"))
      << deck;

  read_back(*w, vextal::test::data_path("gaussian/in/chemsmart_link_opt.com"));
  Menu().choose(menu_item("Cleanup"));
  EXPECT_NE(w->TextField().Text().find("\n--Link1--\n%chk=link_opt_input_opt_link.chk\n"),
            std::string::npos);
  EXPECT_EQ(globals().gaussian_comment, "Gaussian job with default settings");
  w->gaussian_mode().setChecked(false);
}

}  // namespace
}  // namespace vextal::app
