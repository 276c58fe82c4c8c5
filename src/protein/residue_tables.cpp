/*
 * Looks up residue names, whatever their case, in one fixed table that serves all three public
 * functions. The refractive index and the molecular weight trim the name, share one row search and
 * read a three-character name the table lacks as a number. The amino acid test scans only the head
 * of the table and does not trim.
 */
#include "protein/residue_tables.h"

#include "base/convert.h"
#include "base/text.h"

namespace vextal::protein {

namespace {

struct Row {
  const char* key;
  double nd, mw;
};

// The order matters: is_amino_acid looks at the first kAminoAcids rows only, so any row added
// among them must raise that count.
constexpr Row kRows[] = {
    {"leu", 1.43078, 113.2},  {"val", 1.43364, 99.1},  {"ile", 1.43325, 113.2},
    {"ala", 1.44080, 71.1},   {"gly", 1.46750, 57.1},  {"phe", 1.51548, 147.2},
    {"trp", 1.58262, 186.2},  {"pro", 1.43654, 133.1}, {"met", 1.49091, 131.2},
    {"cys", 1.49091, 103.2},  {"gln", 1.48364, 128.1}, {"asn", 1.50078, 114.1},
    {"ser", 1.49431, 87.1},   {"thr", 1.46837, 101.1}, {"tyr", 1.54832, 163.2},
    {"asp", 1.49475, 115.1},  {"glu", 1.48416, 129.1}, {"lys", 1.47156, 128.2},
    {"arg", 1.49044, 156.2},  {"his", 1.52589, 137.2}, {"ret", 1.798, 284.44},
    {"lyr", 1.68729, 412.64}, {"HOH", 0.0, 0.0},       {"TIP", 0.0, 0.0},
    {"WAT", 0.0, 0.0},        {"H2O", 0.0, 0.0},
};
// The first twenty rows are the amino acids.
constexpr size_t kAminoAcids = 20;

const Row* row_of(std::string_view name) {
  for (const Row& r : kRows)
    if (base::equals_nocase(name, r.key)) return &r;
  return nullptr;
}

}  // namespace

ResidueValue refractive_index(std::string_view name, int64_t& errors) {
  const std::string s = base::Trim(name);
  ResidueValue out;
  if (s.size() != 3) {
    ++errors;
    // The counter belongs to the caller and is raised before this test, so from a zero count the
    // first three bad names give a message and the fourth returns 0 silently.
    if (errors <= 3) {
      out.message = s.empty() ? "entered refractive_index module using a nil residue (zero length) "
                                "(error number =" +
                                    std::to_string(errors) + ")"
                              : "entered refractive_index module using a residue name that is not "
                                "recognized = " +
                                    s + "  (error number =" + std::to_string(errors) + ")";
    }
    return out;
  }
  const Row* r = row_of(s);
  out.value = r ? r->nd : base::val(s);
  return out;
}

double molecular_weight(std::string_view name) {
  const std::string s = base::Trim(name);
  if (s.size() != 3) return 0;
  const Row* r = row_of(s);
  return r ? r->mw : base::val(s);
}

bool is_amino_acid(std::string_view name) {
  for (size_t i = 0; i < kAminoAcids; ++i)
    if (base::equals_nocase(name, kRows[i].key)) return true;
  return false;
}

}  // namespace vextal::protein
