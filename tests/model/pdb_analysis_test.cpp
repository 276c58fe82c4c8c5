// The analysis load of a protein PDB file: its compact lines, the gathered retinal and lysine
// lines, the listing and its refusals; and the coordinates of one PDB atom line.

#include "protein/pdb_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/convert.h"
#include "io/pdb_reader.h"
#include "io/reader_text.h"
#include "io_support.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

const std::string kMet =
    "ATOM      1  N   MET A   1      24.277   8.374  -9.854  1.00 38.41           N  ";

TEST(CompactPdbLine, KeepsTheTenPiecesBetweenSingleBlanks) {
  const struct {
    std::string line, compact;
  } cases[] = {
      {kMet, "ATOM 1 N MET A 1 24.277 8.374 -9.854 1.00 38.41 "},
      // The sign of y stands in column 39; chain B becomes A.
      {"HETATM 5575  C1  RET B1296      34.693-101.456  17.693  1.00 41.24           C",
       "HETATM 5575 C1 RET A 1296 34.693 -101.456 17.693 1.00 41.24 "},
      {"END", "END A "},
      {"", " A "},
      // TER's blank atom name: the residue name stands in field 3.
      {"TER    2750      ALA A 348", "TER 2750 ALA A 348 "},
      // A B factor of 100 or more runs into the occupancy.
      {"ATOM   2361  O   HOH A2001       1.000   2.000   3.000  1.00100.05           O",
       "ATOM 2361 O HOH A 2001 1.000 2.000 3.000 1.00100.05 "},
      {"   ATOM", " ATO M A "},
      {"HEADER    SIGNALING PROTEIN                       15-JUL-04   1U19              ",
       "HEADER S GNAL NG A OTEI 15-J L-04 1U19 "},
  };
  for (const auto& c : cases) EXPECT_EQ(compact_pdb_line(c.line), c.compact) << c.line;
  // A line of a megabyte keeps only its first 67 columns' worth.
  EXPECT_EQ(compact_pdb_line(kMet + std::string(1 << 20, 'x')), compact_pdb_line(kMet));
}

TEST(AnalysisLoad, RhodopsinLinesListingAndGatheredLines) {
  const AnalysisLoad r = load_analysis_pdb(test::read_data("pdb/1u19_rhodopsin.pdb"), "\n");
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(r.lines.size(), 7175u);
  EXPECT_EQ(r.kept.count(), 7175);
  EXPECT_EQ(r.lines[0], "HEADER S GNAL NG A OTEI 15-J L-04 1U19 ");
  EXPECT_EQ(r.lines[3173], "ATOM 2360 NZ LYS A 296 45.589 12.484 16.204 1.00 41.03 ");
  EXPECT_EQ(r.lines[6388], "HETATM 5575 C1 RET A 1296 34.693 6.618 17.693 1.00 41.24 ");
  EXPECT_EQ(r.lines[7174], "END A ");
  EXPECT_EQ(r.ret_lines.size(), 48u);
  EXPECT_EQ(r.lys_nz_lines.size(), 25u);
  EXPECT_FALSE(r.Qpdb_charges);
  size_t records = 0;
  for (const std::string& l : r.lys_nz_lines) records += io::is_atom_record(l);
  EXPECT_EQ(records, 22u) << "the other three are LINK records";

  std::vector<std::string> listing;
  std::istringstream in(r.listing);
  for (std::string l; std::getline(in, l);) listing.push_back(l);
  ASSERT_EQ(listing.size(), 9u + 7175u);
  EXPECT_EQ(listing[0], "A total of 7175 lines of pdb coordinates have been read in");
  EXPECT_EQ(listing[1], "");
  EXPECT_EQ(listing[4], " Select Chromophore as atoms n1 - n2 (do second)");
  EXPECT_EQ(listing[6], " Note that what you assign as the chromophore is arbitrary, so you can ");
  EXPECT_EQ(listing[8], std::string(71, '-'));
  EXPECT_EQ(listing[9], r.lines[0]);
  EXPECT_EQ(listing.back(), "END A ");
  // A B factor of 100 or more runs into the occupancy: field 10 holds both.
  size_t b100 = 0;
  for (const std::string& l : r.lines) {
    const std::vector<std::string_view> f = io::fields_of(l);
    b100 += io::is_atom_record(l) && f.size() >= 10 && f[9].size() >= 10;
  }
  EXPECT_EQ(b100, 558u);
}

