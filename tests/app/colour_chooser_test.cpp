// The colour chooser on real windows: its controls, the three targets by both commands, the
// start-up ticks, the models and strips by pixels, Accept, both reverts and Exit, and the
// chosen colours drawn by the renderers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_bar.h"
#include "base/color.h"
#include "base/convert.h"
#include "core/deck_cartesian_read.h"
#include "dialog_places.h"
#include "dialogs/choose_color.h"
#include "dialogs/colour_models.h"
#include "mainwindow_support.h"
#include "render/atom_style.h"
#include "render/creation_frame.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/picture.h"
#include "ui/services.h"
#include "ui/timer.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using base::Color;
using base::rgb;
using dialogs::choose_color;
using dialogs::ColourTarget;

// Samples one painted pixel, the middle of the 100 by 70 colour canvases. It reads what was drawn,
// so a chooser whose colour field is right but whose canvas was not repainted still fails.
Color swatch(ui::Canvas& c) { return c.picture().Pixel(50, 35); }

// The RGB sliders, fields, components and swatch all show c.
void expect_new_colour(choose_color& d, Color c, const std::string& where) {
  // The same colour is kept in several places (field, canvas, sliders, text and the separate
  // components), and each is compared on its own, so an update that misses one of them shows up.
  // The `where` text tells which step of a long script failed.
  EXPECT_EQ(d.newcolor, c) << where;
  EXPECT_EQ(swatch(d.new_color_canvas()), c) << where;
  EXPECT_EQ(d.red_slider().Value(), c.red()) << where;
  EXPECT_EQ(d.green_slider().Value(), c.green()) << where;
  EXPECT_EQ(d.blue_slider().Value(), c.blue()) << where;
  EXPECT_EQ(d.red_field().Text(), base::str(c.red())) << where;
  EXPECT_EQ(d.green_field().Text(), base::str(c.green())) << where;
  EXPECT_EQ(d.blue_field().Text(), base::str(c.blue())) << where;
  EXPECT_EQ(rgb(d.red0, d.green0, d.blue0), c) << where;
}

// The RGB button goes first because the sliders do not change the edited colour while Hue is
// chosen. The colour then arrives one component at a time: going from (0, 0, 255) to (200, 10, 20)
// it passes through (200, 0, 255) and (200, 10, 255). Nothing is stored in the globals until
// Accept is pushed.
void set_rgb(choose_color& d, Color c) {
  d.rgb_button().setValue(true);
  d.red_slider().setValue(c.red());
  d.green_slider().setValue(c.green());
  d.blue_slider().setValue(c.blue());
}

// Holds one real window per test and puts the shared globals into a known state around it. The
// colours live in the globals and not in the window, so a colour accepted by one test would reach
// the next without this reset.
class ColourChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    test::set_drawing_defaults(*w);
    core::Globals& g = globals();
    g.loadelements();
    g.Qshowgrids = false;
    g.background_color = dialogs::kStandardBackground;
    g.mode_color = dialogs::kStandardModeColour;
    // The stored colours are cleared along with the chosen flags, because the Exit test compares
    // an untouched entry with a default Color.
    g.elemnt_color.clear_values();
    g.elemnt_color_chosen.clear_values();
    // Choosing the background command toggles this mark, and the chooser opens only when it goes
    // on. Starting unchecked makes the first choice in a test the one that opens it.
    w->use_colored_background().setChecked(false);
    // The set_mode_color command edits elements in the tests that leave this false, and the arrows
    // in the one that reads a frequency output.
    w->state().Qgaussian_modes = false;
    // With manual timers the chooser's start-up steps run only when a test calls ticks(), so a
    // script can look at the state between two of them.
    ui::detail::set_manual_timers(true);
  }
  // Runs after a failed ASSERT in the test body too, so the manual timers and chosen elements do
  // not leak into later tests. The background and arrow colours are left alone here, since SetUp
  // assigns both again.
  void TearDown() override {
    ui::detail::set_manual_timers(false);
    globals().elemnt_color_chosen.clear_values();
    w->use_colored_background().setChecked(false);
    w->state().Qcreation_mode = false;
    w->state().TextHasChanged = false;
  }
  /// Chooses the menu item; the chooser it shows runs `act`, which ends by closing it.
  void open_by(const char* item, std::function<void(choose_color&)> act) {
    // The script has to be queued before the menu item is chosen, because the choice returns only
    // once the modal chooser has closed. That is also why scripts may capture locals by reference.
    // The reference form of dynamic_cast throws if some other window opens instead.
    ui::script_modal([act](ui::Window& win) { act(dynamic_cast<choose_color&>(win)); });
    Menu().choose(menu_item(item));
    // A script still pending means that the command opened no dialog. Left in the queue, it would
    // be run by the next dialog to open.
    EXPECT_EQ(ui::pending_dialog_scripts(), 0u) << item << " showed no chooser";
  }
  // Advances by 200 ms a step, which is the period of Timer1, so each step is worth one tick of
  // the chooser: ticks(4) covers the whole start-up.
  static void ticks(int n) {
    for (int k = 0; k < n; ++k) ui::detail::advance_timers(200);
  }
  test::TestWindow w;
};

