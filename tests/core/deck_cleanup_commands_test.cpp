// The flag commands, the two positioning toggles and the coordinate-kind conversions of the
// Convert menu, as pure code.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/deck_cartesian_read.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup_convert.h"
#include "core/deck_cleanup_flags.h"
#include "core/deck_zmatrix_read.h"
#include "core/deck_zmatrix_write.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "deck_cleanup_support.h"
#include "support/test_data.h"

namespace vextal::core {
namespace {

using test::cleanup_input;
using test::Deck;

using Flags = std::array<int64_t, 3>;

// The molecule has separate flags for internal and Cartesian coordinates, and Qint decides which
// set is in force. The internal ones are ordered distance, angle, dihedral.
Flags flags_of(const Globals& g, int64_t i) {
  return g.Qint ? Flags{g.oppr43[i], g.oppa432[i], g.oppt4321[i]}
                : Flags{g.oppx[i], g.oppy[i], g.oppz[i]};
}

TEST(DeckFlags, CommandsSetTheFlagsOfTheirAtoms) {
  using enum FlagCommand;
  struct Case {
    const char* name;
    FlagCommand command;
    bool zmatrix;
    std::vector<std::string> symbols;
    std::vector<int64_t> initial;  // all three flags of each atom
    std::set<int64_t> selected;
    // The range ends are text as typed, so fractions, negative numbers and empty fields are
    // possible input.
    const char *n1, *n2;
    std::vector<Flags> expected;
  };
  const std::vector<std::string> c3 = {"C", "C", "C"}, c5 = {"C", "C", "C", "C", "C"};
  // Most results show the same pattern on the first three atoms: 0,0,0, then 1,0,0, then 1,1,0. It
  // fixes the six degrees of freedom by which the whole molecule can shift and turn. Opt All in
  // Cartesian form instead fixes atom 1 and frees the others fully. In the hydrogen case "h" and "
  // H" match while "H1" and "D" do not, and the -1 flags of the nitrogen stay.
  const Case cases[] = {
      {"Opt All", Convertall1, false, c3, {0, 0, 0}, {}, "", "", {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}}},
      {"Opt Selected",
       Optimize_selected,
       false,
       c3,
       {0, 0, 0},
       {1, 2, 3},
       "",
       "",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
      {"Opt All, Z-matrix",
       Convertall1,
       true,
       c5,
       {0, 0, 0, 0, 0},
       {},
       "",
       "",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 1}}},
      {"Opt None", OptNone, false, c3, {1, 1, 1}, {}, "", "", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"Opt (H)",
       ConvertOptH,
       false,
       {"O", "C", "H", "N", "h", "H1", " H", "D"},
       {1, 1, 0, -1, 0, 0, 0, 0},
       {},
       "",
       "",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, -1, -1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}}},
      {"Opt (n1-n2) 2.9 to 4",
       ConvertOptn1n2,
       false,
       c5,
       {0, 0, 0, 0, 0},
       {},
       "2.9",
       "4",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {0, 0, 0}}},
      {"Opt (n1-n2) 5 to 3",
       ConvertOptn1n2,
       false,
       c5,
       {1, 1, 1, 1, 1},
       {},
       "5",
       "3",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 1}}},
      {"Opt (n1-n2) past both ends",
       ConvertOptn1n2,
       false,
       {"C", "C", "C", "C"},
       {0, 0, 0, 0},
       {},
       "-1.5",
       "99",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}},
      {"Don't Opt (n1-n2) empty n2",
       dont_opt_n1_n2,
       false,
       c5,
       {1, 1, 1, 1, 1},
       {},
       "1",
       "",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 1}}},
      {"Don't Opt Selected, Z-matrix",
       dont_opt_selected,
       true,
       {"C", "C", "C", "C"},
       {1, 1, 1, 1},
       {4},
       "",
       "",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deck d;
    for (size_t k = 0; k < c.symbols.size(); ++k) {
      // The atoms lie in a row 1.5 apart, and add returns the number of the new atom, counting
      // from 1.
      const int64_t i = d.add({c.symbols[k], 1.5 * static_cast<double>(k), 0.1, 0.2});
      const int64_t f = c.initial[k];
      // Both sets of flags get the same starting value, so one table column serves the Cartesian
      // and the Z-matrix cases.
      d.g.oppx[i] = d.g.oppy[i] = d.g.oppz[i] = f;
      d.g.oppr43[i] = d.g.oppa432[i] = d.g.oppt4321[i] = f;
      d.g.selected[i] = c.selected.count(i) > 0;
      // Each atom refers to the three before it, with 0 where there is none: atom 3 has 2, 1 and
      // 0. Writing a Z-matrix deck needs these references.
      d.g.n3[i] = i - 1;
      d.g.n2[i] = i > 2 ? i - 2 : 0;
      d.g.n1[i] = i > 3 ? i - 3 : 0;
    }
    d.g.Qint = c.zmatrix;
    // Switched on so that the check at the end can tell the commands that end renumber mode from
    // those that leave it alone.
    d.w.Qselectbymouse = true;
    const DeckOutcome out =
        optimisation_flags(d.g, d.w, c.command, "typed", c.n1, c.n2, CartesianWriteOptions{});
    for (size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(flags_of(d.g, static_cast<int64_t>(k) + 1), c.expected[k]) << "atom " << k + 1;

    // Every command keeps the replaced text in the undo store, "Opt (n1-n2)" too, and writes
    // the deck of its kind with the new flags.
    EXPECT_TRUE(out.push_undo);
    ASSERT_TRUE(out.text.has_value());
    // The flags were checked above, so writing the molecule once more gives the text the command
    // must have returned.
    EXPECT_EQ(*out.text, c.zmatrix ? Internal_To_Text(d.g) : XYZ_To_Text(d.g).text);
    EXPECT_EQ(out.cartesian.has_value(), !c.zmatrix);
    // The hydrogen command and the two range commands end renumber mode, while the commands for
    // all, none or the selected atoms leave mouse selection on.
    const bool ends_renumber =
        c.command == ConvertOptH || c.command == ConvertOptn1n2 || c.command == dont_opt_n1_n2;
    EXPECT_EQ(out.end_renumber_mode, ends_renumber);
    EXPECT_EQ(d.w.Qselectbymouse, !ends_renumber);
  }
}

