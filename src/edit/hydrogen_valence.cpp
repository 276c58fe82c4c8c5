/*
 * Strips the hydrogens from a Cartesian deck and builds them again from the atoms' valence codes.
 * The rebuild runs on a copy of the molecule: derectify_atoms removes first, complete_hydrogens
 * then adds, and only a success replaces the live molecule. The code check stands apart: neither
 * the removal nor the rebuild calls it, so a caller that needs valid codes asks
 * first_invalid_valence beforehand.
 */
#include "edit/hydrogen_valence.h"

#include "base/platform.h"
#include "base/text.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_lines.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::edit {

namespace {

// The line end the removal writes: this platform's own.
constexpr std::string_view kNativeEol = "\n";

}  // namespace

bool valence_code_valid(std::string_view code) {
  const std::string c = base::Trim(code);
  if (c.size() == 1) return c == "1";
  if (c.size() < 2) return false;
  // Only the first two characters decide, so "4t(x)" passes as "4T", while a lone "2" has already
  // failed the length test.
  const std::string head = base::Left(c, 2);
  for (std::string_view ok : {"2B", "2L", "3P", "4T", "4P", "1("})
    if (base::equals_nocase(head, ok)) return true;
  return false;
}

int64_t first_invalid_valence(const core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (base::equals_nocase(g.atom[i], "H")) continue;
    if (!valence_code_valid(g.atom_valence[i])) return i;
  }
  return 0;
}

DerectifyResult derectify_atoms(core::Globals& g, std::string_view text, bool creation_mode) {
  DerectifyResult out;
  if (!g.Qxyz) {
    out.refused = true;
    out.message = std::string(kDerectifyNeedsCartesian);
    return out;
  }
  // The hydrogens are those of the deck as it reads now.
  (void)core::Collect_Cartesian(g, text);
  // This overwrites the user's selection, because remove_selected takes its atoms from these
  // flags.
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = base::equals_nocase(g.atom[i], "H");
  const core::DeckToolResult r = core::remove_selected(g, text, creation_mode, kNativeEol);
  out.text = r.text;
  out.message = r.message;
  out.order = r.order;
  g.Qint = false;
  return out;
}

CompletionResult rectify_atoms_by_valence(core::Globals& g, core::MainWindowState& w,
                                          std::string_view text, bool creation_mode,
                                          const core::ZmatOptions& zmat) {
  core::Globals work = g;
  std::string note;
  // A Z-matrix deck keeps its hydrogens: the removal would only say it is not allowed.
  if (work.Qxyz) note = derectify_atoms(work, text, creation_mode).message;
  CompletionResult out = complete_hydrogens(work, work.natoms, false, HydrogenRules::valence, zmat);
  if (!out.ok) return out;
  if (work.Qxyz) {
    work.Qshow_valence = true;
    out.deck_text = core::XYZ_To_Text(work).text;
  } else {
    work.Qshow_valence = false;
  }
  if (!note.empty()) out.message = out.message.empty() ? note : note + "\n\n" + out.message;
  // g still holds the old molecule here; after the move the snapshot would store the new one.
  w.load_undo(g);
  g = std::move(work);
  // The added atoms come last: with 12 atoms of which 5 are new, the first to show is 8.
  show_added_atoms(g, w, g.natoms - out.added + 1);
  return out;
}

}  // namespace vextal::edit
