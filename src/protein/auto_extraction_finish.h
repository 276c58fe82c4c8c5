#pragma once
// The automatic binding-site model finished: the backbone carbonyl pairs near the model stored
// behind it with a fixed dipole, and the model's partial charges by residue label. Pure, like
// the model itself.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "protein/auto_extraction.h"

namespace vextal::protein {

/// With a carbonyl option: the C and O of each non-water residue (the k-th C with the k-th O of
/// one residue key) form a pair; a pair whose C lies more than 0.2 and less than the carbonyl
/// cut-off (square Angstrom, both strictly) from any model atom, and with the plane option less
/// than 4 A from the plane, is appended C then O with +0.4 and -0.4 (by the first symbol: -0.4
/// when it is O), unless its C or O lies on a model atom or on an atom appended before it.
/// Residues left with a lone C or O are counted and reported; an addition past `capacity` is
/// skipped with the capacity message. Without a carbonyl option nothing happens.
/// `progress` gets the atom number i of every model atom with i + 1 a multiple of 10 as it is
/// tested (the bar's value; its maximum stays).
using AutoTick = std::function<void(int64_t value)>;
void add_backbone_carbonyls(AutoModel& m, const AutoFlags& options,
                            const std::array<double, 9>& plane, int64_t capacity = 8000,
                            const AutoTick& progress = {});

/// The charge of one model atom by its residue label (ASP85(OD1) -0.5, LYS296(NZ) 0.9999999,
/// WAT301(O) -0.5, any C 0.4 and O -0.4, everything else 0), and whether the label's residue is
/// one of the charged, polar or water kinds that mark the model as charged.
struct LabelCharge {
  double charge = 0;
  bool listed = false;
};
LabelCharge auto_label_charge(std::string_view label);

/// Every model atom's charge by its label; `charges` set when a listed residue is present.
void assign_auto_charges(AutoModel& m);

/// The steps after the key residues and waters: the carbonyl phase, then the charges.
void auto_extraction_finish(AutoModel& m, const AutoFlags& options,
                            const std::array<double, 9>& plane, int64_t capacity = 8000,
                            const AutoTick& progress = {});

/// The symbol shown for a model atom: the PDB carbon names CA, CB, CE and CD become C, except
/// in a residue of that name (the calcium, cerium and cadmium ions keep their element).
std::string display_symbol(std::string_view symbol, std::string_view label);

inline constexpr std::string_view kCarbonylWording = " with backbone C=O addition.  Now natoms = ";

}  // namespace vextal::protein
