// The settings window's helix and strand guess: its dihedral windows, how C-alphas and carbonyl
// oxygens are told, and its agreement with the HELIX records of two rhodopsin structures (gemmi
// reads the records and measures the pseudo-dihedrals).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "io/pdb_reader.h"
#include "model/io_support.h"
#include "protein/helix_guess.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

using core::detail::Point;
constexpr double kDegree = 0.017453292519943295;

Point add(Point a, Point b, double s = 1) { return {a.x + s * b.x, a.y + s * b.y, a.z + s * b.z}; }
Point unit(Point a) {
  const double n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return {a.x / n, a.y / n, a.z / n};
}
Point cross(Point a, Point b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A point d 1.5 from c with the dihedral a-b-c-d of `degrees`, as the program measures it.
Point place(Point a, Point b, Point c, double degrees) {
  const Point axis = unit(add(c, b, -1));
  Point u = add(a, b, -1);
  const double along = u.x * axis.x + u.y * axis.y + u.z * axis.z;
  u = unit(add(u, axis, -along));
  const Point v = cross(axis, u);
  const double t = degrees * kDegree;
  for (const double sign : {1.0, -1.0}) {
    const Point d = add(c, add(add({0, 0, 0}, u, 1.5 * std::cos(t)), v, sign * 1.5 * std::sin(t)));
    double m = core::dihed_of(a, b, c, d) / kDegree;
    if (std::fabs(m - std::fmod(degrees + 360, 360)) < 1e-6) return d;
  }
  ADD_FAILURE() << "no placement for " << degrees;
  return c;
}

// Four C-alphas with the given pseudo-dihedral; oxygens on CA 3 and 4 with the given carbonyl
// dihedral (labels as given).
struct Chain {
  std::vector<std::string> labels;
  std::vector<Point> at;
};
Chain four(double pseudo, double carbonyl, const char* oxygen = "(O)") {
  const Point c1{1, 0, -0.5}, c2{0, 0, 0}, c3{0, 0, 1.5};
  const Point c4 = place(c1, c2, c3, pseudo);
  const Point o3 = add(c3, {0.7, 0.7, 0});
  const Point o4 = place(o3, c3, c4, carbonyl);
  Chain ch;
  const Point cas[] = {c1, c2, c3, c4};
  for (int k = 0; k < 4; ++k) {
    ch.labels.push_back("ALA" + std::to_string(k + 1) + "(CA)");
    ch.at.push_back(cas[k]);
    if (k >= 2) {
      ch.labels.push_back("ALA" + std::to_string(k + 1) + oxygen);
      ch.at.push_back(k == 2 ? o3 : o4);
    }
  }
  return ch;
}

TEST(HelixGuess, DihedralWindows) {
  const struct {
    double pseudo, carbonyl;
    bool strands;
    std::vector<int> marks;
  } cases[] = {
      {50, 180, true, {0, 1, 1, 1, 10}},      // helix wins over the carbonyl test
      {34.9, 180, true, {0, 0, 0, 2, 10}},    {35.1, 180, true, {0, 1, 1, 1, 10}},
      {64.9, 0, true, {0, 1, 1, 1, 10}},      {65.1, 0, true, {0, 0, 0, 0, 10}},
      {310, 180, false, {0, 0, 0, 0, 10}},    // left-handed, strands off
      {180, 129.9, true, {0, 0, 0, 0, 10}},   {180, 130.1, true, {0, 0, 0, 2, 10}},
      {180, 199.9, true, {0, 0, 0, 2, 10}},   {180, 200.1, true, {0, 0, 0, 0, 10}},
  };
  for (const auto& c : cases) {
    const Chain ch = four(c.pseudo, c.carbonyl);
    const HelixGuess g = guess_helices(ch.labels, ch.at, c.strands);
    EXPECT_EQ(g.marks, c.marks) << c.pseudo << " " << c.carbonyl;
  }
  // Strand marks as range text: C-alpha 4 is the last one (code 10), so only residue 3 shows.
  EXPECT_EQ(guess_helices(four(180, 180).labels, four(180, 180).at, true).beta, "3");
  EXPECT_EQ(guess_helices(four(50, 0).labels, four(50, 0).at, true).helices, "1-03");
}

TEST(HelixGuess, WhatCountsAsCalphaAndCarbonyl) {
  // A HETATM water's "O]" is no carbonyl: without both oxygens there is no carbonyl test.
  const Chain het = four(180, 180, "(O]");
  EXPECT_EQ(guess_helices(het.labels, het.at, true).marks, (std::vector<int>{0, 0, 0, 0, 10}));
  // Lower-case labels count; a label with both "(O)" and "(CA)" is an oxygen only.
  Chain lower = four(50, 0);
  for (std::string& l : lower.labels) l = l.substr(0, 4) + (l.find("(CA)") != std::string::npos ? "(ca)" : "(o)");
  EXPECT_EQ(guess_helices(lower.labels, lower.at, true).marks, (std::vector<int>{0, 1, 1, 1, 10}));
  Chain mixed = four(50, 0);
  mixed.labels[0] = "ALA1(CA)(O)";
  EXPECT_EQ(guess_helices(mixed.labels, mixed.at, true).marks.size(), 4u);
  // Fewer than four C-alphas: no angle; none at all: only the end code.
  const Chain ch = four(50, 0);
  const std::vector<std::string> three(ch.labels.begin(), ch.labels.begin() + 4);
  const std::vector<Point> three_at(ch.at.begin(), ch.at.begin() + 4);
  EXPECT_EQ(guess_helices(three, three_at, true).marks, (std::vector<int>{0, 0, 0, 10}));
  EXPECT_EQ(guess_helices({"HOH1(O]"}, {{0, 0, 0}}, true).marks, std::vector<int>{10});
  EXPECT_EQ(guess_helices({}, {}, true).helices, "");
  // Coincident C-alphas measure nothing and mark nothing.
  const std::vector<std::string> same = {"A1(CA)", "A2(CA)", "A3(CA)", "A4(CA)"};
  EXPECT_EQ(guess_helices(same, std::vector<Point>(4, {1, 1, 1}), true).marks,
            (std::vector<int>{0, 0, 0, 0, 10}));
}

struct GemmiCalphas {
  std::vector<bool> in_helix;
  std::vector<double> pseudo;  // radians, from the fourth C-alpha on
};

// gemmi's protein C-alphas of the first model: inside a HELIX record or not, and the
// pseudo-dihedral ending at each.
std::vector<GemmiCalphas> gemmi_calphas(const std::vector<std::string>& files) {
  namespace fs = std::filesystem;
  const std::string script = (fs::temp_directory_path() / "vextal_gemmi_helices.py").string();
  std::ofstream(script)
      << "import sys, gemmi\n"
         "for p in sys.argv[1:]:\n"
         "    st = gemmi.read_structure(p)\n"
         "    hel = [(h.start.chain_name, h.start.res_id.seqid.num, h.end.res_id.seqid.num)\n"
         "           for h in st.helices]\n"
         "    cas = [(any(c == ch.name and s <= r.seqid.num <= e for c, s, e in hel), a.pos)\n"
         "           for ch in st[0] for r in ch for a in r\n"
         "           if a.name == 'CA' and r.het_flag == 'A']\n"
         "    print(len(cas))\n"
         "    for k, (inh, pos) in enumerate(cas):\n"
         "        d = gemmi.calculate_dihedral(*[cas[k - 3 + m][1] for m in range(4)]) \\\n"
         "            if k >= 3 else 0.0\n"
         "        print(int(inh), repr(d))\n";
  std::string command = "/usr/bin/python3 " + script;
  for (const std::string& f : files) command += " '" + f + "'";
  const test::CommandOutput out = test::run_command(command);
  EXPECT_TRUE(out.ok) << out.text;
  std::istringstream in(out.text);
  std::vector<GemmiCalphas> all;
  for (size_t f = 0; f < files.size(); ++f) {
    size_t n = 0;
    in >> n;
    GemmiCalphas g;
    for (size_t k = 0; k < n; ++k) {
      int h = 0;
      double d = 0;
      in >> h >> d;
      g.in_helix.push_back(h != 0);
      g.pseudo.push_back(d);
    }
    all.push_back(std::move(g));
  }
  return all;
}

TEST(HelixGuess, RhodopsinHelicesAgreeWithTheHelixRecords) {
  if (!test::have_gemmi()) GTEST_SKIP() << "gemmi (python3-gemmi) is not installed: not judged";
  const std::vector<std::string> names = {"pdb/1u19_rhodopsin.pdb", "pdb/1gzm_rhodopsin.pdb"};
  std::vector<std::string> paths;
  for (const std::string& n : names) paths.push_back(test::data_path(n));
  const std::vector<GemmiCalphas> judged = gemmi_calphas(paths);
  ASSERT_EQ(judged.size(), names.size());
  for (size_t f = 0; f < names.size(); ++f) {
    const io::PdbReadResult r = io::read_pdb(test::read_data(names[f]));
    ASSERT_TRUE(r.ok()) << names[f];
    std::vector<std::string> labels;
    std::vector<Point> at;
    std::vector<Point> calphas;
    for (const io::PdbAtom& a : r.atoms) {
      labels.push_back(a.label);
      at.push_back({a.x, a.y, a.z});
      if (a.label.find("(CA)") != std::string::npos) calphas.push_back(at.back());
    }
    const GemmiCalphas& g = judged[f];
    ASSERT_EQ(calphas.size(), g.in_helix.size()) << names[f];
    for (size_t k = 3; k < calphas.size(); ++k) {
      const double ours =
          core::dihed_of(calphas[k - 3], calphas[k - 2], calphas[k - 1], calphas[k]);
      const double theirs = std::fmod(g.pseudo[k] + 8 * std::atan(1.0), 8 * std::atan(1.0));
      ASSERT_NEAR(std::remainder(ours - theirs, 8 * std::atan(1.0)), 0, 1e-9) << k;
    }
    const HelixGuess guess = guess_helices(labels, at, true);
    size_t records = 0, found = 0, marks = 0, inside = 0;
    for (size_t k = 0; k < calphas.size(); ++k) {
      const bool helix = guess.marks[k + 1] == kGuessHelix;
      records += g.in_helix[k];
      found += g.in_helix[k] && helix;
      marks += helix;
      inside += helix && g.in_helix[k];
    }
    ASSERT_GT(records, 400u) << names[f];
    EXPECT_GE(static_cast<double>(found) / static_cast<double>(records), 0.95) << names[f];
    EXPECT_GE(static_cast<double>(inside) / static_cast<double>(marks), 0.80) << names[f];
  }
}

}  // namespace
}  // namespace vextal::protein
