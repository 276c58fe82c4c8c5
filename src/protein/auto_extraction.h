#pragma once
// The automatic binding-site model cut out of a protein PDB text: the atoms of the picked
// residues (all from one chain), the backbone carbonyl atoms and the key-residue and water
// candidates gathered in the same read, and the key residues and waters that lie near the
// picked ones. Pure: the window command asks for the file and the picks, shows the messages in
// order and writes the molecule.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protein/auto_options.h"

namespace vextal::protein {

/// A picked residue as the residue window hands it over: a three-letter name in lower case
/// ("unk" for any name) and a number (0 for any number).
struct AutoPick {
  std::string name;
  int64_t number = 0;
};

/// One atom of the model: element symbol, label (LYS296(NZ), WAT301(O)) and position.
struct AutoAtom {
  std::string symbol, label;
  double x = 0, y = 0, z = 0;
  double charge = 0;  ///< elementary charges
};

/// A backbone carbonyl atom gathered during the read.
struct AutoCarbonyl {
  std::string symbol;  ///< "*" and the element symbol
  std::string label;   ///< residue label, as a model atom's
  std::string key;     ///< the residue's key: chain, segment id, number, insertion code
  std::string atomname;  ///< "C" or "O" in any case
  double x = 0, y = 0, z = 0;
};

/// A key-residue or water atom that may join the model.
struct AutoCandidate {
  std::string label;     ///< residue name as read and number ("WAT" and number for waters)
  std::string element;   ///< first letter of the element symbol
  std::string atomname;  ///< PDB atom name as parsed
  double x = 0, y = 0, z = 0;
  uint32_t residue = 0;  ///< the residue's number among the candidates' residues (by key)
};

struct AutoModel {
  AutoCutoffs cutoffs;
  std::vector<AutoAtom> atoms;  ///< the picked residues' atoms, then the appended ones
  size_t picked = 0;            ///< atoms the read took from the picked residues
  std::vector<AutoCarbonyl> carbonyls;
  std::vector<AutoCandidate> candidates;
  size_t residues = 0;              ///< distinct keys among the candidates
  std::vector<std::string> chosen;  ///< labels of the chosen residues, in order of acceptance
  int64_t appended = 0;             ///< candidate atoms appended
  /// The picked residues alone would pass the molecule's capacity: nothing is written.
  bool refused = false;
  /// Atoms were appended: the deck text is rewritten with residue labels.
  bool rewrite_deck = false;
  std::vector<std::string> messages;  ///< to show, in order

  /// Backbone carbonyl pairs (C, then O) stored behind the model, with +0.4 and -0.4.
  std::vector<AutoAtom> carbonyl_atoms;
  /// The charges were set: a carbonyl pair appended or a charged or polar residue or water.
  bool charges = false;
};

/// Progress of the selection pass: the value (every tenth model atom) and the maximum.
using AutoProgress = std::function<void(int64_t value, int64_t maximum)>;

/// Reads the text once (any line ends; lines the PDB line parser refuses are skipped), takes
/// the picked residues' atoms from the chain of the first record matching a pick, gathers the
/// carbonyl set and the candidates, chooses the key residues and waters near the model (and
/// within 4 A of the plane through `plane`'s three points with the plane option) and appends
/// their atoms not already in the model. `capacity` is the most atoms the molecule holds.
AutoModel auto_extract(std::string_view text, const std::vector<AutoPick>& picks,
                       const AutoFlags& options, const std::array<double, 9>& plane,
                       int64_t capacity = 8000, const AutoProgress& progress = {});

/// The read alone: the picked residues' atoms, the carbonyl set and the candidates (the model
/// refused when the picks pass `capacity`).
AutoModel auto_extract_read(std::string_view text, const std::vector<AutoPick>& picks,
                            const AutoFlags& options, int64_t capacity = 8000);
/// The step after the read, when there are candidates: the selection pass, the addition and
/// its report.
void add_key_residues(AutoModel& m, const std::array<double, 9>& plane, int64_t capacity = 8000,
                      const AutoProgress& progress = {});

/// Of `groups` taken in order, the indices of those none of whose points lies on a point of
/// `fixed` or of a group taken before (squared distance below 0.1 A2). Points are x, y, z.
using AutoPoint = std::array<double, 3>;
std::vector<size_t> groups_clear_of(const std::vector<AutoPoint>& fixed,
                                    const std::vector<std::vector<AutoPoint>>& groups);

/// "The model would have N atoms; the molecule holds at most C."
std::string auto_capacity_message(int64_t atoms, int64_t capacity);

inline constexpr std::string_view kIncreasedBy = "The number of atoms was increased by ";
inline constexpr std::string_view kKeyResiduesWording =
    " with addition of key residues and water.  Now natoms = ";
inline constexpr std::string_view kWaterWording = " with addition of water.  Now natoms = ";

}  // namespace vextal::protein
