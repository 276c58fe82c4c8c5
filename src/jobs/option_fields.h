#pragma once
// The four job option fields of the main window's left panel (EditField1 to EditField4) and
// their labels (StaticText12 to StaticText16): what they show in each program setting and
// protein tool, and the check of the residue-number fields.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vextal::jobs {

enum class OptionMode {
  Layout,  ///< the window's design captions, as every reset writes them back
  Mopac,
  MndoCi,  ///< the verivu program
  Gaussian,
  Extraction,  ///< binding-site extraction from a protein
  Ribbons,     ///< residue lists of the protein ribbons
};

/// The captions of StaticText12 to StaticText16 in a mode; nullopt leaves that label as it is
/// (the system label follows the program only). StaticText11 reads "Ham:" in every mode.
/// `angsym` is the Angstrom sign of the extraction's "delta R" caption.
std::array<std::optional<std::string>, 5> option_captions(OptionMode mode,
                                                          std::string_view angsym = {});

/// The MOPAC states whose defaults the system popup writes.
enum class MopacState { S0, S1, T1 };

/// The texts of EditField1 to EditField4 written when a mode is entered. The MOPAC texts are
/// those of `state`; Gaussian's charge is `molecule_charge` when it is not 0; the extraction's
/// cut-off is "3.0" when atoms n1 to n2 became the chromophore, else "5.6".
std::array<std::string, 4> option_texts(OptionMode mode, MopacState state = MopacState::S0,
                                        int64_t molecule_charge = 0,
                                        bool chromophore_from_n1_n2 = false);

/// The state named by the first two characters of a system-popup row ("S0", "S1", "T1");
/// nullopt for any other row, which leaves the fields alone.
std::optional<MopacState> mopac_state_of(std::string_view system_row);

/// The residue-number fields take numbers only while a protein is loaded for extraction: the
/// text without its letters A to Z (either case), or nullopt when it holds none. Digits,
/// commas, blanks and every other character stay.
std::optional<std::string> without_residue_letters(std::string_view text);

/// The window holds a protein loaded for binding-site extraction (at least 11 of its lines).
inline bool residue_numbers_only(int64_t npdblines) { return npdblines >= 11; }

inline constexpr std::string_view kResidueNumbersOnly =
    "Please only include the residue numbers here";

}  // namespace vextal::jobs
