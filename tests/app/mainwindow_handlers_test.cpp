// Events of the main window's controls reach their handlers, and the handlers whose work is
// the window's own: the text area's flags, the option fields' checks, the tool wells, the
// Reset buttons, the mouse-mode buttons, the palette and the canvas's repaint.

#include <gtest/gtest.h>

#include "mainwindow_support.h"
#include "support/ui_scripts.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::app {
namespace {

using test::TestWindow;

TEST(MainWindowHandlers, TextAreaEventsSetTheDocumentAndCopyFlags) {
  TestWindow w;
  EXPECT_EQ(globals().originaltext, "");
  EXPECT_FALSE(w->state().TextHasChanged);
  // The field is only written to; its change event has to reach the handler for the flag to rise.
  w->TextField().setText("MOPAC deck");
  EXPECT_TRUE(w->state().TextHasChanged);
  w->TextField().raiseGotFocus();
  EXPECT_TRUE(globals().Qcopy_from_textfield);
  w->TextField().raiseLostFocus();
  EXPECT_FALSE(globals().Qcopy_from_textfield);
}

// The filter acts from 11 lines upward: with 10 the letter in "12,a15" stays, with 11 it goes.
// Digits, commas, spaces and semicolons are kept, and text made only of letters ends up empty.
TEST(MainWindowHandlers, ResidueNumberFieldsDropLettersOnlyForAnExtractionProtein) {
  TestWindow w;
  const struct {
    int64_t npdblines;
    const char* typed;
    const char* kept;
    size_t messages;
  } cases[] = {{11, "12,a15", "12,15", 1},
               {11, "12, 15;7", "12, 15;7", 0},
               {10, "12,a15", "12,a15", 0},
               {200, "Ala", "", 1}};
  for (ui::TextField* field : {&w->EditField2(), &w->EditField3()}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(field->Name() + " " + c.typed);
      vextal::test::clear_messages();
      w->state().npdblines = c.npdblines;
      // The handler rewrites the field from within its own change event. The expected count of one
      // message shows that this second change does not complain again, and that "Ala" gives one
      // message, not three.
      field->setText(c.typed);
      EXPECT_EQ(field->Text(), c.kept);
      EXPECT_EQ(vextal::test::messages().size(), c.messages);
      if (c.messages) {
        EXPECT_EQ(vextal::test::messages()[0], "Please only include the residue numbers here");
      }
      // Emptied so that the next case starts from a blank field and not from the filtered text.
      field->setText("");
    }
  }
  w->state().npdblines = 0;
  vextal::test::clear_messages();
}

// The names are shortened when the mouse leaves the field, and only if a chromophore is set and
// the label reads "exclude:". The test adds these conditions one at a time, then gets
// Ala,Gly,Val,Leu as AGVL.
TEST(MainWindowHandlers, ExclusionFieldAndItsClearButton) {
  TestWindow w;
  w->EditField4().setText("Ala,Gly,Val,Leu");
  w->EditField4().raiseMouseExit();
  EXPECT_EQ(w->EditField4().Text(), "Ala,Gly,Val,Leu");  // no chromophore yet
  w->state().Qchromophore = true;
  w->EditField4().raiseMouseExit();
  // Only the extraction layout's exclusion list holds residue names: job keywords stay whole.
  EXPECT_EQ(w->EditField4().Text(), "Ala,Gly,Val,Leu");
  w->EditField4().setText("Opt=(CalcFC,TS) Solvent=Methanol");
  w->EditField4().raiseMouseExit();
  EXPECT_EQ(w->EditField4().Text(), "Opt=(CalcFC,TS) Solvent=Methanol");
  w->StaticText16().setText("exclude:");
  w->EditField4().setText("Ala,Gly,Val,Leu");
  w->EditField4().raiseMouseExit();
  EXPECT_EQ(w->EditField4().Text(), "AGVL");
  // The clear button must empty the exclusion list alone, so the neighbouring field is filled to
  // show that it is spared.
  w->EditField3().setText("85,96");
  w->clear_exclusions().Push();
  EXPECT_EQ(w->EditField4().Text(), "");
  EXPECT_EQ(w->EditField3().Text(), "85,96");
}

