// The atom-line tools: which atoms move or go, where the selection ends, the refusals, and
// that atoms are found by what they are, not by where their line stands in edited text.

#include "core/deck_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/deck_cartesian_write.h"
#include "deck_support.h"
#include "support/test_data.h"

namespace vextal::core {
namespace {

using test::Deck;
using test::deck_of;
using test::lines_of;

// Four atoms told apart by their x coordinate (atom i at x = i).
Deck four(std::vector<const char*> symbols = {"C", "O", "N", "S"}) {
  Deck d;
  // The new x is worked out before add raises natoms, so the first atom gets x = 1 and the second
  // x = 2, which is what order() reads back after a move.
  for (const char* s : symbols) d.add({s, static_cast<double>(d.g.natoms + 1), 0, 0});
  // A Deck made without an atom list sets only its header lines, so the flags are set to 1 here by
  // hand.
  for (int64_t i = 1; i <= d.g.natoms; ++i) d.g.oppx[i] = d.g.oppy[i] = d.g.oppz[i] = 1;
  return d;
}

// The text is written from the molecule as it stands, so symbols and flags must be set first.
// Passed as an argument, it is complete before the tool changes anything.
std::string text_of(Deck& d) { return XYZ_To_Text(d.g).text; }

// The atoms by their original number (x), and which of them are selected.
std::vector<int> order(const Globals& g) {
  // An atom carries its x along, so {2, 4, 1, 3} says that the atom now first was the second one
  // in four().
  std::vector<int> o;
  for (int64_t i = 1; i <= g.natoms; ++i) o.push_back(static_cast<int>(g.x[i]));
  return o;
}
// Gives positions in the present order, not original numbers: once atoms 1 and 3 have moved below
// 2 and 4, the answer is {3, 4}.
std::vector<int> selected(const Globals& g) {
  std::vector<int> s;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.selected[i]) s.push_back(static_cast<int>(i));
  return s;
}

TEST(DeckLines, SelectionToBottomAndTop) {
  Deck d = four();
  d.g.selected[1] = d.g.selected[3] = true;
  DeckToolResult r = SelToBot(d.g, text_of(d), false);
  EXPECT_FALSE(r.refused);
  // The unselected atoms 2 and 4 close up, and 1 and 3 follow; both groups keep their inner order.
  EXPECT_EQ(order(d.g), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(selected(d.g), (std::vector<int>{3, 4}));
  EXPECT_TRUE(d.g.Qselected);
  // The text is the deck of the new order, labels numbered anew.
  const auto lines = lines_of(r.text);
  // Three header lines, four atom lines and two closing lines of spaces make nine, so atom i
  // stands at lines[i + 2].
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[3], cartesian_atom_line(d.g, 1));
  // Original atom 1 is now third: its symbol C came with it, but the label takes the new number,
  // C3.
  EXPECT_TRUE(lines[5].starts_with(" C ") && lines[5].ends_with("C3"));
  EXPECT_EQ(lines[7], "  ");

  Deck t = four();
  t.g.selected[3] = true;
  r = SelToTop(t.g, text_of(t));
  EXPECT_EQ(order(t.g), (std::vector<int>{3, 1, 2, 4}));
  EXPECT_EQ(selected(t.g), (std::vector<int>{1}));
  EXPECT_TRUE(t.g.Qselected);

  // Every atom selected: the order stays.
  Deck all = four();
  for (int64_t i = 1; i <= 4; ++i) all.g.selected[i] = true;
  SelToBot(all.g, text_of(all), false);
  EXPECT_EQ(order(all.g), (std::vector<int>{1, 2, 3, 4}));
}

// Merged charges and residue pointers are the atom's own: they move and go with it.
TEST(DeckLines, MergedChargesAndResiduePointersFollowTheirAtoms) {
  Deck d = four();
  d.g.atomcharge_merged.redim(d.g.natoms + 5);
  for (int64_t i = 1; i <= 4; ++i) {
    // Both values are made from the atom's number, so x alone tells later what an atom should
    // hold: x = 4 goes with 0.4 and 40.
    d.g.atomcharge_merged[i] = 0.1 * static_cast<double>(i);
    d.g.residue_number_pointer[i] = 10 * i;
  }
  d.g.selected[1] = d.g.selected[3] = true;
  SelToBot(d.g, text_of(d), false);
  ASSERT_EQ(order(d.g), (std::vector<int>{2, 4, 1, 3}));
  Deck r = d;
  // Selection goes by position: position 1 of the moved order holds original atom 2, so that atom
  // is removed and 4, 1, 3 remain.
  for (int64_t i = 1; i <= 4; ++i) r.g.selected[i] = i == 1;
  remove_selected(r.g, text_of(r), false, "\n");
  ASSERT_EQ(order(r.g), (std::vector<int>{4, 1, 3}));
  for (Deck* m : {&d, &r})
    for (int64_t i = 1; i <= m->g.natoms; ++i) {
      SCOPED_TRACE(i);
      EXPECT_DOUBLE_EQ(m->g.atomcharge_merged[i], 0.1 * m->g.x[i]);
      EXPECT_EQ(m->g.residue_number_pointer[i], static_cast<int64_t>(10 * m->g.x[i]));
    }
}

TEST(DeckLines, NothingChosen) {
  struct Case {
    const char* name;
    // One signature for tools whose arguments differ; the lambdas fill in the creation mode and
    // the line end.
    std::function<DeckToolResult(Globals&, const std::string&)> tool;
    bool refused;
    const char* message;
  };
  const Case cases[] = {
      {"to bottom", [](Globals& g, const std::string& s) { return SelToBot(g, s, false); }, true,
       "no atoms were selected, and no action was taken"},
      {"to bottom, creation mode",
       [](Globals& g, const std::string& s) { return SelToBot(g, s, true); }, false, ""},
      {"to top, creation mode", [](Globals& g, const std::string& s) { return SelToTop(g, s); },
       true, "no atoms were selected, and no action was taken"},
      {"no hydrogen", [](Globals& g, const std::string& s) { return HtoBot(g, s, false); }, true,
       "no atoms were selected, and no action was taken"},
      {"none marked",
       [](Globals& g, const std::string&) {
         // four() marks its atoms on all three axes, so the flags are cleared first. The deck is
         // then written again, because the text handed in still shows the old flags.
         for (int64_t i = 1; i <= g.natoms; ++i) g.oppx[i] = g.oppy[i] = g.oppz[i] = 0;
         return opttobot(g, XYZ_To_Text(g).text, false);
       },
       true, "no atoms were marked for optimization, and no action was taken"},
      {"remove selected",
       [](Globals& g, const std::string& s) { return remove_selected(g, s, false, "\n"); }, true,
       "no atoms were selected, and no action was taken"},
      {"remove selected, creation mode",
       [](Globals& g, const std::string& s) { return remove_selected(g, s, true, "\n"); }, false,
       ""},
      {"remove unselected, all selected",
       [](Globals& g, const std::string& s) {
         for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = true;
         return remove_unselected(g, s, false);
       },
       true, "all atoms were selected, so none were removed"},
      {"no dummies", [](Globals& g, const std::string& s) { return remove_dummies(g, s); }, true,
       ""},
  };
  for (const Case& c : cases) {
    Deck d = four();
    const std::string text = text_of(d);
    const DeckToolResult r = c.tool(d.g, text);
    EXPECT_EQ(r.refused, c.refused) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
    EXPECT_EQ(order(d.g), (std::vector<int>{1, 2, 3, 4})) << c.name;
    if (c.refused) {
      EXPECT_EQ(r.text.empty(), false) << c.name;
    }
  }
  // In creation mode the deck comes back written anew, nothing removed.
  Deck d = four();
  const DeckToolResult r = remove_selected(d.g, text_of(d), true, "\n");
  EXPECT_EQ(r.text, text_of(d));
  EXPECT_FALSE(d.g.Qselected);
}

TEST(DeckLines, HydrogensAndOptimisedAtomsToBottom) {
  // Case does not matter for hydrogen, but the symbol must be H alone: atoms 1 and 3 go down,
  // while He and D stay above with the carbon.
  Deck d = four({"H", "C", "h", "He", "D"});
  d.g.selected[2] = true;
  HtoBot(d.g, text_of(d), false);
  EXPECT_EQ(order(d.g), (std::vector<int>{2, 4, 5, 1, 3}));
  // HtoBot drops the selection, although atom 2 was selected and is still there; SelToBot and
  // opttobot keep theirs.
  EXPECT_TRUE(selected(d.g).empty());
  EXPECT_FALSE(d.g.Qselected);

  // Any non-zero flag marks an atom, -1 included; the selection stays on its atoms.
  Deck o = four();
  for (int64_t i = 1; i <= 4; ++i) o.g.oppx[i] = o.g.oppy[i] = o.g.oppz[i] = 0;
  // A flag on a single axis is enough: atom 1 is marked through z alone and atom 3 through y
  // alone.
  o.g.oppz[1] = -1;
  o.g.oppy[3] = 1;
  o.g.selected[1] = o.g.selected[2] = true;
  opttobot(o.g, text_of(o), false);
  EXPECT_EQ(order(o.g), (std::vector<int>{2, 4, 1, 3}));
  // Atom 2 is now at position 1 and atom 1 at position 3, so the marks followed them. Qselected is
  // false all the same, so it does not stand in for selected[] here.
  EXPECT_EQ(selected(o.g), (std::vector<int>{1, 3}));
  EXPECT_FALSE(o.g.Qselected);
}

TEST(DeckLines, AtomsAreFoundInEditedText) {
  // A blank line and a comment typed among the atom lines move every line below them; the
  // selected atom is still the one that moves.
  Deck d = four();
  d.g.selected[1] = true;
  const auto lines = lines_of(text_of(d));
  // Atom 1's line goes from index 3 to index 5. Counting on three header lines would land on the
  // blank line instead.
  const std::string edited = deck_of({lines[0], lines[1], lines[2], "", "  note", lines[3],
                                      lines[4], lines[5], lines[6], lines[7], lines[8]});
  SelToBot(d.g, edited, false);
  EXPECT_EQ(order(d.g), (std::vector<int>{2, 3, 4, 1}));
  EXPECT_EQ(selected(d.g), (std::vector<int>{4}));
}

TEST(DeckLines, RefusedTexts) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"MOPAC archive", test::read_data("mopac/benzene_cart.arc"),
       "This appears to be an arc file, please do conversion"},
      {"Z-matrix deck",
       deck_of({"AM1", "t", "", " O 0 0 0 0 0 0", " H 0.96 1 0 0 0 0 1", " H 0.96 1 104 1 0 0 1 2",
                " H 1.0 1 100 1 120 1 1 2 3"}),
       "Please convert to Cartesian coordinates before selecting this option"},
  };
  for (const Case& c : cases) {
    Deck d = four();
    d.g.selected[1] = true;
    // The calls in the braces run left to right on one molecule, so a change made by one of them
    // would show in the checks after the loop. The text is judged before the atoms: four() has no
    // hydrogen and no dummy, yet HtoBot and remove_dummies give the message about the text.
    for (const DeckToolResult& r :
         {SelToBot(d.g, c.text, false), SelToTop(d.g, c.text), HtoBot(d.g, c.text, false),
          opttobot(d.g, c.text, false), remove_selected(d.g, c.text, false, "\n"),
          remove_unselected(d.g, c.text, false), remove_dummies(d.g, c.text)}) {
      EXPECT_TRUE(r.refused) << c.name;
      EXPECT_EQ(r.text, c.text) << c.name;
      EXPECT_EQ(r.message, c.message) << c.name;
    }
    EXPECT_EQ(order(d.g), (std::vector<int>{1, 2, 3, 4})) << c.name;
    EXPECT_EQ(selected(d.g), (std::vector<int>{1})) << c.name;
  }

  // A title naming MOPAC is no archive.
  Deck d = four();
  d.g.secondline = "MOPAC input: summary";
  d.g.selected[4] = true;
  EXPECT_FALSE(SelToTop(d.g, text_of(d)).refused);
  EXPECT_EQ(order(d.g), (std::vector<int>{4, 1, 2, 3}));
}

