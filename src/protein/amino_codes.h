#pragma once
// Three-letter amino-acid names and their one-letter codes.

#include <string>
#include <string_view>

namespace vextal::protein {

/// Splits the text at commas and replaces, in each item, every occurrence of the twenty
/// three-letter names (any case, also inside a longer word, tried in a fixed order) by its
/// one-letter code; the items are joined with nothing between them. "Ala,Gly,Val,Leu" gives
/// "AGVL"; the empty text gives the empty text.
std::string amino_convert(std::string_view text);

/// The one-letter code of a whole residue name that is one of the twenty (any case), else the
/// name itself: amino_convert of a name of three characters or fewer, without its searches.
std::string amino_code(std::string_view name);

}  // namespace vextal::protein