TEST(DeckFlags, RangeFixSwitchesThePositioningOptionsOff) {
  Deck d{{"C", 0, 0, 0}};
  d.w.Qn1n2planar = d.w.Qn1n2sequential = true;
  // Both range fields are empty, so the options go off even when no atoms are named.
  const DeckOutcome out = optimisation_flags(d.g, d.w, FlagCommand::dont_opt_n1_n2, "", "", "",
                                             CartesianWriteOptions{});
  EXPECT_FALSE(d.w.Qn1n2planar || d.w.Qn1n2sequential);
  // The captions come back without the bullet, which is how the menu shows an option as off.
  EXPECT_EQ(out.force_planar_caption, "Force n1-n2 to be locally planar");
  EXPECT_EQ(out.force_sequential_caption, "Force n1-n2 to be positioned in sequence");
}

TEST(DeckFlags, RevertRecordIsStoredByTheFirstCommandThatTakesIt) {
  Deck d{{"C", 0, 0, 0}, {"H", 1, 0, 0}};
  // While newtext is on, the next command that takes the record stores the text it was given and
  // switches newtext off.
  d.g.newtext = true;
  d.g.originaltext = "as loaded";
  optimisation_flags(d.g, d.w, FlagCommand::OptNone, "first", "", "", {});
  EXPECT_TRUE(d.g.newtext);  // "Opt None" and "Opt All" do not take it
  optimisation_flags(d.g, d.w, FlagCommand::ConvertOptH, "second", "", "", {});
  optimisation_flags(d.g, d.w, FlagCommand::ConvertOptH, "third", "", "", {});
  EXPECT_FALSE(d.g.newtext);
  // The first hydrogen command replaces "as loaded" with its own text, and the one after it finds
  // newtext off and changes nothing.
  EXPECT_EQ(d.g.originaltext, "second");
}