TEST_F(ColourChooser, ControlsInTheirPlaces) {
  open_by("set_mode_color", [](choose_color& d) {
    EXPECT_EQ(d.Title(), "Select Color");
    EXPECT_EQ(d.Width(), 526);
    EXPECT_EQ(d.Height(), 330);
    EXPECT_TRUE(d.Resizeable());
    // Element target: the prompts stand beside their fields.
    test::expect_places(
        d, {
               {"spectral_slider", -1, 94, 148, 422, 16, 0, ""},
               {"spectral_canvas", -1, 103, 120, 400, 25, 1, ""},
               {"hue_slider", -1, 94, 208, 380, 16, 2, ""},
               {"hue_canvas", -1, 103, 180, 361, 25, 3, ""},
               {"red_slider", -1, 155, 239, 361, 16, 4, ""},
               {"green_slider", -1, 155, 261, 361, 16, 5, ""},
               {"blue_slider", -1, 155, 283, 361, 16, 6, ""},
               {"red_field", -1, 98, 234, 53, 22, 7, ""},
               {"green_field", -1, 98, 256, 53, 22, 8, ""},
               {"blue_field", -1, 98, 277, 53, 22, 9, ""},
               {"GroupBox1", -1, 5, 104, 88, 195, 10, "Option"},
               {"lambda_field", -1, 9, 145, 80, 22, 0, ""},
               {"hue_field", -1, 9, 202, 80, 22, 1, ""},
               {"spectral_button", -1, 9, 121, 80, 20, 2, "Spectral"},
               {"hue_button", -1, 9, 177, 80, 20, 3, "Hue"},
               {"rgb_button", -1, 8, 235, 80, 20, 4, "RGB   Red"},
               {"StaticText1", -1, 24, 257, 64, 20, 5, "Green"},
               {"StaticText2", -1, 24, 279, 64, 20, 6, "Blue"},
               {"new_color_canvas", -1, 396, 13, 100, 70, 11, ""},
               {"StaticText3", -1, 273, 84, 114, 20, 12, "Old Color"},
               {"StaticText4", -1, 395, 84, 105, 20, 13, "New Color"},
               {"revert_color_button", -1, 150, 305, 139, 20, 14, "Revert to Old Color"},
               {"revert_to_standard", -1, 5, 305, 138, 20, 15, "Revert to Standard"},
               {"Separator1", -1, 13, 169, 512, 4, 16, ""},
               {"Separator2", -1, 13, 227, 512, 4, 17, ""},
               {"Separator4", -1, 103, 100, 404, 4, 18, ""},
               {"Separator5", -1, 383, 13, 10, 91, 19, ""},
               {"atomic_number_slider", -1, 5, 73, 258, 16, 20, ""},
               {"select_text", 0, 9, 15, 202, 20, 21, "Select Atomic Number -->"},
               {"atomic_number_field", -1, 219, 14, 38, 22, 22, ""},
               {"done_button", -1, 439, 305, 74, 20, 23, "Exit"},
               {"accept_color_button", -1, 296, 305, 138, 20, 24, "Accept New Color"},
               {"old_color_canvas", -1, 278, 14, 100, 70, 25, ""},
               {"value_slider", -1, 498, 176, 18, 48, 26, ""},
               {"select_text", 1, 9, 41, 202, 20, 27, "Select Atom Label -->"},
               {"atom_label_field", -1, 219, 40, 38, 22, 28, ""},
               {"Timer1", -1, 0, 0, 0, 0, 0, ""},
           });
    // The two prompts share one name and differ by index, so the accessor and the lookup by name
    // must lead to the same object.
    EXPECT_EQ(&d.select_text(0), d.findControl("select_text", 0));
    EXPECT_EQ(d.select_text(0).TextAlign(), 2);
    EXPECT_EQ(d.StaticText3().TextAlign(), 1);
    EXPECT_EQ(d.Timer1().Period(), 200);
    // The fields only display values. The sliders and buttons are the way to change a colour,
    // which is why the scripts in these tests never type into a field.
    for (const ui::TextField* f :
         {&d.red_field(), &d.green_field(), &d.blue_field(), &d.lambda_field(), &d.hue_field(),
          &d.atomic_number_field(), &d.atom_label_field()})
      EXPECT_TRUE(f->ReadOnly()) << f->Name();
    struct Range {
      ui::Slider* s;
      int64_t min, max;
    };
    // The limits matter to the code that uses the values: hue is in thousandths (662 is shown as
    // 0.662), components fit a byte, and the atomic number runs over table entries 0 to 128, both
    // ends included.
    for (const Range& r : {Range{&d.spectral_slider(), 300, 900},
                           {&d.hue_slider(), 0, 1000},
                           {&d.red_slider(), 0, 255},
                           {&d.value_slider(), 0, 100},
                           {&d.atomic_number_slider(), 0, 128}}) {
      EXPECT_EQ(r.s->Minimum(), r.min) << r.s->Name();
      EXPECT_EQ(r.s->Maximum(), r.max) << r.s->Name();
    }
    EXPECT_EQ(&d, &choose_color::instance()) << "one chooser while it is open";
    // Exit closes the window during the script, and the object must still be there afterwards for
    // closed() to be asked.
    d.done_button().Push();
    EXPECT_TRUE(d.closed());
  });
}

