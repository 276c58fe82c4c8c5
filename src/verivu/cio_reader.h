#pragma once
// The MNDO-CI output (.cio) read back: the keyword and pi lines, the pi marks, the filled and
// open pi orbitals, the molecule of the coordinates block and the charges of the ground and nine
// excited states. One pass over the lines, one small step per line kind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/array.h"
#include "core/deck_cartesian_write.h"
#include "core/globals.h"

namespace vextal::core {
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::verivu {

/// The orbital and state-charge store of a main window, as a read leaves it.
struct VerivuStore {
  base::Array<int64_t> mo_atoms;                         ///< 0..100: atom of pi-atom row r
  base::Array2<double> mo_filled_vecs, mo_open_vecs;     ///< 0..100 by 0..20
  base::Array<double> mo_filled_energy, mo_open_energy;  ///< 0..20; 322 where the file has none
  int64_t mo_number_pi_atoms = 0;                        ///< 0..100
  int64_t mo_number_of_vecs = 0;                         ///< 0..20
  bool Qvalid_mos = false;
  base::Array2<double> Qatom_psdci;  ///< atom 0..maxatoms by state 0..10
};

struct VerivuOutput {
  /// The molecule after the read: the caller's molecule with the atoms, symbols, coordinates
  /// (every flag 0), ground-state charges, Qcharges, header lines and pi marks the file gave.
  core::Globals g;
  VerivuStore store;
  /// The Cartesian deck of the last refresh (a coordinates block closed, or the state table's
  /// closing row); none when the file gave no molecule.
  std::optional<core::CartesianDeck> deck;
  /// The total charge of the closing row ("muQ(tot)"), when one was met.
  std::optional<double> total_charge;
  /// Why the file may not be taken ("" when it may): bytes that are no text, the first row
  /// whose coordinate, charge, energy or coefficient is not a finite number (the line named),
  /// or a coordinates block whose row numbers skip an atom. A refused read gives no deck.
  std::string refusal;
};

/// The title of a read file: its name with every ".cio", then every ".txt" removed (letter case
/// ignored).
std::string verivu_file_title(std::string_view file_name);

/// Reads `text` (any line ends, any bytes) on a copy of `g` and of the window's store `w`. The
/// store is cleared first (counts 0, energies 322, coefficients and charges 0), pi marks and
/// Qcharges are cleared, Qvalid_mos is set only when at least one coefficient row and one open
/// energy were read. Counts are clamped to the store (20 orbitals, 100 rows); pi numbers outside
/// 1..maxatoms mark nothing; atom rows outside 0..maxatoms are passed over; an atom row sets its
/// charge to 0. `options` are the window's deck writer options, used at each refresh.
VerivuOutput read_verivu_output(std::string_view text, std::string_view file_title,
                                const core::Globals& g, const core::MainWindowState& w,
                                const core::CartesianWriteOptions& options = {});

/// Puts the molecule a read left (atoms, symbols, coordinates, flags, charges, Qcharges, header
/// lines, Globals::charge and, with `with_marks`, the pi marks) into `into`.
void take_read_molecule(core::Globals& into, const core::Globals& from, bool with_marks);

/// The summary and the two orbital listings appended after a read, each line ended by `eol`.
std::string verivu_output_report(int64_t natoms, const VerivuStore& s, std::string_view eol);

/// Copies a store into the window's own.
void apply_verivu_store(core::MainWindowState& w, const VerivuStore& s);
/// The window's store, as a reader starts from it.
VerivuStore store_of(const core::MainWindowState& w);
/// Clears the window's store (counts, energies 322, coefficients, atoms, state charges,
/// Qvalid_mos): the results of another molecule.
void clear_verivu_store(core::MainWindowState& w);

}  // namespace vextal::verivu
