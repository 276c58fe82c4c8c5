// The binding site cut out by distance: fields, the residue pass keyed by chain, the marks,
// the report with its cut-off block and refractive index, the taking rules and the site's
// sequence, on rhodopsin's retinal pocket and on small fixtures that show each rule.

#include "protein/site_extraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "io/pdb_reader.h"
#include "io_support.h"
#include "protein/chromophore_plane.h"
#include "protein/pdb_analysis.h"
#include "protein/residue_tables.h"
#include "protein/site_report.h"
#include "protein_support.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

using test_support::rhodopsin;

// The labels run parallel to the atom arrays: entry k of each describes the same atom.
struct Chromophore {
  ChromophoreAtoms atoms;
  std::vector<std::string> labels;
};

Chromophore read_chromophore(const std::string& text) {
  const io::PdbReadResult r = io::read_pdb(text);
  Chromophore c;
  for (const io::PdbAtom& a : r.atoms) {
    c.atoms.symbols.push_back(a.element);
    c.atoms.x.push_back(a.x);
    c.atoms.y.push_back(a.y);
    c.atoms.z.push_back(a.z);
    c.labels.push_back(a.label);
  }
  return c;
}

// Read from disk once and shared by the tests, so it has to stay const.
const Chromophore& retinal_a() {
  static const Chromophore c = read_chromophore(test::read_data("pdb/ret_a1296_1u19.pdb"));
  return c;
}

// Returns three points as nine numbers, x, y, z in turn, in the form that SiteOptions::plane
// takes. Roles are atom numbers from 1, hence the - 1. The labels must yield both end roles, since
// a role of 0 has no array entry.
std::array<double, 9> plane_of(const Chromophore& c) {
  const PlaneRoles roles = plane_roles_by_labels(c.labels);
  const int64_t m = plane_middle(roles, c.atoms.x, c.atoms.y, c.atoms.z);
  std::array<double, 9> p{};
  const int64_t at[3] = {roles.a, m, roles.d};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(at[i] - 1);
    p[3 * i] = c.atoms.x[k];
    p[3 * i + 1] = c.atoms.y[k];
    p[3 * i + 2] = c.atoms.z[k];
  }
  return p;
}

struct Outcome {
  SiteRun run;
  std::vector<SiteAtom> site;
};

