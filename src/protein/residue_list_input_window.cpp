// The residue selection window's handlers: opening on the PDB text, the templates, Done and
// Clear, the text sizes, the option-box rules and the plane-atom fields.

#include "protein/residue_list_input_window.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/globals_access.h"
#include "base/platform.h"
#include "core/globals.h"
#include "protein/auto_options.h"
#include "protein/plane_atoms.h"
#include "protein/residue_boxes.h"
#include "protein/residue_templates.h"
#include "protein/select_by_hand.h"

namespace vextal::protein {

namespace {

const base::Color kWhite(0xFFFFFF);
const base::Color kYellow(0xFFFF00);
constexpr std::string_view kEndOfLine = kPdbEndOfLine;

// What the Done that closed the window left for the hand-off (the window is gone by then).
bool g_accepted = false;
// Written only when Done goes through and not reset by select_by_hand, so the texts belong to the
// current showing only when g_accepted is true.
std::array<std::string, 20> g_box_texts;

// k counts templates from 1, so k = 1 reads element 0 of residue_templates(); a k of 0 would index
// far outside it.
void fill_boxes(const residue_list_input_window& w, int k) {
  w.template_field().setText(
      std::string(residue_templates()[static_cast<size_t>(k - 1)].description));
  const std::array<std::string, 20> texts = template_box_texts(k);
  for (int64_t i = 1; i <= 20; ++i) w.residue_field(i).setText(texts[static_cast<size_t>(i - 1)]);
}

// One point per press; a size never goes below 1, since the toolkit reads 0 as its default.
void step_text_size(ui::TextControl& c, float step) {
  // A size of 12 steps down to 11, while 1 stays at 1 because the maximum lifts the 0 back up.
  c.setTextSize(std::max(1.0f, c.TextSize() + step));
}

PlaneFields plane_texts(const residue_list_input_window& w) {
  return {w.plane_atom(1).Text(), w.plane_atom(2).Text(), w.plane_atom(3).Text()};
}

// The views point into the strings of the given vector, so they hold only while that vector is
// alive and unchanged.
std::vector<std::string_view> views(const std::vector<std::string>& lines) {
  return {lines.begin(), lines.end()};
}

}  // namespace

void residue_list_input_window::Event_Open() {
  core::Globals& g = app::globals();
  // The preset filled in below does not move index, so the first press of the template button asks
  // for next_template(0) whichever preset is showing.
  index = 0;
  for (const int64_t k : {10, 11, 15}) option_box(k).setValue(g.Qauto_extract[k]);
  OpenedPdbText opened = open_pdb_text(g.sbh_pdbfile, kEndOfLine);
  // Stored back because the gradient handlers reread this global when they put the protein text
  // into EditField1 again.
  g.sbh_pdbfile = std::move(opened.text);
  const std::string eol(kEndOfLine);
  EditField1().setText(g.sbh_pdbfile + eol + eol + eol);
  lines = std::move(opened.lines);
  flip_gradient().setVisible(false);
  numshow = 0;
  fill_boxes(*this, opened.preset);
}

void residue_list_input_window::template_button_Action() {
  // index is a public 64-bit field, so it is brought into 0 to 9 before it is narrowed to int.
  index = next_template(static_cast<int>(std::clamp<int64_t>(index, 0, 9)));
  fill_boxes(*this, static_cast<int>(index));
}

void residue_list_input_window::Done_button_Action() {
  // mark_matches_Action sets gradients_collected and each load attempt clears it, so a newly
  // loaded gradient text needs its own pass before Done goes on.
  if (Qgradient && !gradients_collected) {
    base::msgbox(kGradientsDue);
    return;
  }
  core::Globals& g = app::globals();
  std::vector<std::string> texts;
  texts.reserve(25);
  for (int64_t i = 1; i <= 25; ++i) texts.push_back(residue_field(i).Text());
  // Refused before anything is written: text left in boxes 21 to 25 (which the extraction
  // never takes) or a number no integer holds.
  const ResidueBoxesVerdict boxes = read_residue_boxes(texts);
  if (!boxes.ok) {
    base::msgbox(boxes.message);
    return;
  }
  int64_t n = 0;
  // The global arrays count from 1: three entries fill elements 1 to 3 and sbh_number becomes 3.
  // Older elements beyond that stay, so readers must stop at sbh_number.
  for (const ResidueEntry& e : boxes.entries) {
    ++n;
    g.sbh_resname[n] = e.name;
    g.sbh_resnum[n] = e.number;
  }
  g.sbh_number = n;
  // No option box has a number from 17 to 20, so those flags keep their values and no such control
  // is looked up.
  for (int64_t k = 10; k <= 30; ++k)
    if (k <= 16 || k >= 21) g.Qauto_extract[k] = option_box(k).Value();
  // The atoms are looked up again here because the plane fields can be edited after box 30 was
  // checked. With the box clear the lookup is skipped and cxyz keeps its values.
  if (option_box(30).Value() && !assign_chromophore_plane_coordinates()) {
    base::msgbox(kPlaneAtomsDue);
    return;
  }
  g_accepted = true;
  for (size_t i = 0; i < 20; ++i) g_box_texts[i] = texts[i];
  Close();
}

void residue_list_input_window::clear_button_Action() {
  for (int64_t i = 1; i <= 20; ++i) {
    residue_field(i).setText("");
    residue_field(i).setBackColor(kWhite);
  }
}

void residue_list_input_window::text_size_Action(ui::PushButton& pressed) {
  const float step = pressed.Index() == 0 ? -1.0f : 1.0f;
  if (base::platform().shift_held()) {
    for (int64_t i = 1; i <= 20; ++i) step_text_size(residue_field(i), step);
    return;
  }
  step_text_size(EditField1(), step);
  step_text_size(template_field(), step);
}

void residue_list_input_window::option_box_Action(ui::CheckBox& box) {
  const int64_t k = box.Index();
  // Each cleared box raises its own run, which finds it unchecked and only whitens the fields.
  if (option_box(k).Value())
    for (const int j : option_exclusions(static_cast<int>(k))) option_box(j).setValue(false);
  if (k == 30 && option_box(30).Value()) {
    grab_chromophore_atoms();
    return;
  }
  // Only the colours go; coordinates found earlier stay in cxyz.
  for (int64_t l = 1; l <= 3; ++l) plane_atom(l).setBackColor(kWhite);
}

void residue_list_input_window::grab_chromophore_atoms() {
  const PlaneFields texts = plane_texts(*this);
  switch (plane_check(texts)) {
    case PlaneCheck::refuse_two:
      base::msgbox(std::string(kTwoPlaneFields));
      option_box(30).setValue(false);
      return;
    case PlaneCheck::look_up:
      // Box 30 stays checked after this message, so Done repeats the lookup and refuses until the
      // atoms are found or the box is cleared.
      if (!assign_chromophore_plane_coordinates()) base::msgbox(std::string(kInvalidPlaneAtoms));
      return;
    case PlaneCheck::choose: {
      const PlaneFields chosen = choose_plane_atoms(views(lines), texts);
      // The names must be in the fields before the lookup, which reads the fields and not chosen.
      for (int64_t l = 1; l <= 3; ++l) plane_atom(l).setText(chosen[static_cast<size_t>(l - 1)]);
      (void)assign_chromophore_plane_coordinates();
      return;
    }
  }
}

bool residue_list_input_window::assign_chromophore_plane_coordinates() {
  // Whitened first, so that a field left yellow by an earlier lookup does not stay so when its
  // atom is no longer found.
  for (int64_t l = 1; l <= 3; ++l) plane_atom(l).setBackColor(kWhite);
  const PlaneLookup found = resolve_plane_atoms(views(lines), plane_texts(*this));
  core::Globals& g = app::globals();
  for (int64_t l = 0; l < 3; ++l) {
    if (!found.found[static_cast<size_t>(l)]) continue;
    // cxyz counts from 1 with three values per atom: the third atom (l = 2) takes points 6 to 8
    // into cxyz 7 to 9.
    for (int64_t c = 0; c < 3; ++c)
      g.cxyz[3 * l + c + 1] = found.points[static_cast<size_t>(3 * l + c)];
    plane_atom(l + 1).setBackColor(kYellow);
  }
  return found.all();
}

HandPicks select_by_hand() {
  g_accepted = false;
  // Blocks until the window closes; the results are then read from Globals and the two file-level
  // variables, not from the window.
  residue_list_input_window::instance().ShowModal();
  const core::Globals& g = app::globals();
  HandPicks r;
  r.accepted = g_accepted;
  r.n = g.sbh_number;
  for (int64_t i = 1; i <= g.sbh_number; ++i) {
    base::platform().yield_point();
    r.picks.push_back({g.sbh_resname[i], g.sbh_resnum[i]});
  }
  r.box_texts = g_box_texts;
  for (size_t k = 0; k < r.options.size(); ++k)
    r.options[k] = g.Qauto_extract[static_cast<int64_t>(k)];
  r.plane = r.accepted && r.options[30];
  // The nine values are copied in every case; r.plane tells whether an accepted Done with option
  // 30 stands behind them.
  for (size_t i = 0; i < 9; ++i) r.plane_points[i] = g.cxyz[static_cast<int64_t>(i) + 1];
  return r;
}

void select_by_hand(int64_t& n, base::Array<std::string>& names, base::Array<int64_t>& nums) {
  const HandPicks picks = select_by_hand();
  n = picks.n;
  // Shifts from the 0-based picks to the caller's 1-based arrays; elements beyond n are left as
  // they were.
  for (int64_t i = 1; i <= n; ++i) {
    names[i] = picks.picks[static_cast<size_t>(i - 1)].name;
    nums[i] = picks.picks[static_cast<size_t>(i - 1)].number;
  }
}

}  // namespace vextal::protein
