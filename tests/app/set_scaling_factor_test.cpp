// The scaling-factor dialog driven through its controls, and its modal showing by the Gaussian
// open commands through a scripted action.

#include "fields/set_scaling_factor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "core/globals.h"
#include "support/ui_scripts.h"
#include "ui/controls.h"
#include "ui/services.h"

namespace vextal::fields {
namespace {

using vextal::test::messages;

// Drives the scaling-factor dialog through its controls and checks what it leaves in globals():
// the factor, the wavenumber cutoff and the cancel flag. The dialog is a single implicit instance,
// built on the first instance() call and built anew after Close(), so tests close it to get back
// to the defaults. Choosing a popup row looks up a factor and writes it into the field; the
// answers reach globals() when a button is pushed or the window closes. The last tests go through
// show_set_scaling_factor, where a scripted action plays the user while the dialog is shown.
const char* const kInstructions =
    "Use this window to select scaling factor and vibrational region (FREQ)\n"
    "You can automatically set the scaling factor by selecting 'continue (auto assign)'";
const char* const kDirectWarning =
    "You have selected a direct open of a Gaussian file.  Sometimes such opens fail\n"
    "and if so, you should try a buffered open, which is slow but always works.";

class ScalingDialog : public ::testing::Test {
 protected:
  core::Globals& g = app::globals();
  void SetUp() override {
    // Neither 0.5 nor 7 is a value the dialog offers when it opens (0.9614 and 0), so a test can
    // tell a stored answer from no answer at all.
    g.scale_factor = 0.5;
    g.min_wavenumber = 7;
    g.Qcancel_open = false;
    g.Qdirect_open = false;
  }
  // Looks for an open dialog first, because instance() would otherwise build one only to close it.
  // Closing counts as a cancel and writes to g, which the next SetUp overwrites.
  void TearDown() override {
    // Each test ends with no dialog open, so the next one builds its own.
    if (ui::detail::find_implicit(typeid(set_scaling_factor)))
      set_scaling_factor::instance().Close();
    g.Qdirect_open = false;
  }
};

TEST_F(ScalingDialog, ANewDialogShowsItsLayoutAndRunsNoLookup) {
  set_scaling_factor& d = set_scaling_factor::instance();
  EXPECT_EQ(d.Title(), "Assign scaling factor for Gaussian vibrational calculations");
  EXPECT_EQ(d.Width(), 589);
  EXPECT_EQ(d.Height(), 229);
  EXPECT_TRUE(d.Resizeable());

  // Expected left, top, width and height of each control. The index tells the two Accept buttons
  // apart; single controls use kNoIndex.
  const struct {
    const char* name;
    int64_t index;
    int64_t left, top, width, height;
  } places[] = {
      {"Rectangle1", ui::kNoIndex, 10, 134, 572, 54},
      {"StaticText2", ui::kNoIndex, 26, 145, 314, 16},
      {"min_wav_field", ui::kNoIndex, 518, 140, 51, 22},
      {"Slider1", ui::kNoIndex, 353, 141, 159, 16},
      {"StaticText3", ui::kNoIndex, 357, 165, 28, 20},
      {"StaticText4", ui::kNoIndex, 410, 165, 39, 20},
      {"StaticText8", ui::kNoIndex, 470, 165, 39, 20},
      {"top_comment", ui::kNoIndex, 13, 4, 568, 34},
      {"StaticText5", ui::kNoIndex, 5, 81, 337, 16},
      {"basis_set_popup", ui::kNoIndex, 353, 79, 228, 20},
      {"StaticText6", ui::kNoIndex, 5, 58, 337, 16},
      {"method_popup", ui::kNoIndex, 353, 56, 228, 20},
      {"StaticText7", ui::kNoIndex, 5, 106, 337, 16},
      {"scale_factor_field", ui::kNoIndex, 353, 103, 228, 22},
      {"Accept", 0, 106, 200, 290, 20},
      {"Accept", 1, 404, 200, 165, 20},
      {"cancel", ui::kNoIndex, 10, 200, 88, 20},
  };
  // No control follows a window edge: every one keeps its place at any size.
  for (const auto& size : {std::pair<int64_t, int64_t>{589, 229}, {1400, 900}, {64, 64}}) {
    d.setWidth(size.first);
    d.setHeight(size.second);
    for (const auto& p : places) {
      SCOPED_TRACE(std::string(p.name) + " at width " + std::to_string(size.first));
      const ui::Control* c = d.findControl(p.name, p.index);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->Left(), p.left);
      EXPECT_EQ(c->Top(), p.top);
      EXPECT_EQ(c->Width(), p.width);
      EXPECT_EQ(c->Height(), p.height);
    }
  }
  // The 17 controls in the table above and Line5, which is checked by its end points instead.
  EXPECT_EQ(d.controls().size(), 18u);
  EXPECT_EQ(d.Line5().X1(), 10);
  EXPECT_EQ(d.Line5().Y2(), 46);
  EXPECT_EQ(d.Line5().X2(), 577);

