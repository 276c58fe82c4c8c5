// The fragment charge window on a real main window: opened from the Run menu, its controls and
// their edges, the backbone rule, Analyze Fragments and Next Fragment, the counters, the fragment
// picture and turning it with the mouse.

#include "scf/calculate_charges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "base/platform.h"
#include "core/globals.h"
#include "io/xyz_readers.h"
#include "mainwindow_support.h"
#include "render/atom_style.h"
#include "scf/fragment_listing.h"
#include "support/forwarding_platform.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::scf {
namespace {

using app::test::TestWindow;

// Forwards every service to the installed one, but holds Option as a test says and draws the
// odometer digits without their random offset.
class HeldKeys : public vextal::test::ForwardingPlatform {
 public:
  bool option = false;
  int64_t escape_from = -1;  ///< Esc reads as pressed from this poll on (from 1); -1 never
  int64_t escape_polls = 0;

  bool esc_pressed() override { return escape_from > 0 && ++escape_polls >= escape_from; }
  void clear_escape() override {}
  bool option_held() override { return option; }
  double random01() override { return 0.5; }
};

class FragmentWindow : public ::testing::Test {
 protected:
  TestWindow w;
  core::Globals& g = app::globals();
  HeldKeys keys;

  void SetUp() override {
    app::test::set_drawing_defaults(*w);
    vextal::test::clear_messages();
  }
  void TearDown() override {
    if (ui::detail::find_implicit(typeid(calculate_charges)))
      calculate_charges::instance(*w).Close();
    g.natoms_normal = g.natoms_total = 0;
  }
  void open_pdb(const std::string& file) {
    ui::script_open_file(vextal::test::data_path(file));
    w->open_molecule_pdb_file_Action(0);
    ASSERT_GT(g.natoms, 0) << file;
  }
  // The window built now, shown but not modal, so a test can press its buttons.
  calculate_charges& open() { return calculate_charges::instance(*w); }
};

// Every control with its place, and where a window 200 pixels wider and taller takes it.
struct Place {
  const char* name;
  int64_t index;
  int64_t left, top, width, height;
  int moves_x, moves_y;  // 0 stays, 1 moves, 2 stretches
};
const Place kPlaces[] = {
    {"rivuv_energy_field", ui::kNoIndex, 570, 570, 189, 22, 1, 1},
    {"escf_text", ui::kNoIndex, 505, 571, 60, 20, 1, 1},
    {"fragment_canvas", ui::kNoIndex, 10, 8, 483, 320, 2, 2},
    {"odometer_canvas", 1, 736, 47, 116, 31, 1, 0},
    {"StaticText1", ui::kNoIndex, 548, 52, 180, 22, 1, 0},
    {"odometer_canvas", 2, 737, 85, 116, 31, 1, 0},
    {"odometer_canvas", 3, 737, 123, 116, 31, 1, 0},
    {"odometer_canvas", 4, 738, 163, 116, 31, 1, 0},
    {"StaticText2", ui::kNoIndex, 548, 90, 180, 22, 1, 0},
    {"StaticText3", ui::kNoIndex, 549, 127, 180, 22, 1, 0},
    {"StaticText4", ui::kNoIndex, 549, 167, 180, 22, 1, 0},
    {"odometer_canvas", 5, 738, 204, 116, 31, 1, 0},
    {"StaticText5", ui::kNoIndex, 549, 208, 180, 22, 1, 0},
    {"next_fragment", ui::kNoIndex, 505, 251, 120, 20, 1, 0},
    {"EditField1", ui::kNoIndex, 10, 343, 483, 250, 2, 1},
    {"StaticText7", ui::kNoIndex, 626, 252, 32, 20, 1, 0},
    {"qfragment_field", ui::kNoIndex, 664, 249, 54, 24, 1, 0},
    {"update_charge", ui::kNoIndex, 731, 250, 130, 20, 1, 0},
    {"run_all", ui::kNoIndex, 640, 282, 80, 20, 1, 0},
    {"run_fragment", ui::kNoIndex, 505, 283, 120, 20, 1, 0},
    {"odometer_canvas", 0, 736, 7, 116, 31, 1, 0},
    {"StaticText8", ui::kNoIndex, 649, 12, 79, 22, 1, 0},
    {"soft_fluorines", ui::kNoIndex, 505, 348, 355, 20, 0, 0},
    {"exit_button", ui::kNoIndex, 771, 570, 81, 20, 1, 1},
    {"rfrag_sfrag_field", ui::kNoIndex, 507, 8, 140, 28, 0, 0},
    {"clear_fragment_charges", ui::kNoIndex, 732, 282, 128, 20, 0, 0},
    {"use_indo", ui::kNoIndex, 505, 375, 356, 20, 0, 0},
    {"b3lyp_charges", ui::kNoIndex, 506, 401, 354, 20, 0, 0},
    {"normalize", ui::kNoIndex, 505, 316, 213, 20, 0, 0},
    {"total_charge", ui::kNoIndex, 778, 315, 80, 24, 0, 0},
    {"StaticText6", ui::kNoIndex, 723, 317, 51, 20, 1, 0},
    {"analyze", ui::kNoIndex, 519, 571, 240, 20, 0, 0},
    {"normalize_to_end_atom", ui::kNoIndex, 505, 428, 354, 20, 0, 0},
};

TEST_F(FragmentWindow, OpensModallyFromTheRunMenuWithItsControlsOnTheirEdges) {
  EXPECT_TRUE(w->menuHandlers().has("indo_charges"));
  bool shown = false;
  ui::script_modal([&](ui::Window& win) {
    shown = true;
    auto& d = static_cast<calculate_charges&>(win);
    EXPECT_EQ(d.Title(), "Calculate Atomic Charges by using INDO MO Theory");
    EXPECT_EQ(d.Width(), 872);
    EXPECT_EQ(d.Height(), 618);
    ASSERT_EQ(d.controls().size(), std::size(kPlaces));
    for (size_t tab = 0; tab < std::size(kPlaces); ++tab) {
      const Place& p = kPlaces[tab];
      const ui::Control* c = d.findControl(p.name, p.index);
      ASSERT_NE(c, nullptr) << p.name;
      EXPECT_EQ(c, d.controls()[tab].get()) << p.name << " is made in tab order";
      EXPECT_EQ(c->Left(), p.left) << p.name;
      EXPECT_EQ(c->Top(), p.top) << p.name;
      EXPECT_EQ(c->Width(), p.width) << p.name;
      EXPECT_EQ(c->Height(), p.height) << p.name;
    }
    EXPECT_FALSE(d.rivuv_energy_field().Visible());
    EXPECT_FALSE(d.escf_text().Visible());
    EXPECT_TRUE(d.analyze().Visible());
    EXPECT_TRUE(d.soft_fluorines().Value());
    EXPECT_TRUE(d.use_indo().Value());
    EXPECT_FALSE(d.b3lyp_charges().Value());
    EXPECT_TRUE(d.normalize_to_end_atom().Value());
    EXPECT_EQ(d.EditField1().Text().size(), 905u);
    EXPECT_EQ(d.EditField1().Text().rfind("Before you start your assignments", 0), 0u);
    EXPECT_EQ(d.escf_text().Text(), "E(SCF)=");
    EXPECT_EQ(d.StaticText6().Text(), "Qobs=");
    // The counters stay blank until the analysis draws them.
    for (int64_t k = 0; k <= 5; ++k)
      EXPECT_EQ(d.odometer_canvas(k).picture().Pixel(5, 0), base::rgb(255, 255, 255)) << k;

    d.setWidth(872 + 200);
    d.setHeight(618 + 200);
    for (const Place& p : kPlaces) {
      const ui::Control& c = *d.findControl(p.name, p.index);
      EXPECT_EQ(c.Left(), p.left + (p.moves_x == 1 ? 200 : 0)) << p.name;
      EXPECT_EQ(c.Top(), p.top + (p.moves_y == 1 ? 200 : 0)) << p.name;
      EXPECT_EQ(c.Width(), p.width + (p.moves_x == 2 ? 200 : 0)) << p.name;
      EXPECT_EQ(c.Height(), p.height + (p.moves_y == 2 ? 200 : 0)) << p.name;
    }
    d.exit_button_Action();
  });
  EXPECT_FALSE(app::Menu().choose(*app::Menu().find("indo_charges")));
  EXPECT_TRUE(shown);
  EXPECT_EQ(ui::detail::find_implicit(typeid(calculate_charges)), nullptr);
  EXPECT_TRUE(vextal::test::messages().empty());
}

TEST_F(FragmentWindow, OpeningCutsOnlyAModelThatShowsItsBackbone) {
  open_pdb("pdb/water_box_648.pdb");
  const struct {
    int64_t normal, total, natoms, after;
  } cases[] = {
      {0, 0, 20, 20}, {12, 20, 20, 12}, {12, 20, 12, 12}, {12, 20, 15, 15}, {20, 20, 20, 20},
  };
  for (const auto& c : cases) {
    g.natoms_normal = c.normal;
    g.natoms_total = c.total;
    g.natoms = c.natoms;
    open().Close();
    EXPECT_EQ(g.natoms, c.after) << c.normal << " " << c.total << " " << c.natoms;
  }
  // Reading another molecule forgets the model's counts, whatever its atom count.
  g.natoms_normal = 12;
  g.natoms_total = 648;
  open_pdb("pdb/water_box_648.pdb");
  EXPECT_EQ(g.natoms_normal, 0);
  EXPECT_EQ(g.natoms_total, 0);
  open();
  EXPECT_EQ(g.natoms, 648);
}

TEST_F(FragmentWindow, AnalyzeSplitsCountsAndStepsThroughTheFragments) {
  open_pdb("pdb/water_box_648.pdb");
  calculate_charges& d = open();
  d.analyze().Push();
  EXPECT_FALSE(d.analyze().Visible());
  EXPECT_TRUE(d.escf_text().Visible());
  EXPECT_TRUE(d.rivuv_energy_field().Visible());
  EXPECT_EQ(d.rivuv_energy_field().Text(), "");
  ASSERT_EQ(d.nfragments(), 216);
  EXPECT_EQ(d.ifragment, 1);
  EXPECT_EQ(d.rfrag_sfrag_field().Text(), "H2O");
  EXPECT_EQ(d.qfragment_field().Text(), "0");
  EXPECT_EQ(d.total_charge().Text(), "+0.0000");
  EXPECT_EQ(d.EditField1().Text().rfind("Fragment Number 1\nH2O\nO(1)H(2)\n", 0), 0u);
  EXPECT_EQ(d.fragment_copy.nfatoms, 3);

  // Counters 2, 4 and 5 read 0000 alike, 0 reads 0001, 1 and 3 read 0216 and 0648: every one
  // drawn, black bands along its top.
  auto strip = [&](int64_t k) {
    std::vector<base::Color> px;
    const ui::Picture& p = d.odometer_canvas(k).picture();
    for (int64_t y = 0; y < p.Height(); ++y)
      for (int64_t x = 0; x < p.Width(); ++x) px.push_back(p.Pixel(x, y));
    return px;
  };
  for (int64_t k = 0; k <= 5; ++k)
    EXPECT_EQ(d.odometer_canvas(k).picture().Pixel(50, 0), base::rgb(0, 0, 0)) << k;
  EXPECT_EQ(strip(2), strip(4));
  EXPECT_EQ(strip(2), strip(5));
  EXPECT_NE(strip(0), strip(2));
  EXPECT_NE(strip(1), strip(3));
  EXPECT_NE(strip(1), strip(2));
  // A fifth digit is drawn, not dropped.
  d.draw_rivuv_odometer(2, 12345);
  const std::vector<base::Color> five = strip(2);
  d.draw_rivuv_odometer(2, 1234);
  EXPECT_NE(five, strip(2));

  d.next_fragment().Push();
  EXPECT_EQ(d.ifragment, 2);
  EXPECT_EQ(d.fragment_copy.nfatoms, 3);
  EXPECT_EQ(d.EditField1().Text().rfind("Fragment Number 2\n", 0), 0u);
  d.ifragment = 216;
  d.next_fragment().Push();
  EXPECT_EQ(d.ifragment, 1);
}

TEST_F(FragmentWindow, AMoleculeWithoutAtomsGivesNoFragmentsAndNoFailure) {
  calculate_charges& d = open();
  d.analyze().Push();
  EXPECT_EQ(d.nfragments(), 0);
  EXPECT_EQ(d.ifragment, 1);
  EXPECT_EQ(d.rfrag_sfrag_field().Text(), "");
  EXPECT_EQ(d.qfragment_field().Text(), "0");
  EXPECT_EQ(d.total_charge().Text(), "+0.0000");
  EXPECT_EQ(
      d.EditField1().Text(),
      "Fragment Number 1\n\n\ncharge on system = 0.00000\nsum of atom charges = "
      "0.00000\ndipole moment = 0\n  #  Atom          x           y           z           Q\n");
  d.next_fragment().Push();
  EXPECT_EQ(d.ifragment, 1);
  d.fragment_canvas_MouseDown(10, 10);
  d.fragment_canvas_MouseDrag(20, 30);
  d.fragment_canvas_MouseUp(20, 30);
  EXPECT_TRUE(vextal::test::messages().empty());
}

// The colour of a disc's innermost ring: the base colour lightened by 4 per step of the last
// ring that is still drawn.
base::Color centre_colour(base::Color c, int64_t disc) {
  int64_t last = -2;
  for (int64_t t = -2; t <= disc / 2; t += 2)
    if (disc - 2 * t > 0) last = t;
  return render::ring_color(c, 4, last, 0);
}

TEST_F(FragmentWindow, TheWaterIsDrawnAtItsPlacesInItsColours) {
  open_pdb("pdb/water_box_648.pdb");
  calculate_charges& d = open();
  d.analyze().Push();
  d.next_fragment().Push();  // atoms 4, 5, 6 of the molecule
  g.selected[4] = true;      // the oxygen of this fragment; atom 1 is another water's
  g.selected[2] = true;
  d.drawfragment();
  const ui::Picture& p = d.fragment_canvas().picture();
  const render::FragmentFrame& fr = d.last_frame;
  ASSERT_EQ(fr.n, 3);
  EXPECT_EQ(p.Pixel(fr.px[1], fr.py[1]), centre_colour(g.oxygen_selected, fr.S));
  EXPECT_EQ(p.Pixel(fr.px[2], fr.py[2]), centre_colour(g.H_color, fr.SH));
  EXPECT_EQ(p.Pixel(fr.px[3], fr.py[3]), centre_colour(g.H_color, fr.SH));
  EXPECT_EQ(p.Pixel(2, 2), base::rgb(255, 255, 255));
  g.selected[4] = g.selected[2] = false;
}

TEST_F(FragmentWindow, DraggingTurnsTheCopyAndTheReleaseListsIt) {
  open_pdb("pdb/water_3atoms.pdb");
  calculate_charges& d = open();
  d.analyze().Push();
  const render::FragmentFrame& fr = d.last_frame;
  EXPECT_EQ(fr.px, (std::vector<int64_t>{0, 281, 281, 281}));
  EXPECT_EQ(fr.py, (std::vector<int64_t>{0, 120, 150, 90}));
  const ui::Picture& p = d.fragment_canvas().picture();
  EXPECT_EQ(p.Pixel(281, 120), centre_colour(g.oxygen_color, 10));
  EXPECT_EQ(p.Pixel(281, 150), centre_colour(g.H_color, 7));
  EXPECT_EQ(p.Pixel(281, 90), centre_colour(g.H_color, 7));
  EXPECT_EQ(p.Pixel(100, 100), base::rgb(255, 255, 255));

  const CurrentFragment start = d.fragment_copy;
  auto same_as = [&](const CurrentFragment& want, double tolerance) {
    for (int64_t i = 1; i <= 3; ++i) {
      EXPECT_NEAR(d.fragment_copy.xf[i], want.xf[i], tolerance) << i;
      EXPECT_NEAR(d.fragment_copy.yf[i], want.yf[i], tolerance) << i;
      EXPECT_NEAR(d.fragment_copy.zf[i], want.zf[i], tolerance) << i;
    }
  };
  // One diagonal step: about x by -dy first, then about y by dx.
  EXPECT_TRUE(d.fragment_canvas_MouseDown(100, 100));
  d.fragment_canvas_MouseDrag(130, 80);
  CurrentFragment want = start;
  frotate(want, 20, 0, 0);
  frotate(want, 0, 30, 0);
  same_as(want, 1e-12);
  // With Option, only the horizontal motion turns, about z.
  keys.option = true;
  d.fragment_canvas_MouseDrag(140, 10);
  frotate(want, 0, 0, -10);
  same_as(want, 1e-12);
  keys.option = false;
  EXPECT_EQ(d.xdown, 140);
  EXPECT_EQ(d.ydown, 10);
  // The molecule itself stays where it was.
  EXPECT_DOUBLE_EQ(g.y[2], -0.772);

  d.fragment_canvas_MouseUp(0, 0);
  const std::string listing = d.EditField1().Text();
  EXPECT_EQ(listing.rfind("Fragment Number 1\nH2O\nO(1)H(2)\ncharge on system = 0\n"
                          " #   Atom            x            y           z\n",
                          0),
            0u);
  EXPECT_EQ(listing.size(), 18u + 4 + 9 + 21 + 48 + 3 * 47);  // atom lines of 46 characters

  // 360 one-pixel steps to the right bring the fragment back round.
  d.load_fragment();
  d.fragment_canvas_MouseDown(0, 0);
  for (int64_t x = 1; x <= 360; ++x) d.fragment_canvas_MouseDrag(x, 0);
  same_as(start, 1e-9);
}

// Ubiquitin's 76 side chains, each capped by the fluorine of its C-alpha.
void read_capped_ubiquitin(core::Globals& g) {
  g.rtrn = "\n";
  ASSERT_TRUE(
      io::Collect_GenericXYZ(g, vextal::test::read_data("xyz/1ubi_capped_sidechains.xyz")).ok);
  ASSERT_EQ(g.natoms, 850);
  for (int64_t i = 1; i <= g.natoms; ++i) g.atomcharge[i] = 0;
}

TEST_F(FragmentWindow, RunAllGivesEverySideChainItsFormalCharge) {
  read_capped_ubiquitin(g);
  g.Qcharges = false;
  calculate_charges& d = open();
  d.analyze().Push();
  ASSERT_EQ(d.nfragments(), 76);
  d.run_all().Push();
  EXPECT_TRUE(g.Qcharges);
  EXPECT_TRUE(d.skipped.empty()) << d.skipped.front();
  EXPECT_EQ(d.ifragment, 76);
  EXPECT_EQ(d.total_atoms_calculated, 850);
  EXPECT_EQ(d.total_scf_calculations, 76);
  for (const Fragment& f : d.fragments.list) {
    double sum = 0;
    for (int64_t a : f.atoms) sum += g.atomcharge[a];
    EXPECT_NEAR(sum, static_cast<double>(f.Qfragment), 1e-6) << f.Rfrag;
  }
  const std::string report = d.EditField1().Text();
  EXPECT_EQ(report.rfind("Total System:\ncharge on system = 0.00000\nsum of atom charges = ", 0),
            0u)
      << report.substr(0, 200);
  // ASP 21 with its soft fluorine, INDO at charge -1.
  const Fragment& asp = d.fragments.at(21);
  ASSERT_EQ(asp.Rfrag, "ASP");
  EXPECT_NEAR(g.atomcharge[asp.atoms[0]], -0.1132, 5e-5);

  // Next, a charge typed in, one run: only that fragment changes.
  d.ifragment = 5;
  d.next_fragment().Push();
  EXPECT_EQ(d.ifragment, 6);
  ASSERT_EQ(d.current().Rfrag, "LYS");
  d.qfragment_field().setText("x");
  d.update_charge().Push();
  EXPECT_EQ(vextal::test::messages(),
            (std::vector<std::string>{"Q= needs a whole number from -99 to 99."}));
  EXPECT_EQ(d.current().Qfragment, 1);
  d.qfragment_field().setText("0");
  d.update_charge().Push();
  EXPECT_EQ(d.current().Qfragment, 0);
  vextal::test::clear_messages();
  d.run_fragment().Push();  // LYS at charge 0 has an odd count
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  EXPECT_EQ(vextal::test::messages()[0],
            "Fragment 6 (LYS) has 39 valence electrons at charge 0: set its charge with Update "
            "Charge.");
  d.qfragment_field().setText("1.7");
  d.update_charge().Push();
  d.run_fragment().Push();
  d.run_fragment().Push();
  EXPECT_EQ(d.total_atoms_calculated, 17);
  EXPECT_EQ(d.EditField1().Text().rfind(
                "Fragment Number 6\nLYS\nC(4)N(1)F(1)H(11)\nheat of formation = ", 0),
            0u);

  // Cleared, then normalised onto its fluorine; a second press changes nothing.
  d.clear_fragment_charges().Push();
  for (int64_t a : d.current().atoms) EXPECT_EQ(g.atomcharge[a], 0);
  EXPECT_NE(d.EditField1().Text().find("sum of atom charges = 0.00000\n"), std::string::npos);
  d.total_atoms_calculated = 0;
  d.normalize().Push();
  EXPECT_EQ(d.total_atoms_calculated, 17);
  EXPECT_NEAR(g.atomcharge[d.fragments.at(6).atoms[0]], 1, 1e-12);
  d.normalize().Push();
  EXPECT_EQ(d.total_atoms_calculated, 34 - 17);

  // Esc in the middle of the first fragment's run stops Run All there; no charge is written.
  const double before = g.atomcharge[1];
  keys.escape_from = 3;
  d.run_all().Push();
  keys.escape_from = -1;
  EXPECT_EQ(d.ifragment, 1);
  EXPECT_EQ(d.total_scf_calculations, 0);
  EXPECT_EQ(g.atomcharge[1], before);
  EXPECT_NE(d.EditField1().Text().find("Fragment 1 (MET): stopped by Esc"), std::string::npos);

  // Exit writes the molecule's total into the window and the main window.
  vextal::test::clear_messages();
  d.exit_button().Push();
  EXPECT_EQ(w->hof().Text(), "+0.0000");
  EXPECT_EQ(w->statictexthof().Text(), "charge");
  EXPECT_EQ(ui::detail::find_implicit(typeid(calculate_charges)), nullptr);
  EXPECT_TRUE(vextal::test::messages().empty());
}

}  // namespace
}  // namespace vextal::scf