// Runs the whole chain in its required order: read the fields, measure each residue's distances,
// mark the residues, write the report, then collect the atoms. The steps fill the same SiteRun, so
// the report and the taken records both rest on the marks set by classify_residues. The defaults
// are a 5.6 cut-off with Ala, Gly, Val and Leu excluded.
Outcome extract(const std::vector<AnalysisAtom>& atoms, const Chromophore& c, const SiteOptions& o,
                const char* delta = "5.6", const char* include = "", const char* exclude = "",
                const char* types = "Ala,Gly,Val,Leu", bool ca_to_f = false) {
  const SiteFieldsVerdict f = read_site_fields(delta, include, exclude, types);
  EXPECT_TRUE(f.ok) << f.message;
  Outcome r;
  r.run = measure_residues(atoms, c.atoms, o);
  classify_residues(r.run, atoms, c.atoms, f.fields, o);
  ReportContext context;
  context.protein_filename = "1u19_rhodopsin.pdb";
  context.chromophore_atoms = c.atoms.count();
  // The error count is needed by the call but is not checked here.
  int64_t errors = 0;
  write_site_report(r.run, f.fields, o, context, errors);
  r.site = site_atoms(atoms, taken_records(atoms, r.run, o), o, ca_to_f);
  return r;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The chain is part of the key because chains reuse residue numbers. The result refers into run,
// so run must outlive it. A missing residue throws, which fails the test at once.
const SiteResidue& residue(const SiteRun& run, const char* name, int64_t number, char chain = 'A') {
  for (const SiteResidue& r : run.residues)
    if (r.name == name && r.number == number && r.chain == chain) return r;
  throw std::runtime_error("no such residue");
}

// The two means of an aromatic residue's label.
std::pair<double, double> means(const std::string& label) {
  // The offsets 8 and 14 are the lengths of the two search texts; stod then reads up to the first
  // character that is no longer part of the number.
  const size_t a = label.find("<Rpi> = "), b = label.find("<Rpi(center)>=");
  return {std::stod(label.substr(a + 8)), std::stod(label.substr(b + 14))};
}

std::map<std::string, int> formula(const std::vector<SiteAtom>& site) {
  std::map<std::string, int> f;
  for (const SiteAtom& a : site) ++f[a.symbol];
  return f;
}

// Each residue's line holds the text "   r = " and the report's other lines do not, so this counts
// the residues listed.
size_t residue_lines(const std::string& report) {
  size_t n = 0;
  for (const std::string& line : lines_of(report))
    if (line.find("   r = ") != std::string::npos) ++n;
  return n;
}

TEST(SiteExtraction, RhodopsinRetinalPocket) {
  const Outcome r = extract(rhodopsin().atoms, retinal_a(), {});
  const std::vector<std::string> lines = lines_of(r.run.report);
  EXPECT_EQ(lines[0], "Analysis for protein from file = 1u19_rhodopsin.pdb");
  EXPECT_EQ(lines[3], "Exclusions include all AGVL residues.");
  EXPECT_EQ(lines[10], "RET1296   r = 0  {C1 <-> C1 (5575) <include>}, {nD = 1, MW= 0}");
  EXPECT_EQ(lines[11],
            "LYS296   r = 1.326062  {C15 <-> NZ (2360) <include>}, {nD = 1.47156, MW= 128.2}");
  EXPECT_EQ(r.run.above, 30);
  EXPECT_NEAR(r.run.nd_at_cut, 1.497439, 1e-6);
  const auto block = std::find(lines.begin(), lines.end(),
                               "----------------------- cut off ----------------------------");
  // Fatal, because the lines after it read block[1] and block[2].
  ASSERT_NE(block, lines.end());
  // Ten heading lines come first, then the 30 residues above the cut, so the block starts at index
  // 40.
  EXPECT_EQ(block - lines.begin(), 10 + 30);
  EXPECT_EQ(block[1], "------- There were 30 residues selected via cutoff -------");
  EXPECT_EQ(block[2], "------------  refractive index (nD)= 1.497439 ---------------");
  EXPECT_NE(r.run.report.find("MW= 3093.1}"), std::string::npos);
  EXPECT_EQ(residue(r.run, "GLU", 113).label.substr(0, 17), "C14 <-> OE1 (910)");
  EXPECT_EQ(residue_lines(r.run.report), 444u) << "chain B's copies lie 27 to 43 A away";

  const struct {
    const char* name;
    int64_t number;
    double pair, centre;
  } aromatic[] = {
      {"TRP", 265, 6.8290, 5.6591}, {"TYR", 268, 5.7665, 4.3094}, {"TYR", 191, 8.7164, 7.8722}};
  // The first mean runs over atom pairs and the second uses the ring centre; both are read back
  // from the label text, hence the tolerance of 1e-4.
  for (const auto& a : aromatic) {
    const auto [pair, centre] = means(residue(r.run, a.name, a.number).label);
    EXPECT_NEAR(pair, a.pair, 1e-4) << a.name << a.number;
    EXPECT_NEAR(centre, a.centre, 1e-4) << a.name << a.number;
  }

  // The element counts add up to the same number: 124 + 4 + 13 + 2 = 143.
  EXPECT_EQ(r.site.size(), 143u);
  EXPECT_EQ(formula(r.site),
            (std::map<std::string, int>{{"C", 124}, {"N", 4}, {"O", 13}, {"S", 2}}));
  // Of the 30 residues above the cut 21 are taken, and none is A, G, V or L. The retinal and the
  // waters have no one-letter code and keep their full names.
  EXPECT_EQ(residue_sequence(r.site),
            "E113 T118 E122 Y178 E181 S186 C187 I189 Y191 M207 F208 H211 F212 F261 W265 Y268 "
            "F293 K296 RET1296 HOH2014 HOH2021 ");
  EXPECT_EQ(r.site[0].label.substr(0, 7), "GLU113(");

  const Outcome f =
      extract(rhodopsin().atoms, retinal_a(), {}, "5.6", "", "", "Ala,Gly,Val,Leu", true);
  int fluorines = 0;
  for (size_t i = 0; i < f.site.size(); ++i)
    if (f.site[i].symbol == "F") {
      ++fluorines;
      // Only the symbol changes to F; the label still says CA, so the atom can be traced back.
      EXPECT_EQ(f.site[i].label.substr(f.site[i].label.size() - 4), "(CA)");
    }
  // One alpha carbon for each of the 18 amino acids in the sequence above; the retinal and the two
  // waters have none.
  EXPECT_EQ(fluorines, 18);
}

TEST(SiteExtraction, RhodopsinWithThePlaneOption) {
  SiteOptions o;
  o.in_plane = true;
  o.plane = plane_of(retinal_a());
  const Outcome r = extract(rhodopsin().atoms, retinal_a(), o);
  // The 30 residues within the plain cut-off plus the 26 that the plane option adds.
  EXPECT_EQ(r.run.above, 56);
  EXPECT_NEAR(r.run.nd_at_cut, 1.489742, 1e-6);
  int by_plane = 0, excluded_by_plane = 0;
  for (const SiteResidue& res : r.run.residues) {
    // The plane option admits residues less than 2.0 from the plane out to twice the cut-off, 2 x
    // 5.6 = 11.2. Those nearer than 5.6 are in already and are not counted here.
    if (res.plane < 2.0 && res.nearest >= 5.6 && res.nearest < 11.2) {
      ++by_plane;
      if (res.label.find("<exclude>") != std::string::npos) ++excluded_by_plane;
    }
  }
  EXPECT_EQ(by_plane, 26);
  EXPECT_EQ(excluded_by_plane, 6);
  EXPECT_EQ(r.site.size(), 259u);
  std::vector<std::string> residues;
  for (const SiteAtom& a : r.site) {
    const std::string l = a.label.substr(0, a.label.find('('));
    // Skipping repeats of the last entry only shortens the list. The sort and unique below remove
    // residues whose atoms are not adjacent.
    if (residues.empty() || residues.back() != l) residues.push_back(l);
  }
  std::sort(residues.begin(), residues.end());
  residues.erase(std::unique(residues.begin(), residues.end()), residues.end());
  // The 21 residues of the plain cut-off, plus 26 by the plane, less the 6 of those that are
  // excluded by type.
  EXPECT_EQ(residues.size(), 41u);
  const std::string& lys = residue(r.run, "LYS", 296).label;
  // The last 23 characters are exactly the include mark and the droop note.
  EXPECT_EQ(lys.substr(lys.size() - 23), " <include> [droop=0.57]");
}

// gemmi's nearest approach of every residue (chain, number, insertion code) of the first model
// to the chromophore's atoms, for residues closer than 30 A: "chain number icode name d".
constexpr const char* kGemmiNearest = R"(
import sys, gemmi
st = gemmi.read_structure(sys.argv[1])
ch = [a.pos for c in gemmi.read_structure(sys.argv[2])[0] for r in c for a in r]
for c in st[0]:
    for r in c:
        d = min(a.pos.dist(p) for a in r for p in ch)
        if d < 30:
            print(c.name, r.seqid.num, r.seqid.icode if r.seqid.icode != ' ' else '_', r.name, repr(d))
)";

