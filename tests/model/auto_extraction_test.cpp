// The automatic binding-site model: picked residues from one chain, the carbonyl and candidate
// sets of the read, the key residues and waters chosen near the model, their addition and its
// report, on rhodopsin and dihydrofolate reductase and on small hand-made records.

#include "protein/auto_extraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "auto_extraction_support.h"
#include "io_support.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

AutoFlags flags(std::initializer_list<int> on) { return test_support::auto_flags(on); }
std::string atom(const char* name, const char* resname, int resnum, double x, double y, double z,
                 const char* element, char chain = 'A', const char* segid = "") {
  return test_support::atom_record(name, resname, resnum, x, y, z, element, chain, segid);
}

std::string text_of(std::initializer_list<std::string> lines, const char* eol = "\n") {
  std::string t;
  for (const std::string& l : lines) t += l + eol;
  return t;
}

const std::array<double, 9> kNoPlane{};

std::vector<std::string> labels(const AutoModel& m, size_t from = 0) {
  std::vector<std::string> out;
  for (size_t i = from; i < m.atoms.size(); ++i) out.push_back(m.atoms[i].label);
  return out;
}

// gemmi's reading of the same model, written plainly: the picked residues of the first chain
// that has one, candidates by residue name and atom name, every model atom against every
// candidate, the additions tested against the model and each other. Prints the model's count,
// the count appended and the chosen labels sorted.
constexpr const char* kGemmiModel = R"(
import sys, gemmi
AMINO = set("ALA ARG ASN ASP CYS GLN GLU GLY HIS ILE LEU LYS MET PHE PRO SER THR TRP TYR VAL".split())
def water(n): return any(w in n for w in ("TIP", "HOH", "WAT"))
def one(st, carb, wsq, alsq, gasq, psq, picks):
  model, cands, fixed = [], [], None
  for ch in st[0]:
      for r in ch:
          n = r.name.upper()
          for a in r:
              for pn, pnum in picks:
                  if (pn != "UNK" and pn != n) or (pnum != 0 and pnum != r.seqid.num): continue
                  if fixed is None: fixed = (ch.name, r.segment)
                  if (ch.name, r.segment) != fixed: continue
                  if n in AMINO and a.name in ("N", "HN", "C", "O") and not carb: continue
                  if n in AMINO and a.name in ("HA", "HB", "HC", "HD"): continue
                  model.append(a.pos)
              key = None
              if water(n): key = "WAT"
              cls = [("ARG", "LYS", alsq), ("GLU", "ASP", gasq)]
              for t1, t2, c in cls:
                  if c > 1 and (t1 in n or t2 in n): key = n if (carb or a.name not in ("N", "HN", "HA", "C", "O")) else None
              if psq > 1 and any(t in n for t in ("TYR", "SER", "THR", "ASN", "GLN")):
                  key = n if (carb or a.name not in ("N", "HN", "HA", "C", "O")) else None
              if key is not None:
                  cut = {"ASP": gasq, "GLU": gasq, "ARG": alsq, "LYS": alsq}.get(key[:3], wsq)
                  if key[:3] in ("TYR", "SER", "THR", "ASN", "GLN"): cut = psq
                  cands.append(((key + str(r.seqid.num), ch.name, r.seqid.icode), a.pos, cut))
  chosen = set()
  for p in model:
      for lab, q, cut in cands:
          if p.dist(q) ** 2 <= cut: chosen.add(lab)
  added = []
  for lab, q, cut in cands:
      if lab in chosen and all(p.dist(q) ** 2 >= 0.1 for p in model + added): added.append(q)
  print(len(model), len(added), " ".join(sorted(l[0] for l in chosen)))
# Cases: file carbonyls water_sq arg_lys_sq glu_asp_sq polar_sq name number ..., then "--".
structures, case = {}, []
for arg in sys.argv[1:] + ["--"]:
  if arg != "--":
    case.append(arg)
    continue
  if not case: continue
  path = case[0]
  if path not in structures: structures[path] = gemmi.read_structure(path)
  picks = [(case[k].upper(), int(case[k + 1])) for k in range(6, len(case), 2)]
  one(structures[path], case[1] == "1", *map(float, case[2:6]), picks)
  case = []
)";