TEST_F(ColourChooser, OpeningTicksModelsAndStrips) {
  core::Globals& g = globals();
  open_by("set_mode_color", [&](choose_color& d) {
    EXPECT_EQ(d.target(), ColourTarget::Element);
    EXPECT_TRUE(d.rgb_button().Value());
    for (ui::Control* c : {static_cast<ui::Control*>(&d.select_text(1)),
                           static_cast<ui::Control*>(&d.atomic_number_slider()),
                           static_cast<ui::Control*>(&d.atom_label_field())})
      EXPECT_TRUE(c->Visible()) << c->Name();
    // The first colour is the spectral slider's; carbon's old colour is the one it is drawn in.
    expect_new_colour(d, rgb(0, 0, 255), "open");
    // The element is already carbon before any tick, although the number and label fields stay
    // empty until the third one.
    EXPECT_EQ(d.oldcolor, g.carbon_color);
    EXPECT_EQ(swatch(d.old_color_canvas()), g.carbon_color);

    // The strips, row 10; rows 20 to 24 are never painted.
    const ui::Picture& spectral = d.spectral_canvas().picture();
    struct Column {
      int64_t x;
      Color want;
    };
    // Columns 0 and 399 are the two ends of the 400 pixel strip, and the others lie between them,
    // so a shifted or stretched strip changes several of these values.
    for (const Column& c :
         {Column{0, rgb(0, 0, 129)}, Column{66, rgb(0, 0, 255)}, Column{133, rgb(0, 128, 128)},
          Column{200, rgb(1, 130, 0)}, Column{266, rgb(191, 191, 0)}, Column{333, rgb(255, 0, 0)},
          Column{399, rgb(129, 0, 0)}})
      EXPECT_EQ(spectral.Pixel(c.x, 10), c.want) << c.x;
    // The hue canvas is 361 pixels wide, so column 360 is its last.
    EXPECT_EQ(d.hue_canvas().picture().Pixel(360, 10), rgb(255, 0, 153));
    // The canvases are 25 rows high but the strips fill only the first 20, which leaves a white
    // band below them.
    for (int64_t y = 20; y < 25; ++y) {
      EXPECT_EQ(spectral.Pixel(200, y), rgb(255, 255, 255)) << y;
      EXPECT_EQ(d.hue_canvas().picture().Pixel(200, y), rgb(255, 255, 255)) << y;
    }

    // Ticks 1 and 2 only count; 3 presets the models; 4 takes the spectral colour and stops.
    d.spectral_slider().setValue(700);
    // The slider was moved to 700 before the presets run. The third tick must overwrite that with
    // 400, so a move made this early is lost, while the move to 550 made after it is kept.
    ticks(2);
    EXPECT_EQ(d.itimer, 2);
    EXPECT_EQ(d.hue_slider().Value(), 1);
    EXPECT_EQ(d.atomic_number_field().Text(), "");
    ticks(1);
    EXPECT_EQ(d.itimer, 3);
    EXPECT_EQ(d.atomic_number_field().Text(), "6");
    EXPECT_EQ(d.atom_label_field().Text(), "C");
    EXPECT_EQ(d.hue_slider().Value(), 662);
    EXPECT_EQ(d.hue_field().Text(), "0.662");
    EXPECT_EQ(d.spectral_slider().Value(), 400);
    EXPECT_EQ(d.lambda_field().Text(), "400 nm");
    expect_new_colour(d, rgb(0, 0, 255), "third tick");
    d.spectral_slider().setValue(550);
    ticks(1);
    EXPECT_EQ(d.itimer, 4);
    expect_new_colour(d, rgb(0, 255, 128), "fourth tick uses the moved slider");
    EXPECT_EQ(d.lambda_field().Text(), "550 nm");
    EXPECT_EQ(d.Timer1().Mode(), 0);
    // Switching the timer's mode to 0 is what ends the start-up. If it kept running, later ticks
    // could replace a colour the user had picked in the meantime.
    ticks(3);
    EXPECT_EQ(d.itimer, 4) << "no fifth tick";

    // Hue 167 from blue: every component moves, and none is read back stale.
    d.hue_slider().setValue(167);
    // The second argument of hue_color is the brightness slider's value, still 0 at this point.
    expect_new_colour(d, dialogs::hue_color(167, 0), "hue");
    EXPECT_EQ(d.hue_field().Text(), "0.167");
    // A brightness move repaints the strip only: the colour being edited stays.
    d.value_slider().setValue(100);
    EXPECT_EQ(d.hue_canvas().picture().Pixel(0, 10), rgb(128, 0, 0));
    expect_new_colour(d, dialogs::hue_color(167, 0), "brightness");
    // Pressing the button works the colour out again from the hue and brightness sliders as they
    // stand. This is the step that brings in the brightness of 100 set just before.
    d.hue_button().setValue(true);
    expect_new_colour(d, dialogs::hue_color(167, 100), "Hue at the new brightness");
    // While Hue is chosen the RGB sliders move alone.
    d.red_slider().setValue(3);
    // The red slider now stands at 3, while the edited colour and the red field keep the hue's
    // value.
    EXPECT_EQ(d.newcolor, dialogs::hue_color(167, 100));
    EXPECT_EQ(d.red_field().Text(), base::str(dialogs::hue_color(167, 100).red()));
    // Besides taking the colour at 550, this puts the red slider back from 3 to 0, which
    // expect_new_colour checks. Without that, the press of RGB below would pick up the stray 3.
    d.spectral_button().setValue(true);
    expect_new_colour(d, rgb(0, 255, 128), "Spectral at 550");
    // RGB: the three sliders as they stand make the colour; every field follows.
    d.rgb_button().setValue(true);
    expect_new_colour(d, rgb(0, 255, 128), "RGB changes nothing");
    // The sliders act one by one: (0, 255, 128) becomes (255, 255, 128), then (255, 128, 128),
    // then (255, 128, 0).
    d.red_slider().setValue(255);
    d.green_slider().setValue(128);
    d.blue_slider().setValue(0);
    expect_new_colour(d, rgb(255, 128, 0), "RGB");
    d.Close();
  });
}