TEST(SiteExtraction, NearestApproachAgreesWithGemmi) {
  // The comparison needs an outside Python package, so a machine without it skips the test instead
  // of failing.
  if (!test::have_gemmi()) GTEST_SKIP() << "gemmi (python3-gemmi) is not installed";
  const std::string script =
      (std::filesystem::temp_directory_path() / "vextal_gemmi_nearest.py").string();
  // The unnamed stream closes at the end of this statement, so the script is completely written
  // before Python opens it.
  std::ofstream(script) << kGemmiNearest;
  const test::CommandOutput out = test::run_command(
      "/usr/bin/python3 " + script + " '" + test::data_path("pdb/1u19_rhodopsin.pdb") + "' '" +
      test::data_path("pdb/ret_a1296_1u19.pdb") + "' 2>/dev/null");
  ASSERT_TRUE(out.ok);
  std::map<std::string, double> gemmi;
  std::istringstream in(out.text);
  // The insertion code is read only to keep the columns in step; the key is chain, number and
  // name, built the same way for both sides.
  for (std::string chain, number, icode, name; in >> chain >> number >> icode >> name;) {
    double d = 0;
    in >> d;
    gemmi[chain + number + name] = d;
  }
  const SiteRun run = measure_residues(rhodopsin().atoms, retinal_a().atoms, {});
  size_t near = 0;
  for (const SiteResidue& r : run.residues) {
    // Written as a negation so that a distance that is not a number is skipped too.
    if (!(r.nearest < 30)) continue;
    ++near;
    const std::string key = std::string(1, r.chain) + std::to_string(r.number) + r.name;
    ASSERT_TRUE(gemmi.count(key)) << key;
    // The script prints distances with repr, which keeps every digit, so the tolerance can be this
    // tight.
    EXPECT_NEAR(r.nearest, gemmi[key], 1e-9) << key;
  }
  // Each near residue was found in gemmi's map, so equal counts show that gemmi has no extra
  // residue either.
  EXPECT_EQ(near, gemmi.size());
  EXPECT_EQ(near, 444u);
}