TEST(AnalysisLoad, LineEndsChargesMarkerAndRefusals) {
  const std::string two = kMet + "\n" + kMet + "\n";
  // CR only, CR LF and LF read alike; a final line end adds no line.
  for (const std::string eol : {"\r", "\r\n", "\n"}) {
    const AnalysisLoad r = load_analysis_pdb(kMet + eol + "" + eol + kMet + eol, "\n");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.lines.size(), 3u) << "eol size " << eol.size();
    EXPECT_EQ(r.lines[1], " A ");
    EXPECT_EQ(r.kept.line(3), kMet);
  }
  // The marker counts on lines 1 to 9, in any case.
  for (int at = 1; at <= 10; ++at) {
    std::string text;
    for (int k = 1; k <= 10; ++k) text += (k == at ? "REMARK PDB FILE WITH CHARGES" : kMet) + "\n";
    EXPECT_EQ(load_analysis_pdb(text, "\n").Qpdb_charges, at <= 9) << at;
  }
  // A line with NZ and LYS one blank apart is no lysine NZ.
  const AnalysisLoad one =
      load_analysis_pdb("ATOM   2360  NZ LYS  A 296\n" + kMet + "\n" + kMet + "\n", "\n");
  EXPECT_TRUE(one.lys_nz_lines.empty());

  const struct {
    std::string text;
    std::string message, reason;
  } refusals[] = {
      {"", std::string(io::kPdbNotPdb), ""},
      {kMet + "\n", std::string(io::kPdbNotPdb), ""},
      {test::read_data("pdb/header_only.pdb"), std::string(io::kPdbNoAtomLines), ""},
      {std::string("ATOM\0\x01\x02\x03 HETATM\n", 17) + two, "", "not a text file"},
  };
  for (const auto& c : refusals) {
    const AnalysisLoad r = load_analysis_pdb(c.text, "\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_TRUE(r.lines.empty());
  }
}

// gemmi's atoms of the first model: "serial name resname seqid x y z" per atom.
constexpr const char* kGemmiAtoms = R"(
import sys, gemmi
st = gemmi.read_structure(sys.argv[1])
for ch in st[0]:
    for r in ch:
        for a in r:
            print(a.serial, a.name, r.name, r.seqid.num, repr(a.pos.x), repr(a.pos.y), repr(a.pos.z))
)";

TEST(AnalysisLoad, AtomEntriesAgreeWithGemmi) {
  if (!test::have_gemmi()) GTEST_SKIP() << "gemmi (python3-gemmi) is not installed";
  const std::string script =
      (std::filesystem::temp_directory_path() / "vextal_gemmi_atoms.py").string();
  std::ofstream(script) << kGemmiAtoms;
  for (const auto& [file, atoms] :
       {std::pair{"pdb/1u19_rhodopsin.pdb", 5948u}, std::pair{"pdb/1gzm_rhodopsin.pdb", 5792u}}) {
    SCOPED_TRACE(file);
    const AnalysisLoad r = load_analysis_pdb(test::read_data(file), "\n");
    ASSERT_TRUE(r.ok);
    std::map<int64_t, std::vector<std::string_view>> entries;
    for (const std::string& l : r.lines) {
      if (!io::is_atom_record(l)) continue;
      const std::vector<std::string_view> f = io::fields_of(l);
      entries[static_cast<int64_t>(base::val(f[1]))] = f;
    }
    const test::CommandOutput out =
        test::run_command("/usr/bin/python3 " + script + " '" + test::data_path(file) + "'");
    ASSERT_TRUE(out.ok);
    std::istringstream in(out.text);
    size_t seen = 0;
    for (std::string serial, name, resname, seqid, x, y, z;
         in >> serial >> name >> resname >> seqid >> x >> y >> z;) {
      ++seen;
      const auto it = entries.find(std::stoll(serial));
      ASSERT_NE(it, entries.end()) << serial;
      const std::vector<std::string_view>& f = it->second;
      EXPECT_EQ(f[2], name) << serial;
      EXPECT_EQ(f[3], resname) << serial;
      EXPECT_EQ(f[4], "A");
      EXPECT_EQ(base::val(f[5]), std::stod(seqid)) << serial;
      EXPECT_NEAR(base::val(f[6]), std::stod(x), 1e-9) << serial;
      EXPECT_NEAR(base::val(f[7]), std::stod(y), 1e-9) << serial;
      EXPECT_NEAR(base::val(f[8]), std::stod(z), 1e-9) << serial;
    }
    EXPECT_EQ(seen, atoms);
    EXPECT_EQ(entries.size(), atoms);
  }
}

TEST(GrabPdbXyz, AtomRecordsOnly) {
  const struct {
    std::string line;
    bool ok;
    double x, y, z;
  } cases[] = {
      {kMet, true, 24.277, 8.374, -9.854},
      {"hetatm 5575  C1  RET A1296    -100.693-101.4561000.693", true, -100.693, -101.456,
       1000.693},
      {"   " + kMet, true, 24.277, 8.374, -9.854},
      // Cut short: a field cut by the end reads as far as it goes, one beyond it is 0.
      {"ATOM      1  N   MET A   1      24.277   8.3", true, 24.277, 8.3, 0},
      // Lines naming an atom that are no atom records.
      {"REMARK 500 ATOM     1  N   MET A   1      24.277   8.374  -9.854", false, 7, 7, 7},
      {"LINK         NZ  LYS A 296                 C15 RET A1296     1555   1555  1.33  ", false, 7,
       7, 7},
      {"CONECT 5575 5576 5580", false, 7, 7, 7},
      {"TER    2750      ALA A 348", false, 7, 7, 7},
      {"", false, 7, 7, 7},
      {"ATOM      1  N   MET A   1      1e999   8.374  -9.854", false, 7, 7, 7},
  };
  for (const auto& c : cases) {
    double x = 7, y = 7, z = 7;
    EXPECT_EQ(io::grab_pdb_xyz(c.line, x, y, z), c.ok) << c.line;
    EXPECT_EQ(x, c.x) << c.line;
    EXPECT_EQ(y, c.y) << c.line;
    EXPECT_EQ(z, c.z) << c.line;
  }
}

}  // namespace
}  // namespace vextal::protein
