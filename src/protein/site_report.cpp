/*
 * Writes the text report of an extraction and, while doing so, decides which residues the cut-off
 * includes. join_step sorts the residues into 300 steps of 0.1 Angstrom, which are then written
 * from the chromophore outward while running sums give the refractive index reached so far. Each
 * step starts from the index of the one before, and the table at the end prints these values. The
 * labels must already be measured and classified, and taken_records later reads the include marks
 * added here.
 */
#include "protein/site_report.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "protein/residue_tables.h"

namespace vextal::protein {

namespace {

constexpr int kSteps = 300;

double radius(int k) { return k / 10.0; }

bool joins_at(double d, int k, bool plane_rule) {
  return plane_rule ? 2 * radius(k) > d : radius(k) > d;
}

// Such a residue joins at twice the step's radius, hence up to 60 A at step 300. The plane
// distance is measured only with in_plane on.
bool plane_joined(const SiteResidue& r, const SiteOptions& o) {
  return o.in_plane && r.plane < 2.0;
}

bool chromophore_name(std::string_view name) {
  for (const char* c : {"ret", "lyr", "pid", "cl2"})
    if (base::equals_nocase(name, c)) return true;
  return false;
}

}  // namespace

int join_step(double d, bool plane_rule) {
  // The negated test also sends NaN to 0, the step that is never written; kNoDistance ends there
  // as well.
  if (!(d >= 0) || d >= (plane_rule ? 2 * radius(kSteps) : radius(kSteps))) return 0;
  // 4.25 gives floor(42.5) + 1 = 43, since 4.3 exceeds it and 4.2 does not; under the plane rule
  // it is halved to 2.125 and gives 22. The loops then correct a first guess that rounding put off
  // by a step.
  int k = std::max(1, static_cast<int>(std::floor((plane_rule ? d / 2 : d) * 10)) + 1);
  while (k > 1 && joins_at(d, k - 1, plane_rule)) --k;
  while (k <= kSteps && !joins_at(d, k, plane_rule)) ++k;
  return k <= kSteps ? k : 0;
}

void write_site_report(SiteRun& run, const SiteFields& fields, const SiteOptions& options,
                       const ReportContext& c, int64_t& errors) {
  const std::string& e = c.rtrn;
  std::string& out = run.report;
  // Only the report text starts afresh; marks and messages would pile up on a second call with the
  // same run.
  out.clear();
  out += "Analysis for protein from file = " + c.protein_filename + e;
  out += "Residues that are kept because of delta R are listed above the cut off line" + e;
  out += "Included, Excluded residues are marked using bra-kets  {e.g. <excluded>}" + e;
  out += "Exclusions include all " + fields.excluded_types + " residues." + e;
  out += "You can rerun the extraction using different cutoffs, includes and excludes" + e;
  out += "The averaged distance, <Rpi>, assumes pi system is on chromophore atoms 5-16." + e;
  if (c.chromophore_atoms == 15) out += "Warning:  <Rpi> does not include Schiff base nitrogen" + e;
  out += "When you are satisfied with the selections, run  'finalize extraction' " + e;
  out += e;
  out += "A copy of this analysis may be found in the local file 'pdbanalysis.txt' " + e;
  out += e;

  // Residues by step, each step in residue-number order (first record breaks a tie).
  std::vector<std::vector<uint32_t>> by_step(kSteps + 1);
  for (size_t i = 0; i < run.residues.size(); ++i) {
    const SiteResidue& r = run.residues[i];
    const int k = join_step(r.nearest, plane_joined(r, options));
    if (k > 0) by_step[static_cast<size_t>(k)].push_back(static_cast<uint32_t>(i));
  }
  for (auto& step : by_step)
    std::stable_sort(step.begin(), step.end(), [&](uint32_t a, uint32_t b) {
      return run.residues[a].number < run.residues[b].number;
    });

  std::vector<double> nd(kSteps + 1, 1.0);
  double s = 0, w = 0;
  int64_t selected = 0;
  bool cut = false;
  const auto block = [&](double value) {
    out += "----------------------- cut off ----------------------------" + e;
    out += "------- There were " + std::to_string(selected) +
           " residues selected via cutoff -------" + e;
    out += "------------  refractive index (nD)= " + base::str(value) + " ---------------" + e;
    out += "-----------------------------------------------------------" + e;
    run.above = selected;
    run.nd_at_cut = value;
    cut = true;
  };
  for (int k = 1; k <= kSteps; ++k) {
    base::platform().yield_point();
    const auto ku = static_cast<size_t>(k);
    nd[ku] = nd[ku - 1];
    // The first step whose radius passes delta R. For 4.25 it is step 43, whose residues lie from
    // 4.2 up to 4.3 and must be split at 4.25; plane residues are split at 8.5.
    const bool block_step = !cut && radius(k) > fields.delta_r;
    // In the step that holds delta R, the residues closer than delta R come before the block.
    std::vector<uint32_t> order;
    if (block_step) {
      for (const uint32_t i : by_step[ku]) {
        const SiteResidue& r = run.residues[i];
        const double lim = plane_joined(r, options) ? 2 * fields.delta_r : fields.delta_r;
        if (r.nearest < lim) order.push_back(i);
      }
    }
    // Fixed before the rest are appended: the first before entries go above the block, and the
    // search below looks only at them.
    const size_t before = order.size();
    for (const uint32_t i : by_step[ku])
      if (std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(before), i) ==
          order.begin() + static_cast<std::ptrdiff_t>(before))
        order.push_back(i);
    // With nothing inside delta R the block precedes the whole step, so none of its residues gets
    // the cut-off's include mark.
    if (block_step && before == 0) block(nd[ku]);
    for (size_t j = 0; j < order.size(); ++j) {
      SiteResidue& r = run.residues[order[j]];
      // Above the block, residues without an exclude mark are included, and this mark is what
      // makes taken_records take them. Below it only marks set earlier count.
      if (!cut && base::find_nocase(r.label, "<exclude>") == std::string::npos) {
        r.label += " <include>";
        if (plane_joined(r, options)) r.label += " [droop=" + base::format(r.plane, "0.00") + "]";
      }
      const std::string name = base::Trim(r.name);
      const double mw = molecular_weight(name);
      ResidueValue x = refractive_index(name, errors);
      if (!x.message.empty()) run.messages.push_back(std::move(x.message));
      // A value of 0 fails the test below, which keeps the chromophore out of both sums.
      if (!options.include_lyr && chromophore_name(name)) x.value = 0;
      if (x.value > 1 && mw > 0) {
        const double x2 = x.value * x.value;
        // The Lorentz-Lorenz term, weighted by mass. An index of 1.5 gives 1.25 / 4.25 = 0.294.
        s += mw * (x2 - 1) / (x2 + 2);
        w += mw;
      }
      const double ratio = w > 0 ? s / w : 0;
      // Solves the same relation for the index: 0.294 gives back 1.5. The limits keep the divisor
      // and the root positive; otherwise the earlier index stands.
      if (ratio > 0 && ratio < 1) nd[ku] = std::sqrt((2 * ratio + 1) / (1 - ratio));
      out += name + std::to_string(r.number) + "   r = " + base::str(r.nearest) + "  {" + r.label +
             "}, {nD = " + base::str(nd[ku]) + ", MW= " + base::str(w) + "}" + e;
      ++selected;
      if (block_step && !cut && j + 1 == before) block(nd[ku]);
    }
    if (block_step && !cut) block(nd[ku]);
  }

  out += e + e + "(* refractive index analysis: Angstroms,nD *)" + e + " nave =  {";
  // Leaves the closing brace to the caller, because the last entry must close the list too.
  const auto entry = [&](int i) {
    return "{" + base::format(radius(i), "#0.0") + "," +
           base::format(nd[static_cast<size_t>(i)], "#0.00000");
  };
  // 99 lines of three entries cover steps 1 to 297.
  for (int i = 1; i <= 295; i += 3)
    out += entry(i) + "}," + entry(i + 1) + "}," + entry(i + 2) + "}," + e;
  out += entry(298) + "}};" + e;
}

}  // namespace vextal::protein