TEST(SiteExtraction, PlaneOfTheRetinal) {
  const Chromophore& c = retinal_a();
  const PlaneRoles roles = plane_roles_by_labels(c.labels);
  ASSERT_TRUE(roles.complete());
  // Roles count atoms from 1 and the labels vector from 0.
  const auto name = [&](int64_t k) { return c.labels[static_cast<size_t>(k - 1)]; };
  EXPECT_EQ(name(roles.a), "RET1296(C7]");
  EXPECT_EQ(name(plane_middle(roles, c.atoms.x, c.atoms.y, c.atoms.z)), "RET1296(C11]");
  EXPECT_EQ(name(roles.d), "RET1296(C15]");

  // Both retinals of a two-chain chromophore: the first of each role holds it (chain A).
  std::vector<std::string> two = c.labels;
  two.insert(two.end(), c.labels.begin(), c.labels.end());
  const PlaneRoles both = plane_roles_by_labels(two);
  EXPECT_EQ(both.a, roles.a);
  EXPECT_EQ(both.d, roles.d);

  // The fallback's extremes: one atom both least x and least y gives way to the other middle.
  const std::vector<double> x = {0, 1, 2, 3}, y = {-1, 2, 0, 1}, z = {0, 0, 0, 0};
  const PlaneRoles e = plane_roles_by_extremes(x, y);
  EXPECT_EQ(e.a, 1);
  EXPECT_EQ(e.b, 1);
  EXPECT_EQ(e.c, 2);
  EXPECT_EQ(e.d, 4);
  // Atom 1 has both the least x and the least y, so a and b coincide and would leave only two
  // distinct points. The middle therefore falls to c, atom 2, with the greatest y.
  EXPECT_EQ(plane_middle(e, x, y, z), 2);
  EXPECT_TRUE(plane_roles_by_labels({"HOH1(O)", "RET1(C7]"}).a == 0) << "the key is atom 1's";
}

