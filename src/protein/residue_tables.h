#pragma once
// Tabulated refractive index and molecular weight of the residues of a binding site.

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::protein {

/// A lookup's value and, for a name that is not three characters long, the message to show
/// (empty when none is due).
struct ResidueValue {
  double value = 0;
  std::string message;
};

/// The residue's refractive index nD. A trimmed name that is not exactly three characters long
/// gives 0, adds one to `errors` and, while it is then 3 or less, the message. A name the table
/// lacks gives the number it begins with (0 for a letter). Case is ignored.
ResidueValue refractive_index(std::string_view name, int64_t& errors);
/// The residue's molecular weight, by the same rules; shows nothing and counts nothing.
double molecular_weight(std::string_view name);

/// The residue is one of the twenty amino acids (three letters, any case).
bool is_amino_acid(std::string_view name);

}  // namespace vextal::protein
