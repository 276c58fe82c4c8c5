// Vibrational modes: the display switch over a mode store (filled by hand and by the Gaussian
// reader from real outputs, against cclib), the arrow settings, the arrow geometry at both
// resolutions and the displaced geometry of a slot.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "model/cclib_support.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "fields/mode_arrows.h"
#include "fields/mode_display.h"
#include "jobs/gaussian_output.h"
#include "jobs/gaussian_output_apply.h"
#include "support/test_data.h"

namespace vextal::fields {
namespace {

using Corners = std::array<int64_t, 6>;

// A molecule and window record with an empty mode store. normal_coords(m, 0, ...) holds the header
// of mode m (number, frequency, intensity), and normal_coords(m, i, ...) the displacement of atom
// i in hundredths. xvib, yvib and zvib hold the reference geometry the modes belong to.
struct Modes {
  core::Globals g;
  core::MainWindowState w;
  explicit Modes(int64_t natoms = 3) {
    g.maxatoms = 100;
    g.size_to_capacity();
    g.loadelements();
    // The mark put before the caption of a switched-on item; the tests expect captions such as
    // "*Show vibrational modes".
    g.chksym = "*";
    // The bounds are inclusive: the last index runs 0 to 2, three values per atom, and row 0 of
    // the atom index is kept for the header.
    w.normal_coords.redim(310, 300, 2);
    w.raman_vcd.redim(310, 4);
    w.xvib.redim(2048);
    w.yvib.redim(2048);
    w.zvib.redim(2048);
    g.natoms = natoms;
    // Matches the store to the molecule. When the two counts differ, the display refuses to switch
    // on.
    w.stored_mode_atoms = natoms;
  }
  // Mode m with frequency f and intensity ir, both in hundredths.
  void mode(int64_t m, int64_t f, int64_t ir) {
    w.normal_coords(m, 0, 0) = m;
    w.normal_coords(m, 0, 1) = f;
    w.normal_coords(m, 0, 2) = ir;
    // The count follows the highest mode number written, so modes may be added in any order.
    w.stored_modes = std::max(w.stored_modes, m);
  }
};

TEST(ModeDisplay, StartsOnTheMostIntenseOfEveryStoredMode) {
  struct Case {
    const char* what;
    std::vector<int64_t> intensities;
    int64_t nmodes, start;
  };
  // Inactive modes count towards nmodes even at the end of the list, and equal intensities of 8 in
  // modes 2 and 3 choose mode 2. An empty store gives 0 for both numbers.
  const Case cases[] = {
      {"most intense 7, trailing inactive modes still counted",
       {5, 0, 9, 0, 0, 0, 70, 3, 0, 0, 0, 0},
       12,
       7},
      {"ties take the lower mode", {4, 8, 8, 1}, 4, 2},
      {"no intensity: the first mode", {0, 0, 0}, 3, 1},
      {"nothing stored", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Modes m;
    for (size_t i = 0; i < c.intensities.size(); ++i)
      m.mode(static_cast<int64_t>(i) + 1, 100000, c.intensities[i]);
    const ModeChoice got = mode_choice(m.w);
    EXPECT_EQ(got.nmodes, c.nmodes);
    EXPECT_EQ(got.start, c.start);
  }
  Modes many;
  // Mode 120 is the only one that stands out, so a search that stopped at 100 would return mode 1.
  for (int64_t k = 1; k <= 150; ++k) many.mode(k, 100 * k, k == 120 ? 999 : 1);
  EXPECT_EQ(mode_choice(many.w).nmodes, 150);  // modes above 100 are offered too
  EXPECT_EQ(mode_choice(many.w).start, 120);
}

TEST(ModeDisplay, SwitchingOnLoadsTheStartModeAtTheReferenceGeometry) {
  for (bool hr : {false, true}) {
    SCOPED_TRACE(hr);
    Modes m;
    m.mode(1, 123456, 10);
    // Mode 2 is the stronger one, so it is the start mode. Its negative frequency checks that the
    // sign survives the change from hundredths: -12345 becomes -123.45.
    m.mode(2, -12345, 500);
    m.w.xvib[2] = 1.5;
    // The atom sits away from its reference x of 1.5. Switching on has to put it back, because the
    // displacements are relative to the reference geometry.
    m.g.x[2] = 9;
    m.w.normal_coords(2, 2, 0) = -12;
    m.g.Txx = 30;
    m.g.Qshowdipole = true;
    m.g.Qshowgrids = true;
    m.w.Qcreation_mode = true;
    const ModeDisplayCommand c = show_vibrations(m.g, m.w, hr);
    EXPECT_TRUE(m.w.Qshowvibrations);
    EXPECT_TRUE(m.w.Qgaussian_modes);
    EXPECT_EQ(m.w.nmodes, 2);
    EXPECT_EQ(m.w.showmode_counter, 2);
    EXPECT_DOUBLE_EQ(m.w.showmode_freq, -123.45);
    EXPECT_EQ(m.g.x[2], 1.5);
    EXPECT_DOUBLE_EQ(m.g.xmode[2], -0.12);
    EXPECT_EQ(m.g.Txx, 0);
    EXPECT_FALSE(m.g.Qshowgrids || m.w.Qcreation_mode || m.g.Qshowdipole);
    // In order: head length, head width, arrow length, thickness, threshold and minimum length.
    // Only the head size and the thickness depend on the resolution.
    const std::array<double, 6> expected = hr ? std::array<double, 6>{20, 5, 5.5, 3, 3, 16}
                                              : std::array<double, 6>{10, 2, 5.5, 1, 3, 16};
    EXPECT_EQ((std::array<double, 6>{double(m.w.karrowlength), double(m.w.karrowwidth),
                                     double(m.w.rmodelength), double(m.w.kmodethickness),
                                     double(m.w.kthreshold), double(m.w.min_mode_length)}),
              expected);
    EXPECT_EQ(c.message, kDipoleHiddenMessage);
    EXPECT_EQ(c.edits.checked_of("draw_dipole_position"), false);
    for (int64_t k = 0; k <= 3; ++k) EXPECT_EQ(c.edits.checked_of("draw_dipole", k), false);
    EXPECT_EQ(c.edits.checked_of("number_heavies"), false);
    EXPECT_EQ(c.edits.caption_of("show_vibrations"), "*Show vibrational modes");
    EXPECT_EQ(c.edits.caption_of("bigger_arrow_heads"),
              hr ? "bigger mode arrow heads (20)" : "bigger mode arrow heads (10)");
    EXPECT_EQ(c.edits.caption_of("decrease_threshold"), "decrease display threshold (3)");
    EXPECT_EQ(c.edits.caption_of("longer_arrows"), "increase length of mode arrows (L=5.5)");
    EXPECT_FALSE(c.edits.caption_of("mode_length_min_up"));
    // Stops the test before the next line dereferences a null edit.
    ASSERT_NE(c.edits.last("SymLevel", app::ControlProperty::Text), nullptr);
    EXPECT_EQ(c.edits.last("SymLevel", app::ControlProperty::Text)->text, "-123.45");

    // Off: numbers and grid lines back, nothing else.
    const ModeDisplayCommand off = show_vibrations(m.g, m.w, hr);
    // The same call is a toggle: a second one switches the display off.
    EXPECT_FALSE(m.w.Qshowvibrations);
    // The grid flag was cleared on switching on, so its earlier state has to be remembered between
    // the two calls.
    EXPECT_TRUE(m.g.Qshowgrids);
    EXPECT_EQ(off.edits.checked_of("number_heavies"), true);
    EXPECT_EQ(off.edits.caption_of("show_grids"), "*Show Grids");
    EXPECT_EQ(off.edits.last("StaticText3", app::ControlProperty::Text), nullptr);
    // The molecule stays at the reference geometry; the x of 9 it had before is not brought back.
    EXPECT_EQ(m.g.x[2], 1.5);
    EXPECT_TRUE(off.message.empty());
  }
}

TEST(ModeDisplay, RefusalsChangeNothingElse) {
  Modes none;
  // A stale flag from an earlier store. The refusal clears it, while the grid setting is left as
  // it was.
  none.w.Qgaussian_modes = true;
  none.g.Qshowgrids = true;
  ModeDisplayCommand c = show_vibrations(none.g, none.w, false);
  EXPECT_EQ(c.message, kNoModesMessage);
  EXPECT_FALSE(none.w.Qgaussian_modes);
  EXPECT_FALSE(none.w.Qshowvibrations);
  EXPECT_TRUE(none.g.Qshowgrids);
  EXPECT_TRUE(c.edits.empty());

  Modes other(5);
  other.mode(1, 100000, 5);
  other.w.stored_mode_atoms = 3;  // read for a molecule of three atoms
  // A value that loading the reference geometry would overwrite, so finding 4 again shows the
  // refusal came before any change.
  other.g.x[1] = 4;
  c = show_vibrations(other.g, other.w, false);
  EXPECT_EQ(c.message,
            "The vibrational modes in memory belong to a molecule of 3 atoms. Please read the "
            "Gaussian output again.");
  EXPECT_FALSE(other.w.Qshowvibrations);
  EXPECT_TRUE(c.edits.empty());
  EXPECT_EQ(other.g.x[1], 4);
}

TEST(ModeArrowSettings, StepsAndTheirCaptions) {
  struct Case {
    ArrowStep step;
    int start;
    std::vector<int64_t> values;
  };
  // Applies one step n times to a fresh window record and lists the value after each application.
  // field returns a reference, so the same lambda both sets the start and reads the result.
  auto run = [](ArrowStep step, int64_t start, size_t n, auto&& field) {
    core::MainWindowState w;
    field(w) = start;
    std::vector<int64_t> got;
    for (size_t i = 0; i < n; ++i) {
      mode_arrow_step(w, step, false);
      got.push_back(field(w));
    }
    return got;
  };
  auto threshold = [](core::MainWindowState& w) -> int64_t& { return w.kthreshold; };
  auto minimum = [](core::MainWindowState& w) -> int64_t& { return w.min_mode_length; };
  auto head = [](core::MainWindowState& w) -> int64_t& { return w.karrowlength; };
  auto thick = [](core::MainWindowState& w) -> int64_t& { return w.kmodethickness; };
  // These values fit a factor of 1.6 cut to an integer: 3 gives 4.8, so 4, and 22 gives 35.2, so
  // 35.
  EXPECT_EQ(run(ArrowStep::IncreaseThreshold, 3, 6, threshold),
            (std::vector<int64_t>{4, 6, 9, 14, 22, 35}));
  EXPECT_EQ(run(ArrowStep::DecreaseThreshold, 3, 4, threshold), (std::vector<int64_t>{2, 1, 0, 0}));
  // These fit a factor of 2.1 cut to an integer: 16 gives 33.6, so 33. A factor alone could never
  // leave 0, so the step from 0 to 1 is checked separately.
  EXPECT_EQ(run(ArrowStep::MinUp, 16, 3, minimum), (std::vector<int64_t>{33, 69, 144}));
  EXPECT_EQ(run(ArrowStep::MinUp, 0, 1, minimum), (std::vector<int64_t>{1}));
  // From 8 on, the value falls by one per step, then stays at 0.
  EXPECT_EQ(run(ArrowStep::MinDown, 16, 13, minimum),
            (std::vector<int64_t>{14, 12, 10, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
  // The head length has a floor of 4, which starts of 6, 5 and 4 all reach in one step.
  for (int64_t from : {6, 5, 4}) EXPECT_EQ(run(ArrowStep::Smaller, from, 1, head)[0], 4);
  EXPECT_EQ(run(ArrowStep::Thinner, 0, 1, thick)[0], 0);

  core::MainWindowState w;
  w.karrowlength = 20;
  w.karrowwidth = 10;  // start-up values
  app::WindowEdits e = mode_arrow_step(w, ArrowStep::Bigger, false);
  // The head width is derived from the new length, not stepped from the old width of 10: 22 / 4
  // gives 5, and a length of 8 below gives 2.
  EXPECT_EQ(w.karrowwidth, 5);
  EXPECT_EQ(e.caption_of("bigger_arrow_heads"), "bigger mode arrow heads (22)");
  EXPECT_EQ(e.caption_of("smaller_arrow_heads"), "smaller mode arrow heads (22)");
  w.karrowlength = 10;
  mode_arrow_step(w, ArrowStep::Smaller, false);
  EXPECT_EQ(w.karrowlength, 8);
  EXPECT_EQ(w.karrowwidth, 2);

  w.kthreshold = 3;
  e = mode_arrow_step(w, ArrowStep::IncreaseThreshold, false);
  // The threshold captions show the new value and that value plus or minus one. Both items are
  // rewritten after a step in either direction.
  EXPECT_EQ(e.caption_of("increase_threshold"), "increase display threshold (4->5)");
  EXPECT_EQ(e.caption_of("decrease_threshold"), "decrease display threshold (4->3)");
  w.kthreshold = 0;
  e = mode_arrow_step(w, ArrowStep::DecreaseThreshold, false);
  EXPECT_EQ(e.caption_of("decrease_threshold"), "decrease display threshold (0->-1)");
  EXPECT_EQ(e.caption_of("increase_threshold"), "increase display threshold (0->1)");

  w.rmodelength = 5.5f;
  mode_arrow_step(w, ArrowStep::Longer, false);
  // The field is a float, so the literals need the f suffix to compare equal. The factor is 1.2
  // for longer and 0.85 for shorter.
  EXPECT_EQ(w.rmodelength, 6.6f);
  e = mode_arrow_step(w, ArrowStep::Longer, false);
  EXPECT_EQ(w.rmodelength, 7.92f);
  EXPECT_EQ(e.caption_of("shorter_arrows"), "decrease length of mode arrows (L=7.92)");
  w.rmodelength = 5.5f;
  mode_arrow_step(w, ArrowStep::Shorter, false);
  EXPECT_EQ(w.rmodelength, 4.675f);

  w.min_mode_length = 16;
  e = mode_arrow_step(w, ArrowStep::MinUp, false);
  EXPECT_EQ(e.caption_of("mode_length_min_down"), "decrease minimum arrow length (Lmin=33)");
  EXPECT_EQ(e.caption_of("mode_length_min_up"), "increase minimum arrow length (Lmin=33)");

  for (bool hr : {false, true}) {
    // Set before the reset to show that it restores sizes and limits but leaves mass weighting
    // alone.
    w.Qmassweighted = true;
    e = mode_arrow_step(w, ArrowStep::Reset, hr);
    EXPECT_EQ(w.karrowlength, hr ? 20 : 10);
    EXPECT_EQ(w.karrowwidth, hr ? 5 : 2);
    // Reset gives a thickness of 3 at both resolutions, while switching the display on gives 1 at
    // the normal one.
    EXPECT_EQ(w.kmodethickness, 3);
    EXPECT_EQ(w.min_mode_length, 16);
    EXPECT_TRUE(w.Qmassweighted);
    EXPECT_EQ(e.caption_of("increase_threshold"), "increase display threshold (3)");
    EXPECT_EQ(e.caption_of("thinner_arrows"), "thinner mode arrows (3)");
    EXPECT_FALSE(e.caption_of("mode_length_min_up"));
  }
}

TEST(ModeArrowSettings, MassWeightingNeedsModes) {
  Modes m;
  // Without any modes the command returns no edits and leaves the flag alone.
  EXPECT_TRUE(mode_change(m.g, m.w).empty());
  EXPECT_FALSE(m.w.Qmassweighted);
  m.g.Qprotein_mode_data = true;  // protein modes read them as well
  // The caption names the action the next click performs, so it offers normal modes while mass
  // weighting is on.
  EXPECT_EQ(mode_change(m.g, m.w).caption_of("mode_change"), "Switch Back to Normal Modes");
  m.g.Qprotein_mode_data = false;
  // Normal modes alone also enable the command. The flag is still on from the call above, so this
  // call turns it off.
  m.w.nmodes = 3;
  EXPECT_EQ(mode_change(m.g, m.w).caption_of("mode_change"), "Switch to Mass Weighted Modes");
  EXPECT_FALSE(m.w.Qmassweighted);
}

// Goes through mode_arrow_settings so that the arrow tests use the same conversion from the window
// record as the display. L is narrowed to float, which is exact for the 5.5 and 1 used here.
// Fields without a parameter keep their defaults.
ModeArrowSettings settings(int64_t kal, int64_t kaw, double L, int64_t threshold, int64_t minimum,
                           bool hr) {
  core::MainWindowState w;
  w.karrowlength = kal;
  w.karrowwidth = kaw;
  w.rmodelength = static_cast<float>(L);
  w.kthreshold = threshold;
  w.min_mode_length = minimum;
  return mode_arrow_settings(w, hr);
}

TEST(ModeArrows, CopiesPensAndOffsets) {
  struct Case {
    int64_t t;
    bool hr;
    int64_t pen;
    std::vector<int64_t> offsets;
  };
  // An arrow is thickened by drawing shifted copies from -t to t, and a negative t draws none. In
  // the high-resolution cases above 3 the copies are 4 apart with a pen of 4. They start at -t, so
  // the set need not be symmetric: t = 5 gives -5, -1 and 3, as the next would be 7.
  const Case cases[] = {
      {0, false, 1, {0}},
      {3, false, 1, {-3, -2, -1, 0, 1, 2, 3}},
      {-1, false, 1, {}},
      {0, true, 2, {0}},
      {3, true, 2, {-3, -2, -1, 0, 1, 2, 3}},
      {4, true, 4, {-4, 0, 4}},
      {5, true, 4, {-5, -1, 3}},
      {6, true, 4, {-6, -2, 2, 6}},
      {12, true, 4, {-12, -8, -4, 0, 4, 8, 12}},
  };
  for (const Case& c : cases) {
    const ModeArrowPlan p = mode_arrow_plan(c.t, c.hr);
    EXPECT_EQ(p.pen, c.pen) << c.t << " " << c.hr;
    EXPECT_EQ(p.offsets, c.offsets) << c.t << " " << c.hr;
  }
}

TEST(ModeArrows, ThresholdLengthAndHead) {
  const ModeArrowSettings normal = settings(10, 2, 5.5, 5, 16, false);
  // The squared length is compared: 1 + 4 equals the threshold of 5, and the test is strict. With
  // 2.1 it is 5.41 and the arrow appears.
  EXPECT_FALSE(mode_arrow_shown(1, -2, normal));  // equal: no arrow
  EXPECT_TRUE(mode_arrow_shown(1, 2.1, normal));
  const ModeArrowSettings hr2 = settings(20, 5, 5.5, 2, 16, true);
  // At high resolution the squared length of 8 is four times the threshold of 2 and still shows
  // nothing; 4 + 4.41 passes.
  EXPECT_FALSE(mode_arrow_shown(2, 2, hr2));
  EXPECT_TRUE(mode_arrow_shown(2, 2.1, hr2));
  // A resting atom gets no arrow even at threshold 0.
  EXPECT_FALSE(mode_arrow_shown(0, 0, settings(10, 2, 5.5, 0, 16, false)));

  struct Case {
    const char* what;
    ModeArrowSettings s;
    int64_t x, y;
    double mgx, mgy, mass;
    int64_t ox, oy;
    std::array<int64_t, 4> shaft;
  };
  // Each component is scaled by L / 2 and the mass factor: 4 and -2 give 11 and -5.5. If the
  // larger one is below the minimum, both are stretched so that it reaches the minimum: 11 becomes
  // 16 and -5.5 becomes -8. At high resolution the minimum counts four times, 64. A factor of 1.4
  // gives only 15.4, so the arrow is stretched to the same 16; 2.64 gives 29.04, which needs no
  // stretching.
  const Case cases[] = {
      {"stretched to the minimum",
       settings(10, 2, 5.5, 3, 16, false),
       100,
       100,
       4,
       -2,
       1,
       0,
       0,
       {100, 100, 116, 92}},
      {"stretching ignores the mass",
       settings(10, 2, 5.5, 3, 16, false),
       100,
       100,
       4,
       -2,
       1.4,
       0,
       0,
       {100, 100, 116, 92}},
      {"a carbon's mass lifts it above the minimum",
       settings(10, 2, 5.5, 3, 16, false),
       100,
       100,
       4,
       -2,
       2.64,
       0,
       0,
       {100, 100, 129, 85}},
      {"long enough: truncated toward zero",
       settings(10, 2, 5.5, 3, 8, false),
       100,
       100,
       4,
       -2,
       1,
       0,
       0,
       {100, 100, 111, 94}},
      {"a copy is shifted before truncation",
       settings(10, 2, 1, 0, 0, false),
       0,
       0,
       1,
       -5,
       1,
       1,
       1,
       {1, 1, 1, -1}},
      {"four-times minimum",
       settings(20, 5, 5.5, 3, 16, true),
       100,
       200,
       4,
       -2,
       1,
       0,
       0,
       {100, 200, 164, 168}},
      {"the minimum at |mgx| = |mgy|",
       settings(10, 2, 1, 0, 16, false),
       50,
       50,
       -3,
       3,
       1,
       0,
       0,
       {50, 50, 34, 66}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ModeArrowCopy a = mode_arrow_copy(c.x, c.y, c.mgx, c.mgy, c.mass, c.s, c.ox, c.oy);
    EXPECT_EQ((std::array<int64_t, 4>{a.x1, a.y1, a.x2, a.y2}), c.shaft);
  }
  const ModeArrowCopy head =
      mode_arrow_copy(100, 100, 40, 0, 1, settings(20, 5, 5.5, 3, 16, true), 0, 0);
  // The tip comes first, then the two base corners. The tip is at 100 + 40 x 2.75 = 210, and at
  // high resolution the head measures three times its settings: 60 back and 15 to either side.
  EXPECT_EQ(head.head, (Corners{210, 100, 150, 115, 150, 85}));
  // A head longer than its shaft reaches back past the atom.
  const ModeArrowCopy back =
      mode_arrow_copy(100, 100, 4, 0, 1, settings(30, 7, 1, 0, 0, false), 0, 0);
  // At normal resolution the settings are used as they are: the tip at 102, the base 30 behind it
  // at 72 and 7 to either side.
  EXPECT_EQ(back.head, (Corners{102, 100, 72, 107, 72, 93}));
  // Coincident ends: no head.
  EXPECT_FALSE(mode_arrow_copy(10, 10, 0.1, 0, 1, settings(10, 2, 1, 0, 0, false), 0, 0).head);
  // About 2.64 for carbon and close to 1 for hydrogen, so weighting mainly lengthens the arrows of
  // heavier atoms. Without weighting the factor is exactly 1.
  EXPECT_NEAR(mode_mass_factor(true, 12), 2.6427, 1e-4);
  EXPECT_NEAR(mode_mass_factor(true, 1.008), 1.0026, 1e-4);
  EXPECT_EQ(mode_mass_factor(false, 12), 1);
  // Mass weighting lengthens an arrow that is not stretched.
  const ModeArrowCopy heavy = mode_arrow_copy(0, 0, 40, 0, mode_mass_factor(true, 12),
                                              settings(10, 2, 1, 0, 0, false), 0, 0);
  // 40 / 2 x 2.6427 = 52.85, cut to 52; without weighting the arrow would end at 20.
  EXPECT_EQ(heavy.x2, 52);
}

TEST(ModeSlot, SlotNumberModeAndName) {
  Modes m(2);
  for (int64_t k = 1; k <= 9; ++k) m.mode(k, 31250 + k, 1);
  // Only mode 4 moves the atoms, so the coordinates checked below also prove which mode was used.
  m.w.normal_coords(4, 1, 0) = 12;
  m.w.normal_coords(4, 2, 2) = -12;
  m.w.xvib[1] = 1;
  m.g.x[1] = 5;
  struct Slot {
    const char* n1;
    int64_t slot;
    const char* next;
  };
  // The slot number is cut to an integer, so 2.9 means slot 2. The suggested next slot wraps from
  // 4 back to 1.
  for (const Slot& s : {Slot{"1", 1, "2"}, Slot{"4", 4, "1"}, Slot{"2.9", 2, "3"}}) {
    const ModeSlot got = mode_to_coordinates(m.g, m.w, s.n1, 0, 100, "t");
    EXPECT_EQ(got.slot, s.slot) << s.n1;
    EXPECT_EQ(got.next_n1, s.next) << s.n1;
  }
  // Slots run from 1 to 4. Numbers outside that range, an empty field and plain words all get the
  // same message.
  for (const char* bad : {"0", "5", "-1", "", "word"})
    EXPECT_EQ(mode_to_coordinates(m.g, m.w, bad, 0, 100, "t").message, kSlotMessage) << bad;
  // N = 9, maximum 100: 50 gives mode 4, 53 mode 5.
  ModeSlot got = mode_to_coordinates(m.g, m.w, "1", 50, 100, "benzene_freq.xyz");
  // The name joins the frequency of mode 4, the unit and the start of the title, of which eight
  // characters remain here.
  EXPECT_EQ(got.name, "312.54_cm-1_benzene_");
  // The slot holds the reference plus a tenth of the displacement: 1 + 0.1 x 0.12 = 1.012. It does
  // not start from the molecule's current x of 5.
  EXPECT_NEAR(got.x[1], 1.012, 1e-12);
  EXPECT_NEAR(got.z[2], -0.012, 1e-12);
  EXPECT_EQ(m.g.x[1], 5);  // the molecule is not moved
  // 53 x 9 / 100 = 4.77 goes up to mode 5, while the 4.5 from position 50 went to 4. Leading
  // blanks of the title are dropped.
  EXPECT_EQ(mode_to_coordinates(m.g, m.w, "1", 53, 100, "  h2o").name, "312.55_cm-1_h2o");

  // Slot 1 is valid, so the message can only be about the empty store.
  Modes empty(2);
  EXPECT_EQ(mode_to_coordinates(empty.g, empty.w, "1", 0, 100, "t").message, kNoModesMessage);
}

// What cclib reads of a frequency output: frequencies, IR intensities, last geometry, modes.
struct Cclib {
  // disps is flat: by mode, then atom, then x, y, z. Component k of atom i in mode m is at ((m -
  // 1) * natoms + (i - 1)) * 3 + k, with k from 0.
  std::vector<double> freq, ir, disps;
  std::vector<std::array<double, 3>> coords;
};

// Runs the dump script and reads its output as records that start with a key word. An output
// without records leaves all the lists empty, which the caller's count checks catch.
Cclib cclib(const std::string& name) {
  Cclib c;
  const std::string cmd = "/usr/bin/python3 '" + test::data_path("gaussian/cclib_dump.py") + "' '" +
                          test::data_path("gaussian/" + name) + "' 2>/dev/null";
  const std::string out = test::command_output(cmd);
  std::istringstream in(out);
  for (std::string key; in >> key;) {
    if (key == "freq") {
      double f = 0, i = 0;
      in >> f >> i;
      c.freq.push_back(f);
      c.ir.push_back(i);
    } else if (key == "coords") {
      size_t n = 0;
      in >> n;
      // The list is resized, not appended to, so if several geometries are printed the last one
      // remains.
      c.coords.resize(n);
      for (auto& a : c.coords) in >> a[0] >> a[1] >> a[2];
    } else if (key == "disps") {
      // A displacement record has no count, so the end of its line marks its end. Further records
      // are appended.
      std::string line;
      std::getline(in, line);
      std::istringstream d(line);
      for (double v; d >> v;) c.disps.push_back(v);
    } else {
      // Skips the rest of an unknown record, so that its words are not taken for keys.
      std::string rest;
      std::getline(in, rest);
    }
  }
  return c;
}

TEST(ModeDisplay, RealOutputsAgainstCclib) {
  if (!test::have_cclib())
    GTEST_SKIP() << "python3-cclib is not installed: modes not compared with cclib";
  struct Case {
    const char* file;
    int64_t nmodes, start;
    double freq;
  };
  for (const Case& c :
       {Case{"g09_dvb_ir.out", 54, 45, 3397.79}, Case{"g09_am1_freq.log", 6, 4, 2052.99},
        Case{"g09_methane_cbsqb3.g09", 9, 7, 3134.84}}) {
    SCOPED_TRACE(c.file);
    // Starts with no atoms; the atom count and the modes come from the output file.
    Modes m(0);
    jobs::GaussianReadOptions o;
    o.keep_all_tables = false;
    const jobs::GaussianOutput r =
        jobs::read_gaussian_output(test::read_data(std::string("gaussian/") + c.file), o);
    jobs::apply_gaussian_output(m.g, m.w, r, jobs::GaussianReadMode::Open);
    const Cclib cc = cclib(c.file);
    // Fatal on purpose: the code below indexes cclib's lists with numbers that are valid only if
    // both readers found the same modes.
    ASSERT_EQ(static_cast<int64_t>(cc.freq.size()), c.nmodes);
    show_vibrations(m.g, m.w, false);
    ASSERT_TRUE(m.w.Qshowvibrations);
    EXPECT_EQ(m.w.nmodes, c.nmodes);
    EXPECT_EQ(m.w.showmode_counter, c.start);
    EXPECT_EQ(m.w.showmode_freq, c.freq);
    // max_element returns the first of equal maxima, which agrees with the display's choice of the
    // lower mode on a tie. The 1 turns the offset into a mode number.
    const auto most = std::max_element(cc.ir.begin(), cc.ir.end()) - cc.ir.begin() + 1;
    EXPECT_EQ(m.w.showmode_counter, most);
    // The store keeps frequencies in hundredths, so cclib's value is cut to two decimals before it
    // is compared.
    EXPECT_EQ(std::trunc(cc.freq[static_cast<size_t>(most - 1)] * 100) / 100, c.freq);
    const int64_t n = m.g.natoms;
    ASSERT_EQ(static_cast<size_t>(n), cc.coords.size());
    ASSERT_EQ(cc.disps.size(), cc.freq.size() * static_cast<size_t>(n) * 3);
    for (int64_t i = 1; i <= n; ++i) {
      const auto& a = cc.coords[static_cast<size_t>(i - 1)];
      EXPECT_NEAR(m.g.x[i], a[0], 1e-6);
      EXPECT_NEAR(m.g.z[i], a[2], 1e-6);
      const size_t base =
          (static_cast<size_t>(most - 1) * static_cast<size_t>(n) + static_cast<size_t>(i - 1)) * 3;
      // Displacements are stored in hundredths, so they may differ from cclib's by half a unit,
      // 0.005, plus a small margin.
      EXPECT_NEAR(m.g.xmode[i], cc.disps[base], 0.0051) << i;
      EXPECT_NEAR(m.g.ymode[i], cc.disps[base + 1], 0.0051) << i;
      EXPECT_NEAR(m.g.zmode[i], cc.disps[base + 2], 0.0051) << i;
    }
    // The slot deck of the start mode: the reference plus a tenth of the displacement.
    const ModeSlot slot = mode_to_coordinates(m.g, m.w, "1", m.w.showmode_counter * 100 / c.nmodes,
                                              100, "dvb_ir.out");
    // The slider position given above is cut to an integer but still leads back to the start mode:
    // 45 x 100 / 54 = 83, and 83 x 54 / 100 = 44.82 rounds to 45.
    ASSERT_TRUE(slot.message.empty());
    for (int64_t i = 1; i <= n; ++i) {
      const size_t base =
          (static_cast<size_t>(most - 1) * static_cast<size_t>(n) + static_cast<size_t>(i - 1)) * 3;
      // A tenth of the storage error is at most about 0.0005, so 0.001 is enough. The slot's
      // coordinates count from 1 like the molecule's, cclib's from 0.
      EXPECT_NEAR(slot.y[static_cast<size_t>(i)],
                  cc.coords[static_cast<size_t>(i - 1)][1] + 0.1 * cc.disps[base + 1], 0.001);
    }
  }
}

}  // namespace
}  // namespace vextal::fields