TEST(AutoExtraction, RealProteinsGiveTheReferenceModels) {
  const struct {
    const char* file;
    std::vector<AutoPick> picks;
    std::initializer_list<int> options;
    size_t picked;
    std::vector<std::string> chosen;
    int64_t appended;
  } cases[] = {
      {"pdb/1u19_rhodopsin.pdb", {{"ret", 1296}, {"lys", 296}}, {10, 24}, 26,
       {"GLU113", "GLU122", "WAT2014"}, 13},
      {"pdb/1u19_rhodopsin.pdb", {{"ret", 1296}, {"lys", 296}}, {10, 24, 12}, 29,
       {"GLU113", "GLU122", "WAT2014"}, 19},
      // Folate keeps its own C, O and N.
      {"pdb/1drf_dhfr_folate.pdb", {{"fol", 187}}, {10, 24}, 32,
       {"GLU30", "WAT619", "WAT647", "WAT648", "WAT656", "WAT679", "WAT689", "WAT696", "WAT702",
        "WAT721", "WAT726", "WAT728", "WAT729"}, 18},
  };
  std::ostringstream args, ours;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const AutoModel m = auto_extract(test::read_data(c.file), c.picks, flags(c.options), kNoPlane);
    EXPECT_EQ(m.picked, c.picked);
    std::vector<std::string> sorted = m.chosen;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, c.chosen);
    EXPECT_EQ(m.appended, c.appended);
    ASSERT_EQ(m.messages.size(), 1u);
    EXPECT_EQ(m.messages[0], std::string(kIncreasedBy) + std::to_string(c.appended) +
                                 std::string(kKeyResiduesWording) +
                                 std::to_string(c.picked + static_cast<size_t>(c.appended)));
    EXPECT_TRUE(m.rewrite_deck);
    const AutoCutoffs cut = decode_auto_options(flags(c.options));
    args << " '" << test::data_path(c.file) << "' " << (cut.add_carbonyls ? 1 : 0) << ' '
         << cut.water_sq << ' ' << cut.arg_lys_sq << ' ' << cut.glu_asp_sq << ' ' << cut.polar_sq;
    for (const AutoPick& p : c.picks) args << ' ' << p.name << ' ' << p.number;
    args << " --";
    ours << m.picked << ' ' << m.appended;
    for (const std::string& l : sorted) ours << ' ' << l;
    ours << '\n';
  }
  const bool gemmi = test::have_gemmi();
  if (!gemmi) GTEST_SKIP() << "gemmi (python3-gemmi) is not installed: the counts were not judged";
  const std::string script =
      (std::filesystem::temp_directory_path() / "vextal_gemmi_auto_model.py").string();
  std::ofstream(script) << kGemmiModel;
  const test::CommandOutput out = test::run_command("/usr/bin/python3 " + script + args.str());
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(out.text, ours.str());
}

