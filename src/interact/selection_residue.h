#pragma once
// Residue labels read by position (Globals::residuename, e.g. "ASP85(CA)"), and the residue
// step of protein mode: the pointer entering the n3 field shows the residue ten numbers on.

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// The number the label begins with from its fourth character, truncated toward zero; 0 when
/// there is none ("ASP85(CA)" gives 85, "HOH" and "dangling H" give 0).
int64_t residue_label_number(std::string_view label);
/// The first three characters ("ASP").
std::string residue_label_name(std::string_view label);
/// The text after the first "(" with its first ")" removed ("CA"); empty without "(".
std::string residue_label_atom(std::string_view label);

struct ResidueStepOutcome {
  bool acted = false;      ///< false outside protein mode: nothing was changed
  std::string field_text;  ///< the new text of n1, n2 and n3
  bool draw_residue = false;  ///< redraw with drawresidue
};

/// n3_input_MouseEnter: in protein mode, the residue number m = the n1 field's number plus 10,
/// at most the highest residue number, truncated toward zero; its atoms (in atom order; the
/// inset arrays grow to hold them) are copied into the inset mgx/mgy/mgz/mgatom/mglabel, with
/// their atom numbers in mgn, gtext(1) gets its
/// label (name of the last atom's residue and m, empty when no atom carries m) and
/// Qshowonthefly is set.
ResidueStepOutcome n3_input_MouseEnter(core::Globals& g, core::MainWindowState& w,
                                       std::string_view n1_text);

}  // namespace vextal::interact
