// The QST2 and QST3 decks from the molecule slots, built from real Gaussian inputs: the layout
// line by line, what of the slots' decks is left out, each section read back, and the refusals.

#include "edit/qst_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"
#include "jobs/gaussian_deck.h"
#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::read_data;

// Cuts the deck at each line feed and drops the feed, so "a\n\nb\n" gives "a", "" and "b". Text
// after the last feed is not returned; it leaves from short of the deck's size and fails the check
// below. An empty deck gives no lines and passes.
std::vector<std::string> lines(const std::string& deck) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = deck.find('\n', from)) != std::string::npos; from = at + 1)
    out.push_back(deck.substr(from, at - from));
  EXPECT_EQ(from, deck.size()) << "every line ends with a line feed";
  return out;
}

// Each test starts with its own globals and window state, so slots filled in one test are not seen
// in the next. Slots are numbered from 1, as in the refusal messages.
class Qst : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)core::setmemory(4, g, w, {});
    g.loadelements();
    // Matches the line feed that lines() splits on.
    g.rtrn = "\n";
  }
  // The flag is what marks a slot as filled: a flagged slot with empty text gets a different
  // refusal from an unflagged one, as the table of refusals below shows.
  void put(int64_t k, const std::string& text, const std::string& name = "") {
    w.window_text[k] = text;
    w.window_name[k] = name;
    w.Qwindow[k] = true;
  }
  core::Globals g;
  core::MainWindowState w;
};

// Index 0 asks for QST2 and index 1 for QST3. The same deck goes into both slots because the two
// must hold the same atoms in the same order.
TEST_F(Qst, Qst2OfARelaxedScanDeck) {
  const std::string scan = read_data("gaussian/cclib_dvb_scan_relaxed.gjf");
  put(1, scan);
  put(2, scan);
  const QstDeck r = qst_input(g, w, 0, true);
  ASSERT_TRUE(r.ok) << r.refusal;
  const std::vector<std::string> l = lines(r.deck);
  // The route and a blank line make 2, then each section has a title, a blank, the charge line, 20
  // atoms and a closing blank, which is 24: 2 + 2 * 24 = 50. The second title is therefore at 2 +
  // 24 = 26.
  ASSERT_EQ(l.size(), 50u);
  EXPECT_EQ(l[0], "# B3LYP/6-31G(d) Opt=QST2 FREQ");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], "DVB scan dihedral");
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l[4], "   0   1");
  EXPECT_EQ(l[25], "");
  EXPECT_EQ(l[26], "DVB scan dihedral");
  EXPECT_EQ(l[49], "");
  // No Link 0 line, which Gaussian starts with a percent sign, is carried over, nor is the scan
  // instruction that follows the atoms.
  EXPECT_EQ(r.deck.find('%'), std::string::npos);
  EXPECT_EQ(r.deck.find("10 9 4 3 S 12 30.0"), std::string::npos);
  // Each section, read after the fixed route line, gives its slot's atoms.
  core::Globals slot = g;
  // The source deck read directly is the reference. Reading into a copy leaves the fixture's
  // globals as they were.
  ASSERT_TRUE(jobs::Collect_Gaussian_XYZ(slot, scan).ok);
  for (size_t first : {2u, 26u}) {
    // A section starts at its title, so a route line and a blank are put before it to make a
    // complete single-geometry deck.
    std::string one = "# B3LYP/6-31G(d) Opt=QST2 FREQ\n\n";
    for (size_t i = first; i < first + 24; ++i) one += l[i] + "\n";
    // A fresh copy for each section keeps atoms read from the first from passing as the second's.
    core::Globals back = g;
    ASSERT_TRUE(jobs::Collect_Gaussian_XYZ(back, one).ok);
    ASSERT_EQ(back.natoms, 20);
    for (int64_t i = 1; i <= 20; ++i) {
      EXPECT_EQ(back.atom[i], slot.atom[i]);
      // Half a unit of the eighth decimal is allowed, which covers coordinates rounded to eight
      // decimals.
      EXPECT_NEAR(back.x[i], slot.x[i], 5e-9);
      EXPECT_NEAR(back.y[i], slot.y[i], 5e-9);
      EXPECT_NEAR(back.z[i], slot.z[i], 5e-9);
    }
  }
}

