#pragma once
// The internal residue list: one entry per bonded fragment in the deck's third line, amino
// acids as one-letter codes with their numbers ("E113 A117 K296 "), written from the atoms'
// residue labels and put back onto the fragments' atom lines.
//
// Both directions take the fragments in one order: each turn the lowest-numbered atom that is
// no hydrogen and belongs to no fragment taken yet, with the atoms bonded to it. Both work on
// the deck text alone, lines 1 to natoms + 3 (missing lines empty), and write those lines back,
// each ended by the deck's line end.

#include <string>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::protein {

inline constexpr std::string_view kNoResidueList =
    "Cannot find a valid list of residues on line three?";

/// "Restore Internal List from Residue Names": line 3 becomes the list of every fragment, the
/// label of its first atom up to "(" trimmed (four characters or more), else its composition.
/// Sets w.Qassignresidue; w's fragment results describe the last fragment.
std::string write_residue_list(core::Globals& g, core::MainWindowState& w, std::string_view text);

struct LabelRestore {
  bool ok = false;
  std::string text;     ///< the new text when ok
  std::string message;  ///< the refusal
};
/// "Restore Residue Names from Internal List": line 3 split at single blanks (4 characters and
/// 2 entries at least, else the refusal); an entry of at most five characters that is a code
/// followed by a whole number is spelled out (D85 gives ASP85; HOH77 and WAT1 stay). The n-th
/// fragment's atom lines get "    " and the n-th entry; entries beyond the fragments are dropped.
LabelRestore restore_residue_labels(core::Globals& g, core::MainWindowState& w,
                                    std::string_view text);

}  // namespace vextal::protein