// The cut-off must lie from 0 to 20, both ends included, and text after the number is ignored, as
// in "5.6 A".
TEST(SiteExtraction, Fields) {
  const struct {
    const char* delta;
    bool ok;
  } deltas[] = {{"0", true},      {"20", true}, {"5.6 A", true}, {"-0.1", false},
                {"20.01", false}, {"", false},  {"abc", false}};
  for (const auto& d : deltas) EXPECT_EQ(read_site_fields(d.delta, "", "", "").ok, d.ok) << d.delta;
  EXPECT_EQ(read_site_fields("x", "", "", "").message, kBadDelta);

  // Empty list items are skipped, "12.9" is cut to 12 and negative residue numbers are valid. "ag"
  // is no known residue name, so it stays as typed. The joined text "A Gag" keeps the blank that
  // stood before Gly.
  const SiteFieldsVerdict v = read_site_fields("3", "85,,96, 12.9,", "-3", "Ala, Gly,ag");
  ASSERT_TRUE(v.ok);
  EXPECT_EQ(v.fields.include, (std::vector<int64_t>{85, 96, 12}));
  EXPECT_EQ(v.fields.exclude, (std::vector<int64_t>{-3}));
  EXPECT_EQ(v.fields.excluded_codes, (std::vector<std::string>{"A", "G", "ag"}));
  EXPECT_EQ(v.fields.excluded_types, "A Gag");
  // A single unreadable item refuses the whole entry, and the message quotes it.
  EXPECT_EQ(read_site_fields("3", "lys296", "", "").message,
            "The include list holds \"lys296\", which is not a residue number.");
  EXPECT_EQ(read_site_fields("3", "", "1,x", "").message,
            "The exclude list holds \"x\", which is not a residue number.");
}

// A small protein: residues at chosen distances from a one-atom chromophore at the origin.
std::string record(const char* rec, int serial, const char* name, const char* resname, char chain,
                   int resnum, double x, double y = 0, double z = 0) {
  char line[96];
  // The widths follow the PDB format's fixed columns: residue number in 23 to 26, x from column
  // 31. The line stops after the B-factor, so there is no element column.
  std::snprintf(line, sizeof line, "%-6s%5d %-4s %3s %c%4d    %8.3f%8.3f%8.3f  1.00  0.00", rec,
                serial, name, resname, chain, resnum, x, y, z);
  return line;
}

// Joins the records into one text and notes the start and length of each. The length leaves out
// the newline, and the extra 1 steps over it to the next record.
std::vector<AnalysisAtom> table(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& r : records) text += r + "\n";
  AnalysisText t;
  t.text = text;
  size_t at = 0;
  for (const std::string& r : records) {
    t.spans.emplace_back(at, r.size());
    at += r.size() + 1;
  }
  return analysis_atoms(t, false);
}

// Every atom sits at the origin, so a record's distance is simply the length of its coordinates.
// The atom count matters only for the report's notes on <Rpi>.
Chromophore point(size_t atoms = 1) {
  Chromophore c;
  for (size_t k = 0; k < atoms; ++k) {
    c.atoms.symbols.push_back("C");
    c.atoms.x.push_back(0);
    c.atoms.y.push_back(0);
    c.atoms.z.push_back(0);
  }
  return c;
}

