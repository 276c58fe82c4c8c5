#pragma once
// Residue stepping in the residue display mode: pointing at the n1 box steps the residue inset
// back to the previous residue number present, pointing at n2 steps it forward. The inset is
// the residue's atoms, then two shells of neighbouring heavy atoms (squared distance below 3.5
// square Angstrom to the atoms taken so far), copied from the molecule.

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// The parts of a residue label "ASP85(CA)" (or "HEM201(FE]" for a hetero group).
struct ResidueLabel {
  double number = 0;        ///< leading number from the fourth character on; 0 when none
  std::string name;         ///< the first three characters
  std::string atom_name;    ///< after the first "(", with the first ")" removed
  std::string designation;  ///< before the first "("
};
ResidueLabel parse_residue_label(std::string_view label);

/// What the window does after a step: put `residue` into n1_input, n2_input and n3_input, then
/// redraw with drawresidue (not the general draw entry).
struct ResidueStep {
  bool stepped = false;  ///< false outside the residue display mode: nothing changed
  std::string residue;
};

/// n1_input_MouseEnter (forward false) and n2_input_MouseEnter (forward true), with the text of
/// the n1 box (both read n1). Back: the largest residue number present from n1 - 1 down to the
/// smaller of 1024 and the smallest number present; forward: the smallest from n1 + 1 up to the
/// larger of 0 and the largest present; the limit itself when none qualifies. Rebuilds the inset
/// (Globals mg*, nresidueatoms, the reference frame rfx, rfy, rfz as the unit axes), sets
/// Qshowonthefly and gtext(1) to the caption (name and number, empty for an empty inset). The
/// inset arrays grow to hold the whole molecule when they must.
ResidueStep residue_step(core::Globals& g, core::MainWindowState& w, std::string_view n1_text,
                         bool forward);

inline ResidueStep n1_input_MouseEnter(core::Globals& g, core::MainWindowState& w,
                                       std::string_view n1_text) {
  return residue_step(g, w, n1_text, false);
}
inline ResidueStep n2_input_MouseEnter(core::Globals& g, core::MainWindowState& w,
                                       std::string_view n1_text) {
  return residue_step(g, w, n1_text, true);
}

}  // namespace vextal::interact
