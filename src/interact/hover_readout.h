#pragma once
// The texts the canvas hover writes into the status lines gtext(1) and gtext(4): the atom
// read-out line (four forms by residue labels and charges), the separation line of two atoms,
// the fragment stoichiometry line, and the renumber-by-mouse notice and preview. Numbers are
// written with base::str (integers as plain digits, reals in the short seven-digit form).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// Runs the fragment analysis of an atom: sets w.Sfrag (element composition) and w.Qfrag
/// (summed charge) for the fragment bonded to it. An empty function leaves both as they are.
using FragmentAnalysis = std::function<void(int64_t atom)>;

inline constexpr std::string_view kRenumberNotice =
    "Click mouse now to turn off renumbering by mouse";

enum class ReadoutForm {
  ResidueCharge,    ///< residue labels and charges: the residue's charge sum, no fragment
  ResidueFragment,  ///< residue labels, no charges
  ChargeFragment,   ///< charges, no residue labels
  FragmentOnly,     ///< neither
};

/// The form chosen by Qlistresidue and Qcharges.
ReadoutForm readout_form(const core::Globals& g);

/// The summed charge of every atom 1..natoms whose residue label equals atom a's, ignoring
/// letter case (a itself included).
double residue_charge_sum(const core::Globals& g, int64_t a);

/// The atom read-out line of atom a (1..natoms) from w.Sfrag and w.Qfrag as they stand: run
/// the fragment analysis first where the form shows the fragment. The single-atom variant of the
/// charge form ends after the atom's own charge (its fragment goes on the stoichiometry line).
std::string atom_readout_line(const core::Globals& g, const core::MainWindowState& w, int64_t a,
                              bool single_atom);

/// "<sym a><a> and <sym b><b> are separated by <r><Angstrom sign> (bond order =<order>)", r in
/// Angstrom.
std::string separation_line(const core::Globals& g, int64_t a, int64_t b, double r,
                            double bond_order);

/// "Fragment stochiometry = <Sfrag>, Q(fragment)=<Qfrag>".
std::string stoichiometry_line(const core::MainWindowState& w);

/// "Renumber <symbol><a> to number <n1 text>", the n1 text as typed (even empty or no number).
std::string renumber_preview_line(const core::Globals& g, int64_t a, std::string_view n1_text);

/// The read-out of atom a with its separation from atom b (a == b gives distance 0): the
/// distance first, then the fragment analysis of a (not in the residue-charge form), the atom
/// line into gtext(1), the bond order of a's and b's symbols at that distance and the separation
/// line into gtext(4).
void pair_readout(const core::Globals& g, core::MainWindowState& w, int64_t a, int64_t b,
                  const FragmentAnalysis& analyze_fragment);

/// The read-out of atom a alone: the fragment analysis of a (in every form), the single-atom
/// line into gtext(1) and, without residue labels, the stoichiometry line into gtext(4).
void single_readout(const core::Globals& g, core::MainWindowState& w, int64_t a,
                    const FragmentAnalysis& analyze_fragment);

}  // namespace vextal::interact
