#pragma once
// The two MNDO-CI keyword lines at the top of an MNDO-CI deck: line 1 carries the Hamiltonian,
// mobilities, repulsion, solvent, multipliers, CI sizes, charge and keywords at fixed columns,
// line 2 the lone-pair atoms and the pi system. The deck cleanup reads line 1 back by column
// (core::load_verivu_keywords), so every field keeps its width whenever its value fits.

#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
}  // namespace vextal::core

namespace vextal::verivu {

/// What the main window's job panel shows in the MNDO-CI program: the Hamiltonian row's text
/// and the texts of EditField1 to EditField4 (pi and sigma mobility, Rijm, DCI multiplier).
struct PanelTexts {
  std::string hamiltonian;
  std::string pi_mobility, sigma_mobility, rijm, ddmult;
};

/// Builds verivu_firstline and verivu_secondline from the MNDO-CI options in `g` (the values the
/// set-up window stores while it is open). The Hamiltonian field is four characters, blanks in
/// front ("MNDO", " AM1", " PM3"); numbers that need more digits than their field are written
/// in full and push the later columns right.
void build_verivu_lines(core::Globals& g);

/// `passes` times every two blanks made one, from the left, except in columns 1 to 12 of a line
/// that begins "verivu={": the Hamiltonian field keeps its blanks, so a short name leaves the
/// later columns where the cleanup reads them.
std::string collapse_after_hamiltonian(std::string_view line, int passes);

/// The options from the panel first, then the lines: the trimmed Hamiltonian, the four numbers
/// as the fields read (an empty or non-numeric text is 0), and the repulsion type kept when it
/// is 1 (linear) or 2 (quadratic), else quadratic.
void verivu_setcomlines_in_main(core::Globals& g, const PanelTexts& panel);

/// The MNDO-CI lines from the open set-up window's options (Q_in_verivu_window), else from the
/// job panel.
void verivu_setcomlines(core::Globals& g, const PanelTexts& panel);

}  // namespace vextal::verivu