TEST_F(ColourChooser, ElementAcceptRevertAndStandard) {
  core::Globals& g = globals();
  open_by("set_mode_color", [&](choose_color& d) {
    // Gets the start-up over first. The third tick presets carbon and the fourth takes the
    // spectral colour, so either would undo an element or colour chosen before it.
    ticks(4);
    // 6 to 7: nitrogen's colour as the old one; nothing else moves.
    d.atomic_number_slider().setValue(7);
    EXPECT_EQ(d.atomic_number_field().Text(), "7");
    EXPECT_EQ(d.atom_label_field().Text(), "N");
    EXPECT_EQ(swatch(d.old_color_canvas()), g.nitrogen_color);
    expect_new_colour(d, rgb(0, 0, 255), "after the element moved");
    // Moving to an element only shows it. The flag, which makes the renderers use the stored
    // colour, is set by Accept.
    EXPECT_FALSE(g.elemnt_color_chosen[7]);

    set_rgb(d, rgb(200, 10, 20));
    d.accept_color_button().Push();
    EXPECT_EQ(g.elemnt_color[7], rgb(200, 10, 20));
    EXPECT_TRUE(g.elemnt_color_chosen[7]);
    // An accepted colour becomes the old colour at once, so a later revert returns to (200, 10,
    // 20) and not to nitrogen's standard colour.
    EXPECT_EQ(d.oldcolor, rgb(200, 10, 20));
    EXPECT_EQ(swatch(d.old_color_canvas()), rgb(200, 10, 20));
    EXPECT_EQ(render::element_color(g, "N"), rgb(200, 10, 20));
    d.accept_color_button().Push();
    EXPECT_EQ(g.elemnt_color[7], rgb(200, 10, 20)) << "a second accept stores the same";

    // Revert makes the old colour the one being edited: a following accept stores it.
    set_rgb(d, rgb(1, 2, 3));
    // Revert changes the chooser alone: (1, 2, 3) gives way to (200, 10, 20) and the table is not
    // written. The accept that follows shows that the edited colour really moved back, since a
    // stale one would store (1, 2, 3).
    d.revert_color_button().Push();
    expect_new_colour(d, rgb(200, 10, 20), "revert");
    EXPECT_EQ(g.elemnt_color[7], rgb(200, 10, 20));
    d.accept_color_button().Push();
    EXPECT_EQ(g.elemnt_color[7], rgb(200, 10, 20));

    // Revert to Standard: unchosen, the standard colour in both swatches; revert keeps it.
    d.revert_to_standard().Push();
    EXPECT_FALSE(g.elemnt_color_chosen[7]);
    EXPECT_EQ(render::element_color(g, "N"), g.nitrogen_color);
    EXPECT_EQ(swatch(d.old_color_canvas()), g.nitrogen_color);
    expect_new_colour(d, g.nitrogen_color, "standard");
    // The old colour is now the standard one, so this must neither bring (200, 10, 20) back nor
    // mark the element as chosen again.
    d.revert_color_button().Push();
    EXPECT_FALSE(g.elemnt_color_chosen[7]);

    // The slider's ends address entries 0 and 128, which no label names.
    for (int64_t z : {0, 128}) {
      d.atomic_number_slider().setValue(z);
      EXPECT_EQ(d.atom_label_field().Text(), "");
      d.accept_color_button().Push();
      EXPECT_EQ(d.atomic_number_field().Text(), base::str(z));
      EXPECT_EQ(g.elemnt_color[z], d.newcolor) << z;
    }
    // Accepting for an element must leave the other two targets as they were.
    EXPECT_EQ(g.background_color, dialogs::kStandardBackground);
    EXPECT_EQ(g.mode_color, dialogs::kStandardModeColour);
    d.done_button().Push();
  });
}

