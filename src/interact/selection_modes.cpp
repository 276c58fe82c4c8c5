/*
 * Switches the canvas click modes by setting window flags and returning the captions and
 * radio-button change that go with them. Fragment mode also sets Qselectbymouse, because its picks
 * arrive through the same canvas clicks, and ending it clears both flags. Show-internals mode
 * starts from an empty selection and saves the title and deck text before the window changes them.
 */
#include "interact/selection_modes.h"

#include "core/geometry.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/selection_flags.h"
#include "interact/selection_sets.h"

namespace vextal::interact {

namespace {

std::string marked(const core::Globals& g, std::string_view caption) {
  return g.chksym + std::string(caption);
}

// Clears the flag along with the button request, so the window state and the radio buttons agree
// on rotate mode.
void return_to_rotate(core::MainWindowState& w, ClickModeOutcome& out) {
  w.Qselectbymouse = false;
  out.radio = RadioChoice::select_off_then_rotate;
}

}  // namespace

void end_renumber_mode(core::MainWindowState& w) { w.Qselectbymouse = false; }

ClickModeOutcome enter_select_by_mouse(const core::Globals& g, core::MainWindowState& w) {
  ClickModeOutcome out;
  w.Qselectbymouse = true;
  out.selectbymouse_caption = marked(g, kSelectByMouseCaption);
  out.radio = RadioChoice::select;
  return out;
}

ClickModeOutcome Selectbymouse_Action(const core::Globals& g, core::MainWindowState& w) {
  if (!w.Qselectbymouse) return enter_select_by_mouse(g, w);
  ClickModeOutcome out;
  w.Qselectbymouse = false;
  out.selectbymouse_caption = std::string(kSelectByMouseCaption);
  out.radio = RadioChoice::rotate;
  out.end_renumber_mode = true;
  return out;
}

ClickModeOutcome select_fragment_Action(const core::Globals& g, core::MainWindowState& w,
                                        int64_t index) {
  ClickModeOutcome out;
  // Only index 1 labels; comparing once here makes every other index behave as the plain item.
  const bool labelling = index == 1;
  if (!w.Qselectfragment) {
    w.Qselectfragment = true;
    w.Qselectbymouse = true;
    if (labelling) {
      w.Qlabelfragment = true;
      out.fragment_caption[1] = marked(g, kLabelFragmentCaption);
    } else {
      // A plain fragment pick never relabels residues, whatever mode was left before.
      w.Qlabelfragment = false;
      out.fragment_caption[0] = marked(g, kSelectFragmentCaption);
      out.fragment_caption[1] = std::string(kLabelFragmentCaption);
    }
    out.radio = RadioChoice::select;
    return out;
  }
  // The ending branch does not ask which item started the mode: clicking item 0 during labelling
  // also ends it, and labelling is switched off in either case.
  w.Qselectfragment = false;
  w.Qlabelfragment = false;
  out.fragment_caption[1] = std::string(kLabelFragmentCaption);
  if (!labelling) out.fragment_caption[0] = std::string(kSelectFragmentCaption);
  return_to_rotate(w, out);
  return out;
}

ClickModeOutcome select_pi_atoms_Action(core::Globals& g, core::MainWindowState& w,
                                        const PiTyping& pi_typing) {
  // This clears Qselectbymouse and enter_select_by_mouse below sets it again, so the order decides
  // the final state: swapped, the command would end in rotate mode with a marked caption.
  end_renumber_mode(w);
  if (pi_typing) pi_typing(g);
  // The typing may have replaced the selection, so the flag is recounted whether it ran, refused
  // or was not supplied.
  update_Qselected(g);
  ClickModeOutcome out = enter_select_by_mouse(g, w);
  // Added last because enter_select_by_mouse returns a fresh outcome that does not carry this
  // request.
  out.end_renumber_mode = true;
  return out;
}

ShowInternalsOutcome mouse_click_show_internals_Action(core::Globals& g, core::MainWindowState& w,
                                                       std::string_view window_title,
                                                       std::string_view deck_text) {
  ShowInternalsOutcome out;
  // The pick list in show-internals mode uses the number of selected atoms as its position, so
  // atoms left selected would shift the first pick away from entry 1.
  selectnone(g);
  w.Qshowinternals = true;
  w.Qselectbymouse = true;
  w.savewindowname = std::string(window_title);
  for (int64_t k = 1; k <= w.important_message.ubound(); ++k) w.important_message[k] = "";
  core::centerofmass(g);
  w.savecoords = std::string(deck_text);
  for (int64_t k = 1; k <= 6; ++k) w.gtext[k] = "";
  w.gtext[1] = std::string(kShowInternalsHint1);
  w.gtext[4] = std::string(kShowInternalsHint2);
  out.radio = RadioChoice::select;
  out.redraw = true;
  return out;
}

}  // namespace vextal::interact