  // The second member of the array is registered in lower case and found by the accessor.
  EXPECT_EQ(d.Accept(1).Name(), "accept");
  EXPECT_NE(dynamic_cast<set_scaling_factor::AcceptButton*>(&d.Accept(0)), nullptr);
  EXPECT_EQ(d.Accept(0).Caption(), "Accept settings and now open data file");
  EXPECT_EQ(d.Accept(1).Caption(), "Continue (auto assign)");
  EXPECT_EQ(d.cancel().Caption(), "Cancel");
  EXPECT_EQ(d.StaticText2().Text(), "Collect 100 modes above this wavenumber cutoff:");
  EXPECT_EQ(d.StaticText2().TextAlign(), 2);
  EXPECT_EQ(d.StaticText4().TextAlign(), 1);
  EXPECT_EQ(d.StaticText7().Text(), "Calculated or Assigned Vibrational Scaling Factor:");
  EXPECT_TRUE(d.top_comment().Bold());
  EXPECT_FALSE(d.StaticText5().Bold());
  EXPECT_EQ(d.min_wav_field().Alignment(), 2);
  EXPECT_EQ(d.scale_factor_field().TextColor(), base::Color(0x0008FF));

  // Rows keep their trailing characters; the basis list's last line break adds no row.
  ASSERT_EQ(d.method_popup().RowCount(), 18);
  EXPECT_EQ(d.method_popup().RowText(0), "AM1 \t");
  EXPECT_EQ(d.method_popup().RowText(13), "QCISD(T)");
  EXPECT_EQ(d.method_popup().RowText(17), "Unknown or user scaling");
  ASSERT_EQ(d.basis_set_popup().RowCount(), 10);
  EXPECT_EQ(d.basis_set_popup().RowText(0), "semiempirical");
  EXPECT_EQ(d.basis_set_popup().RowText(5), "6-311G(d)\t\t");
  EXPECT_EQ(d.basis_set_popup().RowText(9), "cc-pVTZ");
  EXPECT_EQ(d.method_popup().Text(), "B3LYP\t");
  EXPECT_EQ(d.basis_set_popup().Text(), "6-31G\t");