TEST(MainWindowHandlers, OptionFieldsFollowTheMode) {
  TestWindow w;
  // A charge other than zero shows that the Gaussian layout takes it from the window's state; the
  // other layout then leaves that field blank.
  w->state().molecule_charge = -1;
  w->show_option_fields(jobs::OptionMode::Gaussian);
  EXPECT_EQ(w->StaticText12().Text(), "Basis:");
  EXPECT_EQ(w->StaticText14().Text(), "Multiplicity=");
  EXPECT_EQ(w->EditField1().Text(), "-1");
  EXPECT_EQ(w->EditField3().Text(), "Test");
  w->show_option_fields(jobs::OptionMode::Layout);
  EXPECT_EQ(w->StaticText12().Text(), "Basis:");  // the system label follows the program only
  EXPECT_EQ(w->StaticText15().Text(), "Charge=");
  EXPECT_EQ(w->EditField1().Text(), "");
  EXPECT_EQ(w->StaticText11().Text(), "Ham:");
}

// Highlighted pictures stand on yellow, normal ones on white.
bool highlighted(const ui::ImageWell& well) {
  // The pixel (2, 2) lies near the corner, on the backing and not on the tool's drawing. A well
  // without a picture counts as not lit.
  return well.Image() && well.Image()->Pixel(2, 2) != base::Color(0xFFFFFF);
}

// Returning the list of lit wells lets one comparison check that the expected one is lit and the
// others are not.
std::vector<int64_t> lit_wells(MainWindow& w) {
  std::vector<int64_t> lit;
  for (int64_t i = 0; i < 5; ++i)
    if (highlighted(w.imagewellset(i))) lit.push_back(i);
  return lit;
}

TEST(MainWindowHandlers, ToolWellsShowTheToolInForce) {
  TestWindow w;
  core::MainWindowState& s = w->state();
  EXPECT_EQ(lit_wells(*w), std::vector<int64_t>{4});
  EXPECT_FALSE(s.Qhand || s.Qzonly);

  // Shifts away from zero, so that the centring done by the press can be seen.
  s.image_x_shift = 40;
  s.image_y_shift = -25;
  EXPECT_FALSE(w->imagewellset_MouseDown(2, 5, 5));
  EXPECT_EQ(lit_wells(*w), std::vector<int64_t>{2});
  EXPECT_TRUE(s.Qhand);
  // Every press centres the view (and leaves the coordinates alone).
  EXPECT_EQ(s.image_x_shift, 0);
  EXPECT_EQ(s.image_y_shift, 0);

  w->imagewellset_MouseDown(3, 0, 0);
  EXPECT_EQ(lit_wells(*w), std::vector<int64_t>{3});
  EXPECT_FALSE(s.Qhand);
  EXPECT_TRUE(s.Qzonly);

  // A zoom step ends the z-rotation and leaves the arrow lit; steps are not bounded.
  s.image_magnification = 1;
  // Well 0 multiplies the magnification by 0.82 and well 1 by 1.05. Two presses and one give 0.82
  // x 0.82 x 1.05, about 0.706, so a step one way does not undo a step the other way.
  w->imagewellset_MouseDown(0, 0, 0);
  w->imagewellset_MouseDown(0, 31, 31);
  EXPECT_DOUBLE_EQ(s.image_magnification, 0.82 * 0.82);
  EXPECT_EQ(lit_wells(*w), std::vector<int64_t>{4});
  EXPECT_FALSE(s.Qzonly);
  w->imagewellset_MouseDown(1, 0, 0);
  EXPECT_DOUBLE_EQ(s.image_magnification, 0.82 * 0.82 * 1.05);
  w->imagewellset_MouseDown(4, 0, 0);
  EXPECT_EQ(lit_wells(*w), std::vector<int64_t>{4});
  EXPECT_FALSE(s.Qhand || s.Qzonly);
}

