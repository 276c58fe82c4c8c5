// MOPAC archives made into decks: every real archive's final geometry, the entries of a
// reaction path, other programs' outputs refused, and archive text in the text area.

#include "jobs/mopac_archive_read.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "core/deck_text.h"
#include "jobs/mopac_text.h"
#include "support/test_data.h"

namespace vextal::jobs {
namespace {

// The lines of a text; a final line end opens no further line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  for (std::string_view l : core::deck::split_lines(text)) out.emplace_back(l);
  // Splitting "a\n" gives "a" and an empty piece, and the empty piece is dropped so that line
  // counts can be compared directly. The check for empty text comes first because back() needs at
  // least one character.
  if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) out.pop_back();
  return out;
}

// The lines after "FINAL GEOMETRY OBTAINED" up to the first short one.
std::vector<std::string> archive_block(const std::string& arc) {
  std::vector<std::string> all = lines_of(arc);
  std::vector<std::string> block;
  size_t i = 0;
  while (i < all.size() && all[i].find("FINAL GEOMETRY OBTAINED") == std::string::npos) ++i;
  // The first ++i steps past the heading itself. If no heading was found, i is already at the end
  // and the block stays empty.
  for (++i; i < all.size(); ++i) {
    block.push_back(all[i]);
    // The keyword, title and comment lines may be short themselves, so a short line ends the block
    // only from the fifth line on. That closing line stays in the block, as it does in the deck.
    if (block.size() >= 5 && base::Trim(all[i]).size() < 4) break;
  }
  return block;
}

// Base names in the mopac test data; the test adds the directory and ".arc". Both Cartesian and
// Z-matrix archives are included, as is one with dummy atoms.
constexpr const char* kArchives[] = {
    "acetate_charge",     "ammonium_charge_zmat", "benzene_cart",
    "benzene_mndo_ci",    "benzene_zmat",         "dvb_cart",
    "formaldehyde_zmat",  "hcn_dummy_zmat",       "o2_triplet_uhf",
    "water_zmat",         "mopac2012_co-",        "mopac2012_formaldehyde-sym",
    "mopac2016_dvb_gopt",
};

// Each archive takes two ways to a deck, the file reader and the conversion of pasted text, and
// both are checked against the block cut straight from the archive.
TEST(MopacArchiveRead, EveryRealArchiveGivesItsFinalGeometry) {
  for (const char* name : kArchives) {
    SCOPED_TRACE(name);
    const std::string arc = test::read_data(std::string("mopac/") + name + ".arc");
    const ArchiveRead r = read_mopac_archive(arc, 0, "", "\n");
    // The message is looked up only if there is one, since front() on an empty list is undefined.
    ASSERT_FALSE(r.refused) << (r.messages.empty() ? "" : r.messages.front());
    EXPECT_TRUE(r.messages.empty());
    const std::vector<std::string> want = archive_block(arc);
    const std::vector<std::string> got = lines_of(r.deck);
    // Equal line counts are required before the loop below indexes both lists with the same i.
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(got[0], want[0]);
    // InStr counts from 1 and gives 0 when nothing is found, so "greater than 0" means the text is
    // present. The title line gains the heat and the dipole moment and so cannot be compared
    // whole.
    EXPECT_GT(base::InStr(got[1], "hof = "), 0) << got[1];
    EXPECT_GT(base::InStr(got[1], " D"), 0) << got[1];
    // Atom lines start at index 3, after the keyword, title and comment lines.
    for (size_t i = 3; i < want.size(); ++i) {
      // Lines with a label in parentheses are skipped, because the reader cuts the label and the
      // text then differs on purpose.
      if (want[i].find('(') == std::string::npos) {
        EXPECT_EQ(got[i], want[i]);
      }
    }

    const std::optional<std::string> pasted = convert_arc_text(arc, "\n");
    ASSERT_TRUE(pasted);
    const std::vector<std::string> converted = lines_of(*pasted);
    // Pasted text may yield further lines after the block, so only a minimum length is required,
    // enough for the indexes used here.
    ASSERT_GE(converted.size(), want.size());
    EXPECT_EQ(converted[0], want[0]);
    EXPECT_EQ(converted[3], want[3]);
  }
}

