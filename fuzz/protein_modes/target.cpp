// The protein mode-vector reader, with and without hydrogen lines, on a protein whose size and
// residue numbers come from the input too: an accepted file stays within the arrays, a count
// mismatch changes nothing.

#include <string_view>

#include "fields/protein_modes.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) { fields::fuzz_protein_modes(data); }

}  // namespace vextal::fuzz
