#pragma once
// The settings window's guess at helices and strands from backbone geometry alone: the
// C-alpha pseudo-dihedral of four consecutive C-alphas (35 to 65 degrees: helix) and the
// carbonyl dihedral of two consecutive residues (130 to 200 degrees: strand).

#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry_points.h"

namespace vextal::protein {

inline constexpr int kGuessNeither = 0, kGuessHelix = 1, kGuessStrand = 2, kGuessLastCalpha = 10;

struct HelixGuess {
  /// One code per C-alpha, element k for C-alpha k (element 0 unused): kGuess... codes; the
  /// last C-alpha always kGuessLastCalpha.
  std::vector<int> marks;
  /// The range texts of the residue numbers (of the C-alphas' labels) marked helix and strand,
  /// in C-alpha order.
  std::string helices, beta;
};

/// C-alpha k is the k-th label holding "(CA)" but not "(O)"; a label holding "(O)" (either
/// case; "HOH301(O]" does not) is the carbonyl oxygen of the residue of the C-alphas counted
/// before it. Every atom is collected before any test, so each test reads this molecule's
/// oxygens; a C-alpha pair missing an oxygen gets no carbonyl test. From C-alpha 4 on: a
/// pseudo-dihedral of CA(k-3..k) strictly between 35 and 65 degrees marks k-3..k helix, else
/// (with `strands`) a carbonyl dihedral O(k-1)-CA(k-1)-CA(k)-O(k) strictly between 130 and
/// 200 degrees marks k-1 and k strand; later marks replace earlier ones. `positions[i]` is
/// the place of `labels[i]` (Angstrom).
HelixGuess guess_helices(const std::vector<std::string>& labels,
                         const std::vector<core::detail::Point>& positions, bool strands);

}  // namespace vextal::protein