TEST_F(Qst, WhatFollowsTheRouteOrTheAtomsStaysOut) {
  const std::string mo = read_data("gaussian/cclib_Mo4OCl4_sp.com");
  put(1, mo);
  put(2, mo);
  put(3, mo);
  const QstDeck r = qst_input(g, w, 1, true);
  ASSERT_TRUE(r.ok) << r.refusal;
  const std::vector<std::string> l = lines(r.deck);
  EXPECT_EQ(l[0], "# B3LYP/6-31G(d) Opt=QST3 FREQ");
  EXPECT_EQ(l[2], "Mo4OCl4 restricted single point");
  EXPECT_EQ(l[4], "   -2   1");
  // Three sections of title, blank and charge line, 6 atoms and a closing blank, plus the route
  // and its blank: 3 * 10 + 2 = 32.
  EXPECT_EQ(l.size(), 3 * (3 + 6 + 1) + 2u);
  for (const char* absent : {"#B3LYP/Gen", "LanL2MB", "****", "#SP"})
    EXPECT_EQ(r.deck.find(absent), std::string::npos) << absent;

  const std::string link = read_data("gaussian/chemsmart_link_opt.com");
  put(1, link);
  put(2, link);
  // Slot 3 still holds the six-atom molecule from above; index 0 must ignore it, or the atoms
  // would not match.
  const QstDeck j = qst_input(g, w, 0, true);
  ASSERT_TRUE(j.ok) << j.refusal;
  // With 14 atoms a section has 18 lines, so 2 + 2 * 18 = 38; atoms of a later job step would
  // raise the count.
  EXPECT_EQ(lines(j.deck).size(), 2 + 2 * (3 + 14 + 1u));
  EXPECT_EQ(j.deck.find("--Link1--"), std::string::npos);
}

TEST_F(Qst, RefusalsInTheirOrder) {
  const std::string dvb = read_data("gaussian/cclib_dvb_scan_relaxed.gjf");
  std::string swapped = dvb;
  // Only the line feed and the element symbol are replaced, so the first atom turns from C to N
  // with its coordinates unchanged. If the text were not found, replace would throw instead of
  // leaving the deck as it was.
  swapped.replace(swapped.find("\nC          0.26948"), 2, "\nN");
  struct Case {
    int64_t index;
    bool gaussian_mode;
    std::vector<std::string> slots;  // "-" leaves a slot unfilled
    std::string message;
  };
  const std::vector<Case> cases = {
      {0,
       false,
       {dvb, dvb},
       "You need to be in Gaussian mode with Gaussian input files representing the initial and "
       "final geometries loaded into windows 1 and 2"},
      {1,
       false,
       {dvb, dvb, dvb},
       "You need to be in Gaussian mode with Gaussian input files representing the initial, "
       "final and TS geometries loaded into windows 1, 2 and 3"},
      {0, true, {"-", dvb}, "window 1 is empty.  Please load a Gaussian file into window 1"},
      {0, true, {dvb, "-"}, "window 2 is empty.  Please load a Gaussian file into window 2"},
      {1,
       true,
       {dvb, dvb, "-"},
       "window 3 is empty.  Please load a Gaussian file of a guess for the transition state "
       "into window 3"},
      {0, true, {"", dvb}, "window 1 does not appear to contain a Gaussian file"},
      {0,
       true,
       {dvb, read_data("mopac/benzene_cart.mop")},
       "window 2 does not appear to contain a Gaussian file"},
      {0,
       true,
       {dvb, read_data("gaussian/cclib_dvb_un_sp.gjf")},
       "window 2 does not appear to contain a Gaussian file: no Cartesian atom lines"},
      {0,
       true,
       {read_data("gaussian/cclib_water_hf_pcm.com"), dvb},
       "windows 1 and 2 do not hold the same atoms in the same order (3 atoms in window 1, 20 "
       "in window 2)"},
      {1,
       true,
       {dvb, dvb, swapped},
       "windows 1 and 3 do not hold the same atoms in the same order (atom 1: C in window 1, N "
       "in window 3)"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so no slot filled by an earlier case remains.
    core::MainWindowState slots = w;
    for (size_t k = 0; k < c.slots.size(); ++k) {
      const auto n = static_cast<int64_t>(k) + 1;
      // "-" clears the flag, while an empty string keeps it set with no text; the first is refused
      // as empty, the second as not a Gaussian file.
      slots.Qwindow[n] = c.slots[k] != "-";
      slots.window_text[n] = c.slots[k] == "-" ? "" : c.slots[k];
    }
    const QstDeck r = qst_input(g, slots, c.index, c.gaussian_mode);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.refusal, c.message);
    EXPECT_TRUE(r.deck.empty());
  }
  // QST2 never reads slot 3; CR, LF and CR LF line ends mix.
  std::string mixed = dvb;
  // Of the line feeds visited, the first becomes CR, the third CR LF, and the second and fourth
  // stay, and so on in fours. Searching from at + 2 steps over the feed of a CR LF just written,
  // which would otherwise be found again; a feed directly after a visited one is skipped too.
  for (size_t at = mixed.find('\n'), k = 0; at != std::string::npos;
       at = mixed.find('\n', at + 2), ++k)
    if (k % 2 == 0) mixed.replace(at, 1, k % 4 == 0 ? "\r" : "\r\n");
  core::MainWindowState two = w;
  two.window_text[1] = dvb;
  two.window_text[2] = mixed;
  two.Qwindow[1] = two.Qwindow[2] = true;
  two.Qwindow[3] = false;
  const QstDeck r = qst_input(g, two, 0, true);
  ASSERT_TRUE(r.ok) << r.refusal;
  EXPECT_EQ(lines(r.deck).size(), 50u);
  EXPECT_EQ(r.deck.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace vextal::edit