TEST(MainWindowHandlers, RotationResetPushesUndoAndActsOnItsOwnWindow) {
  // A second window stays open beside the one being reset; its unchanged title shows that the
  // handler did not act on it.
  TestWindow first;
  TestWindow w;
  core::MainWindowState& s = w->state();
  s.savecoords = "AM1\nsaved deck\n";
  s.savewindowname = "benzene.mop";
  w->TextField().setText("typed since");
  w->xrot().setValue(40);
  // The push trades texts: the typed one goes to the undo list, whose entries start at 1, and the
  // saved deck and its name become the text and the title. The typed text must be stored before
  // the field is overwritten.
  w->resetrot().Push();
  EXPECT_EQ(w->xrot().Value(), 0);
  EXPECT_EQ(w->TextField().Text(), "AM1\nsaved deck\n");
  ASSERT_EQ(s.undo_windows_available, 1);
  EXPECT_EQ(s.undo_window[1], "typed since");
  EXPECT_EQ(w->EditUndo().Text(), "Undo (1)");
  EXPECT_EQ(w->Title(), "benzene.mop");
  EXPECT_EQ(first->Title(), "Vextal");
  // With no deck saved yet there is nothing to go back to: the text stays.
  first->TextField().setText("keep me");
  first->resetrot().Push();
  EXPECT_EQ(first->TextField().Text(), "keep me");
  EXPECT_EQ(first->state().undo_windows_available, 0);
  EXPECT_EQ(first->Title(), "Vextal");
  // The menu bar is shared by the main windows, so the label would carry over into later tests.
  w->EditUndo().setText("Undo (0)");
}

TEST(MainWindowHandlers, SelectionResetEmptiesTheStatusTexts) {
  TestWindow w;
  core::MainWindowState& s = w->state();
  // Entry 0 is filled too, because the reset covers entries 1 to 6 and must leave that one alone.
  for (int64_t i = 0; i <= 6; ++i) s.gtext[i] = "status";
  s.Qshowonthefly = true;
  w->reset_selected_button().Push();
  EXPECT_EQ(s.gtext[0], "status");
  for (int64_t i = 1; i <= 6; ++i) EXPECT_EQ(s.gtext[i], "") << i;
  EXPECT_FALSE(s.Qshowonthefly);
}

TEST(MainWindowHandlers, MouseModeButtonsRelabelTheSliders) {
  TestWindow w;
  core::Globals& g = globals();
  // The sliders run from -180 to 180, so a size is scaled to 360 steps and shifted by 180. The
  // three values differ so that swapped sliders would show.
  g.atomsize = 50;
  g.single_bond_width = 10;
  g.double_bond_width = 25;
  w->select_button().setValue(true);
  EXPECT_TRUE(w->state().Qselectbymouse);
  EXPECT_FALSE(w->rotate_button().Value());
  EXPECT_EQ(w->StaticText4().Text(), "atom:");
  EXPECT_EQ(w->StaticText5().Text(), "C-C:");
  EXPECT_EQ(w->xrot().Value(), 0);     // 50 x 360 / 100 - 180
  EXPECT_EQ(w->yrot().Value(), -108);  // 10 x 360 / 50 - 180
  // 25 x 360 / 100 - 180 = -90: the double bond width is scaled by 100, the single bond width by
  // 50.
  EXPECT_EQ(w->zrot().Value(), -90);
  // Choosing one mode releases the other, and the sliders go back to being angles that start from
  // 0.
  w->rotate_button().setValue(true);
  EXPECT_FALSE(w->select_button().Value());
  EXPECT_FALSE(w->state().Qselectbymouse);
  EXPECT_EQ(w->StaticText4().Text(), "Xrot:");
  EXPECT_EQ(w->StaticText6().Text(), "Zrot:");
  EXPECT_EQ(w->zrot().Value(), 0);
}

