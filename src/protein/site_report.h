#pragma once
// The binding-site report: the residues in shells of 0.1 Angstrom out to 30 (in-plane residues
// at half their distance), the cut-off block at delta R, the refractive index and molecular
// weight of the site as it grows, and the list of the index against the radius. Marks the
// residues above the cut-off for the taking walk.

#include <cstdint>
#include <string>
#include <string_view>

#include "protein/site_extraction.h"

namespace vextal::protein {

struct ReportContext {
  std::string protein_filename;
  size_t chromophore_atoms = 0;
  std::string rtrn = "\n";
};

/// Writes run.report, run.above and run.nd_at_cut, appends the cut-off marks to the labels and
/// the lookups' messages to run.messages (`errors` is the program's count of wrong-length
/// residue names).
void write_site_report(SiteRun& run, const SiteFields& fields, const SiteOptions& options,
                       const ReportContext& context, int64_t& errors);

/// The step (1..300) at which a residue joins the scan, 0 when it never joins: the first whose
/// radius exceeds its distance, or with the plane rule whose doubled radius does.
int join_step(double distance, bool plane_rule);

}  // namespace vextal::protein