TEST(AutoExtraction, PicksComeFromTheChainOfTheirFirstRecord) {
  const std::string text = text_of({
      atom(" N  ", "LYS", 7, 0, 0, 0, "N"),
      atom(" CA ", "LYS", 7, 1, 0, 0, "C"),
      atom(" HA ", "LYS", 7, 1, 1, 0, "H"),
      atom(" HA2", "LYS", 7, 1, 2, 0, "H"),
      atom(" H  ", "LYS", 7, 1, 3, 0, "H"),
      atom(" C  ", "LYS", 7, 2, 0, 0, "C"),
      atom(" O  ", "LYS", 7, 3, 0, 0, "O"),
      atom(" C1 ", "LIG", 8, 5, 0, 0, "C"),
      atom(" C  ", "LIG", 8, 6, 0, 0, "C"),
      atom(" O  ", "LIG", 8, 7, 0, 0, "O"),
      atom(" N  ", "LIG", 8, 8, 0, 0, "N"),
      atom(" CA ", "LYS", 7, 50, 0, 0, "C", 'B'),  // chain B: never a pick
      atom(" CA ", "ALA", -3, 9, 0, 0, "C"),
  });
  const struct {
    std::vector<AutoPick> picks;
    std::initializer_list<int> options;
    std::vector<std::string> labels;
  } cases[] = {
      // Amino acids lose N, HN, C, O (without a carbonyl option) and HA; ligands keep all.
      {{{"lys", 7}}, {}, {"LYS7(CA)", "LYS7(HA2)", "LYS7(H)"}},
      {{{"lys", 7}}, {12}, {"LYS7(N)", "LYS7(CA)", "LYS7(HA2)", "LYS7(H)", "LYS7(C)", "LYS7(O)"}},
      {{{"lig", 8}}, {}, {"LIG8(C1)", "LIG8(C)", "LIG8(O)", "LIG8(N)"}},
      // "unk" takes any name, 0 any number; an atom two entries match joins twice.
      {{{"unk", 8}}, {}, {"LIG8(C1)", "LIG8(C)", "LIG8(O)", "LIG8(N)"}},
      {{{"ala", 0}, {"unk", -3}}, {}, {"ALA-3(CA)", "ALA-3(CA)"}},
      {{{"gly", 1}}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.labels.size());
    const AutoModel m = auto_extract(text, c.picks, flags(c.options), kNoPlane);
    EXPECT_EQ(labels(m), c.labels);
    EXPECT_TRUE(m.messages.empty());
  }
  // Chain B comes first: its lysine is the pick, chain A's is not.
  const AutoModel b = auto_extract(text_of({atom(" CA ", "LYS", 7, 50, 0, 0, "C", 'B'),
                                            atom(" CA ", "LYS", 7, 1, 0, 0, "C")}),
                                   {{"lys", 7}}, flags({}), kNoPlane);
  ASSERT_EQ(b.atoms.size(), 1u);
  EXPECT_EQ(b.atoms[0].x, 50);
}