TEST_F(ColourChooser, ExitAndTheCloseBoxStoreNothing) {
  core::Globals& g = globals();
  // Both ways out run against the same window and globals. As nothing may be stored, the second
  // pass starts from the same state as the first.
  for (bool close_box : {false, true}) {
    open_by("set_mode_color", [&](choose_color& d) {
      ticks(4);
      d.atomic_number_slider().setValue(8);
      set_rgb(d, rgb(9, 9, 9));
      // Leaves a hue edit pending on top of the RGB one, so neither kind of change may reach the
      // table on the way out.
      d.hue_slider().setValue(300);
      if (close_box)
        d.Close();
      else
        d.done_button().Push();
    });
    EXPECT_FALSE(g.elemnt_color_chosen[8]) << close_box;
    EXPECT_EQ(g.elemnt_color[8], Color{}) << close_box;
    EXPECT_EQ(g.background_color, dialogs::kStandardBackground);
    EXPECT_EQ(g.mode_color, dialogs::kStandardModeColour);
  }
}

// A frequency output read through the window: "Set vibrational arrow color" edits the arrows,
// also while the background mark is on; accepted red shows in the arrows at once.
TEST_F(ColourChooser, ModeArrowsOfAFrequencyJob) {
  core::Globals& g = globals();
  g.rtrn = "\n";
  g.scale_factor = 1;
  g.min_wavenumber = 0;
  w->gaussian_mode().setChecked(false);
  ui::FileRef folder = ui::program_folder().Child("Vextal");
  folder.CreateAsFolder();
  // The reader is given a bare file name, so the test data is first copied into the Vextal folder
  // beside the program.
  ui::FileRef copy = folder.Child("gvextal.out");
  // An ASSERT that fails further down returns before the copy is deleted. Overwriting lets the
  // next run start in spite of such a leftover, where a plain copy would throw.
  fs::copy_file(vextal::test::data_path("gaussian/g09_dvb_ir.out"), copy.AbsolutePath(),
                fs::copy_options::overwrite_existing);
  ASSERT_TRUE(w->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open));
  vextal::test::clear_messages();
  ASSERT_EQ(g.natoms, 20);
  ASSERT_TRUE(w->state().Qgaussian_modes);
  Menu().choose(menu_item("show_vibrations"));
  vextal::test::clear_messages();
  ASSERT_TRUE(w->state().Qshowvibrations);
  w->drawmolfancy();
  // Counts pixels of exactly this colour in the picture as it is at the time of the call, so
  // calling it again without a redraw in between tells whether the chooser repainted the canvas.
  const auto count = [&](Color c) {
    const ui::Picture& p = w->Canvas1().picture();
    int64_t n = 0;
    for (int64_t y = 0; y < p.Height(); ++y)
      for (int64_t x = 0; x < p.Width(); ++x) n += p.Pixel(x, y) == c;
    return n;
  };
  const int64_t arrows = count(dialogs::kStandardModeColour);

  // Guards the comparisons below: with no arrows drawn, the counts before and after would both be
  // 0 and still agree.
  ASSERT_GT(arrows, 20);

  open_by("set_mode_color", [&](choose_color& d) {
    EXPECT_EQ(d.target(), ColourTarget::Mode);
    EXPECT_TRUE(d.Qmode_color);
    EXPECT_EQ(d.select_text(0).Text(), "Select mode color");
    EXPECT_FALSE(d.select_text(1).Visible());
    EXPECT_FALSE(d.atomic_number_slider().Visible());
    EXPECT_EQ(swatch(d.old_color_canvas()), dialogs::kStandardModeColour);
    set_rgb(d, rgb(255, 0, 0));
    d.accept_color_button().Push();
    d.done_button().Push();
  });
  EXPECT_EQ(g.mode_color, rgb(255, 0, 0));
  EXPECT_EQ(count(dialogs::kStandardModeColour), 0);
  // An equal count means that the same arrow pixels were drawn in another colour, with nothing
  // moved, lost or added.
  EXPECT_EQ(count(rgb(255, 0, 0)), arrows) << "the arrows are red, drawn again at once";
  // The arrow colour is kept apart from the element table, so no entry may be marked as chosen.
  for (int64_t z = 0; z <= 256; ++z) EXPECT_FALSE(g.elemnt_color_chosen[z]) << z;

  // With the background mark on, the arrow command still edits the arrows; Revert to
  // Standard brings their colour back, and Revert to Old Color the accepted one.
  w->use_colored_background().setChecked(true);
  open_by("set_mode_color", [&](choose_color& d) {
    EXPECT_EQ(d.target(), ColourTarget::Mode);
    // Takes effect without Accept for the arrows as well. The green accepted next shows that the
    // chooser can still store a colour after a revert.
    d.revert_to_standard().Push();
    EXPECT_EQ(g.mode_color, dialogs::kStandardModeColour);
    set_rgb(d, rgb(0, 200, 0));
    d.accept_color_button().Push();
    d.done_button().Push();
  });
  EXPECT_EQ(g.mode_color, rgb(0, 200, 0));
  EXPECT_EQ(g.background_color, dialogs::kStandardBackground);
  copy.Delete();
}