TEST(SiteExtraction, MarksAndTakingRules) {
  const std::vector<AnalysisAtom> atoms = table({
      record("ATOM", 1, "N", "LYS", 'A', 5, 2.0),
      record("ATOM", 2, "CA", "LYS", 'A', 5, 2.1),
      record("ATOM", 3, "HA", "LYS", 'A', 5, 2.2),
      record("ATOM", 4, "C", "LYS", 'A', 5, 2.3),
      record("ATOM", 5, "NZ", "LYS", 'A', 5, 2.4),
      record("ATOM", 6, "N", "PRO", 'A', 6, 3.0),
      record("ATOM", 7, "CA", "PRO", 'A', 6, 3.1),
      record("ATOM", 8, "CA", "ALA", 'A', 7, 3.5),
      record("HETATM", 9, "O", "HOH", 'A', 8, 4.0),
      record("HETATM", 10, "C", "FOL", 'A', 9, 4.5),
      record("HETATM", 11, "AG", "AG", 'A', 10, 4.6),
      record("ATOM", 12, "CA", "ASP", 'A', 11, 12.0),
      record("ATOM", 13, "O", "ASP", 'A', 11, 12.1),
      record("ATOM", 14, "CA", "GLU", 'B', 5, 25.0),
  });
  const Chromophore c = point();
  SiteOptions o;
  // ASP 11 lies 12.0 away, outside the cut, and is listed twice in include and once in exclude. It
  // gets one mark per listing, and include wins: its CA is taken.
  const Outcome r = extract(atoms, c, o, "5.6", "11,11", "11");
  EXPECT_EQ(residue(r.run, "ASP", 11).label, "C1 <-> CA (12) <include> <include> <exclude>")
      << "a number in include and exclude keeps both marks";
  EXPECT_NE(residue(r.run, "ALA", 7).label.find("<exclude>"), std::string::npos);
  EXPECT_EQ(residue(r.run, "AG", 10).label.find("<exclude>"), std::string::npos)
      << "an ion AG is no excluded type AGVL";
  EXPECT_EQ(residue(r.run, "GLU", 5, 'B').nearest, 25.0) << "chain B's residue 5 is its own";
  EXPECT_TRUE(r.run.conflict_message.empty());
  std::vector<std::string> names;
  for (const SiteAtom& a : r.site) names.push_back(a.label);
  // Without backbone options an amino acid loses its N, C, O and hydrogens but keeps CA and the
  // side chain. PRO also keeps its N. ALA 7 is excluded by type, while water, FOL and the ion are
  // taken whole.
  EXPECT_EQ(names, (std::vector<std::string>{"LYS5(CA)", "LYS5(NZ)", "PRO6(N)", "PRO6(CA)",
                                             "HOH8(O)", "FOL9(C)", "AG10(AG)", "ASP11(CA)"}));

  // With this option the backbone of the whole protein comes along, even that of the excluded ALA
  // 7 and of GLU 5 in chain B, 25 away. Side chains still come only from marked residues, and the
  // hydrogen HA stays out.
  o.backbone = true;
  const Outcome b = extract(atoms, c, o, "5.6", "11", "", "Ala,Gly,Val,Leu", true);
  names.clear();
  for (const SiteAtom& a : b.site) names.push_back(a.label);
  EXPECT_EQ(names,
            (std::vector<std::string>{"LYS5(N)", "LYS5(CA)", "LYS5(C)", "LYS5(NZ)", "PRO6(N)",
                                      "PRO6(CA)", "ALA7(CA)", "HOH8(O)", "FOL9(C)", "AG10(AG)",
                                      "ASP11(CA)", "ASP11(O)", "GLU5(CA)"}))
      << "the whole backbone interleaves in file order";
  // With the whole backbone kept, the change of CA to F is not made although it was asked for.
  EXPECT_EQ(std::count_if(b.site.begin(), b.site.end(),
                          [](const SiteAtom& a) { return a.symbol == "F"; }),
            0);

  o = {};
  o.localbackbone = true;
  const Outcome l = extract(atoms, c, o, "5.6", "", "", "", true);
  // Five LYS atoms including HA, two of PRO, and one each of ALA, HOH, FOL and AG make 11. ALA
  // counts because the list of excluded types is empty.
  EXPECT_EQ(l.site.size(), 11u) << "every atom of the marked residues";
  o = {};
  const Outcome f = extract(atoms, c, o, "5.6", "", "", "", true);
  // PRO's CA stays carbon: its ring and N are kept, so its CA is not the end of a cut side chain.
  for (const SiteAtom& a : f.site)
    EXPECT_EQ(a.symbol == "F", a.label == "LYS5(CA)" || a.label == "ALA7(CA)") << a.label;
}

