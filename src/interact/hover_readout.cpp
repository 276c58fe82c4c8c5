/*
 * Builds the texts that describe the atom under the pointer and stores them in gtext[1] and
 * gtext[4]. The functions pair_readout and single_readout lead: they run the supplied analysis,
 * which refreshes Sfrag and Qfrag in the window state, and then call the line builders, which just
 * read that state. A line built before the analysis would name the fragment of an earlier atom.
 * Atom numbers index the arrays directly, so they must lie in 1..natoms.
 */
#include "interact/hover_readout.h"

#include "base/convert.h"
#include "base/text.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::interact {

namespace {

// The symbol as stored (blanks kept) followed at once by the atom's number.
std::string named(const core::Globals& g, int64_t a) { return g.atom[a] + base::str(a); }

// Calling an empty std::function throws std::bad_function_call, so the test is what makes the
// analysis optional.
void analyze(const FragmentAnalysis& analyze_fragment, int64_t a) {
  if (analyze_fragment) analyze_fragment(a);
}

}  // namespace

ReadoutForm readout_form(const core::Globals& g) {
  if (g.Qlistresidue) return g.Qcharges ? ReadoutForm::ResidueCharge : ReadoutForm::ResidueFragment;
  return g.Qcharges ? ReadoutForm::ChargeFragment : ReadoutForm::FragmentOnly;
}

double residue_charge_sum(const core::Globals& g, int64_t a) {
  double sum = 0.0;
  // Labels alone decide membership: separate residues that share a label are summed together. With
  // charges 0.1 on "ALA1" and -0.3 on "ala1", either atom gives -0.2.
  for (int64_t m = 1; m <= g.natoms; ++m)
    if (base::equals_nocase(g.residuename[m], g.residuename[a])) sum += g.atomcharge[m];
  return sum;
}

std::string atom_readout_line(const core::Globals& g, const core::MainWindowState& w, int64_t a,
                              bool single_atom) {
  std::string line = named(g, a);
  switch (readout_form(g)) {
    case ReadoutForm::ResidueCharge:
      line += "   " + g.residuename[a] + "    Q(atom) = " + base::str(g.atomcharge[a]) +
              "  Q(residue)=" + base::str(residue_charge_sum(g, a));
      break;
    case ReadoutForm::ResidueFragment:
      line += "   " + g.residuename[a] + "   fragment = " + w.Sfrag;
      break;
    case ReadoutForm::ChargeFragment:
      line += "    Q(atom) = " + base::str(g.atomcharge[a]);
      if (!single_atom) line += "  Q(" + w.Sfrag + ")=" + base::str(w.Qfrag);
      break;
    case ReadoutForm::FragmentOnly:
      line += "  is part of fragment " + w.Sfrag;
      break;
  }
  return line;
}

std::string separation_line(const core::Globals& g, int64_t a, int64_t b, double r,
                            double bond_order) {
  return named(g, a) + " and " + named(g, b) + " are separated by " + base::str(r) + g.angsym +
         " (bond order =" + base::str(bond_order) + ")";
}

std::string stoichiometry_line(const core::MainWindowState& w) {
  return "Fragment stochiometry = " + w.Sfrag + ", Q(fragment)=" + base::str(w.Qfrag);
}

std::string renumber_preview_line(const core::Globals& g, int64_t a, std::string_view n1_text) {
  std::string line = "Renumber " + named(g, a) + " to number ";
  line += n1_text;
  return line;
}

void pair_readout(const core::Globals& g, core::MainWindowState& w, int64_t a, int64_t b,
                  const FragmentAnalysis& analyze_fragment) {
  const double r = core::distance(g, a, b);
  // The residue-charge line prints neither Sfrag nor Qfrag, so the analysis is skipped and both
  // keep their earlier values.
  if (readout_form(g) != ReadoutForm::ResidueCharge) analyze(analyze_fragment, a);
  w.gtext[1] = atom_readout_line(g, w, a, false);
  const double order = w.bond_analysis(g.atom[a], g.atom[b], r, 0);
  w.gtext[4] = separation_line(g, a, b, r, order);
}

void single_readout(const core::Globals& g, core::MainWindowState& w, int64_t a,
                    const FragmentAnalysis& analyze_fragment) {
  analyze(analyze_fragment, a);
  w.gtext[1] = atom_readout_line(g, w, a, true);
  // With residue labels on, gtext[4] is not written here and keeps whatever text it had.
  if (!g.Qlistresidue) w.gtext[4] = stoichiometry_line(w);
}

}  // namespace vextal::interact
