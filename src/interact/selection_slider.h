#pragma once
// The multipurpose slider's value box (SymLevel) and the slider's dihedral role: while the
// dihedral tool holds the slider (w.Qset_dihedral, w.iscan the atom whose Z-matrix dihedral
// t4321 it sets), its value is that dihedral in whole degrees.

#include <cstdint>
#include <optional>
#include <string>

#include "interact/selection_outcome.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::interact {

/// The next 30-degree mark from slider value v: the smallest multiple of 30 not below v + 20,
/// never below -360; from 311 on it wraps to -360.
int64_t next_dihedral_mark(int64_t v);

/// SymLevel_Open: the box's first text, the slider's value plus one.
std::string SymLevel_Open(int64_t slider_value);

struct SliderOutcome : SelectionOutcome {
  /// The dihedral tool took the event; false leaves it to the slider's other roles.
  bool dihedral_role = false;
  /// Set the slider to this value with Qbelay clear, so its value-changed handler runs.
  std::optional<int64_t> slider_value;
  bool dihedral_range = false;  ///< slider minimum -360, maximum 360
  std::optional<std::string> box_text;
  bool draw_creation = false;  ///< draw with drawmol_creation

  /// The tool ended: with Qbelay set, put back the label (StaticText3), the maximum, the box
  /// text and the value, in that order, then clear Qbelay.
  struct Restore {
    std::string label;
    int64_t maximum = 0;
    std::string box_text;
    int64_t value = 0;
  };
  std::optional<Restore> restore;
};

/// Ends the dihedral tool: Qset_dihedral false, iscan 0 and the first three atoms no longer
/// held in place (Qlock_first_three, which would move every later Z-matrix rebuild); while the
/// tool holds the slider (Qslider_borrowed) the saved slider state is returned for the window
/// to put back.
std::optional<SliderOutcome::Restore> end_dihedral_tool(core::Globals& g, core::MainWindowState& w);

/// SymLevel_MouseDown while the tool holds the slider: with 2 or 4 atoms selected the dihedral
/// steps to next_dihedral_mark(slider_value) (box "0.0" for 0, else the mask "-###0"), atom
/// iscan's t4321 takes it and the Cartesian coordinates are rebuilt, after an undo copy; with
/// another selection the tool ends. The caller answers false to the framework.
SliderOutcome SymLevel_MouseDown(core::Globals& g, core::MainWindowState& w, int64_t slider_value);

/// sym_slider_ValueChanged's dihedral role: nothing while Qbelay or Gaussian mode; with 2 or
/// 4 atoms selected the range becomes -360..360, the box shows the value and atom iscan's
/// dihedral follows it; with another selection the tool ends.
SliderOutcome sym_slider_ValueChanged(core::Globals& g, core::MainWindowState& w, int64_t value,
                                      bool gaussian_mode);

}  // namespace vextal::interact
