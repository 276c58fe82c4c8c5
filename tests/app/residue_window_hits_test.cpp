// The residue selection window's hit search and gradient file on rhodopsin (1u19): Show Hits in
// Yellow, loading the same protein with the retinal of chain A moved as the gradient file,
// Analyze Gradients and what it leaves on the main window, Done's gradient test, the failed
// loads and the switch between the two texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "core/sizing.h"
#include "mainwindow_support.h"
#include "protein/gradient_file.h"
#include "protein/residue_list_input_window.h"
#include "support/forwarding_platform.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::protein {
namespace {

using vextal::test::messages;
using Window = residue_list_input_window;

const base::Color kWhite(0xFFFFFF);
const base::Color kYellow(0xFFFF00);
const base::Color kGreen = base::rgb(50, 255, 50);
const base::Color kMovedHeavy = base::rgb(255, 50, 150);

// Every digit drawn on its own row, so equal characters draw equal cells.
class StillDigits : public test::ForwardingPlatform {
 public:
  double random01() override { return 0.5; }
};

std::string write_file(const std::string& name, const std::string& bytes) {
  const std::filesystem::path p = std::filesystem::temp_directory_path() / name;
  std::ofstream(p, std::ios::binary) << bytes;
  return p.string();
}

class ResidueWindowHits : public ::testing::Test {
 protected:
  app::test::TestWindow main;
  core::Globals& g = app::globals();
  StillDigits still;

  void SetUp() override {
    core::setmemory(4, g, main->state(), {});
    g.sbh_pdbfile = test::read_data("pdb/1u19_rhodopsin.pdb");
    g.sbh_gradient_pdbfile.clear();
    g.Qpdb_gradient_show = false;
    vextal::test::clear_messages();
  }
  void TearDown() override {
    if (ui::detail::find_implicit(typeid(Window))) Window::instance().Close();
    ui::clear_dialog_scripts();
  }
  static std::vector<base::Color> colours(const Window& w, int64_t to) {
    std::vector<base::Color> c;
    for (int64_t i = 1; i <= to; ++i) c.push_back(w.residue_field(i).BackColor());
    return c;
  }
  // Which of the eight odometer cells draw alike: cell k gets the letter of the first equal one.
  static std::string odometer_pattern(Window& w) {
    const ui::Picture& p = w.odometer_canvas().picture();
    const int64_t cell = p.Width() / 8;
    std::vector<std::vector<base::Color>> cells;
    std::string pattern;
    for (int64_t k = 0; k < 8; ++k) {
      std::vector<base::Color> px;
      for (int64_t y = 8; y < p.Height() - 8; ++y)
        for (int64_t x = cell * k; x < cell * (k + 1); ++x) px.push_back(p.Pixel(x, y));
      size_t same = 0;
      while (same < cells.size() && cells[same] != px) ++same;
      if (same == cells.size()) cells.push_back(px);
      pattern += static_cast<char>('a' + same);
    }
    return pattern;
  }
  void load(Window& w, const std::string& path) {
    ui::script_open_file(path);
    w.open_shifted_protein().Push();
  }
};

TEST_F(ResidueWindowHits, HitsThenGradientsOfTheMovedRetinal) {
  Window& w = Window::instance();
  w.mark_matches().Push();
  EXPECT_EQ(w.numshow, 118);
  std::vector<base::Color> expected(7, kYellow);
  expected.push_back(kWhite);
  EXPECT_EQ(colours(w, 8), expected);
  EXPECT_EQ(w.ProgressBar1().Maximum(), 7175);
  EXPECT_EQ(w.ProgressBar1().Value(), 7160);
  EXPECT_EQ(odometer_pattern(w), "aaaaabbc");  // 00000118
  EXPECT_TRUE(messages().empty());

  load(w, test::data_path("pdb/1u19_ret_a_shifted.pdb"));
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(kGradientNotice)});
  EXPECT_EQ(w.mark_matches().Caption(), "Analyze Gradients");
  EXPECT_TRUE(w.Qgradient);
  EXPECT_TRUE(w.flip_gradient().Visible());
  EXPECT_TRUE(main->state().Qshowvibrations);
  // A pass made before the load does not count as the gradients collected.
  vextal::test::clear_messages();
  w.Done_button().Push();
  EXPECT_EQ(messages(), std::vector<std::string>{kGradientsDue});
  EXPECT_FALSE(w.closed());

  w.mark_matches().Push();
  expected.assign(6, kGreen);
  expected.push_back(kMovedHeavy);
  expected.push_back(kWhite);
  EXPECT_EQ(colours(w, 8), expected);
  EXPECT_EQ(odometer_pattern(w), "abbcdaea");  // 0118.020
  EXPECT_EQ(main->Gradient().Text(), "1.342");
  EXPECT_EQ(main->StaticText3().Text(), "Gradient Magnifier");
  EXPECT_EQ(main->sym_slider().Maximum(), 100);
  EXPECT_EQ(main->sym_slider().Value(), 30);
  EXPECT_NEAR(main->state().dipole_moment[4], 1.341641, 1e-6);
  EXPECT_NEAR(g.xmode[0], -1.341641, 1e-6);
  EXPECT_NEAR(g.xmode[79], -0.3, 1e-9);
  EXPECT_NEAR(g.xmode[78], 0, 1e-9);
  EXPECT_TRUE(g.Qpdb_gradient_show);

  // The protein against itself: nothing moved, so no summary, and the vector is gone.
  load(w, test::data_path("pdb/1u19_rhodopsin.pdb"));
  w.mark_matches().Push();
  expected.assign(7, kGreen);
  expected.push_back(kWhite);
  EXPECT_EQ(colours(w, 8), expected);
  EXPECT_EQ(odometer_pattern(w), "abbcdaaa");  // 0118.000
  EXPECT_FALSE(g.Qpdb_gradient_show);
  EXPECT_EQ(g.xmode[0], 0);

  vextal::test::clear_messages();
  w.Done_button().Push();
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(w.closed());
}

