#pragma once
// The rows the job panel's popups offer for each program, and the MOPAC keyword groups of each
// electronic state. Rows count from 0.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/option_fields.h"

namespace vextal::jobs {

/// "PM3", "AM1", "MNDO", "MNDO-d".
std::span<const std::string_view> mopac_hamiltonians();
/// "S0", "S1", "T1", "S0 (1SCF)", "S1 (1SCF)", "T1 (1SCF)".
std::span<const std::string_view> mopac_states();
/// "MNDO", "AM1", "PM3".
std::span<const std::string_view> verivu_hamiltonians();
/// The MNDO-CI solvent models: "No Solvent" .. "Solvent (damped elliptical)".
std::span<const std::string_view> verivu_solvent_models();
/// The 25 Gaussian methods, "CNDO" .. "UFF=Qeq".
std::span<const std::string_view> gaussian_methods();
/// The 16 basis sets, "predefined" .. "aug-cc-pVDZ".
std::span<const std::string_view> gaussian_basis_sets();
/// The 35 route jobs, " " .. "NMR".
std::span<const std::string_view> gaussian_route_jobs();
/// The 196 additional keywords: " ", population, frequency and guess rows, then one
/// "SCRF=(PCM,Solvent=name)" row per solvent in ascending order of its dielectric constant.
const std::vector<std::string>& gaussian_option_rows();

/// The MOPAC optimiser rows of every state; row 1 (BFGS) is MOPAC's default.
std::span<const std::string_view> mopac_optimizer_rows();
/// The keyword groups of a state's second option popup; row 0 is the state's default.
std::span<const std::string_view> mopac_state_rows(MopacState state);

/// The MOPAC keyword a Hamiltonian row stands for: "MNDO-d" is written "MNDOD", which MOPAC
/// reads; every other row is its own keyword.
std::string mopac_hamiltonian_keyword(std::string_view row);

/// The Gaussian methods that bring their own basis set (basis row "predefined").
bool is_semiempirical_method(std::string_view method);
/// The Hamiltonians whose choice captions the MNDO-CI fields ("pm3", "am1", "mndo").
bool is_verivu_hamiltonian(std::string_view hamiltonian);

inline constexpr int64_t kBasisPredefinedRow = 0;
inline constexpr int64_t kBasis631GdRow = 6;
inline constexpr int64_t kBasis631GdpRow = 7;
inline constexpr int64_t kBasis631GRow = 5;
inline constexpr int64_t kBasisNmrRow = 10;  ///< "6-311+G(2d,p)"
inline constexpr int64_t kMethodAM1Row = 2;
inline constexpr int64_t kMethodB3LYPRow = 11;

inline constexpr std::string_view kNmrNotice =
    "NMR calculations require very large basis sets.  Vextal has autoselected "
    "B3LYP/6-311+G(2d,p), but you can override this selection if desired.";

}  // namespace vextal::jobs