TEST(DeckToggles, EachOptionSwitchesAlone) {
  // The UTF-8 bytes of the bullet character, which marks an active option in the menu.
  const std::string bullet = "\xE2\x80\xA2";
  const std::string sequential_message =
      "This option forces all atoms with numbers >=n1 and <=n2 to be positioned using internal "
      "coords referenced by the three atoms immediately preceeding these atoms in number.  Flip "
      "internal-->xyz-->internal to activate.";
  const std::string planar_message =
      "This option forces all atoms with numbers >=n1 and <=n2 to be positioned using diherdral "
      "angles of 0 or 180.  The choice will be determined by context.  Flip "
      "internal-->xyz-->internal to activate.";
  MainWindowState w;
  w.Qselectbymouse = true;
  DeckOutcome on = force_positioning(w, PositioningOption::sequential, bullet);
  EXPECT_TRUE(w.Qn1n2sequential);
  EXPECT_FALSE(w.Qn1n2planar);
  EXPECT_EQ(on.force_sequential_caption, bullet + "Force n1-n2 to be positioned in sequence");
  // An empty caption means that the menu entry of the other option is left as it is.
  EXPECT_FALSE(on.force_planar_caption.has_value());
  EXPECT_EQ(on.messages, std::vector<std::string>{sequential_message});
  EXPECT_TRUE(on.end_renumber_mode);
  EXPECT_FALSE(w.Qselectbymouse);

  // The first call cleared this, so it is set again to show that switching off ends renumber mode
  // as well.
  w.Qselectbymouse = true;
  const DeckOutcome off = force_positioning(w, PositioningOption::sequential, bullet);
  EXPECT_FALSE(w.Qn1n2sequential);
  EXPECT_EQ(off.force_sequential_caption, "Force n1-n2 to be positioned in sequence");
  // The explanation is shown when the option goes on and not when it goes off.
  EXPECT_TRUE(off.messages.empty());
  EXPECT_TRUE(off.end_renumber_mode);
  EXPECT_FALSE(w.Qselectbymouse);

  // The sequential option is off by now, and switching the planar one on must not bring it back.
  on = force_positioning(w, PositioningOption::planar, bullet);
  EXPECT_TRUE(w.Qn1n2planar);
  EXPECT_FALSE(w.Qn1n2sequential);
  EXPECT_EQ(on.force_planar_caption, bullet + "Force n1-n2 to be locally planar");
  EXPECT_EQ(on.messages, std::vector<std::string>{planar_message});
}

// What a reader says of a text, judged on a fresh molecule.
std::string cartesian_reason(std::string_view text) {
  Deck d;
  return Collect_Cartesian(d.g, text).message;
}
// The expected messages are taken from the reader itself, so the tests check that a command passes
// on the reader's words and need no change when the wording does.
std::string zmatrix_reason(std::string_view text) {
  Deck d;
  return Collect_Internals(d.g, text).message;
}

// Distances do not change when a molecule is shifted or turned, which makes them a fit measure for
// comparing two frames.
double distance(const Globals& g, int64_t i, int64_t j) {
  return std::hypot(g.x[i] - g.x[j], g.y[i] - g.y[j], g.z[i] - g.z[j]);
}

TEST(DeckConvert, CartesianToZmatrixAndBackKeepsTheShape) {
  Deck d;
  const std::string text = test::read_data("mopac/mopac2016_dvb_gopt.mop");
  cleanup_input_file(d.g, d.w, cleanup_input(text));
  ASSERT_TRUE(d.g.Qxyz);
  // A full copy, because both conversions below work on d.g in place.
  const Globals before = d.g;
  const ZmatOptions options = ZmatOptions::from_window(d.w, false, "1", "2");

  DeckOutcome out = Convertxyzin(d.g, d.w, text, options);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_TRUE(d.g.Qint);
  EXPECT_FALSE(d.g.Qxyz);
  // This conversion leaves the undo copy to its caller, whereas the way back to Cartesian asks for
  // one.
  EXPECT_FALSE(out.push_undo);
  Deck check;
  // Reading the text into an empty molecule proves that the deck is complete on its own and does
  // not lean on what d.g holds.
  ASSERT_TRUE(Collect_Internals(check.g, *out.text).ok);
  EXPECT_EQ(check.g.natoms, 20);

  // The call finishes before its result is assigned, so the old text in out is still there while
  // it is being converted.
  out = Convertinxyz(d.g, d.w, *out.text, {});
  EXPECT_TRUE(out.push_undo);
  EXPECT_TRUE(d.g.Qxyz);
  EXPECT_FALSE(d.g.Qint);
  EXPECT_TRUE(out.run_enabling_pass);
  ASSERT_TRUE(out.cartesian.has_value());
  // Rebuilt in the program's frame, so compare the shape: every distance.
  for (int64_t i = 1; i <= 20; ++i)
    for (int64_t j = i + 1; j <= 20; ++j)
      EXPECT_NEAR(distance(d.g, i, j), distance(before, i, j), 1e-5) << i << "-" << j;
}