TEST(SiteExtraction, CutOffBlockAndJoinSteps) {
  // Steps are 0.1 wide and count from 1, so 5.59 joins at step 56 and 5.6 at 57. In the plane the
  // distance is halved first: 7.0 becomes 3.5 and joins at 36. A distance past step 300 gives 0,
  // which means that it never joins.
  const struct {
    double d;
    bool plane;
    int step;
  } steps[] = {{0, false, 1},    {5.59, false, 56},   {5.6, false, 57}, {7.0, true, 36},
               {7.0, false, 71}, {29.95, false, 300}, {30.0, false, 0}, {59.9, true, 300},
               {60.0, true, 0},  {10000, false, 0}};
  for (const auto& s : steps) EXPECT_EQ(join_step(s.d, s.plane), s.step) << s.d;

  const std::vector<AnalysisAtom> atoms = table({
      record("ATOM", 1, "CA", "TRP", 'A', 1, 1.0),
      record("ATOM", 2, "CA", "LEU", 'A', 2, 5.62),
      record("ATOM", 3, "CA", "SER", 'A', 3, 5.68),
      record("ATOM", 4, "CA", "SER", 'A', 4, 7.0, 0, 1.0),
  });
  const Chromophore c = point();
  const struct {
    const char* delta;
    int64_t above;
    double nd;
    size_t block_line;
  } cases[] = {{"0", 0, 1, 10}, {"5.65", 2, 0, 12}, {"20", 4, 0, 14}};
  for (const auto& k : cases) {
    const Outcome r = extract(atoms, c, {}, k.delta, "", "", "");
    EXPECT_EQ(r.run.above, k.above) << k.delta;
    if (k.nd > 0) {
      EXPECT_EQ(r.run.nd_at_cut, k.nd);
    }
    EXPECT_EQ(lines_of(r.run.report)[k.block_line].substr(0, 9), "---------") << k.delta;
  }
  // A lone tryptophan gives its own index; the list has 298 entries.
  const Outcome r = extract(atoms, c, {}, "1.5", "", "", "");
  EXPECT_NE(r.run.report.find("{nD = 1.58262, MW= 186.2}"), std::string::npos);
  EXPECT_NE(r.run.report.find("{29.8,1."), std::string::npos);
  EXPECT_EQ(r.run.report.find("{29.9,"), std::string::npos);
  EXPECT_EQ(r.run.report.substr(r.run.report.size() - 4), "}};\n");
  // In-plane at 7.0 A joins at step 36 above the line, with its droop; off the plane at step 71.
  SiteOptions o;
  o.in_plane = true;
  // Three points that span the plane z = 0, so an atom's droop is the size of its z: 1.0 for SER
  // 4.
  o.plane = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const Outcome p = extract(atoms, c, o, "5.6", "", "", "");
  EXPECT_NE(residue(p.run, "SER", 4).label.find(" <include> [droop=1.00]"), std::string::npos);
  // All four lie less than 2.0 from the plane and nearer than 11.2, so all are above the line,
  // though only TRP is within 5.6 itself.
  EXPECT_EQ(p.run.above, 4);
  // Fifteen chromophore atoms warn that the Schiff base nitrogen is left out.
  EXPECT_NE(extract(atoms, point(15), {}).run.report.find("Warning:  <Rpi> does not include"),
            std::string::npos);
  EXPECT_EQ(extract(atoms, point(16), {}).run.report.find("Warning:"), std::string::npos);
  // Four chromophore atoms are too few for the means, so the label says n/a instead of giving a
  // number.
  EXPECT_NE(residue(extract(atoms, point(4), {}).run, "TRP", 1).label.find("<Rpi> = n/a"),
            std::string::npos);
}

TEST(SiteExtraction, NameConflictOncePerRun) {
  const std::vector<AnalysisAtom> atoms = table({
      record("ATOM", 1, "CA", "LYS", 'A', 296, 1.0),
      record("HETATM", 2, "C1", "RET", 'A', 296, 2.0),
      record("HETATM", 3, "C2", "HOH", 'A', 296, 2.0),
      record("ATOM", 4, "CA", "lys", 'A', 297, 2.0),
  });
  const SiteRun r = measure_residues(atoms, point().atoms, {});
  EXPECT_EQ(r.conflict_message.substr(0, 62),
            "The same residue number (296) is used for both RET and LYS at ");
  EXPECT_NE(r.conflict_message.find("at line 2. This error"), std::string::npos);
  EXPECT_EQ(r.residues.size(), 2u);
}

TEST(SiteExtraction, ResidueSequence) {
  const std::vector<SiteAtom> site = {{"C", "LEU93(CA)"}, {"H", "VAL94(H)"}, {"C", "leu93(CB)"},
                                      {"C", "VAL94(CA)"}, {"H", "HOH2(H1)"}, {"C", "LEU93(C)"},
                                      {"O", "HOH301(O)"}};
  // An entry is written whenever the residue differs from that of the last heavy atom. Hydrogens
  // are passed over, so VAL94(H) does not split the two LEU93 atoms and HOH2 never appears. LEU93
  // returns after VAL94 and is therefore listed twice. Case does not matter.
  EXPECT_EQ(residue_sequence(site), "L93 V94 L93 HOH301 ");
  // A site of hydrogens alone gives an empty text.
  EXPECT_EQ(residue_sequence({{"H", "LEU93(H)"}}), "");
}

