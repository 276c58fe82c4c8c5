#pragma once
// Three-letter amino-acid names and their one-letter codes.

#include <string>
#include <string_view>
#include <utility>

namespace vextal::protein {

/// The twenty amino acids, three-letter name (lower case) and one-letter code, in the order
/// in which every conversion tries them.
inline constexpr std::pair<std::string_view, std::string_view> kAminoCodes[] = {
    {"leu", "L"}, {"val", "V"}, {"ile", "I"}, {"ala", "A"}, {"gly", "G"},
    {"phe", "F"}, {"trp", "W"}, {"pro", "P"}, {"met", "M"}, {"cys", "C"},
    {"gln", "Q"}, {"asn", "N"}, {"ser", "S"}, {"thr", "T"}, {"tyr", "Y"},
    {"asp", "D"}, {"glu", "E"}, {"lys", "K"}, {"arg", "R"}, {"his", "H"},
};

/// Splits the text at commas and replaces, in each item, every occurrence of the twenty
/// three-letter names (any case, also inside a longer word, tried in a fixed order) by its
/// one-letter code; the items are joined with nothing between them. "Ala,Gly,Val,Leu" gives
/// "AGVL"; the empty text gives the empty text.
std::string amino_convert(std::string_view text);

/// True when the text's first three characters (any case) name an amino acid of the table,
/// the chromophore residues RET and LYR, or a water (HOH, TIP, WAT, H2O): "LYS296" is one,
/// " ASP" and "AS" are not.
bool amino_validation(std::string_view text);

/// The three-letter name (lower case) of a one-letter code, any case; empty for a letter that
/// is no code.
std::string_view amino_name_of_code(char code);

}  // namespace vextal::protein