TEST(DeckConvert, RefusedXyzToInternalKeepsTheMolecule) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  const std::string archive = test::read_data("mopac/benzene_cart.arc");
  // A Z-matrix deck gets the command's own message, while other unreadable texts get the reason
  // the reader gives.
  const Case cases[] = {
      {"Z-matrix", test::read_data("mopac/water_zmat.mop"), std::string(kAlreadyInternal)},
      {"archive", archive, cartesian_reason(archive)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deck d = test::earlier_molecule();
    // Switched on so that the refusal can be seen to come after the mode has been ended.
    d.w.Qprotein_mode = true;
    const DeckOutcome out = Convertxyzin(d.g, d.w, c.text, ZmatOptions{});
    // The order matters: the notice about protein mode comes first, then the reason for the
    // refusal. Leaving the mode is not undone by the refusal.
    EXPECT_EQ(out.messages, (std::vector<std::string>{std::string(kProteinModeOff), c.message}));
    EXPECT_FALSE(d.w.Qprotein_mode);
    EXPECT_EQ(out.protein_display_mode_caption, "Protein Mode (display residues n1-n2)");
    // No text means that the text area keeps what the user has in it.
    EXPECT_FALSE(out.text.has_value());
    EXPECT_EQ(d.g.natoms, 4);
    EXPECT_DOUBLE_EQ(d.g.x[3], 1.9);
    EXPECT_TRUE(d.g.Qxyz);
  }
}

TEST(DeckConvert, InternalToXyzRefusals) {
  // Not a Z-matrix deck: the undo copy and the Revert record are still taken.
  Deck d = test::earlier_molecule();
  // Marks the Revert record as still to be taken, so the command stores "current" although it then
  // refuses to convert.
  d.g.newtext = true;
  DeckOutcome out = Convertinxyz(d.g, d.w, "current", {});
  EXPECT_TRUE(out.push_undo);
  EXPECT_EQ(out.messages, std::vector<std::string>{std::string(kNotInternal)});
  EXPECT_EQ(d.g.originaltext, "current");
  EXPECT_TRUE(out.end_renumber_mode);
  EXPECT_FALSE(out.text.has_value());

  // A Z-matrix deck whose text was edited into something unreadable: the text stays, the
  // molecule too, and the reader says what is wrong.
  Deck z;
  cleanup_input_file(z.g, z.w, cleanup_input(test::read_data("mopac/water_zmat.mop")));
  // The hydrogen names atom 7 as its reference in a deck of two atoms, which makes the line
  // unreadable as a Z-matrix.
  const std::string typed =
      test::deck_of({"PM7", "t", " ", " O 0 0 0 0 0 0 0 0 0", " H 0.96 1 0 0 0 0 7 0 0"});
  out = Convertinxyz(z.g, z.w, typed, {});
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], zmatrix_reason(typed));
  EXPECT_FALSE(out.text.has_value());
  EXPECT_TRUE(z.g.Qint);
  // The three atoms of the water deck are still there, not the two that were typed.
  EXPECT_EQ(z.g.natoms, 3);
}

TEST(DeckConvert, RevertPutsTheLoadedDeckBack) {
  Deck d;
  const std::string loaded = test::read_data("mopac/ammonium_charge_zmat.mop");
  // Makes the first cleanup take the Revert record, which is what the later Revert goes back to.
  d.g.newtext = true;
  const DeckOutcome first = cleanup_input_file(d.g, d.w, cleanup_input(loaded));
  // Changes the deck to Cartesian, so Revert has to restore the coordinate kind along with the
  // text.
  Convertinxyz(d.g, d.w, *first.text, {});
  ASSERT_TRUE(d.g.Qxyz);

  d.w.Qselectbymouse = true;
  // The text passed in plays no part in the result, because Revert works from the recorded one.
  const DeckOutcome out = Revert(d.g, d.w, cleanup_input("ignored"));
  EXPECT_TRUE(out.push_undo);
  EXPECT_EQ(out.cleanup, CleanupKind::zmatrix);
  EXPECT_EQ(*out.text, *first.text);
  EXPECT_TRUE(d.g.Qint && d.g.Qclean);
  EXPECT_FALSE(d.g.Qxyz);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_TRUE(out.redraw && out.run_enabling_pass && out.end_renumber_mode);
  EXPECT_FALSE(d.w.Qselectbymouse);

  // The record is kept, so Revert returns to the same text again.
  EXPECT_EQ(*Revert(d.g, d.w, cleanup_input("")).text, *first.text);
}