// Fixes the whole title: the archive's own title, then the heat, then the dipole moment, joined by
// commas and with the archive's digits kept.
TEST(MopacArchiveRead, WaterTitleCarriesHeatAndDipole) {
  const ArchiveRead r = read_mopac_archive(test::read_data("mopac/water_zmat.arc"), 0, "", "\n");
  EXPECT_EQ(lines_of(r.deck)[1],
            " Water, internal coordinates (Z-matrix), geometry optimisation, hof = -57.79986 "
            "KCAL/MOL, dipole moment = 2.12921 D");
}

TEST(MopacArchiveRead, PathEntriesByNumber) {
  const std::string arc = test::read_data("mopac/path_entries.arc");
  const ArchiveRead all = read_mopac_archive(arc, 0, "", "\n");
  // A request for entry 0 with several geometries present is refused instead of picking one
  // silently, and the message tells the user how to choose.
  EXPECT_TRUE(all.refused);
  ASSERT_EQ(all.messages.size(), 1u);
  EXPECT_EQ(all.messages[0],
            "There are 3 separate geometries in this file.  Use n1 to select and open with the "
            "next lower menu item.");

  // The number arrives as typed text. A fraction is cut, so "2.9" means 2. Zero, negative and
  // non-numeric input fall back to entry 1, and a number past the end falls back to the last
  // entry, 3. Each fallback gives a message that quotes the input.
  const struct {
    const char* n1;
    int64_t entry;
    const char* message;
  } cases[] = {
      {"2", 2, ""},
      {"2.9", 2, ""},
      {"1", 1, ""},
      {"0", 1, "You asked for the 0 geometry, which is impossible.  We will grab the first one."},
      {"-2", 1, "You asked for the -2 geometry, which is impossible.  We will grab the first one."},
      {"abc", 1,
       "You asked for the abc geometry, which is impossible.  We will grab the first one."},
      {"7", 3,
       "You asked for the 7 geometry, but there are only 3 available.  We will grab the last "
       "one."},
  };
  // Indexed by entry number, so slot 0 is a filler. The third title begins with "hof" and no
  // comma, which is how an entry without a title of its own comes out.
  const char* titles[] = {"",
                          " water stretched, point 1, hof = -53.40000 KCAL/MOL, reaction "
                          "coord=0.90000 ANGSTROMS, dipole moment = 1.90000 D",
                          " water stretched, point 2, hof = -52.10000 KCAL/MOL, reaction "
                          "coord=1.00000 ANGSTROMS, dipole moment = 2.00000 D",
                          "hof = -48.70000 KCAL/MOL, reaction coord=1.10000 ANGSTROMS, dipole "
                          "moment = 2.10000 D"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n1);
    const ArchiveRead r = read_mopac_archive(arc, 1, c.n1, "\n");
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(r.target, c.entry);
    // An empty expected message stands for an empty list, so a valid number must produce no
    // message at all.
    EXPECT_EQ(r.messages,
              *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    const std::vector<std::string> deck = lines_of(r.deck);
    ASSERT_EQ(deck.size(), 7u);  // keyword, title, comment, three atoms, the closing blank
    EXPECT_EQ(deck[1], titles[c.entry]);
  }
  // Labels in parentheses are cut from the atom lines.
  const std::vector<std::string> third = lines_of(read_mopac_archive(arc, 1, "3", "\n").deck);
  // The cut closes up the text: the symbol is followed by the usual spacing and the coordinate,
  // with no gap where the label stood.
  EXPECT_EQ(third[4].substr(0, 12), "  H     1.10");
}