TEST(DeckLines, Removal) {
  Deck d = four();
  d.g.selected[2] = d.g.selected[3] = true;
  std::string crlf = text_of(d);
  // After the replacement the "\n" sits at at + 1, so the search goes on from at + 2; starting any
  // earlier would find the same line end again and never finish.
  for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2))
    crlf.replace(at, 1, "\r\n");
  // The text comes in with "\r\n", but the line end asked for is "\n", and both rtrn and the new
  // text must have it.
  DeckToolResult r = remove_selected(d.g, crlf, false, "\n");
  EXPECT_FALSE(r.refused);
  EXPECT_EQ(order(d.g), (std::vector<int>{1, 4}));
  EXPECT_EQ(d.g.rtrn, "\n");
  EXPECT_EQ(r.text.find('\r'), std::string::npos);
  EXPECT_EQ(lines_of(r.text).size(), 7u);
  // Position 2 now holds original atom 4 and position 3 lies past the last atom; neither may keep
  // a mark left by the removed atoms.
  EXPECT_FALSE(d.g.selected[2] || d.g.selected[3]);
  EXPECT_FALSE(d.g.Qselected);

  Deck u = four();
  u.g.selected[2] = true;
  remove_unselected(u.g, text_of(u), false);
  EXPECT_EQ(order(u.g), (std::vector<int>{2}));
  EXPECT_TRUE(selected(u.g).empty());

  // X and XX are dummies in upper, lower or mixed case, but Xe is an element and stays, so atoms 2
  // and 4 are left.
  Deck x = four({"x", "C", "XX", "Xe", "xX"});
  x.g.selected[2] = true;
  r = remove_dummies(x.g, text_of(x));
  EXPECT_FALSE(r.refused);
  EXPECT_EQ(order(x.g), (std::vector<int>{2, 4}));
  EXPECT_TRUE(selected(x.g).empty());

  Deck only = four({"X", "XX"});
  r = remove_dummies(only.g, text_of(only));
  EXPECT_EQ(only.g.natoms, 0);
  // With no atoms left the deck still has its three header lines and the two closing lines.
  EXPECT_EQ(r.text, "PM7 XYZ\ntitle\n \n  \n \n");
}

}  // namespace
}  // namespace vextal::core
