#include "app/lifecycle_defaults.h"

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::app {

namespace {

// A window reset and its companion option reset write these same captions.
constexpr const char* kRenumberCaption = "Renumber atoms starting at n1 via mouse click";
constexpr const char* kPlanarCaption = "Force n1-n2 to be locally planar";
constexpr const char* kSequentialCaption = "Force n1-n2 to be positioned in sequence";
constexpr const char* kDipoleCaption0 = "Draw dipole moment vector";
constexpr const char* kDipoleCaption1 = "Draw dipole moment vector for n1 - n2";

void view_defaults(core::MainWindowState& w) {
  w.image_magnification = 1.0;
  w.image_x_shift = 0;
  w.image_y_shift = 0;
  w.important_message[1].clear();
  w.important_message[2].clear();
  w.Qselectbymouse = false;
  w.Qn1n2planar = false;
  w.Qn1n2sequential = false;
  w.npdblines = 0;
  w.resolutiondivider = 2.0;
  w.Qdraw_noHs = false;
  w.Qdrawmolecule = false;  // a pending deferred redraw is dropped
  w.Qsmallatoms = false;
  w.karrowlength = 20;
  w.karrowwidth = 10;
  w.rmodelength = 5.5f;
  w.kmodethickness = 3;
  w.kthreshold = 3;
  w.min_mode_length = 16;
  // The job of the molecule read next is its own: no charge or spin is carried over.
  w.molecule_charge = 0;
  w.molecule_multiplicity = 0;
}

void shared_defaults(core::Globals& g, std::string_view current_text,
                     std::string_view platform_eol) {
  // Revert restores the text that was on screen before this reset, never the page it writes.
  g.originaltext = std::string(current_text);
  g.Qxyz = false;
  g.Qint = false;
  g.Qcharges = false;
  g.Qshowdipole = false;
  // Element 0 of the mode arrays held the shift vector of the protein read before.
  g.Qpdb_gradient_show = false;
  g.Qshowgrids = true;
  g.edge = 40;
  g.xyscale = 0.8;
  for (int64_t i = 1; i <= 3; ++i) g.n123xyz[i] = 0;
  // The deck writer puts a non-zero charge into the keyword line: the previous molecule's must
  // not reach the next one's deck.
  g.charge = 0;
  g.multiplicity = 1;
  g.gaussian_link0.clear();
  g.gaussian_trailer.clear();
  g.rtrn = std::string(platform_eol);
  // The binding-site counts belong to the model they were made for; the fragment window's
  // backbone rule must not cut another molecule that happens to have as many atoms.
  g.natoms_normal = 0;
  g.natoms_total = 0;
  g.loadelements();
}

void shared_menu_defaults(const core::Globals& g, WindowEdits& e) {
  e.check("renumber_n1_via_mouse", false);
  e.caption("renumber_n1_via_mouse", kRenumberCaption);
  e.caption("force_planar", kPlanarCaption);
  e.caption("force_sequential", kSequentialCaption);
  e.caption("draw_dipole", kDipoleCaption0, 0);
  e.caption("draw_dipole", kDipoleCaption1, 1);
  e.check("Show_Contours", false);
  e.check("number_heavies", false);
  // The toggles mark "on" with the bullet in front: grid lines on, small atoms off.
  e.caption("show_grids", g.chksym + "Show Grids");
  e.caption("draw_small_atoms", "Draw using small atoms");
}

}  // namespace

std::string directions_page(std::string_view eol_view) {
  const std::string eol(eol_view);
  return std::string(
             "Directions:   Select an input file and open it by using the correct option.  You "
             "can convert Gaussian and Mopac") +
         " arc,log or output files by choosing the appropriate option under the Gaussian or "
         "Mopac menus." +
         eol + eol +
         "The input file should be verified and scanned by pressing Convert:Update & Cleanup." +
         eol + eol +
         "The input file will appear in this window and can be manipulated directly or by using "
         "the menu items." +
         eol + eol +
         "If you make changes directly into this text window, make sure you press Convert:Update "
         "& Cleanup to reload the data.";
}

WindowEdits reset_defaults(core::Globals& g, core::MainWindowState& w,
                           std::string_view current_text, std::string_view platform_eol,
                           SharedState shared) {
  view_defaults(w);
  const bool reset_shared = shared == SharedState::Reset;
  if (reset_shared) shared_defaults(g, current_text, platform_eol);

  WindowEdits e;
  e.show("clear_exclusions", false);
  e.set("new_gaussian_timer", ControlProperty::TimerMode, 0);
  // With the monitor's timer off no job is followed: a later press on the slider must not
  // reload an old output over the molecule.
  w.Qmonitor_gaussian = false;
  if (reset_shared) shared_menu_defaults(g, e);
  // The labels the layout gives; choosing the popup rows below may rewrite them for MOPAC.
  e.text("StaticText13", "Gradient norm:");
  e.text("StaticText14", "Max Time (s):");
  e.text("StaticText15", "Charge=");
  e.text("StaticText16", "Other options:");
  for (const char* field : {"EditField1", "EditField2", "EditField3", "EditField4"}) {
    e.text(field, "");
  }
  e.set("rotate_button", ControlProperty::Value, 1);
  e.set("MethodMenu", ControlProperty::ListIndex, 0);
  e.set("HamiltonianMenu", ControlProperty::ListIndex, 0);
  e.refresh("HamiltonianMenu");
  e.set("SystemMenu", ControlProperty::ListIndex, 0);
  const std::string eol = reset_shared || g.rtrn.empty() ? std::string(platform_eol) : g.rtrn;
  e.text("TextField", directions_page(eol));
  return e;
}

}  // namespace vextal::app
