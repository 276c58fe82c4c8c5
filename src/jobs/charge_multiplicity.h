#pragma once
// The molecule's charge and multiplicity from the Create menu's "Assume Charge" and "Assume
// Multiplicity" check marks, else from the job panel's fields.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::jobs {

struct ChargeMarks {
  std::string method_text;  ///< the program popup's text
  bool gaussian_mode = false;
  /// Index 1..5: the caption of a checked set_charge item, nullopt when unchecked.
  std::array<std::optional<std::string>, 6> charge_items{};
  /// Index 1..3: the set_multiplicity item is checked.
  std::array<bool, 4> multiplicity_items{};
  std::string field1, field2, field3, field4;  ///< EditField1 to EditField4
};

/// The MOPAC spin keyword of a multiplicity ("SINGLET", "DOUBLET", "TRIPLET" ...).
std::string mopac_spin_keyword(int64_t multiplicity);

/// The field texts to write: index 1..4 for EditField1..4, nullopt leaves the field alone.
using FieldWrites = std::array<std::optional<std::string>, 5>;

/// Sets Globals.charge and .multiplicity from a checked item, the window's molecule_charge and
/// molecule_multiplicity from the item or the fields (the MOPAC layout's multiplicity is 1),
/// and gives the fields that show the checked values: in the MOPAC layout the multiplicity
/// goes into the further keywords as MOPAC's spin keyword, in place of an earlier one. The
/// MNDO-CI program changes nothing.
FieldWrites assign_charge_and_multiplicity(core::Globals& g, core::MainWindowState& w,
                                           const ChargeMarks& marks);

}  // namespace vextal::jobs