// Writes a deck that holds the current molecule twice, with a third line giving the size of the
// first structure. For 327 atoms that is 327 in the heading and 654 atom lines. The text is
// complete before Collect_Cartesian starts to replace the atoms it was made from.
std::string comparison_of_itself(const core::Globals& g) {
  std::ostringstream atoms;
  // The pass is the outer loop so that the whole first structure comes before the second, as the
  // count in the heading requires. Both passes round the coordinates alike, so the copies match
  // exactly.
  for (int pass = 0; pass < 2; ++pass)
    for (int64_t i = 1; i <= g.natoms; ++i)
      atoms << g.atom[i] << ' ' << g.x[i] << " 1 " << g.y[i] << " 1 " << g.z[i] << " 1\n";
  return "PM7 XYZ\ncrambin twice\nnatoms_first_structure = " + std::to_string(g.natoms) + "\n" +
         atoms.str();
}

// The background accepted through "Use Colored Background" fills every renderer's frame.
TEST_F(ColourChooser, BackgroundOfEveryRenderer) {
  core::Globals& g = globals();
  ASSERT_TRUE(core::Collect_Cartesian(g, vextal::test::read_data("mopac/benzene_cart.mop")).ok);
  // The deck was read straight into the globals and not through the window, so the flags that tell
  // it there is a molecule to draw are set by hand.
  w->state().Qdata = w->state().Qdrawmolecule = true;
  open_by("use_colored_background", [&](choose_color& d) {
    EXPECT_EQ(d.target(), ColourTarget::Background);
    EXPECT_EQ(d.select_text(0).Text(), "Select background color");
    EXPECT_FALSE(d.atom_label_field().Visible());
    EXPECT_EQ(swatch(d.old_color_canvas()), dialogs::kStandardBackground);
    set_rgb(d, rgb(10, 20, 30));
    d.accept_color_button().Push();
    d.done_button().Push();
  });
  EXPECT_TRUE(w->use_colored_background().Checked());
  EXPECT_EQ(g.background_color, rgb(10, 20, 30));
  // A pixel near the corner stands for the frame's background. It is read again on each call, so
  // it follows the latest drawing.
  const auto corner = [&] { return w->Canvas1().picture().Pixel(2, 2); };
  EXPECT_EQ(corner(), rgb(10, 20, 30)) << "default, drawn again once the chooser closed";
  // Setting the flag repaints nothing, so each change of view needs its own call to drawmolfancy
  // before the corner is read.
  w->state().Qcreation_mode = true;
  w->drawmolfancy();
  EXPECT_EQ(corner(), rgb(10, 20, 30)) << "creation";
  w->state().Qcreation_mode = false;
  ASSERT_TRUE(core::Collect_Cartesian(g, comparison_of_itself(g)).ok);
  ASSERT_TRUE(g.Qcompare_structures);
  w->drawmolfancy();
  EXPECT_EQ(corner(), rgb(10, 20, 30)) << "compare";
  g.Qcompare_structures = false;

  // Off again: no chooser, white frames; on again, Revert to Standard gives the standard back.
  Menu().choose(menu_item("use_colored_background"));
  EXPECT_FALSE(w->use_colored_background().Checked());
  EXPECT_EQ(corner(), rgb(255, 255, 255));
  open_by("use_colored_background", [](choose_color& d) {
    // Pushed without Accept and followed by Exit, and the standard background must still be in the
    // globals afterwards.
    d.revert_to_standard().Push();
    EXPECT_EQ(swatch(d.new_color_canvas()), dialogs::kStandardBackground);
    d.done_button().Push();
  });
  EXPECT_EQ(g.background_color, dialogs::kStandardBackground);
}