TEST(ResidueTables, LookupsAndTheirMessages) {
  // One counter runs through all the calls below, so the error numbers in the messages depend on
  // their order.
  int64_t errors = 0;
  const struct {
    const char* name;
    double nd, mw;
  } rows[] = {{"ile", 1.43325, 113.2},
              {" Met ", 1.49091, 131.2},
              {"LYR", 1.68729, 412.64},
              {"HOH", 0, 0},
              {"NAG", 0, 0},
              {"9ab", 9, 9}};
  for (const auto& r : rows) {
    // Lookup ignores case and surrounding blanks. HOH and NAG are known names with value 0, which
    // is no error, and a name that starts with a digit is read as the value itself: "9ab" gives 9.
    const ResidueValue v = refractive_index(r.name, errors);
    EXPECT_EQ(v.value, r.nd) << r.name;
    EXPECT_TRUE(v.message.empty());
    EXPECT_EQ(molecular_weight(r.name), r.mw) << r.name;
  }
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(refractive_index("ZN", errors).message,
            "entered refractive_index module using a residue name that is not recognized = ZN  "
            "(error number =1)");
  EXPECT_EQ(refractive_index("  ", errors).message,
            "entered refractive_index module using a nil residue (zero length) (error number =2)");
  EXPECT_FALSE(refractive_index("TIP3", errors).message.empty());
  // The counter still rises on the fourth error, only the message is left out.
  EXPECT_TRUE(refractive_index("HG", errors).message.empty()) << "the fourth is silent";
  EXPECT_EQ(errors, 4);
  // The weight lookup takes no counter and simply gives 0 for an unknown name.
  EXPECT_EQ(molecular_weight("ZN"), 0);
}

TEST(AnalysisAtoms, ColumnsOfAwkwardRecords) {
  const std::vector<AnalysisAtom> atoms = table({
      "ATOM  A0000  CA  MSE B9999A     1.000   2.000   3.000  1.00  0.00       SEG1SE",
      "ATOM      2  OH2 TIP3 A000       0.5                                   W1",
      "ATOM      3  ZN  ZN  X   1     1e400   0.000   0.000",
      "ATOM      4  N   ALA   ab       0.000   0.000   0.000",
      "HETATM    5 ZN    ZN   -5       1.0     2.0     3.0                      ZN",
      "ATOM      6",
      "REMARK atom 7",
  });
  // Seven records give four atoms. Dropped are the one whose x, 1e400, does not fit a double, the
  // one whose residue number is "ab", and the REMARK.
  ASSERT_EQ(atoms.size(), 4u);
  // Numbers too large for their columns go on with a leading letter: A0000 follows 99999 in the
  // five-column serial, and A000 follows 9999 in the four-column residue number.
  EXPECT_EQ(atoms[0].serial, 100000);
  EXPECT_EQ(atoms[0].resnum, 9999);
  EXPECT_EQ(atoms[0].chain, 'B');
  EXPECT_EQ(atoms[0].icode, 'A');
  EXPECT_EQ(atoms[0].segid, "SEG1");
  EXPECT_EQ(atoms[0].element, "SE");
  // Residue names have three columns, so the 3 of TIP3 is cut off.
  EXPECT_EQ(atoms[1].resname, "TIP");
  EXPECT_EQ(atoms[1].resnum, 10000);
  EXPECT_EQ(atoms[1].x, 0.5);
  EXPECT_EQ(atoms[1].y, 0.0) << "a blank coordinate reads 0";
  EXPECT_EQ(atoms[2].resnum, -5);
  EXPECT_EQ(atoms[2].element, "ZN");
  EXPECT_EQ(atoms[3].line, 6);
  EXPECT_EQ(atoms[3].name, "");
}

}  // namespace
}  // namespace vextal::protein
