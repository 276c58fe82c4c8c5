/*
 * Maps an option mode to five captions and four preset texts, where text i belongs to caption i +
 * 1, the first caption having no preset here. Two small helpers read a MopacState from the start
 * of a row and strip letters from a text. No state is kept between calls, so their order does not
 * matter.
 */
#include "jobs/option_fields.h"

#include "base/convert.h"
#include "base/text.h"

namespace vextal::jobs {

std::array<std::optional<std::string>, 5> option_captions(OptionMode mode,
                                                          std::string_view angsym) {
  switch (mode) {
    case OptionMode::Layout:
      return {std::nullopt, "Gradient norm:", "Max Time (s):", "Charge=", "Other options:"};
    case OptionMode::Mopac:
      return {"Sys:", "Gradient norm:", "Max Time(s):", "Charge =", "Other options:"};
    case OptionMode::MndoCi:
      return {"CI:", "Pi mobility:", "Sigma mobility:", "Rijm:", "DxD multiplier:"};
    case OptionMode::Gaussian:
      return {"Basis:", "Charge =", "Multiplicity=", "Options:", "Options:"};
    case OptionMode::Extraction:
      return {std::nullopt, "delta R (" + std::string(angsym) + ") =", "include (#s):",
              "exclude (#s):", "exclude:"};
    case OptionMode::Ribbons:
      return {std::nullopt, "blu residues", "red residues", "blk residues", "orange ones"};
  }
  return {};
}

// Each argument after mode matters to one mode only: state to Mopac, molecule_charge to Gaussian,
// chromophore_from_n1_n2 to Extraction. The Mopac charge preset is thus "0" whatever
// molecule_charge holds. Layout and MndoCi give four empty strings.
std::array<std::string, 4> option_texts(OptionMode mode, MopacState state, int64_t molecule_charge,
                                        bool chromophore_from_n1_n2) {
  switch (mode) {
    case OptionMode::Mopac:
      switch (state) {
        case MopacState::S0:
          return {"0.1", "99999", "0", "NOINTER"};
        case MopacState::S1:
          return {"2.0", "2D", "0", "NOINTER"};
        case MopacState::T1:
          return {"1.0", "7D", "0", "NOINTER"};
      }
      break;
    case OptionMode::Gaussian:
      return {molecule_charge != 0 ? base::str(molecule_charge) : std::string("0"), "1", "Test",
              ""};
    case OptionMode::Extraction:
      return {chromophore_from_n1_n2 ? "3.0" : "5.6", "", "", "Ala,Gly,Val,Leu"};
    case OptionMode::Ribbons:
      return {"", "", "", "RET,LYR"};
    case OptionMode::Layout:
    case OptionMode::MndoCi:
      break;
  }
  return {};
}

// Only the first two characters count, in either case, so "s1 x" gives S1; a shorter row matches
// nothing.
std::optional<MopacState> mopac_state_of(std::string_view system_row) {
  const std::string head = base::Left(system_row, 2);
  if (base::equals_nocase(head, "S0")) return MopacState::S0;
  if (base::equals_nocase(head, "S1")) return MopacState::S1;
  if (base::equals_nocase(head, "T1")) return MopacState::T1;
  return std::nullopt;
}

// nullopt means there was no letter to remove: "A12,B15" gives "12,15", "12" gives nullopt, and
// letters alone give an empty string. Only ASCII letters are dropped; other bytes stay.
std::optional<std::string> without_residue_letters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char ch : text) {
    const bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    if (!letter) kept.push_back(ch);
  }
  if (kept.size() == text.size()) return std::nullopt;
  return kept;
}

}  // namespace vextal::jobs