// Crambin's six sulfurs in yellow in the default, creation and compare views; carbon, nitrogen
// and oxygen keep their colours; Revert to Standard gives sulfur back.
class CrambinSulfur : public ColourChooser {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that the molecule is read with the colours already reset.
    ColourChooser::SetUp();
    menu_item("assume_xy_plane").setChecked(false);
    // The answer to the file dialog must be waiting before the menu command asks for it.
    ui::script_open_file(vextal::test::data_path("pdb/1crn_crambin.pdb"));
    Menu().choose(menu_item("open_molecule_pdb_file", 0));
    // A failed ASSERT in SetUp also skips the test body, so the views are not checked against some
    // other molecule.
    ASSERT_EQ(globals().natoms, 327);
    vextal::test::clear_messages();
    w->state().Qdata = w->state().Qdrawmolecule = true;
  }
  // The innermost ring each view paints at an atom's centre, for a base colour.
  Color default_centre(Color base) const {
    const core::MainWindowState& s = w->state();
    const render::AtomSizes sizes = render::atom_sizes(globals().atomsize, false, s.foglevel,
                                                       s.scale_multiplier, s.Qsmallatoms);
    const int64_t k = render::body_rings(sizes.heavy_disc).back().k;
    return render::ring_color(base, sizes.shade_step, k, s.hilighter);
  }
  static Color creation_centre(Color base) { return render::creation_ring_color(base, 11); }
  static Color compare_centre(Color base) {
    // Each component is raised by 42 and held at 255, so yellow (255, 255, 0) is expected as (255,
    // 255, 42).
    const auto up = [](int v) { return std::min(v + 42, 255); };
    return rgb(up(base.red()), up(base.green()), up(base.blue()));
  }
  // The stored positions are divided by the view's scale to give canvas pixels: 1 for the default
  // and creation views, 4 for the comparison, where 403 becomes pixel 100.
  Color centre(int64_t a, int64_t scale) const {
    return w->Canvas1().picture().Pixel(globals().igx[a] / scale, globals().igy[a] / scale);
  }
  // Draws the view; each atom of the elements whose centre shows its own innermost ring.
  std::vector<int64_t> uncovered(const std::function<Color(Color)>& inner, int64_t scale) {
    core::Globals& g = globals();
    w->drawmolfancy();
    std::vector<int64_t> out;
    for (int64_t a = 1; a <= g.natoms; ++a)
      if (centre(a, scale) == inner(render::element_color(g, g.atom[a]))) out.push_back(a);
    return out;
  }
  void expect_view(const char* view, const std::function<Color(Color)>& inner, int64_t scale) {
    core::Globals& g = globals();
    // Switches the choice off to find the visible atoms in standard colours, then on again. It is
    // left on at the end, which the closing part of the test relies on.
    g.elemnt_color_chosen[16] = false;
    const std::vector<int64_t> before = uncovered(inner, scale);
    const Color standard_sulfur = g.sulfur_color;
    // Written straight into the table, since the path through the chooser is tested by the caller
    // and only the drawing matters here.
    g.elemnt_color[16] = rgb(255, 255, 0);
    g.elemnt_color_chosen[16] = true;
    w->drawmolfancy();
    int64_t sulfurs = 0;
    for (int64_t a : before) {
      const bool sulfur = g.atom[a] == "S";
      sulfurs += sulfur;
      const Color standard = render::element_color(g, g.atom[a]);
      // Judges the same atoms as in the first drawing: sulfur must have turned yellow, and every
      // other element must look as it did.
      EXPECT_EQ(centre(a, scale), inner(sulfur ? rgb(255, 255, 0) : standard))
          << view << " atom " << a << " " << g.atom[a];
    }
    // Without a visible sulfur the loop would pass while proving nothing about yellow. The check
    // on the standard colour below guards the same way against a change that could not be seen.
    EXPECT_GT(sulfurs, 0) << view << ": some sulfur shows its centre";
    EXPECT_NE(standard_sulfur, rgb(255, 255, 0));
  }
};