TEST(MainWindowHandlers, PaletteClickChoosesTheOperation) {
  TestWindow w;
  core::MainWindowState& s = w->state();
  s.load_atomic_radii();
  // The click takes the atomic number from this field: 17 becomes Cl and sets operation 4.
  w->n1_input().setText("17");
  EXPECT_FALSE(w->creation_canvas_MouseDown(100, 165));
  EXPECT_EQ(s.atom_to_create, "Cl");
  EXPECT_EQ(s.icreation_option, 4);
  EXPECT_EQ(s.creation_mode, "replace the next selected atom with Cl");
  vextal::test::clear_messages();
  // The number 99 is refused with one message, and the operation falls back to 0, so the earlier
  // choice of Cl does not stay in force.
  w->n1_input().setText("99");
  w->creation_canvas_MouseDown(10, 170);
  EXPECT_EQ(s.icreation_option, 0);
  ASSERT_EQ(vextal::test::messages().size(), 1u);
  vextal::test::clear_messages();
  EXPECT_TRUE(w->creation_canvas_MouseDown(5, 205));
  // The mode and the palette are switched on by hand, so that leaving has both to undo.
  s.Qcreation_mode = true;
  w->creation_canvas().setVisible(true);
  w->leave_creation_mode();
  EXPECT_FALSE(s.Qcreation_mode);
  EXPECT_FALSE(w->creation_canvas().Visible());
}

TEST(MainWindowHandlers, CanvasRepaintKeepsTheLastFrame) {
  TestWindow w;
  core::Globals& g = globals();
  // The colour and the menu's check mark outlive the window, so both are put back at the end.
  const base::Color saved = g.background_color;
  g.background_color = base::Color(0xC00000);
  w->use_colored_background().setChecked(true);
  ui::Canvas& c = w->Canvas1();
  // No molecule on show: a repaint leaves the canvas as erased.
  c.Refresh(true);
  EXPECT_EQ(c.picture().Pixel(100, 100), base::Color(0xFFFFFF));
  w->state().Qdata = true;
  c.Refresh(true);  // no frame yet: the cleared canvas with its grid
  EXPECT_EQ(c.picture().Pixel(101, 101), base::Color(0xC00000));
  // Column 100 is a grid line on the cleared canvas and column 101 is not. After the draw, (100,
  // 100) has the background colour, so that pixel tells a kept frame from a canvas that was merely
  // cleared.
  EXPECT_EQ(c.picture().Pixel(100, 101), base::Color(0xB2B2FE));
  w->drawmolfancy();
  EXPECT_EQ(c.picture().Pixel(100, 100), base::Color(0xC00000));
  c.Refresh(true);
  EXPECT_EQ(c.picture().Pixel(100, 100), base::Color(0xC00000));
  // Unchecked before the old colour returns, so later tests again start on a plain white canvas.
  w->use_colored_background().setChecked(false);
  g.background_color = saved;
}

TEST(MainWindowHandlers, FileNewMakesAFurtherWindowWithTheSameBar) {
  TestWindow w;
  const size_t before = ui::window_list().size();
  EXPECT_TRUE(w->menuHandlers().has("FileNew"));
  EXPECT_FALSE(w->FileNew_Action());
  ASSERT_EQ(ui::window_list().size(), before + 1);
  // The newest window is expected at the front of the list, and it must be a different object from
  // the first.
  auto* made = dynamic_cast<MainWindow*>(ui::window_list().front());
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, &*w);
  EXPECT_EQ(made->menuBar(), w->menuBar());
  // The fixture looks after its own window only, so the test closes the one it made; its text is
  // unedited and raises no save question.
  made->Close();
}

}  // namespace
}  // namespace vextal::app