TEST(AutoExtraction, CandidatesAndCarbonylsOfTheRead) {
  const std::string text = text_of({
      atom(" CA ", "RET", 1, 0, 0, 0, "C"),
      atom(" N  ", "arg", 82, 0, 0, 1, "N"),
      atom(" CA ", "arg", 82, 0, 0, 2, "C"),
      atom(" C  ", "arg", 82, 0, 0, 3, "C"),
      atom(" O  ", "arg", 82, 0, 0, 3.5, "O"),
      atom(" NE2", "HIS", 83, 0, 1, 0, "N"),
      atom(" O  ", "HOH", 301, 1, 0, 0, "O"),
      atom(" O  ", "TIP", 302, 1, 1, 0, "O"),
  });
  const struct {
    std::initializer_list<int> options;
    std::vector<std::string> candidates;
    size_t carbonyls;
  } cases[] = {
      {{}, {}, 0},
      {{12}, {}, 2},  // a carbonyl option alone gathers no candidate
      {{10}, {"WAT301(O)", "WAT302(O)"}, 0},
      {{21}, {"arg82(CA)", "WAT301(O)", "WAT302(O)"}, 0},
      {{21, 12}, {"arg82(N)", "arg82(CA)", "arg82(C)", "arg82(O)", "WAT301(O)", "WAT302(O)"}, 2},
      // Polar residues bring the charged ones within their reach.
      {{27}, {"arg82(CA)", "WAT301(O)", "WAT302(O)"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.candidates.size());
    const AutoModel m = auto_extract(text, {{"ret", 1}}, flags(c.options), kNoPlane);
    std::vector<std::string> got;
    for (const AutoCandidate& k : m.candidates) got.push_back(k.label + "(" + k.atomname + ")");
    EXPECT_EQ(got, c.candidates);
    EXPECT_EQ(m.carbonyls.size(), c.carbonyls);
  }
}

// A model atom at the origin and candidates along x.
std::string origin_and(std::initializer_list<std::string> more) {
  std::string t = atom(" C1 ", "RET", 1, 0, 0, 0, "C") + "\n";
  for (const std::string& l : more) t += l + "\n";
  return t;
}

TEST(AutoExtraction, SelectionByClassCutoffAndPlane) {
  const struct {
    std::string line;
    std::initializer_list<int> options;
    bool plane;
    int64_t appended;
  } cases[] = {
      {atom(" OE1", "GLU", 5, 4.0, 0, 0, "O"), {24}, false, 1},    // exactly at the cut-off
      {atom(" OE1", "GLU", 5, 4.001, 0, 0, "O"), {24}, false, 0},  // just beyond
      {atom(" OE1", "glu", 5, 0, 7.9, 0, "O"), {25}, false, 1},    // lower case, 8 A class
      {atom(" OG ", "SER", 5, 0, 7.9, 0, "O"), {25}, false, 0},    // serine is no charged residue
      {atom(" OG ", "SER", 5, 0, 3.9, 0, "O"), {27}, false, 1},
      {atom(" NZ ", "LYS", 5, 0, 0, 3.9, "N"), {24}, false, 0},    // its class is off
      {atom(" O  ", "HOH", 9, 0, 0, 3.9, "O"), {24}, false, 0},    // water cut-off 0
      {atom(" O  ", "HOH", 9, 0, 0, 3.9, "O"), {10}, false, 1},
      // The plane z = 0 with z measured from it: 4.0 passes, 4.001 does not.
      {atom(" O  ", "HOH", 9, 0, 0, 4.0, "O"), {10}, true, 1},
      {atom(" O  ", "HOH", 9, 0, 0.1, 4.0, "O"), {11, 30}, true, 1},
      {atom(" O  ", "HOH", 9, 0, 0.1, 4.001, "O"), {11, 30}, true, 0},
  };
  const std::array<double, 9> plane{0, 0, 0, 1, 0, 0, 0, 1, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const AutoModel m = auto_extract(origin_and({c.line}), {{"ret", 1}}, flags(c.options),
                                     c.plane ? plane : kNoPlane);
    EXPECT_EQ(m.appended, c.appended);
    EXPECT_EQ(m.rewrite_deck, c.appended > 0);
  }
}

TEST(AutoExtraction, ResiduesJoinWholeOnceInOrderOfAcceptance) {
  const std::string text = text_of({
      atom(" C1 ", "RET", 1, 0, 0, 0, "C"),
      atom(" C2 ", "RET", 1, 20, 0, 0, "C"),
      atom(" O  ", "HOH", 50, 21, 0, 0, "O"),    // near the second model atom only
      atom(" H1 ", "HOH", 50, 25, 0, 0, "H"),    // beyond reach, joins with its residue
      atom(" OE1", "GLU", 7, 1, 0, 0, "O"),      // near the first
      atom(" OE2", "GLU", 7, 1, 0, 0, "O"),      // on the atom before: skipped
      atom(" OE1", "GLU", 7, 1, 1, 0, "O", 'B'), // same name and number, chain B: its own key
      atom(" CD ", "GLU", 7, 30, 0, 0, "C", 'B'),
      atom(" CD ", "GLU", 8, 0.316, 0, 0, "C"),  // 0.0999 A2 from a model atom: skipped
      atom(" CG ", "GLU", 8, 0.317, 0, 0, "C"),  // 0.1005 A2: appended
  });
  const AutoModel m = auto_extract(text, {{"ret", 1}}, flags({24, 10}), kNoPlane);
  EXPECT_EQ(m.chosen, (std::vector<std::string>{"GLU7", "GLU7", "GLU8", "WAT50"}));
  EXPECT_EQ(labels(m, 2), (std::vector<std::string>{"WAT50(O)", "WAT50(H1)", "GLU7(OE1)",
                                                    "GLU7(OE1)", "GLU7(CD)", "GLU8(CG)"}));
  EXPECT_EQ(m.atoms[4].symbol, "O");
  EXPECT_EQ(m.messages.back(), std::string(kIncreasedBy) + "6" + std::string(kKeyResiduesWording) + "8");
}

TEST(AutoExtraction, ReportsAndTheirAbsence) {
  const std::string water = atom(" O  ", "HOH", 9, 0, 0, 9, "O");
  const struct {
    std::string text;
    std::vector<AutoPick> picks;
    std::initializer_list<int> options;
    std::vector<std::string> messages;
  } cases[] = {
      // No candidates: no report.
      {origin_and({water}), {{"ret", 1}}, {12}, {}},
      // Water only: the water wording, even with nothing appended.
      {origin_and({water}), {{"ret", 1}}, {10},
       {std::string(kIncreasedBy) + "0" + std::string(kWaterWording) + "1"}},
      // No picked atom found: the count and the total 0.
      {origin_and({water}), {{"trp", 1}}, {21},
       {std::string(kIncreasedBy) + "0" + std::string(kKeyResiduesWording) + "0"}},
  };
  for (const auto& c : cases) {
    const AutoModel m = auto_extract(c.text, c.picks, flags(c.options), kNoPlane);
    EXPECT_EQ(m.messages, c.messages);
    EXPECT_FALSE(m.rewrite_deck);
  }
}

TEST(AutoExtraction, CapacityRefusesPicksAndSkipsAdditions) {
  const std::string text = origin_and({atom(" C2 ", "RET", 1, 1, 0, 0, "C"),
                                       atom(" O  ", "HOH", 9, 0, 0, 2, "O"),
                                       atom(" H1 ", "HOH", 9, 0, 1, 2, "H")});
  const AutoModel over = auto_extract(text, {{"ret", 1}, {"unk", 1}}, flags({10}), kNoPlane, 3);
  EXPECT_TRUE(over.refused);
  EXPECT_TRUE(over.atoms.empty());
  EXPECT_EQ(over.messages,
            std::vector<std::string>{"The model would have 4 atoms; the molecule holds at most 3."});
  const AutoModel full = auto_extract(text, {{"ret", 1}}, flags({10}), kNoPlane, 3);
  EXPECT_FALSE(full.refused);
  EXPECT_EQ(full.atoms.size(), 2u);
  EXPECT_EQ(full.appended, 0);
  EXPECT_EQ(full.messages,
            std::vector<std::string>{"The model would have 4 atoms; the molecule holds at most 3."});
}

TEST(AutoExtraction, BadTextAndProgress) {
  // CR line ends, junk, cut records and binary bytes: lines the parser refuses are skipped.
  std::string text = text_of({atom(" C1 ", "RET", 1, 0, 0, 0, "C"), "ATOM      1  C2  RET A   1",
                              "junk", std::string("\0\x01\xff", 3),
                              atom(" O  ", "HOH", 9, 0, 0, 2, "O")},
                             "\r");
  const AutoModel m = auto_extract(text, {{"ret", 1}}, flags({10}), kNoPlane);
  EXPECT_EQ(labels(m), (std::vector<std::string>{"RET1(C1)", "WAT9(O)"}));
  EXPECT_TRUE(auto_extract("", {{"unk", 0}}, flags({10}), kNoPlane).atoms.empty());

  std::string many;
  for (int i = 0; i < 25; ++i) many += atom(" C1 ", "RET", 1, i, 0, 0, "C") + "\n";
  many += atom(" O  ", "HOH", 9, 0, 0, 2, "O");
  std::vector<std::pair<int64_t, int64_t>> seen;
  auto_extract(many, {{"ret", 1}}, flags({10}), kNoPlane, 8000,
               [&](int64_t v, int64_t max) { seen.emplace_back(v, max); });
  EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int64_t>>{{10, 25}, {20, 25}}));
}

}  // namespace
}  // namespace vextal::protein