TEST_F(CrambinSulfur, YellowSulfurInTheDefaultCreationAndCompareViews) {
  core::Globals& g = globals();
  int64_t count = 0;
  for (int64_t a = 1; a <= g.natoms; ++a) count += g.atom[a] == "S";
  EXPECT_EQ(count, 6);
  // No ticks are run here. With manual timers the carbon preset cannot arrive and move the slider
  // away from 16.
  open_by("set_mode_color", [](choose_color& d) {
    d.atomic_number_slider().setValue(16);
    set_rgb(d, rgb(255, 255, 0));
    d.accept_color_button().Push();
    d.done_button().Push();
  });
  EXPECT_TRUE(g.elemnt_color_chosen[16]);
  EXPECT_EQ(g.elemnt_color[16], rgb(255, 255, 0));

  // This view needs a lambda because its expected colour depends on the window's settings; the
  // other two are static functions of the base colour.
  expect_view(
      "default", [this](Color c) { return default_centre(c); }, 1);
  w->state().Qcreation_mode = true;
  expect_view("creation", creation_centre, 1);
  w->state().Qcreation_mode = false;
  ASSERT_TRUE(core::Collect_Cartesian(g, comparison_of_itself(g)).ok);
  ASSERT_TRUE(g.Qcompare_structures);
  // The comparison draws discs for the highlighted atoms only.
  for (int64_t a = 1; a <= g.natoms; ++a) w->state().Qatom[a] = true;
  expect_view("compare", compare_centre, 4);
  // The highlights were set only to make the comparison draw its discs, and they are removed
  // before the chooser opens again.
  w->state().Qatom.clear_values();
  g.Qcompare_structures = false;

  open_by("set_mode_color", [&](choose_color& d) {
    d.atomic_number_slider().setValue(16);
    // The chooser opens with the chosen yellow as the old colour, not with sulfur's standard one.
    EXPECT_EQ(swatch(d.old_color_canvas()), rgb(255, 255, 0));
    d.revert_to_standard().Push();
    d.done_button().Push();
  });
  EXPECT_FALSE(g.elemnt_color_chosen[16]);
  EXPECT_EQ(render::element_color(g, "S"), g.sulfur_color);
}

}  // namespace
}  // namespace vextal::app