TEST(DeckConvert, RevertOfAnUnreadableRecord) {
  Deck d = test::earlier_molecule();
  d.g.originaltext = "no deck here\n";
  DeckOutcome out = Revert(d.g, d.w, cleanup_input(""));
  ASSERT_FALSE(out.messages.empty());
  // Other messages may come before it, so just the last one is compared.
  EXPECT_EQ(out.messages.back(), kReversionError);
  // The recorded text is put back even though it cannot be read, so the user can see and edit it.
  EXPECT_EQ(*out.text, "no deck here\n");
  // Text and molecule no longer belong together, so the deck counts as neither kind and as not
  // cleaned up.
  EXPECT_FALSE(d.g.Qint || d.g.Qxyz || d.g.Qclean);
  EXPECT_TRUE(out.redraw);
  EXPECT_EQ(d.g.natoms, 4);

  // Nothing recorded: the text area is not emptied and nothing else happens.
  d.g.originaltext.clear();
  out = Revert(d.g, d.w, cleanup_input(""));
  EXPECT_EQ(out.messages, std::vector<std::string>{std::string(kReversionError)});
  EXPECT_FALSE(out.text.has_value());
  EXPECT_FALSE(out.push_undo || out.redraw);
}

TEST(DeckConvert, UpdateAndCleanUpRebuildsTheKeywordLine) {
  Deck d;
  // Set beforehand, so that finding it off afterwards shows the command ended renumber mode.
  d.w.Qselectbymouse = true;
  const DeckOutcome out =
      Cleanup(d.g, d.w, cleanup_input(test::read_data("mopac/water_zmat.mop"), 1));
  EXPECT_EQ(out.cleanup, CleanupKind::zmatrix);
  EXPECT_TRUE(out.slider.has_value());  // always the fresh-load cleanup
  EXPECT_TRUE(out.update_command_line && out.redraw_everything && out.end_renumber_mode);
  EXPECT_FALSE(d.w.Qselectbymouse);
}

TEST(DeckConvert, MirrorImageReflectsTheMolecule) {
  Deck d;
  cleanup_input_file(d.g, d.w, cleanup_input(test::read_data("mopac/ammonium_charge_zmat.mop")));
  // Kept for comparison, since the command rebuilds the coordinates in place.
  const Globals before = d.g;
  // The text passed in is empty, so the mirror image has to come from the molecule already loaded.
  DeckOutcome out = mirror_image(d.g, d.w, cleanup_input(""));
  EXPECT_TRUE(out.push_undo && out.redraw);
  EXPECT_EQ(out.cleanup, CleanupKind::zmatrix);
  EXPECT_FALSE(out.slider.has_value());  // the re-parse cleanup
  // Built in the program's frame, the mirror image is the reflection through the XY plane.
  for (int64_t i = 1; i <= 5; ++i) {
    // Reflection through the XY plane keeps x and y and turns the sign of z.
    EXPECT_NEAR(d.g.x[i], before.x[i], 1e-6);
    EXPECT_NEAR(d.g.y[i], before.y[i], 1e-6);
    EXPECT_NEAR(d.g.z[i], -before.z[i], 1e-6);
  }
  // Two reflections cancel, so a second call must give the original dihedrals again. They are
  // compared from atom 4 on, the first atom that has three others to refer to.
  mirror_image(d.g, d.w, cleanup_input(""));
  for (int64_t i = 4; i <= 5; ++i) EXPECT_NEAR(d.g.t4321[i], before.t4321[i], 1e-6);
}

TEST(DeckConvert, GenericXyzRefusalKeepsTheMolecule) {
  auto reader = [](Globals& g, std::string_view text) {
    g.natoms = 0;  // a reader that wipes before it judges
    if (text != "good") return ReaderVerdict{false, "Unable to find a unique atom label column"};
    g.natoms = 1;
    g.atom[1] = "C";
    g.x[1] = g.y[1] = g.z[1] = 0;
    return ReaderVerdict{true, {}};
  };
  Deck d = test::earlier_molecule();
  DeckOutcome out = genericxyz(d.g, "bad", reader, {});
  EXPECT_EQ(out.messages, std::vector<std::string>{"Unable to find a unique atom label column"});
  EXPECT_FALSE(out.text.has_value());
  // The reader had set this to 0, so the command must keep the earlier molecule out of its reach
  // or put it back after a refusal.
  EXPECT_EQ(d.g.natoms, 4);

  out = genericxyz(d.g, "good", reader, {});
  EXPECT_EQ(d.g.natoms, 1);
  // The new text is written from the atoms that were read; the input itself is not passed through.
  EXPECT_EQ(*out.text, XYZ_To_Text(d.g).text);
}

}  // namespace
}  // namespace vextal::core
