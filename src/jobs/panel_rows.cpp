/*
 * Holds the popup texts as constant tables and hands them out as views that stay valid for the
 * whole run. The one list built at run time joins a fixed head with a row per solvent taken from
 * solvents_by_epsilon(). The name tests and the keyword lookup work the other way, from a row's
 * text to what it stands for, and ignore case. Positions matter as much as texts: the row
 * constants in the header and the default row of each MOPAC state are plain indexes into these
 * tables, so a reordered table changes what they select.
 */
#include "jobs/panel_rows.h"

#include <array>

#include "base/text.h"
#include "jobs/solvents.h"

namespace vextal::jobs {

namespace {

constexpr std::array<std::string_view, 4> kMopacHamiltonians{"PM3", "AM1", "MNDO", "MNDO-d"};
// Rows 3 to 5 repeat the states of rows 0 to 2, so row r and row r + 3 belong together. Each text
// starts with its two-character state, which is what mopac_state_of() reads: "S1 (1SCF)" gives S1.
constexpr std::array<std::string_view, 6> kMopacStates{"S0",        "S1",        "T1",
                                                       "S0 (1SCF)", "S1 (1SCF)", "T1 (1SCF)"};
// The order runs against the MOPAC list: PM3 is row 0 there and row 2 here, MNDO the reverse. A
// choice carried from one program to the other has to go by name, not by row number.
constexpr std::array<std::string_view, 3> kVerivuHamiltonians{"MNDO", "AM1", "PM3"};
constexpr std::array<std::string_view, 4> kVerivuSolvents{
    "No Solvent", "Solvent (spherical)", "Solvent (elliptical)", "Solvent (damped elliptical)"};

// kMethodAM1Row (2) and kMethodB3LYPRow (11) index this table, so a method inserted above them
// needs both constants moved. The first five rows are the ones is_semiempirical_method() accepts.
constexpr std::array<std::string_view, 25> kGaussianMethods{
    "CNDO",  "INDO",  "AM1",      "PM3",          "PM6",    "RHF",     "UHF",      "ROHF", "MP2FC",
    "MP2FU", "MP4",   "B3LYP",    "LSDA (=SVWN)", "PBEPBE", "PBE1PBE", "MPW1PW91", "HCTH", "CID",
    "CISD",  "QCISD", "QCISD(T)", "CCD",          "CCSD",   "CCSD(T)", "UFF=Qeq"};

// Five kBasis constants index this table. One more row after "D95", for example, would move
// "6-311+G(2d,p)" from 10 to 11, and kBasisNmrRow would then select "6-311G(2d,p)".
constexpr std::array<std::string_view, 16> kBasisSets{"predefined",     "3-21G",
                                                      "3-21G(d)",       "D95",
                                                      "D95(d)",         "6-31G",
                                                      "6-31G(d)",       "6-31G(d,p)",
                                                      "6-311G(d,p)",    "6-311G(2d,p)",
                                                      "6-311+G(2d,p)",  "6-311++G(2d,p)",
                                                      "6-311++G(3d,p)", "6-311++G(3df,3pd)",
                                                      "cc-pVDZ",        "aug-cc-pVDZ"};

// Long rows are written as neighbouring literals that the language joins, so a row ends at its
// comma and not at the end of a line; a lost comma would merge two jobs. The letters n1 and n2 are
// ordinary text here, and this code puts no numbers in their place.
constexpr std::array<std::string_view, 35> kRouteJobs{
    " ",
    "Opt",
    "Opt=VeryTight",
    "Opt=VeryTight Int=UltraFine",
    "Opt NoSymm",
    "Opt Symm(Loose,Follow)",
    "Opt=ModRedundant",
    "Opt=ModRedundant NoSymm",
    "Opt=(Z-matrix,MaxCycle=1,MaxStep=1)",
    "Opt=(TS,CalcFC,Tight)",
    "IRC=(CalcFC,MaxPoints=6,StepSize=10,MaxCyc=30)",
    "zindo=(singlets,nstates=n2,root=n1,window=-8)",
    "CIS=(singlets,direct,nstates=n2,AllTransitionDensities)",
    "CIS=(singlets,direct,nstates=n2,root=n1,window=-32), density=current/D95",
    "CIS=(D,singlets,nstates=n2,root=n1,window=-32)/D95",
    "CIS=(singlets,nstates=n2,root=n1,window=-32), density=current/D95  "
    "SCRF(PCM,Solvent=methanol,ExternalIteration)",
    "CIS=(singlets,nstates=n2,root=n1), density=current/D95",
    "CIS=(singlets,nstates=n2,root=n1), density=current/D95 "
    "SCRF(PCM,Solvent=methanol,ExternalIteration)",
    "CIS=(singlets,direct,nstates=n2,root=n1), density=current/D95",
    "CIS=(D,singlets,nstates=n2,root=n1), density=current/D95",
    "Opt CIS=(singlets,nstates=n2,root=n1,window=-32)/6-31g(d)",
    "Opt Freq CIS=(root=n1)/D95",
    "TD=(singlets,nstates=n2,root=n1), density=RhoCI, PBE1PBE/6-31g(d)",
    "TD=(singlets,nstates=n2,root=n1,window=-32), density=RhoCI, PBE1PBE/6-31g(d)",
    "Opt TD=(singlets,nstates=n2,root=n1) lsda/D95",
    "SAC-CI=(singlet=(nstate=n2,density),LevelOne,window=-16,TransitionFrom=(SpinState=singlet, "
    "Symmetry=1, Root=2))/D95",
    "SAC-CI=(singlet=(nstate=n2,density),LevelTwo,window=-16,TransitionFrom=(SpinState=singlet, "
    "Symmetry=1, Root=2))/D95",
    "SAC-CI=(singlet=(nstate=n2,density),LevelThree,window=-16,TransitionFrom=(SpinState=singlet, "
    "Symmetry=1, Root=2))/D95(d)",
    "SAC-CI=(singlet=(nstate=n2,density),MaxR2Op=1000000,window=-32)/D95",
    "Opt SAC-CI=(singlet=(nstate=n2),LevelTwo,MaxR2Op=1000000,Window=-16,TargetState=(SpinState="
    "Singlet,Symmetry=1,Root=1))/6-31g(d)",
    "EOMCCSD(NStates=8,Root=1,Window=-16)/D95",
    "EOMCCSD(NStates=8,Root=1)/D95",
    "Opt Oniom(B3LYP/6-31G(d):uff=qeq)=embedcharge",
    "Opt=quadmacro Oniom(B3LYP/6-31G(d):uff=qeq)",
    "NMR"};

// Rows 3 to 6 are the frequency jobs and rows 8 to 11 the same jobs after "guess=save", five rows
// further down: "FREQ(Raman)" is row 4 and "guess=save FREQ(Raman)" row 9.
constexpr std::array<std::string_view, 12> kGaussianOptionHead{" ",
                                                               "POP=regular",
                                                               "POP=full",
                                                               "FREQ",
                                                               "FREQ(Raman)",
                                                               "FREQ(VCD)",
                                                               "FREQ(VCD,Raman)",
                                                               "guess=save",
                                                               "guess=save FREQ",
                                                               "guess=save FREQ(Raman)",
                                                               "guess=save FREQ(VCD)",
                                                               "guess=save FREQ(VCD,Raman)"};

constexpr std::array<std::string_view, 3> kOptimizers{"1SCF (no geometry optimization)",
                                                      "BFGS  (standard geometry optim.)",
                                                      "EF (Eigenvector Following optim.)"};

// The blank first row is the S0 default and adds no keyword.
constexpr std::array<std::string_view, 14> kS0Rows{"  ",
                                                   "XYZ",
                                                   "XYZ MULLIK",
                                                   "MULLIK",
                                                   "PI",
                                                   "PI MULLIK",
                                                   "FORCE PI MULLIK",
                                                   "FORCE PI MULLIK XYZ",
                                                   "VECTORS PI",
                                                   "VECTORS MULLIK PI",
                                                   "VECTORS PI XYZ",
                                                   "VECTORS MULLIK PI XYZ",
                                                   "MOZ",
                                                   "MOZ RAPID"};
// The rows come in pairs, the odd one adding "LET DDMIN=0.0 NOANCI" to the even one before it.
// From row 2 on each pair has a larger C.I. value, 4, 6 and 8, so row 5 is C.I.=6 with the
// addition.
constexpr std::array<std::string_view, 8> kS1Rows{
    "EXCITED SINGLET",
    "EXCITED SINGLET LET DDMIN=0.0 NOANCI",
    "CISD C.I.=4 EXCITED SINGLET",
    "CISD C.I.=4 EXCITED SINGLET LET DDMIN=0.0 NOANCI",
    "CISD C.I.=6 EXCITED SINGLET",
    "CISD C.I.=6 EXCITED SINGLET LET DDMIN=0.0 NOANCI",
    "CISD C.I.=8 EXCITED SINGLET",
    "CISD C.I.=8 EXCITED SINGLET LET DDMIN=0.0 NOANCI"};
constexpr std::array<std::string_view, 6> kT1Rows{
    "TRIPLET",           "TRIPLET UHF",          "TRIPLET C.I.=2",
    "TRIPLET OPEN(2,2)", "CISD C.I.=4  TRIPLET", "CISD C.I.=6  TRIPLET"};

// The order counts: is_verivu_hamiltonian() takes the first three names as its own list, so new
// names belong at the end.
constexpr std::array<std::string_view, 6> kSemiempirical{"pm3",  "am1",  "mndo",
                                                         "cndo", "indo", "pm6"};

bool equals_any(std::string_view text, std::span<const std::string_view> names) {
  for (std::string_view n : names)
    if (base::equals_nocase(text, n)) return true;
  return false;
}

}  // namespace

std::span<const std::string_view> mopac_hamiltonians() { return kMopacHamiltonians; }
std::span<const std::string_view> mopac_states() { return kMopacStates; }
std::span<const std::string_view> verivu_hamiltonians() { return kVerivuHamiltonians; }
std::span<const std::string_view> verivu_solvent_models() { return kVerivuSolvents; }
std::span<const std::string_view> gaussian_methods() { return kGaussianMethods; }
std::span<const std::string_view> gaussian_basis_sets() { return kBasisSets; }
std::span<const std::string_view> gaussian_route_jobs() { return kRouteJobs; }
std::span<const std::string_view> mopac_optimizer_rows() { return kOptimizers; }

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid. Initialisation of a local static runs once, even when threads make the first call
// together.
const std::vector<std::string>& gaussian_option_rows() {
  static const std::vector<std::string> rows = [] {
    std::vector<std::string> v(kGaussianOptionHead.begin(), kGaussianOptionHead.end());
    // Solvent rows start at row 12, after the fixed head, and run up to row 195 (12 + 184 rows).
    // The lowest constant comes first, so row 12 is "SCRF=(PCM,Solvent=Argon)".
    for (const Solvent& s : solvents_by_epsilon())
      v.push_back("SCRF=(PCM,Solvent=" + std::string(s.name) + ")");
    return v;
  }();
  return rows;
}

std::span<const std::string_view> mopac_state_rows(MopacState state) {
  switch (state) {
    case MopacState::S0:
      return kS0Rows;
    case MopacState::S1:
      return kS1Rows;
    case MopacState::T1:
      return kT1Rows;
  }
  // Reached only by a value outside the three enumerators, which then gets the S0 rows.
  return kS0Rows;
}

std::string mopac_hamiltonian_keyword(std::string_view row) {
  // Case is ignored in the comparison only: a row that does not match comes back exactly as given,
  // so "pm3" stays "pm3" and an empty row stays empty.
  if (base::equals_nocase(row, "MNDO-d")) return "MNDOD";
  return std::string(row);
}

bool is_semiempirical_method(std::string_view method) { return equals_any(method, kSemiempirical); }

bool is_verivu_hamiltonian(std::string_view hamiltonian) {
  // Covers "pm3", "am1" and "mndo". "PM6" is semiempirical but fails here, and so does "MNDO-d",
  // because whole names are compared.
  return equals_any(hamiltonian, std::span(kSemiempirical).first(3));
}

}  // namespace vextal::jobs
