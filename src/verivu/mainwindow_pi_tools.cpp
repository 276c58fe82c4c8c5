/*
 * Connects the pi-typing functions to the main window: the selection and valence methods run on
 * the shared molecule, show the messages that come back, and refresh the window only when typing
 * succeeded. The contiguous pick hands its helper a quiet selection as callback, then redraws the
 * canvas itself.
 */
#include "verivu/mainwindow_pi_tools.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "core/globals.h"
#include "interact/selection_bonds.h"
#include "ui/services.h"
#include "verivu/pisystem.h"
#include "verivu/valence_typing.h"

namespace vextal::app {

MainWindow& MainWindowPiTools::self() { return static_cast<MainWindow&>(*this); }

void MainWindowPiTools::select_piatoms(int64_t quiet) {
  const verivu::TypingOutcome out = verivu::select_piatoms(globals(), self().state());
  for (const std::string& m : out.messages) ui::MsgBox(m);
  // A quiet call has already shown its messages; it stops here, before the valence column and the
  // deck change.
  if (!out.typed || quiet != 0) return;
  self().set_show_valence(true);
  self().write_cartesian_deck();
}

void MainWindowPiTools::assign_atom_valencies() {
  const verivu::TypingOutcome out = verivu::assign_atom_valencies(globals());
  for (const std::string& m : out.messages) ui::MsgBox(m);
  if (!out.typed) return;
  self().set_show_valence(true);
  self().write_cartesian_deck();
}

void MainWindowPiTools::select_contig_pi_system(int64_t atom) {
  MainWindow& w = self();
  interact::select_contig_pi_system(globals(), atom, w.state().Qlabelfragment,
                                    [&](core::Globals&) { select_piatoms(-1); });
  w.drawmolfancy();
}

bool MainWindowPiTools::list_dihedral_pi_distortions_Action() {
  verivu::pisystem::instance(self()).ShowModal();
  return false;
}

}  // namespace vextal::app
