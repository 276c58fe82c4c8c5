// The binding site by distance on any protein text: the text's atom table, its first records as
// the chromophore, through the residue pass, the marks, the report and the taking walk. Every
// taken atom belongs to a residue marked "<include>" or is a backbone atom the whole-backbone
// option took; the report always holds its cut-off block and the 298-entry list.

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text.h"
#include "protein/analysis_atoms.h"
#include "protein/pdb_analysis.h"
#include "protein/site_extraction.h"
#include "protein/site_report.h"
#include "support/entry.h"

namespace vextal::fuzz {

namespace {

bool backbone_name(std::string_view n) {
  for (const char* b : {"CA", "N", "O", "C"})
    if (base::equals_nocase(n, b)) return true;
  return false;
}

}  // namespace

void one_input(std::string_view data) {
  const protein::AnalysisLoad load = protein::load_analysis_pdb(std::string(data), "\n");
  if (!load.ok) return;
  const std::vector<protein::AnalysisAtom>& atoms = load.atoms;
  const unsigned char flags = data.empty() ? 0 : static_cast<unsigned char>(data[0]);

  protein::ChromophoreAtoms c;
  const size_t n = std::min<size_t>(atoms.size(), 1 + flags % 24);
  for (size_t k = 0; k < n; ++k) {
    c.symbols.push_back(atoms[k].element);
    c.x.push_back(atoms[k].x);
    c.y.push_back(atoms[k].y);
    c.z.push_back(atoms[k].z);
  }
  protein::SiteOptions o;
  o.gluasp = flags & 1;
  o.hislysarg = flags & 2;
  o.backbone = (flags & 12) == 4;
  o.localbackbone = (flags & 12) == 8;
  o.include_lyr = flags & 16;
  o.in_plane = flags & 32;
  for (size_t i = 0; i < 9 && i < atoms.size() * 3; ++i) {
    const protein::AnalysisAtom& a = atoms[i / 3];
    o.plane[i] = i % 3 == 0 ? a.x : (i % 3 == 1 ? a.y : a.z);
  }
  const std::string delta = std::to_string(flags % 21);
  const protein::SiteFieldsVerdict f = protein::read_site_fields(
      delta, atoms.empty() ? "" : std::to_string(atoms.back().resnum), "1", "Ala,Gly,Val,Leu,HOH");
  check(f.ok, "a plain field refused");

  protein::SiteRun run = protein::measure_residues(atoms, c, o);
  check(run.residue_of.size() == atoms.size(), "a record without its residue");
  protein::classify_residues(run, atoms, c, f.fields, o);
  protein::ReportContext context;
  context.chromophore_atoms = c.count();
  int64_t errors = 0;
  protein::write_site_report(run, f.fields, o, context, errors);
  check(run.report.find("----------------------- cut off") != std::string::npos,
        "a report without its cut-off block");
  check(run.report.size() >= 4 && run.report.compare(run.report.size() - 4, 4, "}};\n") == 0,
        "a report without its closing list");

  const std::vector<size_t> taken = protein::taken_records(atoms, run, o);
  for (const size_t i : taken) {
    check(i < atoms.size(), "a taken record outside the table");
    const bool marked =
        run.residues[run.residue_of[i]].label.find("<include>") != std::string::npos;
    check(marked || (o.backbone && backbone_name(atoms[i].name)),
          "an atom taken from an unmarked residue");
  }
  const std::vector<protein::SiteAtom> site = protein::site_atoms(atoms, taken, o, flags & 64);
  check(site.size() == taken.size(), "site atoms and taken records differ");
  (void)protein::residue_sequence(site);
}

}  // namespace vextal::fuzz
