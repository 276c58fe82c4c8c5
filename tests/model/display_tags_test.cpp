// The protein settings window's pure rules: range texts of tagged residues, the colour lists a
// set of labels carries, the tags an update writes, the residue finder and the presets.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "protein/display_tags.h"
#include "protein/protein_presets.h"
#include "protein/range_text.h"
#include "protein/residue_names.h"
#include "protein/residue_numbers.h"

namespace vextal::protein {
namespace {

// The range text as first specified: a running text of four-digit numbers, every pair
// "n*n+1" merged by a loop over every number up to the largest, then the last steps.
std::string literal_range_text(const std::vector<int64_t>& numbers, int64_t largest) {
  if (numbers.empty()) return {};
  std::string t;
  // A negative value marks that nothing has been written yet, so the first number opens the text
  // whatever it is; this relies on the numbers being zero or more.
  int64_t last = -10;
  // A number that opens a run is followed by "-", one that continues it by "*". For 12, 13, 14, 20
  // the text becomes "0012-0013*0014*,0020-".
  for (const int64_t n : numbers) {
    if (last < 0)
      t = four_digit(n) + "-";
    else if (n == last + 1)
      t += four_digit(n) + "*";
    else
      t += "," + four_digit(n) + "-";
    last = n;
  }
  // The pairs must be taken upwards, because each merge leaves the number the next pair needs:
  // "0013*0014*0015*" becomes "0014*0015*", then "0015*". Starting at the pair 1, 2 misses
  // nothing, since 0 always opens a run and so has "-" after it.
  for (int64_t j = 2; j - 1 <= largest; ++j) {
    const std::string p = four_digit(j - 1) + "*" + four_digit(j);
    // The search resumes four characters on, just past the number that replaced the pair.
    for (size_t at = t.find(p); at != std::string::npos; at = t.find(p, at + 4))
      t.replace(at, p.size(), four_digit(j));
  }
  return finish_range_text(t);
}

// Both ends are included; the result is empty when b is below a.
std::vector<int64_t> run(int64_t a, int64_t b) {
  std::vector<int64_t> v;
  for (int64_t n = a; n <= b; ++n) v.push_back(n);
  return v;
}
// The parts are strung together without sorting or dropping repeats, so the cases can show residue
// numbers starting again, as in a second chain.
std::vector<int64_t> join(std::vector<std::vector<int64_t>> parts) {
  std::vector<int64_t> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

TEST(RangeText, RunsOfTaggedResidues) {
  // Only a step of exactly one joins numbers, so falls and repeats start new entries. The first
  // number loses its leading zeros but later ones keep at least two digits, hence "3-09" and
  // "5,00".
  const struct {
    std::vector<int64_t> numbers;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{12, 13, 14, 15, 20, 21}, "12-15,20-21"},
      {{30}, "30"},
      {join({run(12, 15), {30, 40, 41}}), "12-15,30,40-41"},
      {run(3, 9), "3-09"},
      {join({run(3, 9), run(12, 15), {30}}), "3-09,12-15,30"},
      {{1, 5, 6}, "1,05-06"},
      {{5, 12, 13}, "5,12-13"},
      {{0, 1, 2}, "0-02"},
      {{0}, "0"},
      {{5, 0}, "5,00"},
      {{99, 100, 101}, "99-101"},
      {{1000, 1001}, "1000-1001"},
      {run(9998, 10001), "9998-10001"},
      {{12345, 12346, 12350}, "12345-12346,12350"},
      {join({run(12, 15), run(12, 15)}), "12-15,12-15"},
      {join({run(12, 15), run(13, 16)}), "12-15,13-16"},
      {{15, 14, 13}, "15,14,13"},
      {{12, 14, 16}, "12,14,16"},
      {{12, 12, 12, 13, 13, 13}, "12,12,12-13,13,13"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(range_text(c.numbers), c.text) << c.text;
    // The reference merge needs the largest number to know where its loop may stop.
    int64_t largest = 0;
    for (const int64_t n : c.numbers) largest = std::max(largest, n);
    EXPECT_EQ(literal_range_text(c.numbers, largest), c.text) << c.text;
  }
}

TEST(RangeText, EqualsTheLiteralMergeAndReadsBackExactly) {
  std::mt19937 rng(84);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<int64_t> numbers;
    int64_t n = std::uniform_int_distribution<int64_t>(0, 120)(rng);
    const int count = std::uniform_int_distribution<int>(1, 30)(rng);
    for (int k = 0; k < count; ++k) {
      // Of the ten equally likely draws, six go on by one, one repeats the number, one falls by
      // three but not below zero, and two jump by seven.
      const int step = std::uniform_int_distribution<int>(0, 9)(rng);
      // Mostly runs, with repeats, falls and gaps between them.
      n = step < 6 ? n + 1 : step == 6 ? n : step == 7 ? std::max<int64_t>(0, n - 3) : n + 7;
      numbers.push_back(n);
    }
    const std::string text = range_text(numbers);
    ASSERT_EQ(text, literal_range_text(numbers, 200)) << trial;
    // Reading back tests membership alone, so order and repeats are dropped here.
    const std::set<int64_t> tagged(numbers.begin(), numbers.end());
    // Untagged numbers are asked for as well, so a text that bridged a gap, such as "12-14" for 12
    // and 14, would fail at 13.
    for (int64_t m = 0; m <= 210; ++m)
      ASSERT_EQ(check_in_list(m, text), tagged.contains(m)) << text << " " << m;
  }
}

TEST(ColourLists, NormalFormOfTypedLists) {
  // The comma runs the window meets besides those the list tests cover.
  const std::string commas17(17, ','), commas9(9, ','), commas8(8, ',');
  // A single letter is spelled out only at the start of an entry and before a digit: "h2o" becomes
  // "his2o," but "dd85" stays. Spaces vanish without parting entries, so "d85 e113" ends as one
  // entry.
  const std::pair<std::string, std::string> cases[] = {
      {"d85, e113", "asp85,glu113,"},  {" d85 , e113 ", "asp85,glu113,"},
      {"d85 e113", "asp85e113,"},      {"h2o", "his2o,"},
      {"d85a", "asp85a,"},             {"dd85", "dd85,"},
      {"L85", "leu85,"},               {"K216,Y185", "lys216,tyr185,"},
      {"ret,pid", "ret,pid,"},         {"d85,d85", "asp85,asp85,"},
      {"d85" + commas17 + "e113", "asp85,,glu113,"},
      {commas9 + "d85", ",asp85,"},    {"d85" + commas8, "asp85,,"},
      {commas8, ","}};
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(cleanup(in), out) << "'" << in << "'";
    // The normal form must survive a second cleanup unchanged. The inputs with eight or more
    // commas in a row are left out of this check.
    if (in.find(commas8) == std::string::npos) {
      EXPECT_EQ(cleanup(out), out) << out;
    }
  }
}

TEST(DisplayTags, OpeningShowsTheTagsAsFields) {
  {
    // Three tagged atoms belong to two residues, so the red list has two entries, while the
    // untagged labels stay one for each atom and in the same order.
    const OpenedTags o = open_from_labels({"ASP85(CA)<12>", "ASP85(CB)<12>", "GLU113(N)<12>"});
    EXPECT_EQ(o.fields.colours[kRed], "asp85,glu113,");
    EXPECT_EQ(o.untagged, (std::vector<std::string>{"ASP85(CA)", "ASP85(CB)", "GLU113(N)"}));
  }
  // When a label carries two colours, red wins over blue in either order of the tags.
  for (const char* both : {"ASP85(CA)<13><12>", "ASP85(CA)<12><13>"}) {
    const OpenedTags o = open_from_labels({both});
    EXPECT_EQ(o.fields.colours[kRed], "asp85,") << both;
    EXPECT_EQ(o.fields.colours[kBlue], "") << both;
  }
  {
    // A colour tag and a helix tag on one label both count, so residue 53 appears in two fields.
    // The helix numbers follow label order, giving "53,12" unsorted.
    const OpenedTags o = open_from_labels({"ALA53(CA)<13><1>", "GLY12(N)<1>", "SER7(N)<2>"});
    EXPECT_EQ(o.fields.helices, "53,12");
    EXPECT_EQ(o.fields.beta, "7");
    EXPECT_EQ(o.fields.colours[kBlue], "ala53,");
    EXPECT_EQ(o.untagged[1], "GLY12(N)");
  }
  {
    // A residue is listed once, and one that stands inside a longer entry is listed too.
    const OpenedTags o = open_from_labels(
        {"ASP85(CA)<12>", "asp85(CB)<12>", "ASP8(CA)<12>", "HOH301(O]<18>", "X<5", "GLY1(N)"});
    EXPECT_EQ(o.fields.colours[kRed], "asp85,asp8,");
    EXPECT_EQ(o.fields.colours[kPurple], "hoh301,");
    // A tag that is never closed is cut off too, and a label without a tag comes back as it was.
    EXPECT_EQ(o.untagged[4], "X");
    EXPECT_EQ(o.untagged[5], "GLY1(N)");
  }
  {
    const OpenedTags o = open_from_labels({"GLY1(N)", "dangling H", "ave"});
    EXPECT_EQ(o.fields.helices, "");
    EXPECT_EQ(o.fields.beta, "");
    for (const std::string& list : o.fields.colours) EXPECT_EQ(list, "");
  }
  EXPECT_TRUE(open_from_labels({}).untagged.empty());
}

TEST(DisplayTags, UpdateTagsTheFirstAtomOfEachListedResidue) {
  const std::vector<std::string> asp85 = {"ASP85(N)", "ASP85(CA)"};
  // An atom takes at most one tag. With residue 85 both red and in a helix, the first atom takes
  // <12> and the second <1>. Helix and strand do not share out this way: the helix wins and the
  // second atom stays bare.
  const struct {
    const char* name;
    DisplayFields fields;
    std::vector<std::string> labels;
    // What remains of each colour list once the matched entries are taken out, in normal form.
    std::array<std::string, kColourClasses> left;
  } cases[] = {
      {"red", {"", "", {"", "asp85,"}}, {"ASP85(N)<12>", "ASP85(CA)"}, {}},
      {"helix", {"80-90", "", {}}, {"ASP85(N)<1>", "ASP85(CA)"}, {}},
      {"red and helix", {"80-90", "", {"", "asp85,"}}, {"ASP85(N)<12>", "ASP85(CA)<1>"}, {}},
      {"red and blue", {"", "", {"", "asp85,", "asp85,"}}, {"ASP85(N)<12>", "ASP85(CA)<13>"}, {}},
      {"helix over strand", {"80-90", "85", {}}, {"ASP85(N)<1>", "ASP85(CA)"}, {}},
      {"strand", {"", " 85", {}}, {"ASP85(N)<2>", "ASP85(CA)"}, {}},
      {"orange keeps the rest",
       {"", "", {"glu113,asp85,"}},
       {"ASP85(N)<11>", "ASP85(CA)"},
       {"glu113,"}},
      // Lists that never passed through the normal form still match their last entry.
      {"unnormalised", {"", "", {"", " GLU113, ASP85"}}, {"ASP85(N)<12>", "ASP85(CA)"},
       {"", "glu113,"}},
  };
  for (const auto& c : cases) {
    const UpdatedTags u = update_labels(asp85, c.fields);
    EXPECT_EQ(u.labels, c.labels) << c.name;
    EXPECT_EQ(u.colours_left, c.left) << c.name;
  }
}

TEST(DisplayTags, UpdateMatchesWholeEntriesOnly) {
  DisplayFields f;
  f.colours[kRed] = "ala300,asp85,asp85,";
  // This list is in capitals and lacks its closing comma, yet must still match and end empty.
  f.colours[kBlue] = "ASP96";
  const UpdatedTags u = update_labels(
      {"A300(CA)", "asp85(N)", "ASP85(CA)", "ASP96(N)", "ASP85(N)", "ASP8(N)"}, f);
  // A colour entry is spent for the whole label list: ASP85 returns after ASP96 and gets nothing,
  // unlike a helix residue, which is tagged again when its number comes back.
  EXPECT_EQ(u.labels, (std::vector<std::string>{"A300(CA)", "asp85(N)<12>", "ASP85(CA)",
                                                "ASP96(N)<13>", "ASP85(N)", "ASP8(N)"}));
  // Both equal entries go with the first match; "ala300" stays whole.
  EXPECT_EQ(u.colours_left[kRed], "ala300,");
  EXPECT_EQ(u.colours_left[kBlue], "");
}

TEST(DisplayTags, UpdateHelixRunsAndUnnumberedLabels) {
  DisplayFields f;  // empty ranges: check_in_list holds 0, which no label takes
  {
    // Labels without a residue number must not be taken for residue 0, which would tag them as
    // helix or strand.
    const UpdatedTags u = update_labels({"GLY5(N)", "dangling H", "ave", "HOH"}, f);
    EXPECT_EQ(u.labels, (std::vector<std::string>{"GLY5(N)", "dangling H", "ave", "HOH"}));
  }
  f.helices = "10-20";
  f.beta = "30";
  // Two chains with residue 12 one after the other: one tag. A run of one residue number
  // takes one tag; residue 12 again after residue 13 takes another.
  const UpdatedTags u = update_labels(
      {"ALA12(N)", "ALA12(CA)", "ALA12(N)", "GLY13(N)", "dangling H", "ALA12(C)", "SER30(N)",
       "SER30(CA)", "ALA21(N)"},
      f);
  EXPECT_EQ(u.labels,
            (std::vector<std::string>{"ALA12(N)<1>", "ALA12(CA)", "ALA12(N)", "GLY13(N)<1>",
                                      "dangling H", "ALA12(C)<1>", "SER30(N)<2>", "SER30(CA)",
                                      "ALA21(N)"}));
  EXPECT_TRUE(update_labels({}, f).labels.empty());
}

TEST(DisplayTags, UpdateThenOpenGivesTheFieldsBack) {
  DisplayFields f;
  f.helices = "1-2";
  f.beta = "4";
  f.colours[kYellow] = "gly3,";
  f.colours[kOrange] = "ret9,";
  const std::vector<std::string> labels = {"ALA1(N)", "ALA1(CA)", "ALA2(N)", "GLY3(N)",
                                           "VAL4(N)", "RET9(C1]"};
  // Five of the six labels gain a tag; ALA1(CA) stays bare as the second atom of its residue.
  const UpdatedTags u = update_labels(labels, f);
  const OpenedTags o = open_from_labels(u.labels);
  EXPECT_EQ(o.untagged, labels);
  // The range returns in the padded form of the writer, "1-02" for the typed "1-2", which names
  // the same residues. The colour lists return exactly because they were given in normal form.
  EXPECT_EQ(o.fields.helices, "1-02");
  EXPECT_EQ(o.fields.beta, "4");
  EXPECT_EQ(o.fields.colours, f.colours);
}

TEST(DisplayTags, AnyFieldTextIsTakenAsTheRangeTestReadsIt) {
  const std::vector<std::string> labels = {"ALA3(N)", "ALA5(N)", "ALA15(N)", "ALA25(N)"};
  // Ten characters are repeated until the text passes one mebibyte, a list far longer than the
  // labels could use up.
  std::string paste;
  while (paste.size() < (1u << 20)) paste += "d85, ala5,";
  // The length is passed because the text begins with a zero byte, at which a plain C string would
  // end and leave nothing to test.
  const std::string junk("\x00\xff\x01<12>((,,]", 12);
  for (const std::string& text :
       {std::string("10-20-30"), std::string("-5"), std::string("abc"), std::string(17, ','),
        paste, junk}) {
    DisplayFields f;
    f.helices = text;
    for (std::string& c : f.colours) c = text;
    const UpdatedTags u = update_labels(labels, f);
    ASSERT_EQ(u.labels.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
      const std::string& l = u.labels[i];
      // An update may only append: whatever the fields hold, each label must keep its own text at
      // the front.
      ASSERT_EQ(l.compare(0, labels[i].size(), labels[i]), 0) << l;
      // A colour tag such as <12> begins with "<1" but is not the helix tag <1>. A coloured atom
      // has used up its one tag, so only the others can show what the helix field did.
      const bool colour = l.find("<1") != std::string::npos && l.find("<1>") == std::string::npos;
      const int64_t n = residue_number(residue_part(labels[i]));
      if (!colour) {
        // No meaning is laid down for texts like "10-20-30"; the update must merely agree with the
        // range test. Each label here has a residue number of its own, so none is passed over as a
        // second atom.
        EXPECT_EQ(l.find("<1>") != std::string::npos, check_in_list(n, text)) << l;
      }
    }
  }
  // The pasted list: one tag for ALA5 from the first list, the rest of it left whole.
  DisplayFields f;
  f.colours[kOrange] = paste;
  const UpdatedTags u = update_labels(labels, f);
  EXPECT_EQ(u.labels[1], "ALA5(N)<11>");
  // Every "ala5" went with the first match, so the "asp85" entries that stood on either side of
  // one now touch.
  EXPECT_EQ(u.colours_left[kOrange].substr(0, 12), "asp85,asp85,");
}

TEST(ResidueFinder, CodesAndLists) {
  // Codes are three letters long: longer input is cut, a known single letter is spelled out, and
  // short input is filled from "123", so "ab" gives "ab1". A filled code names no residue.
  const struct {
    const char* typed;
    const char* code;
    bool names;
  } codes[] = {{"d", "asp", true},   {"ASP", "asp", true},  {" asp ", "asp", true},
               {"lys296", "lys", true}, {"asp85,glu113,", "asp", true}, {"k", "lys", true},
               {"ret", "ret", true}, {"hc4", "hc4", true},  {"", "123", false},
               {"ab", "ab1", false}, {"12", "121", false}, {"x", "x12", false}};
  for (const auto& c : codes) {
    const FinderCode f = finder_code(c.typed);
    EXPECT_EQ(f.code, c.code) << c.typed;
    EXPECT_EQ(f.names_residues, c.names) << c.typed;
  }
  // A residue is dropped only if it equals the last one listed. ASP85 after GLY86 adds nothing, as
  // GLY86 was never listed, but ASP85 after ASP96 is listed again.
  const struct {
    std::vector<std::string> labels;
    const char* list;
  } lists[] = {
      {{"ASP85(N)", "ASP85(CA)", "GLY86(N)", "ASP85(CB)", "ASP96(N)"}, "asp85,asp96,"},
      {{"ASP85(N)", "ASP96(N)", "ASP85(CA)"}, "asp85,asp96,asp85,"},
      {{"Asp85(CA)", "ASP85(CB)", "GLY86(N)"}, "asp85,"},
      {{"ASP", "ASP", "GLY1(N)", "ASP"}, "asp,"},
      {{"GLY1(N)"}, ""},
  };
  for (const auto& c : lists) EXPECT_EQ(residue_finder_list(c.labels, "asp"), c.list) << c.list;
}

TEST(ProteinPresets, FourRowsCarryOne) {
  // The name is matched without regard to capitals or outer spaces.
  const auto rhodopsin = protein_preset(" Rhodopsin ");
  ASSERT_TRUE(rhodopsin);
  EXPECT_EQ(rhodopsin->helices,
            "32-64,71-100,106-137,150-172, 200-225,250-277,286-309,311-321");
  EXPECT_EQ(rhodopsin->colours[kOrange], "ret350");
  EXPECT_EQ(rhodopsin->colours[kGreen], "");
  // The range 200-225 follows a space in the preset text and must still be read.
  EXPECT_TRUE(check_in_list(210, rhodopsin->helices));
  const auto pcp = protein_preset("PCP (peridinin chlorophyll protein)");
  ASSERT_TRUE(pcp);
  EXPECT_EQ(pcp->beta, "");
  EXPECT_EQ(pcp->colours[kRed], "");
  const auto all = protein_preset("bacteriorhodopsin (all charged)");
  const auto key = protein_preset("bacteriorhodopsin (key to pump)");
  ASSERT_TRUE(all && key);
  // The two presets of this protein share their ranges, so a change to one must be made in the
  // other.
  EXPECT_EQ(all->helices, key->helices);
  EXPECT_EQ(all->beta, key->beta);
  // Presets hold their lists as typed, with spaces and capitals, and cleanup brings them to the
  // normal form.
  EXPECT_EQ(key->colours[kRed], " ASP85,ASP96, ASP212,GLU194,GLU204");
  EXPECT_EQ(cleanup(key->colours[kRed]), "asp85,asp96,asp212,glu194,glu204,");
  EXPECT_EQ(base::CountFields(cleanup(all->colours[kPurple]), ","), 24);  // 23 and the end
  // Only whole names count: a longer name that begins with or contains "rhodopsin" finds no
  // preset.
  for (const char* none : {"rhodopsin-like", "halorhodopsin", "sensory rhodopsin II", "PYP", ""})
    EXPECT_FALSE(protein_preset(none)) << none;
}

}  // namespace
}  // namespace vextal::protein
