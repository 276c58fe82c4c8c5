#pragma once
// The charge-column commands over the molecule's partial charges. The window shows what they
// return: the outcome of the null-charge column, the total in its hof field under the label
// "charge", and the merge message.

#include <string>

#include "core/commands.h"

namespace vextal::core {

struct Globals;
struct MainWindowState;

/// "Add null charges into XYZ file": every charge 0 and the charge column on. Refused with a
/// message on a Z-matrix deck.
CommandOutcome add_charge_column(Globals& g);

/// A total charge for the job panel: the label text and the value in the mask "+0.00000".
struct ChargeTotal {
  std::string label;  ///< "charge"
  std::string text;   ///< "+0.25000", "-0.50000"
  double total = 0;
};

/// "Recalculate Total Charge on System": the sum of atomcharge over atoms 1..natoms.
ChargeTotal calculate_total_charges(const Globals& g);

/// "Clear Charges on Visible Atoms": zeroes the charges of atoms not hidden in w (the window's
/// record) and totals what is left on the hidden ones.
ChargeTotal clear_charges_on_visible(Globals& g, const MainWindowState& w);

/// "Merge H Charges Onto Heavy Atoms" after its check mark has been reversed: with the mark now
/// on, fills atomcharge_merged (bound natoms + 5), moving each hydrogen's (or deuterium's)
/// charge onto its nearest atom unless that is a hydrogen too, and returns the message to
/// show; with the mark now off it changes nothing and returns an empty text. A hydrogen with
/// no other atom keeps its charge.
std::string merge_charges(Globals& g, bool checked_now);

}  // namespace vextal::core
