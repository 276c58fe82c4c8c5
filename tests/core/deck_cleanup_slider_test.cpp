// The Convert commands that give the slider its deck roles, and the text area's mouse-enter
// event.

#include "core/deck_cleanup_slider.h"

#include <gtest/gtest.h>

#include <string>

#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup_textarea.h"
#include "core/deck_zmatrix_read.h"
#include "core/deck_zmatrix_write.h"
#include "core/globals.h"
#include "deck_cleanup_support.h"

namespace vextal::core {
namespace {

using test::cleanup_input;
using test::Deck;

// A ten-atom carbon chain as a Z-matrix; atom 7's dihedral is the scanned one (flag -1).
struct Chain {
  Deck d;
  std::string text;

  explicit Chain(double dihedral7) {
    // Each atom is placed by the three before it, so atom 5 refers to atoms 4, 3 and 2. The first
    // three atoms lack some of these references, and both the missing reference and its value are
    // 0.
    for (int64_t i = 1; i <= 10; ++i) {
      d.add({"C", 0, 0, 0});
      d.g.r43[i] = i > 1 ? 1.54 : 0;
      d.g.a432[i] = i > 2 ? 111.5 : 0;
      d.g.t4321[i] = i > 3 ? 180 : 0;
      d.g.n3[i] = i - 1;
      d.g.n2[i] = i > 2 ? i - 2 : 0;
      d.g.n1[i] = i > 3 ? i - 3 : 0;
      d.g.oppr43[i] = d.g.oppa432[i] = d.g.oppt4321[i] = 1;
    }
    d.g.t4321[7] = dihedral7;
    // This must come after the loop, which gives every flag the value 1. It leaves atom 7 as the
    // single dihedral marked for scanning.
    d.g.oppt4321[7] = -1;
    d.g.Qint = true;
    // The text is written last because it has to carry the angle and the -1 flag set just above; a
    // later change to the molecule does not reach it.
    text = Internal_To_Text(d.g);
  }
};

TEST(DeckSlider, AdjustDihedralSetsUpTheScannedDihedral) {
  Chain c(-60);
  const DeckOutcome out = Adjustdihedral(c.d.g, c.d.w, c.text, "2", "3", "4");
  EXPECT_TRUE(out.messages.empty());
  EXPECT_TRUE(out.push_undo);
  EXPECT_TRUE(c.d.g.Qdihedral);
  ASSERT_TRUE(out.slider.has_value());
  EXPECT_TRUE(out.slider->belay);
  EXPECT_EQ(out.slider->maximum, 360);
  EXPECT_EQ(out.slider->caption, "dihedral angle:");
  // The angle -60 lies below the slider's range, so a full turn is added: -60 + 360 = 300.
  EXPECT_EQ(out.slider->box, "300");
  EXPECT_EQ(out.slider->value, 300);
  // The deck is written back with the dihedral on 0..360.
  ASSERT_TRUE(out.text.has_value());
  Deck check;
  // Reading the returned text into an empty deck checks what the text itself says, apart from the
  // state left in c.d.g.
  ASSERT_TRUE(Collect_Internals(check.g, *out.text).ok);
  EXPECT_DOUBLE_EQ(check.g.t4321[7], 300);

  Chain k(45.7);
  // 45.7 is already within 0..360, so no text is returned. The box keeps the decimals while the
  // slider position drops them, giving 45. The field "2.9" must not be rounded up to 3, or it
  // would equal n2 and be refused.
  const DeckOutcome kept = Adjustdihedral(k.d.g, k.d.w, k.text, "2.9", "3", "4");
  EXPECT_EQ(kept.slider->box, "45.7");
  EXPECT_EQ(kept.slider->value, 45);
  EXPECT_FALSE(kept.text.has_value());
}

TEST(DeckSlider, AdjustDihedralChecksTheAtomFields) {
  struct Case {
    const char *n1, *n2, *n3;
    const char* message;  // empty: the check passes
  };
  // An empty field counts as 0, and 11 is refused because the chain has ten atoms.
  const Case cases[] = {
      {"2", "3", "", "For plotting please make sure n1<>n2<>n3; n1=2, n2=3, n3=0"},
      {"2", "2", "4", "For plotting please make sure n1<>n2<>n3; n1=2, n2=2, n3=4"},
      {"2", "3", "11", "For plotting please make sure n1<>n2<>n3; n1=2, n2=3, n3=11"},
      {"20", "3", "4", ""},  // n1 and n2 are not compared with the atom count
  };
  for (const Case& k : cases) {
    Chain c(-60);
    // Set beforehand so that its clearing can be seen; the mode ends whether the atom fields pass
    // the check or not.
    c.d.w.Qselectbymouse = true;
    const DeckOutcome out = Adjustdihedral(c.d.g, c.d.w, c.text, k.n1, k.n2, k.n3);
    EXPECT_TRUE(out.end_renumber_mode);
    EXPECT_FALSE(c.d.w.Qselectbymouse);
    if (*k.message) {
      EXPECT_EQ(out.messages, std::vector<std::string>{k.message});
      EXPECT_FALSE(out.push_undo || out.slider.has_value() || c.d.g.Qdihedral);
    } else {
      EXPECT_TRUE(out.messages.empty());
      EXPECT_TRUE(c.d.g.Qdihedral);
    }
  }

  // No dihedral flagged -1: silent, with an undo copy and the maximum 360 only.
  Chain c(-60);
  c.d.g.oppt4321[7] = 1;
  // The deck is written again here because c.text was made before the flag changed and still holds
  // the -1.
  const DeckOutcome out = Adjustdihedral(c.d.g, c.d.w, Internal_To_Text(c.d.g), "2", "3", "4");
  EXPECT_TRUE(out.messages.empty());
  EXPECT_TRUE(out.push_undo);
  EXPECT_EQ(out.slider->maximum, 360);
  EXPECT_FALSE(out.slider->caption.has_value());
  EXPECT_FALSE(c.d.g.Qdihedral);
}

TEST(DeckSlider, AdjustSignificantDigitsPutsTheSliderAtTheTop) {
  Deck d;
  // A dihedral scan is left active on purpose, to show that taking the slider over for digits ends
  // it.
  d.g.Qdihedral = true;
  const DeckOutcome top = Adjustsignificantdigits(d.g);
  EXPECT_FALSE(top.slider->belay);
  EXPECT_EQ(top.slider->maximum, 400);
  EXPECT_EQ(top.slider->value, 400);
  EXPECT_EQ(top.slider->box, "9");
  EXPECT_EQ(top.slider->caption, "significant digits:");
  EXPECT_FALSE(d.g.Qdihedral);
}

TEST(DeckTextArea, MouseEnterDrawsTheChartThatWins) {
  struct Case {
    HelpChartMarks before;
    HelpChart chart;
  };
  // The basis set mark is on in each row, so the first two rows show that either of the other
  // charts wins over it.
  const Case cases[] = {
      {{true, false, true}, HelpChart::periodic_table},
      {{false, true, true}, HelpChart::amino_acids},
      {{false, false, true}, HelpChart::basis_sets},
  };
  for (const Case& c : cases) {
    Deck d{{"C", 0, 0, 0}};
    d.g.Qxyz = true;
    d.w.Qabout = d.w.Qsplash = true;
    // The text "typed" matches no record of a written deck, yet it is neither read nor replaced:
    // while a chart is shown, the deck part of the result stays empty.
    const MouseEnterResult r =
        TextField_MouseEnter(d.g, d.w, c.before, "typed", DeckTextRecord{}, {});
    EXPECT_EQ(r.chart, c.chart);
    EXPECT_EQ(r.marks, (HelpChartMarks{c.chart == HelpChart::periodic_table,
                                       c.chart == HelpChart::amino_acids,
                                       c.chart == HelpChart::basis_sets}));
    EXPECT_FALSE(d.w.Qabout || d.w.Qsplash);
    EXPECT_FALSE(r.deck.text.has_value() || r.deck.redraw);
  }
  // The source is cut to 1500 by 950 when the picture is larger, and a smaller picture is used
  // whole.
  EXPECT_EQ(chart_source(HelpChart::periodic_table, 3000, 2000), (ChartRect{0, 0, 1500, 950}));
  EXPECT_EQ(chart_source(HelpChart::amino_acids, 800, 600), (ChartRect{0, 0, 800, 600}));
}

TEST(DeckTextArea, MouseEnterNeverOverwritesTypedText) {
  Deck d{{"C", 0, 0, 0}, {"O", 1.2, 0, 0}};
  d.g.Qxyz = true;
  d.w.Q_draw_faster = true;
  DeckTextRecord record;
  // The record holds the text the program wrote last. A text area equal to it has not been edited,
  // so it may be replaced.
  record.wrote(XYZ_To_Text(d.g).text);

  // The deck as written, the molecule since turned: the text follows the molecule.
  d.g.x[2] = 1.3;
  MouseEnterResult r = TextField_MouseEnter(d.g, d.w, {}, *record.last_written, record, {});
  ASSERT_TRUE(r.deck.text.has_value());
  EXPECT_EQ(*r.deck.text, XYZ_To_Text(d.g).text);
  EXPECT_TRUE(r.deck.redraw);
  EXPECT_FALSE(d.w.Q_draw_faster);
  // The record has to follow the new text, or the next comparison would be made with the deck as
  // it was before the turn.
  record.wrote(*r.deck.text);

  // Typed text that cannot be read stays; the drawing is still refreshed.
  const std::string broken = "PM7\nt\n \n C 0 1 0 1\n";
  // The atom line has 5 fields where a Cartesian line has 7, so the reader refuses it and the two
  // atoms stay.
  r = TextField_MouseEnter(d.g, d.w, {}, broken, record, {});
  EXPECT_FALSE(r.deck.text.has_value());
  EXPECT_TRUE(r.deck.redraw);
  EXPECT_EQ(d.g.natoms, 2);

  // Typed text that can be read goes into the molecule first.
  const std::string added =
      test::deck_of({"PM7", "t", " ", " C 0 1 0 1 0 1", " O 1.3 1 0 1 0 1", " H -1.0 1 0 1 0 1"});
  r = TextField_MouseEnter(d.g, d.w, {}, added, record, {});
  EXPECT_EQ(d.g.natoms, 3);
  ASSERT_TRUE(r.deck.text.has_value());
  EXPECT_EQ(*r.deck.text, XYZ_To_Text(d.g).text);

  // With text updates off the mouse-enter only redraws.
  d.g.Qupdate_text = false;
  // Moving atom 1 makes the molecule differ from the text, so a rewrite would have something to
  // change.
  d.g.x[1] = 5;
  r = TextField_MouseEnter(d.g, d.w, {}, *r.deck.text, record, {});
  EXPECT_FALSE(r.deck.text.has_value());
  EXPECT_TRUE(r.deck.redraw);
}

}  // namespace
}  // namespace vextal::core
