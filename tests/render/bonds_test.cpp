/*
 * Checks which atom pairs are joined by a line, what kind of line it is, and how the candidate
 * pairs are found and kept while the molecule turns. The drawing flags and the drawing order come
 * first, and ClosePairs is built on both. Its later(n) speaks in places of that order, not in atom
 * numbers, and lists only partners drawn after place n. Once the atoms move, follow has to be
 * given the new order before the lists are used again, and it returns false when a new search is
 * needed. Simple double loops provide the expected lists.
 */
#include "render/bonds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "render/atom_style.h"
#include "render/render_fixture.h"

namespace vextal::render {
namespace {

using test::Scene;

TEST(BondLines, ByDistanceAndElements) {
  struct Case {
    const char* a;
    const char* b;
    double r;
    BondLines lines;
  };
  // bond_lines takes the squared distance, hence c.r * c.r in the call. Between carbons the second
  // line stops between 1.398 and 1.399, and at 1.9 there is no bond. Hydrogen has a shorter reach:
  // 1.2 is joined, 1.3 is not. Lower-case h, d and D count as hydrogen, but H1 does not, so at
  // 1.09 it gets the double line of a short heavy pair.
  for (const Case& c :
       {Case{"C", "C", 1.54, BondLines::Thin}, Case{"C", "C", 1.34, BondLines::ThinThenThick},
        Case{"C", "C", 1.398, BondLines::ThinThenThick}, Case{"C", "C", 1.399, BondLines::Thin},
        Case{"C", "C", 1.9, BondLines::None}, Case{"C", "H", 1.09, BondLines::Thin},
        Case{"C", "H", 1.3, BondLines::None}, Case{"d", "C", 1.09, BondLines::Thin},
        Case{"C", "h", 1.2, BondLines::Thin}, Case{"D", "O", 0.96, BondLines::Thin},
        Case{"H", "H", 0.74, BondLines::Thin}, Case{"H1", "C", 1.09, BondLines::ThinThenThick},
        Case{"HE", "C", 1.5, BondLines::Thin}}) {
    EXPECT_EQ(bond_lines(c.r * c.r, c.a, c.b, false, false, false), c.lines)
        << c.a << "-" << c.b << " " << c.r;
  }
}

TEST(BondLines, ForcedBondsWinInTheirOrder) {
  struct Case {
    bool single, dbl, none;
    double r;
    BondLines lines;
  };
  // A forced single goes before a forced double, and both go before a forced absence. Forcing also
  // overrides distance: 2.5 is too long for an ordinary bond between carbons, and the pair is
  // still joined.
  for (const Case& c : {Case{true, false, false, 2.5, BondLines::Thin},
                        Case{false, true, false, 2.5, BondLines::Thick},
                        Case{false, true, false, 1.2, BondLines::Thick},
                        Case{true, true, false, 1.2, BondLines::Thin},
                        Case{false, false, true, 1.5, BondLines::None},
                        Case{true, false, true, 1.5, BondLines::Thin},
                        Case{false, true, true, 1.5, BondLines::Thick}}) {
    EXPECT_EQ(bond_lines(c.r * c.r, "C", "C", c.single, c.dbl, c.none), c.lines);
  }
}

TEST(BondPens, FromTheBasesAndTheScale) {
  // At scale 0.5 the pens equal the bases 5 and 8. At 0.01 the single pen comes down to 0 and is
  // not held at 1.
  const BondPens p = bond_pens(5, 8, 0.5);
  EXPECT_EQ(p.single_pen, 5);
  EXPECT_EQ(p.double_pen, 8);
  const BondPens tiny = bond_pens(5, 8, 0.01);
  EXPECT_EQ(tiny.single_pen, 0);
}

TEST(ForcedBonds, ReadInTheOrderOfTheWalkAndSafeOutsideTheTable) {
  Scene sc;
  sc.w.forced_singles.redim(10, 10);
  // Only the entry (3, 5) is set, so the table is not symmetric and the lookup must keep the order
  // of its arguments. Indices beyond the table or below zero answer false and must not read
  // outside it.
  sc.w.forced_singles.set(3, 5, true);
  EXPECT_TRUE(forced_single(sc.w, 3, 5));
  EXPECT_FALSE(forced_single(sc.w, 5, 3));
  EXPECT_FALSE(forced_single(sc.w, 3, 50));
  EXPECT_FALSE(forced_double(sc.w, -1, 2));
}

// All pairs closer than the threshold, from the plain double loop over places.
std::vector<std::vector<int64_t>> brute_pairs(const Scene& sc, const base::Array<int64_t>& order,
                                              const base::Array<bool>& flags, double rij2) {
  // The outer index is the place in the drawing order, and slot 0 stays empty. Partners come out
  // in rising place, and the distance has to be strictly below the threshold.
  std::vector<std::vector<int64_t>> out(static_cast<size_t>(sc.g.natoms + 1));
  for (int64_t n = 1; n <= sc.g.natoms; ++n) {
    if (!flags[order[n]]) continue;
    for (int64_t m = n + 1; m <= sc.g.natoms; ++m)
      if (flags[order[m]] && distance2(sc.g, order[n], order[m]) < rij2)
        out[static_cast<size_t>(n)].push_back(m);
  }
  return out;
}

TEST(ClosePairs, SameAsTheAllPairsTest) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> coord(-6, 6);
  // The thresholds run from a few close pairs to all of them: the atoms lie in a cube of side 12,
  // whose squared diagonal is 432, so 1e12 and infinity take in every drawn pair.
  for (double rij2 : {8.0, 2.0, 0.5, 400.0, 1e12, HUGE_VAL}) {
    for (bool forced : {false, true}) {
      Scene sc;
      for (int i = 0; i < 300; ++i)
        sc.add({i % 17 == 0 ? "X" : "C", coord(rng), coord(rng), coord(rng)});
      sc.w.Qhide[7] = true;
      // With forced bonds in the window every coincident partner is listed, each its own pair.
      if (forced) {
        for (int i = 0; i < 20; ++i) sc.add({i % 2 ? "H" : "C", 1, 2, 3});
        sc.w.forced_nobond.set(1, 2, true);
      }
      const base::Array<bool> flags = drawing_flags(sc.g, sc.w);
      const base::Array<int64_t> order = drawing_order(sc.g.z, sc.g.natoms);
      ClosePairs pairs(sc.g, sc.w, order, flags, rij2);
      const auto expected = brute_pairs(sc, order, flags, rij2);
      for (int64_t n = 1; n <= sc.g.natoms; ++n)
        ASSERT_EQ(pairs.later(n), expected[static_cast<size_t>(n)]) << rij2 << " place " << n;
    }
  }
}

// Atoms at one point that would draw the same line need only one entry in a partner list. The two
// heaps each hold both kinds, and the lone carbon is at a squared distance of 2.5 from either
// heap, well below 8, so a list has at most five entries: two kinds at two points, and the lone
// carbon.
TEST(ClosePairs, CoincidentPartnersDrawnAlikeComeOnce) {
  // Heaps of carbons and hydrogens at two points 1 Angstrom apart, and one lone carbon.
  Scene sc;
  for (int i = 0; i < 40; ++i) sc.add({i % 3 ? "C" : "h", 0, 0, i < 20 ? 0.0 : 1.0});
  sc.add({"C", 0, 1.5, 0.5});
  const base::Array<bool> flags = drawing_flags(sc.g, sc.w);
  const base::Array<int64_t> order = drawing_order(sc.g.z, sc.g.natoms);
  ClosePairs pairs(sc.g, sc.w, order, flags, 8);
  const auto all = brute_pairs(sc, order, flags, 8);
  for (int64_t n = 1; n <= sc.g.natoms; ++n) {
    // What is left of the partners: one of each kind at each position, the last of them.
    std::vector<int64_t> kept;
    for (int64_t m : all[static_cast<size_t>(n)]) {
      const int64_t b = order[m];
      const auto same = [&](int64_t other) {
        const int64_t c = order[other];
        return sc.g.x[b] == sc.g.x[c] && sc.g.y[b] == sc.g.y[c] && sc.g.z[b] == sc.g.z[c] &&
               (sc.g.atom[b] == "h") == (sc.g.atom[c] == "h");
      };
      // An earlier partner of the same kind and position is thrown out before the new one is
      // added, so the last of them in the drawing order remains.
      std::erase_if(kept, same);
      kept.push_back(m);
    }
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(pairs.later(n), kept) << "place " << n;
  }
}

TEST(ClosePairs, NoThresholdAndBadCoordinatesPairNothing) {
  // Only atoms 1 and 2 can pair, at a squared distance of 2.25. A distance to the NaN atom
  // compares false with any threshold, and the square of 1e308 overflows to infinity.
  Scene sc({{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", std::nan(""), 0, 0}, {"C", 1e308, 0, 0}});
  const base::Array<bool> flags = drawing_flags(sc.g, sc.w);
  const base::Array<int64_t> order = drawing_order(sc.g.z, sc.g.natoms);
  auto count = [&](double rij2) {
    ClosePairs pairs(sc.g, sc.w, order, flags, rij2);
    size_t sum = 0;
    for (int64_t n = 1; n <= sc.g.natoms; ++n) sum += pairs.later(n).size();
    return sum;
  };
  EXPECT_EQ(count(0.0), 0u);
  EXPECT_EQ(count(-1.0), 0u);
  EXPECT_EQ(count(8.0), 1u);
}

// Each place's partners, for comparing two lists whole.
std::vector<std::vector<int64_t>> all_partners(ClosePairs& pairs, int64_t natoms) {
  std::vector<std::vector<int64_t>> out;
  // Slot 0 of this result is place 1, unlike in brute_pairs, so the two must not be compared with
  // each other.
  for (int64_t n = 1; n <= natoms; ++n) out.push_back(pairs.later(n));
  return out;
}

// A turn leaves the distances alone but changes the drawing order, so the pairs found once can be
// kept and only sorted anew by place. The lists have to equal those of a fresh search for each
// coincident key, after each of four turns in a row.
TEST(ClosePairs, AfterATurnTheKeptPairsAreThoseOfANewSearch) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> coord(-5, 5);
  for (CoincidentKey key :
       {CoincidentKey::HydrogenLike, CoincidentKey::Symbol, CoincidentKey::None})
    for (double rij2 : {4.0, 8.0}) {
      Scene sc;
      for (int i = 0; i < 250; ++i) sc.add({i % 5 ? "C" : "H", coord(rng), coord(rng), coord(rng)});
      // Heaps of both kinds at one spot, and a pair just beyond the cut-off.
      for (int i = 0; i < 6; ++i) sc.add({i % 2 ? "H" : "C", 1, 2, 3});
      sc.add({"O", 9, 9, 9});
      // This pair is 1e-9 beyond the cut-off but inside the margin of 0.01, so it is a candidate
      // that must not be listed yet.
      sc.add({"O", 9 + std::sqrt(rij2) + 1e-9, 9, 9});
      sc.w.Qhide[4] = true;
      const base::Array<bool> flags = drawing_flags(sc.g, sc.w);
      ClosePairs kept(sc.g, sc.w, drawing_order(sc.g.z, sc.g.natoms), flags, rij2, key, 0.01);
      for (int turn = 0; turn < 4; ++turn) {
        sc.g.rotate(3, 7, 1, sc.w);
        const base::Array<int64_t> order = drawing_order(sc.g.z, sc.g.natoms);
        ASSERT_TRUE(kept.follow(sc.g, order)) << "turn " << turn;
        ClosePairs fresh(sc.g, sc.w, order, flags, rij2, key);
        ASSERT_EQ(all_partners(kept, sc.g.natoms), all_partners(fresh, sc.g.natoms))
            << static_cast<int>(key) << " " << rij2 << " turn " << turn;
      }
      // Within the margin the cut-off is still decided on the coordinates of now.
      const int64_t last = sc.g.natoms;
      // The last atom is pulled towards its neighbour by two parts in 1e9. With a threshold of 4
      // the distance goes from 2 + 1e-9 to about 2 - 3e-9, so the pair is now listed, without a
      // new search.
      for (base::Array<double>* c : {&sc.g.x, &sc.g.y, &sc.g.z})
        (*c)[last] = (*c)[last - 1] + ((*c)[last] - (*c)[last - 1]) * (1 - 2e-9);
      ASSERT_LT(distance2(sc.g, last - 1, last), rij2);
      const base::Array<int64_t> order = drawing_order(sc.g.z, sc.g.natoms);
      ASSERT_TRUE(kept.follow(sc.g, order));
      ClosePairs fresh(sc.g, sc.w, order, flags, rij2, key);
      EXPECT_EQ(all_partners(kept, sc.g.natoms), all_partners(fresh, sc.g.natoms));
    }
}

TEST(ClosePairs, FollowRefusesWhatASearchWouldGroupOtherwise) {
  const std::pair<const char*, std::function<void(Scene&, base::Array<int64_t>&)>> cases[] = {
      {"a heap parted", [](Scene& sc, base::Array<int64_t>&) { sc.g.x[2] += 1e-12; }},
      {"two carbons met", [](Scene& sc, base::Array<int64_t>&) { sc.g.z[4] = sc.g.z[3]; }},
      {"an order with an atom twice", [](Scene&, base::Array<int64_t>& o) { o[1] = o[2]; }},
      {"an atom no longer placed", [](Scene& sc, base::Array<int64_t>&) { sc.g.y[1] = NAN; }}};
  for (const auto& [what, change] : cases) {
    // Atoms 1 and 2 share a point, while 3 and 4 are 1e-9 apart and so are separate. Moving 2 by
    // only 1e-12, or putting 4 onto 3, changes which atoms coincide, and the kept grouping no
    // longer holds. An order that repeats an atom and a coordinate that is NaN are refused as
    // well.
    Scene sc({{"C", 0, 0, 0}, {"C", 0, 0, 0}, {"C", 1, 0, 0}, {"C", 1, 0, 1e-9}});
    const base::Array<bool> flags = drawing_flags(sc.g, sc.w);
    base::Array<int64_t> order = drawing_order(sc.g.z, sc.g.natoms);
    ClosePairs with_margin(sc.g, sc.w, order, flags, 8, CoincidentKey::Symbol, 0.01);
    ClosePairs without(sc.g, sc.w, order, flags, 8, CoincidentKey::Symbol);
    // Without a margin follow refuses even when nothing has moved, so a caller that wants to keep
    // its pairs has to ask for a margin when building them.
    EXPECT_FALSE(without.follow(sc.g, order)) << "no margin";
    change(sc, order);
    EXPECT_FALSE(with_margin.follow(sc.g, order)) << what;
  }
}

}  // namespace
}  // namespace vextal::render