  EXPECT_EQ(d.Slider1().Value(), 0);
  EXPECT_EQ(d.Slider1().Maximum(), 2200);
  EXPECT_EQ(d.min_wav_field().Text(), "0 ");
  // This is the field's opening text, not a looked-up value: the empty basisset and sdata below
  // show that no lookup has run yet.
  EXPECT_EQ(d.scale_factor_field().Text(), "0.9614");
  EXPECT_EQ(d.top_comment().Text(), kInstructions);
  EXPECT_EQ(d.basisset, "") << "a lookup ran while the window was built";
  EXPECT_EQ(d.sdata(1), "");
  EXPECT_TRUE(messages().empty());
}

TEST_F(ScalingDialog, TabRunsThroughTheCutoffGroupFirstThenThePopupsAndButtons) {
  set_scaling_factor& d = set_scaling_factor::instance();
  std::vector<std::string> chain;
  QWidget* at = d.min_wav_field().widget();
  // Qt's focus chain also passes through widgets that are not controls of the dialog, so only
  // matches with focusable kinds are kept. Nine entries are the eight tab stops and the first one
  // again, which shows that the chain closes. The limit of 400 steps ends the walk if a stop is
  // missing.
  for (int steps = 0; steps < 400 && chain.size() < 9; ++steps) {
    for (const auto& c : d.controls()) {
      const ui::ControlKind k = c->kind();
      if (c->widget() != at || k == ui::ControlKind::Label || k == ui::ControlKind::Rectangle ||
          k == ui::ControlKind::Line)
        continue;
      // Array members get their index appended, which gives "Accept0" and "accept1".
      chain.push_back(c->Name() + (c->Index() == ui::kNoIndex ? "" : std::to_string(c->Index())));
    }
    at = at->nextInFocusChain();
  }
  EXPECT_EQ(chain, (std::vector<std::string>{"min_wav_field", "Slider1", "basis_set_popup",
                                             "method_popup", "scale_factor_field", "Accept0",
                                             "accept1", "cancel", "min_wav_field"}));
}

TEST_F(ScalingDialog, TheDirectOpenShowsItsWarningInstead) {
  // Set before instance() builds the dialog, so that it opens with the warning.
  g.Qdirect_open = true;
  EXPECT_EQ(set_scaling_factor::instance().top_comment().Text(), kDirectWarning);
}

TEST_F(ScalingDialog, ChoicesInThePopupsWriteTheTableFactor) {
  struct Step {
    int64_t method = -2, basis = -2;  // rows to choose; -2 leaves the popup alone
    const char* typed = nullptr;      // typed into the factor field first
  };
  // The factor and basis row are those left after the last step. AM1, PM3 and user scaling do not
  // depend on a basis, so the basis popup ends with no row (-1), even when a row is chosen
  // afterwards. Choosing a method that does depend on one puts the basis back on row 3, "6-31G":
  // going from 6-31+G(d,p), row 7, to MP4 ends on row 3 with the factor for that basis.
  const struct {
    const char* name;
    std::vector<Step> steps;
    const char* factor;
    int64_t basis_row;
  } cases[] = {
      // Row 3 is already selected: the lookup must still run.
      {"MP2FC right after opening", {{4, -2}}, "0.9434", 3},
      {"MP2FC, then 6-31G(d,p)", {{4, -2}, {-2, 6}}, "0.9370", 6},
      {"B3LYP with 6-311G(d)", {{-2, 5}}, "0.9614", 5},
      {"AM1, then a basis row", {{0, -2}, {-2, 5}}, "0.9532", -1},
      {"PM3", {{1, -2}}, "0.9761", -1},
      {"user scaling", {{17, -2}}, "1.0000", -1},
      {"AM1 to BLYP", {{0, -2}, {7, -2}}, "0.9945", 3},
      {"B3LYP on 6-31+G(d,p) to MP4", {{-2, 7}, {6, -2}}, "0.9438", 3},
      {"CISD on cc-pVTZ", {{11, -2}, {-2, 9}}, "0.9218", 9},
      {"a typed factor, then a basis", {{-2, -2, "0.97"}, {-2, 2}}, "0.9614", 2},
      {"a typed factor, then a method", {{-2, -2, "0.97"}, {2, -2}}, "0.8953", 3},
      // "semiempirical" has no column: the field keeps what it shows.
      {"B3LYP on semiempirical", {{-2, -2, "0.97"}, {-2, 0}}, "0.97", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with a new dialog, since the one before was closed, so no choice carries
    // over.
    set_scaling_factor& d = set_scaling_factor::instance();
    for (const Step& s : c.steps) {
      // A typed value makes the outcome visible: a lookup that finds a factor replaces it, and one
      // that finds none leaves it standing.
      if (s.typed) d.scale_factor_field().setText(s.typed);
      if (s.method != -2) d.method_popup().setListIndex(s.method);
      if (s.basis != -2) d.basis_set_popup().setListIndex(s.basis);
    }
    EXPECT_EQ(d.scale_factor_field().Text(), c.factor);
    EXPECT_EQ(d.basis_set_popup().ListIndex(), c.basis_row);
    d.Close();
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(ScalingDialog, TheBasisHandlerStoresTheTableAndAMethodItLacksChangesNothing) {
  set_scaling_factor& d = set_scaling_factor::instance();
  // One choice in the basis popup fills the whole table. Popup rows count from 0 and table lines
  // from 1, so method row 0, AM1, is sdata(1) and row 17 is sdata(18); the entries on either side
  // stay empty.
  d.basis_set_popup().setListIndex(4);
  EXPECT_EQ(d.sdata(0), "");
  EXPECT_EQ(d.sdata(1), "AM1,0.9532");
  // The values follow the order of the basisset names. Since popup row 0 is "semiempirical", a
  // basis row number is also its value's position: Hartree Fock with row 3, 6-31G, takes the third
  // value, 0.8953.
  EXPECT_EQ(d.sdata(3),
            "Hartree Fock,0.9085,0.9085,0.8953,0.8953,0.8953,0.8992,0.8992,0.8992,0.8992");
  EXPECT_EQ(d.sdata(18), "Unknown or user scaling,1.,1.,1.,1.,1.,1.,1.,1.,1.");
  EXPECT_EQ(d.sdata(19), "");
  EXPECT_EQ(d.basisset,
            "3-21G,3-21G*,6-31G,6-31G(d),6-311G(d),6-31G(d,p),6-31+G**,cc-pVDZ,cc-pVTZ");

  d.basis_set_popup().setListIndex(3);
  // The list has rows 0 to 17, so the added method becomes row 18, for which the table has no
  // line.
  d.method_popup().AddRow("PBE0\t");
  d.scale_factor_field().setText("0.95");
  d.method_popup().setListIndex(18);
  EXPECT_EQ(d.scale_factor_field().Text(), "0.95");
  EXPECT_EQ(d.basis_set_popup().ListIndex(), 3);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            "failure to find match, please enter scaling factor by hand and report problem to "
            "the Vextal maintainers");
}

TEST_F(ScalingDialog, TheSliderWritesTheCutoffAndTheButtonsStoreTheAnswers) {
  {
    set_scaling_factor& d = set_scaling_factor::instance();
    d.Slider1().setValue(1500);
    EXPECT_EQ(d.min_wav_field().Text(), "1500");
    d.min_wav_field().setText("1200");  // typing does not move the slider; the last value counts
    EXPECT_EQ(d.Slider1().Value(), 1500);
    d.Close();
  }
  // Three outcomes are stored. Accept keeps the typed factor and cuts the cutoff to a whole
  // number; "Continue" stores factor 0 whatever the field shows, but still keeps the cutoff; a
  // cancel, by button or close box, stores -10 and 0 and sets the flag.
  const struct {
    const char* name;
    const char* factor;
    const char* cutoff;
    int button;  // Accept member 0 or 1, or 2 for cancel, 3 for the close box
    double scale_factor;
    int64_t min_wavenumber;
    bool cancelled;
  } cases[] = {
      {"accept", "0.95", "1500", 0, 0.95, 1500, false},
      {"accept truncates the cutoff", "0.9614", "650.9", 0, 0.9614, 650, false},
      {"toward zero", "0.9614", "-650.9", 0, 0.9614, -650, false},
      {"Val reads the leading number", "0.97x", "0 ", 0, 0.97, 0, false},
      // Below -1 the buffered open would take it for a cancel and stop without a word.
      {"a negative factor is left to the reader", "-5", "100", 0, 0, 100, false},
      {"continue assigns automatically", "0.95", "1800", 1, 0, 1800, false},
      {"cancel", "0.95", "1800", 2, -10, 0, true},
      {"the close box cancels", "0.95", "1800", 3, -10, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Called by hand because the framework runs it only once per test, and each case needs the
    // starting values and a clear cancel flag again.
    SetUp();
    set_scaling_factor& d = set_scaling_factor::instance();
    d.scale_factor_field().setText(c.factor);
    d.min_wav_field().setText(c.cutoff);
    if (c.button < 2)
      d.Accept(c.button).Push();
    else if (c.button == 2)
      d.cancel().Push();
    else
      d.Close();
    EXPECT_TRUE(d.closed());
    EXPECT_DOUBLE_EQ(g.scale_factor, c.scale_factor);
    EXPECT_EQ(g.min_wavenumber, c.min_wavenumber);
    EXPECT_EQ(g.Qcancel_open, c.cancelled);
    // Every showing starts afresh, whatever the last one answered.
    EXPECT_EQ(set_scaling_factor::instance().scale_factor_field().Text(), "0.9614");
    // This close is itself a cancel and overwrites g, so the checks on g have to come before it.
    set_scaling_factor::instance().Close();
  }
}

TEST_F(ScalingDialog, ReturnAndEscapePressNoButton) {
  set_scaling_factor& d = set_scaling_factor::instance();
  // The keys go to the window, a text field and a focusable button in turn, since each could
  // handle them in its own way. Both press and release are sent, so a button that acts on release
  // would be caught too.
  for (QWidget* target : {d.frame(), d.scale_factor_field().widget(), d.Accept(0).widget()}) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &release);
    }
  }
  EXPECT_FALSE(d.closed());
  // The starting values must survive: Accept would have stored 0.9614 and 0, and a cancel -10 and
  // 0.
  EXPECT_DOUBLE_EQ(g.scale_factor, 0.5);
  EXPECT_EQ(g.min_wavenumber, 7);
}

TEST_F(ScalingDialog, BothOpenCommandsShowItModallyAndGoOnUnlessCancelled) {
  // An earlier cancel is cleared before the dialog shows, so this command goes on.
  g.Qcancel_open = true;
  g.scale_factor = -10;
  // Starts as the opposite of the expected value, so finding it false afterwards also shows that
  // the scripted action ran.
  bool direct_while_shown = true;
  // The action runs while the dialog is shown, before show_set_scaling_factor returns. The cast to
  // a reference throws if a different window is the one being shown.
  ui::script_modal([&](ui::Window& w) {
    auto& d = dynamic_cast<set_scaling_factor&>(w);
    direct_while_shown = g.Qdirect_open;
    EXPECT_EQ(d.top_comment().Text(), kInstructions);
    d.scale_factor_field().setText("0.95");
    d.min_wav_field().setText("1500");
    d.Accept(0).Push();
  });
  EXPECT_TRUE(show_set_scaling_factor(false));
  EXPECT_FALSE(direct_while_shown);
  EXPECT_DOUBLE_EQ(g.scale_factor, 0.95);
  EXPECT_EQ(g.min_wavenumber, 1500);
  EXPECT_FALSE(g.Qcancel_open);

  const struct {
    const char* name;
    std::function<void(set_scaling_factor&)> answer;
    bool goes_on;
  } direct_cases[] = {
      {"cancel", [](set_scaling_factor& d) { d.cancel().Push(); }, false},
      {"close box", [](set_scaling_factor& d) { d.Close(); }, false},
      {"continue", [](set_scaling_factor& d) { d.Accept(1).Push(); }, true},
  };
  for (const auto& c : direct_cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, so a true value can only come from this showing.
    direct_while_shown = false;
    ui::script_modal([&](ui::Window& w) {
      auto& d = dynamic_cast<set_scaling_factor&>(w);
      direct_while_shown = g.Qdirect_open;
      EXPECT_EQ(d.top_comment().Text(), kDirectWarning);
      c.answer(d);
    });
    EXPECT_EQ(show_set_scaling_factor(true), c.goes_on);
    EXPECT_TRUE(direct_while_shown);
    // The direct flag is on only while the dialog is up, whereas the cancel flag stays set after a
    // cancel and agrees with the returned value.
    EXPECT_FALSE(g.Qdirect_open);
    EXPECT_EQ(g.Qcancel_open, !c.goes_on);
  }
  EXPECT_TRUE(ui::dialog_requests().empty()) << "the dialog itself asks for no file";
}

TEST_F(ScalingDialog, AShowingThatFailsLeavesTheDirectFlagClear) {
  vextal::test::AllowUnscriptedDialogs allow;
  // No action is scripted, so showing the dialog throws. The direct flag was asked for by the
  // argument and has to be cleared on this way out as well, or the next dialog would open with the
  // direct warning.
  EXPECT_THROW(show_set_scaling_factor(true), ui::UnscriptedDialog);
  EXPECT_FALSE(g.Qdirect_open);
}

}  // namespace
}  // namespace vextal::fields