TEST_F(ResidueWindowHits, FailedLoadsResetAndTheSwitchAlternates) {
  Window& w = Window::instance();
  load(w, write_file("binary.pdb", std::string("\0\1\2\3 no atoms here", 19)));
  EXPECT_TRUE(w.Qgradient) << "any readable file is taken";
  EXPECT_EQ(g.sbh_gradient_pdbfile.size(), 21u);
  w.mark_matches().Push();
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1],
            "118 counted atoms have no atom of the same residue and name in the gradient file; "
            "their shifts are left at zero.");
  EXPECT_EQ(w.residue_field(1).BackColor(), kYellow);

  // Three presses: gradient, main, gradient.
  const std::string eol(kPdbEndOfLine);
  w.flip_gradient().Push();
  EXPECT_EQ(w.EditField1().Text(), g.sbh_gradient_pdbfile + eol + eol + eol);
  EXPECT_EQ(w.flip_gradient().Caption(), "Show Original PDB File");
  w.flip_gradient().Push();
  EXPECT_EQ(w.EditField1().Text(), g.sbh_pdbfile + eol + eol + eol);
  EXPECT_EQ(w.flip_gradient().Caption(), "Show Gradient PDB File");
  w.flip_gradient().Push();
  EXPECT_EQ(w.flip_gradient().Caption(), "Show Original PDB File");

  // Failures while the gradient text is shown: the reset, and the main text back on screen. A
  // cancel gets the one message; a file the reader refuses gets the reader's alone.
  const struct {
    std::optional<std::string> answer;
    const char* message;
  } failures[] = {
      {std::nullopt, "User did not select a file, or file was not found."},
      {(std::filesystem::temp_directory_path() / "missing.pdb").string(), "could not be read"},
  };
  for (const auto& f : failures) {
    w.flip_gradient().setCaption("Show Original PDB File");
    vextal::test::clear_messages();
    ui::script_open_file(f.answer);
    w.open_shifted_protein().Push();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find(f.message), std::string::npos) << messages()[0];
    EXPECT_FALSE(w.Qgradient);
    EXPECT_FALSE(w.flip_gradient().Visible());
    EXPECT_TRUE(g.sbh_gradient_pdbfile.empty());
    EXPECT_EQ(w.mark_matches().Caption(), "Analyze Gradients");
    EXPECT_EQ(w.EditField1().Text(), g.sbh_pdbfile + eol + eol + eol);
    EXPECT_EQ(w.flip_gradient().Caption(), "Show Gradient PDB File");
  }

  // The switch shows while more than 100 characters are held.
  for (size_t n : {100, 101}) {
    g.sbh_gradient_pdbfile.assign(n, 'x');
    w.flip_gradient().setVisible(true);
    w.Event_EnableMenuItems();
    EXPECT_EQ(w.flip_gradient().Visible(), n > 100) << n;
  }
}

}  // namespace
}  // namespace vextal::protein
