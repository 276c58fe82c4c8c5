/*
 * Checks that reset_defaults brings a window to the state it has with no document open, whatever
 * state it was in before. The function reports its work in two ways, and the tests read both: it
 * writes to the Globals and MainWindowState passed in, and it returns an ordered WindowEdits list
 * of control and menu changes. The tests cover the text of the directions page, the final values
 * from several starting states, the order of the edits, a repeated run, and a run that must leave
 * the shared molecule alone. The last test holds the result against clearoptions, which sets some
 * of the same captions and flags.
 */
#include "app/lifecycle_defaults.h"

#include <gtest/gtest.h>

#include <string>

#include "app/lifecycle_options.h"
#include "lifecycle_fixture.h"

namespace vextal::app {
namespace {

using test::LifecycleWindow;
using P = ControlProperty;

std::string text_of(const WindowEdits& e, const char* control) {
  const ControlEdit* c = e.last(control, P::Text);
  return c ? c->text : "<none>";
}

TEST(ResetDefaults, DirectionsPageIsExactForEitherLineEnd) {
  for (const std::string eol : {"\n", "\r"}) {
    const std::string page = directions_page(eol);
    const std::string empty_line = eol + eol;
    // Searching backwards from position 0 can match only at index 0, so this asks whether the page
    // starts with the text.
    EXPECT_EQ(page.rfind("Directions:   Select an input file and open it by using the correct "
                         "option.  You can convert Gaussian and Mopac arc,log or output files",
                         0),
              0u);
    // Four paragraphs, one empty line between each, nothing after the last.
    size_t breaks = 0;
    // The step of 2 skips the whole match, as each line end here is one character. Four line ends
    // in a row would therefore count as two breaks and show up as an extra paragraph.
    for (size_t at = page.find(empty_line); at != std::string::npos;
         at = page.find(empty_line, at + 2))
      ++breaks;
    EXPECT_EQ(breaks, 3u);
    // The other line end character must not occur anywhere, so a page never mixes the two.
    EXPECT_EQ(page.find(eol == "\n" ? '\r' : '\n'), std::string::npos);
    EXPECT_NE(page.back(), eol.back());
    EXPECT_TRUE(page.ends_with("press Convert:Update & Cleanup to reload the data."));
  }
}

// One starting state for the parameterised test. The charges member drives three flags at once:
// charges, dipole and the protein gradient.
struct StartState {
  const char* name;
  bool grids, small_atoms, xyz, zmatrix, charges, select_by_mouse, pending_redraw;
};

class ResetDefaultsFrom : public testing::TestWithParam<StartState> {};

TEST_P(ResetDefaultsFrom, EndsInTheNoDocumentState) {
  const StartState& s = GetParam();
  LifecycleWindow m;
  m.g.Qshowgrids = s.grids;
  m.w.Qsmallatoms = s.small_atoms;
  m.g.Qxyz = s.xyz;
  m.g.Qint = s.zmatrix;
  m.g.Qcharges = s.charges;
  m.g.Qshowdipole = s.charges;
  m.g.Qpdb_gradient_show = s.charges;
  m.w.Qselectbymouse = s.select_by_mouse;
  m.w.Qdrawmolecule = s.pending_redraw;
  // These values all differ from the ones expected after the reset, so a field that the reset
  // skips fails its check below.
  m.w.image_magnification = 3.5;
  m.w.image_x_shift = -40;
  m.w.important_message[1] = "hello";
  m.g.edge = 7;
  m.g.xyscale = 2;
  m.g.n123xyz[2] = 5;
  m.g.rtrn = "\r";

  // The third argument becomes the Revert text in originaltext and the fourth becomes rtrn.
  // Without a SharedState argument the shared molecule record is reset too.
  const WindowEdits e = reset_defaults(m.g, m.w, "old deck", "\n");

  EXPECT_TRUE(m.g.Qshowgrids);
  // An option that is on carries the check symbol in front of its caption, while one that is off,
  // like the small atoms below, has the plain caption.
  EXPECT_EQ(e.caption_of("show_grids"), m.g.chksym + "Show Grids");
  EXPECT_FALSE(m.w.Qsmallatoms);
  EXPECT_EQ(e.caption_of("draw_small_atoms"), "Draw using small atoms");
  EXPECT_FALSE(m.g.Qxyz || m.g.Qint || m.g.Qcharges || m.g.Qshowdipole);
  EXPECT_FALSE(m.g.Qpdb_gradient_show) << "a gradient of the protein read before";
  EXPECT_FALSE(m.w.Qselectbymouse);
  EXPECT_FALSE(m.w.Qdrawmolecule);
  EXPECT_EQ(m.w.image_magnification, 1.0);
  EXPECT_EQ(m.w.image_x_shift, 0);
  EXPECT_EQ(m.w.important_message[1], "");
  EXPECT_EQ(m.g.edge, 40);
  EXPECT_EQ(m.g.xyscale, 0.8);
  EXPECT_EQ(m.g.n123xyz[2], 0);
  EXPECT_EQ(m.g.rtrn, "\n");
  EXPECT_EQ(m.g.originaltext, "old deck");
  EXPECT_TRUE(m.g.elements_loaded());
  EXPECT_EQ(m.w.resolutiondivider, 2.0);
  EXPECT_EQ(m.w.karrowlength, 20);
  EXPECT_EQ(m.w.min_mode_length, 16);
  EXPECT_EQ(m.w.rmodelength, 5.5f);

  // checked_of returns an optional, so comparing with false fails both for an item left checked
  // and for an item that got no edit.
  EXPECT_EQ(e.checked_of("Show_Contours"), false);
  EXPECT_EQ(e.checked_of("number_heavies"), false);
  EXPECT_EQ(e.checked_of("renumber_n1_via_mouse"), false);
  for (const char* popup : {"MethodMenu", "HamiltonianMenu", "SystemMenu"}) {
    // The assertion ends the test before the next line would dereference a null edit.
    ASSERT_NE(e.last(popup, P::ListIndex), nullptr) << popup;
    EXPECT_EQ(e.last(popup, P::ListIndex)->number, 0) << popup;
  }
  EXPECT_EQ(e.last("rotate_button", P::Value)->number, 1);
  EXPECT_EQ(e.last("clear_exclusions", P::Visible)->number, 0);
  EXPECT_EQ(e.last("new_gaussian_timer", P::TimerMode)->number, 0);
  EXPECT_EQ(text_of(e, "StaticText14"), "Max Time (s):");
  EXPECT_EQ(text_of(e, "EditField3"), "");
  EXPECT_EQ(text_of(e, "TextField"), directions_page("\n"));
}

// The values fill StartState by position. "all_on" leaves zmatrix off, so the third state is the
// one that starts with Qint set. The lambda turns each name into part of the test's name, where
// GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Starts, ResetDefaultsFrom,
    testing::Values(StartState{"all_off", false, false, false, false, false, false, false},
                    StartState{"all_on", true, true, true, false, true, true, true},
                    StartState{"zmatrix_small_atoms", false, true, false, true, false, false,
                               true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ResetDefaults, PanelLabelsComeBeforeThePopupsAndThePageLast) {
  // Choosing a popup row runs the job panel's handler, whose MOPAC labels and field defaults
  // must be the ones that stand; the page uses the new line end.
  LifecycleWindow m;
  // The fixture starts with "\n", so passing "\r" shows that the page is built with the new line
  // end and not the old one.
  const WindowEdits e = reset_defaults(m.g, m.w, "", "\r");
  const auto at = [&](const char* name) { return e.position_of(name); };
  EXPECT_LT(at("StaticText13"), at("MethodMenu"));
  EXPECT_LT(at("EditField4"), at("MethodMenu"));
  EXPECT_LT(at("MethodMenu"), at("HamiltonianMenu"));
  EXPECT_LT(at("HamiltonianMenu"), at("SystemMenu"));
  EXPECT_LT(at("SystemMenu"), at("TextField"));
  EXPECT_EQ(text_of(e, "TextField"), directions_page("\r"));
}

TEST(ResetDefaults, SecondRunDiffersOnlyInTheRevertText) {
  LifecycleWindow m;
  m.g.Qxyz = true;
  const WindowEdits first = reset_defaults(m.g, m.w, "the deck", "\n");
  // A copy is needed because the second run writes to the same m.g.
  const core::Globals after_one = m.g;
  // The page left by the first run is handed in as the old text, so the Revert text moves from
  // "the deck" to the directions page while the edits stay equal.
  const WindowEdits second = reset_defaults(m.g, m.w, text_of(first, "TextField"), "\n");
  EXPECT_EQ(first.list(), second.list());
  EXPECT_EQ(after_one.originaltext, "the deck");
  EXPECT_EQ(m.g.originaltext, directions_page("\n"));
  EXPECT_EQ(m.g.Qxyz, after_one.Qxyz);
  EXPECT_EQ(m.g.edge, after_one.edge);
  EXPECT_EQ(m.g.rtrn, after_one.rtrn);
}

TEST(ResetDefaults, FurtherWindowLeavesTheSharedMoleculeAndMenuAlone) {
  // File > New must not drop the first window's deck flags, charges or Revert text.
  LifecycleWindow m;
  m.g.Qxyz = true;
  m.g.Qcharges = true;
  m.g.Qshowgrids = false;
  m.g.originaltext = "first window's deck";
  m.g.rtrn = "\r";
  m.g.edge = 33;
  core::MainWindowState fresh;
  fresh.Qsmallatoms = true;

  // The "\n" argument must have no effect under SharedState::Keep: rtrn stays "\r", and the page
  // text checked below is built with "\r".
  const WindowEdits e = reset_defaults(m.g, fresh, "", "\n", SharedState::Keep);

  EXPECT_TRUE(m.g.Qxyz);
  EXPECT_TRUE(m.g.Qcharges);
  EXPECT_FALSE(m.g.Qshowgrids);
  EXPECT_EQ(m.g.originaltext, "first window's deck");
  EXPECT_EQ(m.g.rtrn, "\r");
  EXPECT_EQ(m.g.edge, 33);
  EXPECT_FALSE(e.touches_menu_bar());
  // The new window itself is reset, its page in the molecule's line end.
  EXPECT_FALSE(fresh.Qsmallatoms);
  EXPECT_EQ(fresh.resolutiondivider, 2.0);
  EXPECT_EQ(text_of(e, "TextField"), directions_page("\r"));
  EXPECT_EQ(e.last("MethodMenu", P::ListIndex)->number, 0);
}

TEST(ResetDefaults, AgreesWithTheOptionResetWhereTheyOverlap) {
  // Callers run the two in either order, so shared captions and flags must match.
  LifecycleWindow a, b;
  const WindowEdits defaults = reset_defaults(a.g, a.w, "", "\n");
  const OptionReset options = clearoptions(b.g, b.w);
  for (const char* item : {"renumber_n1_via_mouse", "force_planar", "force_sequential"}) {
    EXPECT_EQ(defaults.caption_of(item), options.edits.caption_of(item)) << item;
  }
  for (int64_t i : {0, 1}) {
    EXPECT_EQ(defaults.caption_of("draw_dipole", i), options.edits.caption_of("draw_dipole", i));
  }
  EXPECT_EQ(defaults.checked_of("renumber_n1_via_mouse"),
            options.edits.checked_of("renumber_n1_via_mouse"));
  EXPECT_EQ(a.w.image_magnification, b.w.image_magnification);
  EXPECT_EQ(a.w.Qn1n2planar, b.w.Qn1n2planar);
  EXPECT_EQ(a.w.Qselectbymouse, b.w.Qselectbymouse);
}

}  // namespace
}  // namespace vextal::app
