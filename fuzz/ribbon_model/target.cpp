// The ribbon model of PDB text read in ribbon mode: the residue lists come from the first line
// (its text split at "|" into blue, red, black and orange; the helix and strand marks from its
// first characters). The model, its turn, its widths and the quads of every drawn segment stay
// within the arrays with finite pixels, and the spline reads no entry past the C-alphas.

#include <cmath>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "io/pdb_reader.h"
#include "protein/ribbon_model.h"
#include "protein/ribbon_spline.h"
#include "protein/ribbon_widths.h"
#include "render/ribbon_frame.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  test::Molecule m = earlier_molecule();
  core::Globals& g = m.g;
  core::MainWindowState& w = m.w;
  if (!io::Collect_PDB(g, data).ok) return;
  const std::string_view first = data.substr(0, data.find('\n'));
  protein::RibbonInputs in;
  std::string* lists[] = {&in.blue, &in.red, &in.black, &in.orange};
  size_t from = 0;
  for (std::string* list : lists) {
    const size_t bar = first.find('|', from);
    if (bar == std::string_view::npos) break;
    const size_t next = first.find('|', bar + 1);
    *list =
        std::string(first.substr(bar + 1, next == std::string_view::npos ? next : next - bar - 1));
    from = bar + 1;
  }
  in.auto_helices = !first.empty() && (first[0] & 1);
  in.auto_strands = !first.empty() && (first[0] & 2);
  in.ribbon_width = first.size() > 1 ? 0.2 + (static_cast<unsigned char>(first[1]) % 20) * 0.2 : 1;
  protein::select_ribbons(g, in);
  check(g.nribbon_atoms >= 0 && g.nribbon_atoms <= g.xca.ubound() &&
            g.nribbon_atoms <= g.inca.ubound(),
        "ribbon entries past the arrays");
  check(g.nstart_chrom == g.ncarbonyls + 1, "residue atoms do not follow the C-alphas");
  check(g.nselected_residue_atoms == g.nribbon_atoms - g.ncarbonyls, "residue atom count");
  check(g.ncarbonyls <= g.xco.ubound(), "carbonyls past the arrays");
  protein::rotate_ribbons(g, 31, -17, 5);
  w.rwidth = protein::ribbon_widths(g.inca, g.nstart_chrom, in.ribbon_width);
  for (int64_t k = 1; k <= g.nstart_chrom; ++k)
    check(std::isfinite(w.rwidth[k]), "a width that is not a number");
  const render::RibbonView view = render::ribbon_view(g, w, 600, 450, 1);
  for (int64_t s = 1; s < g.nstart_chrom; ++s) {
    if (!protein::ribbon_segment_drawn(g, s)) continue;
    check(s + 1 < g.nstart_chrom, "a segment reaching into the residue atoms");
    check(protein::gen_ribbon_matrix(g, w, s, 10, 2, 20), "two strands refused");
    for (const render::RibbonQuad& q :
         render::segment_quads(w, view, w.rwidth[s], in.ribbon_width, 10, 0.67))
      for (const int64_t v : q.xy)
        check(v > -(int64_t{1} << 62) && v < (int64_t{1} << 62), "pixel");
  }
  (void)render::trace_lines(g, view);
  render::project_residue_atoms(g, view);
  (void)render::quick_lines(g, render::residue_partners(g));
}

}  // namespace vextal::fuzz