// The refusal must name the menu option that fits the file, and the deck must stay empty so that
// no part of a foreign output is taken for a geometry.
TEST(MopacArchiveRead, OtherProgramsOutputsAreRefused) {
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"gaussian/g16_water_hf_pcm.log",
       "This appears to be a Gaussian output file, please open using the Gaussian Files menu "
       "options"},
      {"mopac/water_zmat.out",
       "This appears to be a mopac output file, please open using the mopac.out menu option"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const ArchiveRead r = read_mopac_archive(test::read_data(c.file), 0, "", "\n");
    EXPECT_TRUE(r.refused);
    ASSERT_FALSE(r.messages.empty());
    EXPECT_EQ(r.messages[0], c.message);
    EXPECT_TRUE(r.deck.empty());
  }
  // An archive that names Gaussian in its title is still an archive.
  EXPECT_FALSE(read_mopac_archive(test::read_data("mopac/dvb_cart.arc"), 0, "", "\n").refused);
}

// A heat of formation alone does not make an archive: without a geometry block the reader refuses
// and gives the shared message.
TEST(MopacArchiveRead, NoBlockIsRefusedWithAMessage) {
  const ArchiveRead r =
      read_mopac_archive("a\nb\nc\n HEAT OF FORMATION = 1\nno geometry\n", 0, "", "\n");
  EXPECT_TRUE(r.refused);
  EXPECT_EQ(r.messages, std::vector<std::string>{std::string(kNoGeometryInFile)});
}

// Builds n lines of "x" and replaces the given ones. Line numbers count from 1 and must lie
// between 1 and n, because they index the vector unchecked.
std::string numbered(int n, std::initializer_list<std::pair<int, const char*>> at) {
  std::vector<std::string> ls(static_cast<size_t>(n), "x");
  for (const auto& [k, text] : at) ls[static_cast<size_t>(k - 1)] = text;
  std::string s;
  for (const std::string& l : ls) s += l + "\n";
  return s;
}

// The start of the deck is worked out from marker lines at fixed distances above it, and text
// converts only if the markers agree on a start after line five.
TEST(MopacArchiveRead, PastedTextConvertsFromAStartAfterLineFive) {
  // "TIME =" four lines above and "OBTAINED" one line above the keyword line agree.
  const std::string on6 = numbered(10, {{2, "TIME = 1"}, {5, "OBTAINED"}, {6, "AM1"}});
  const std::optional<std::string> deck = convert_arc_text(on6, "\n");
  ASSERT_TRUE(deck);
  EXPECT_EQ(lines_of(*deck)[0], "AM1");
  // The text holds no heat of formation, so the title gets the "hof = " label with nothing after
  // it.
  EXPECT_EQ(lines_of(*deck)[1], "x, hof = ");
  EXPECT_FALSE(convert_arc_text(numbered(10, {{1, "TIME = 1"}, {4, "OBTAINED"}}), "\n"));
  // Markers whose starts disagree, or a text split at another line end, convert nothing.
  EXPECT_FALSE(convert_arc_text(
      numbered(12, {{2, "TIME = 1"}, {7, "OBTAINED"}, {12, "0.0000000  0"}}), "\n"));
  // The text is split only at the line end passed in. With "\r" in the text and "\n" asked for, it
  // is one long line and no marker can be placed.
  EXPECT_FALSE(convert_arc_text(base::ReplaceAll(on6, "\n", "\r"), "\n"));
  // The last heat of formation with a value counts, also one below the block.
  const std::string heats = numbered(10, {{1, "HEAT OF FORMATION = -1.0 KCAL"},
                                          {2, "TIME = 1"},
                                          {5, "OBTAINED"},
                                          {9, "HEAT OF FORMATION = -2.5 KCAL"},
                                          {10, "HEAT OF FORMATION MINIMIZED"}});
  EXPECT_EQ(lines_of(*convert_arc_text(heats, "\n"))[1], "x, hof = -2.5 KCAL");
}

}  // namespace
}  // namespace vextal::jobs
