// The window's controls in their three groups. First: the keyword-line area, the questions, the
// first cancel button, the solvent question and the mobility, repulsion and DCI parameters.
// Second: the multiplier fields, the CI size, the help area with its exit buttons, the orbital
// atoms, charge, timer, Hamiltonian, Hab and extra unoccupied orbitals. Third: the arrows, the
// CI options, the version box and the remaining orbital atoms.

#include <array>
#include <string>

#include "verivu/verivuwindow.h"

namespace vextal::verivu {

namespace {

// Builds the window's controls: small helpers turn position, size and tab place into a layout
// record, and three methods add the controls from these records and bind their events to the
// window's handlers. The tab numbers run on from one method to the next, 0 to 29, 30 to 56 and 57
// to 70, so a control put in between shifts those after it. Handlers of the first group write to
// the help area, which the second method adds, so events have to wait until all three methods have
// run. Popup rows carry meaning by their position, and the opening code selects and reads them by
// number.
const base::Color kBlack(0x000000);
const base::Color kWhite(0xFFFFFF);

// Row texts are kept exactly, trailing blanks included ("AM1 ", "diphenyl polyenes ").
constexpr const char* kPiSystemRows =
    "polyene (any length)\nbenzene or polynuclear aromatic\nporphyrin\ndiphenyl polyenes \n"
    "none of the above";
// Row 4, "PM3 ", is tested by number in suggest_parameters, which then recommends mobilities of
// 1.6 in place of 1.7. A row inserted above it would move that test to another procedure.
constexpr const char* kGroundStateRows =
    "ab initio (density functional)\nab initio (Hartree Fock with MP2)\nab initio (Hartree "
    "Fock)\nAM1 \nPM3 \nMNDO\nEarly Semiempirical (CNDO, INDO)\nClassical (MM2, MM3, Charmm)";
// The first three rows stand in the same order as those of hamiltonian_popup and the kHamiltonians
// table in suggest_parameters, so one row number serves all three. Row 3 leaves the choice to the
// program, which takes AM1.
constexpr const char* kHamiltonianRows = "MNDO\nAM1 \nPM3 \nPlease pick for me";
// Row 1, "Yes (as selected)", is the row offer_lone_pairs selects when one of the first two
// lone-pair atoms is an oxygen.
constexpr const char* kNpiStarRows = "No\nYes (as selected)\nYes (all possible)";
// The row number itself is stored as verivu_solvent_option, with 0 meaning no solvent calculation.
// Reordering the rows would change the meaning of the stored number.
constexpr const char* kSolventRows =
    "No (solvent effect calculation)\nYes (spherical cavity approximation)\nYes (elliptical "
    "cavity approximation)\nYes (damped elliptical cavity)";
constexpr const char* kRepulsionRows =
    "Quadratic (adjustable correlation)\nLinear (standard mopac approach)\nQuadratic "
    "(adjustable correlation)";

// What every control of the group shares: on the window itself, no edge locks, in the tab order
// at its place of creation.
ui::LayoutRecord placed(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab) {
  // These are the defaults of the group. The helpers below set further keys on the returned record
  // and replace some of these, such as TextSize for small check boxes or InitialParent for the
  // buttons on the help area, so their calls have to come after this one.
  return {{"InitialParent", ""}, {"Left", left},           {"Top", top},
          {"Width", width},      {"Height", height},       {"TabIndex", tab},
          {"TabStop", true},     {"TabPanelIndex", 0},     {"Visible", true},
          {"Enabled", true},     {"AutoDeactivate", true}, {"HelpTag", ""},
          {"LockLeft", false},   {"LockTop", false},       {"LockRight", false},
          {"LockBottom", false}, {"TextFont", "System"},   {"TextSize", 12.0},
          {"TextUnit", 0},       {"Bold", false},          {"Italic", false},
          {"Underline", false}};
}

// The text colour is fixed to black and the text cannot be selected. Callers that give no align
// get 0; those that place a label close to the left of its control mostly pass 2.
ui::LayoutRecord label(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                       const char* text, int64_t align = 0) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Text", std::string(text)).set("TextAlign", align).set("TextColor", kBlack);
  r.set("Multiline", false).set("Selectable", false).set("Transparent", false);
  return r;
}

// The field starts empty and editable, and its value arrives later. For example, survey_molecule
// writes the atom count into npiatoms_editfield. A caller that wants a starting text sets "Text"
// again on the returned record, as eci_editfield does with "0.0".
ui::LayoutRecord field(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Text", std::string()).set("TextColor", kBlack).set("BackColor", kWhite);
  r.set("Border", true).set("UseFocusRing", true).set("Alignment", int64_t{0});
  r.set("ReadOnly", false).set("Password", false).set("LimitText", int64_t{0});
  r.set("AcceptTabs", false).set("Format", "").set("Mask", "").set("CueText", "");
  return r.set("SpellChecking", false);
}

// The rows come as one string with a line break between them, and selected counts from 0. With
// kHamiltonianRows and 3 the popup opens on "Please pick for me". The text is copied into a
// std::string, so the caller's buffer need not outlive the call.
ui::LayoutRecord popup(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                       const char* rows, int64_t selected) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  return r.set("InitialValue", std::string(rows)).set("ListIndex", selected);
}

// Sliders hold whole numbers and move by 1, for both the line and the page step. The starting
// value has to lie between minimum and maximum. The last argument narrows the slider where the row
// has less room, as with the 92 wide one for the occupied orbitals.
ui::LayoutRecord slider(int64_t left, int64_t top, int64_t tab, int64_t minimum, int64_t maximum,
                        int64_t value, int64_t width = 100) {
  ui::LayoutRecord r = placed(left, top, width, 16, tab);
  r.set("Minimum", minimum).set("Maximum", maximum).set("Value", value);
  r.set("LineStep", int64_t{1}).set("PageStep", int64_t{1}).set("LiveScroll", true);
  return r.set("TickStyle", int64_t{0});
}

// The height is fixed at 20, and text_size replaces the 12.0 that placed puts in. The orbital atom
// boxes pass 10.0 so that their captions fit into a width of 53.
ui::LayoutRecord check(int64_t left, int64_t top, int64_t width, int64_t tab, const char* caption,
                       bool value, double text_size = 12.0) {
  ui::LayoutRecord r = placed(left, top, width, 20, tab);
  return r.set("Caption", std::string(caption)).set("Value", value).set("TextSize", text_size);
}

// Default and Cancel are both false, so a button made here answers neither Return nor Escape. A
// caller that wants one of these keys has to set it on the returned record.
ui::LayoutRecord button(int64_t left, int64_t top, int64_t width, int64_t tab,
                        const char* caption) {
  ui::LayoutRecord r = placed(left, top, width, 20, tab);
  r.set("Caption", std::string(caption)).set("Default", false).set("Cancel", false);
  return r.set("ButtonStyle", int64_t{0});
}

// The size of 13 by 23 fits the gap between a slider and its field. A slider at 129 with width 100
// ends at 229, the arrows take 238 to 251, and the field starts at 255. AcceptFocus is off, so a
// click on the arrows does not take the keyboard focus.
ui::LayoutRecord arrows(int64_t left, int64_t top, int64_t tab) {
  ui::LayoutRecord r = placed(left, top, 13, 23, tab);
  return r.set("AcceptFocus", false);
}

// "0" to "20": the row is the number of extra sigma orbitals.
std::string count_rows() {
  // The line break goes in front of each number but the first, which gives 21 rows with no empty
  // one at the end. Row and number are equal, so show_version_controls can clamp a stored count to
  // 0 to 20 and select it as a row.
  std::string rows;
  for (int n = 0; n <= 20; ++n) rows += (n ? "\n" : "") + std::to_string(n);
  return rows;
}

// Row and charge differ by 4: row 0 is -4, row 4 is 0 and row 8 is +4. The opening code turns a
// molecule's charge into a row by adding 4, so the list has to stay complete and in this order.
constexpr const char* kChargeRows =
    "Charge =-4\nCharge =-3\nCharge =-2\nCharge =-1\nCharge =0 \nCharge =+1\nCharge =+2\n"
    "Charge =+3\nCharge =+4";
// Row 0 is a heading and not an option. Rows 2 and 3 are selected by number in
// show_version_controls for the stored options "SCI" and "CISD".
constexpr const char* kCiOptionRows =
    "Select CI options here\nPi (CISD), Sigma (SCI) - default\nSCI  (pi and sigma)\nCISD  (pi "
    "and sigma)";

}  // namespace

// Adds tab places 0 to 29. The calls to add and the bindings alternate control by control, since
// an accessor can find a control only after it has been added. Tab places follow the numbers
// passed, not where a control lies on the window.
void verivuwindow::CreateControls0() {
  // Every record goes in before its control's handlers are bound, so no layout value runs one.
  {
    ui::LayoutRecord r = placed(3, 4, 736, 50, 0);
    r.set("TextFont", "monaco").set("Multiline", true).set("Border", true);
    r.set("ScrollbarHorizontal", false).set("ScrollbarVertical", false).set("Styled", false);
    r.set("ReadOnly", false).set("LimitText", int64_t{0}).set("AcceptTabs", false);
    r.set("Alignment", int64_t{0}).set("HideSelection", true).set("SpellChecking", true);
    r.set("UseFocusRing", true).set("TextColor", kBlack).set("BackColor", kWhite);
    r.set("Text", std::string());
    add<ui::TextArea>("command_editfield", r);
  }
  add<ui::Label>(
      "StaticText1",
      label(4, 61, 736, 20, 1,
            "Answer the following questions first and the program will recommend parameters:"));
  add<ui::Label>("StaticText2", label(4, 86, 614, 20, 2,
                                      "Number of atoms in the pi system (assigned automatically "
                                      "from the verivu pi command):"));
  add<ui::TextField>("npiatoms_editfield", field(653, 84, 80, 22, 3));
  add<ui::Label>("StaticText3",
                 label(4, 110, 454, 20, 4,
                       "Type of pi system (polyene, polynuclear aromatic, porphyrin, etc.)"));
  add<ui::PopupMenu>("pi_system_type_popup", popup(470, 110, 265, 20, 5, kPiSystemRows, 0));
  add<ui::Label>("StaticText4",
                 label(4, 133, 454, 20, 6,
                       "The ground state was minimized by using the following procedure:"));
  add<ui::PopupMenu>("ground_state_procedure_popup",
                     popup(470, 133, 265, 20, 7, kGroundStateRows, 0));
  add<ui::Label>("StaticText5", label(300, 155, 158, 20, 8, "Hamiltonian Preference:"));
  // Opens on row 3, "Please pick for me", so a recommendation made before the user chooses here
  // uses AM1.
  add<ui::PopupMenu>("verivu_hamiltonian_popup", popup(470, 155, 265, 20, 9, kHamiltonianRows, 3));
  verivu_hamiltonian_popup().onMouseEnter([this] { verivu_hamiltonian_popup_MouseEnter(); });
  verivu_hamiltonian_popup().onChange([this] { verivu_hamiltonian_popup_Change(); });
  {
    ui::LayoutRecord r = placed(4, 224, 729, 4, 10);
    r.set("TextFont", "");
    add<ui::Separator>("Separator1", r);
  }
  add<ui::Label>("StaticText6",
                 label(4, 177, 283, 20, 11, "Include n-->pi* transitions in CI basis set:"));
  add<ui::PopupMenu>("npistar_popup", popup(287, 177, 189, 20, 12, kNpiStarRows, 0));
  npistar_popup().onMouseEnter([this] { npistar_popup_MouseEnter(); });
  npistar_popup().onChange([this] { npistar_popup_Change(); });
  {
    ui::LayoutRecord r = placed(572, 59, 161, 20, 13);
    // Neither default nor cancel: Return and Escape press nothing.
    r.set("Caption", "Cancel and Return").set("Default", false).set("Cancel", false);
    r.set("ButtonStyle", int64_t{0});
    // This is member 0 of the cancel group; CreateControls1 adds member 1 on the help area. Both
    // are bound to the same two handlers, which receive the button that was used.
    add<CancelButton>("cancel_button", r, 0);
    ui::PushButton& b = cancel_button(0);
    // b is itself a reference, so capturing it by reference binds the handler to the control and
    // not to the local name, which ends with this block. The control has to live as long as its
    // handlers.
    b.onMouseEnter([this, &b] { cancel_button_MouseEnter(b); });
    b.onAction([this, &b] { cancel_button_Action(b); });
  }

  add<ui::Slider>("pi_mobility_slider", slider(129, 309, 14, 50, 200, 140));
  pi_mobility_slider().onMouseEnter([this] { pi_mobility_slider_MouseEnter(); });
  pi_mobility_slider().onValueChanged([this] { pi_mobility_slider_ValueChanged(); });
  add<ui::Label>("StaticText7", label(4, 306, 120, 20, 15, "pi mobility constant:"));
  add<ui::TextField>("pi_mobility_editfield", field(255, 305, 57, 22, 16));
  add<ui::Slider>("sigma_mobility_slider", slider(461, 309, 17, 50, 200, 140));
  sigma_mobility_slider().onMouseEnter([this] { sigma_mobility_slider_MouseEnter(); });
  sigma_mobility_slider().onValueChanged([this] { sigma_mobility_slider_ValueChanged(); });
  add<ui::Label>("StaticText8", label(315, 306, 130, 20, 18, "sigma mobility const:"));
  add<ui::TextField>("sigma_mobility_editfield", field(591, 305, 57, 22, 19));
  {
    ui::LayoutRecord r = placed(660, 305, 83, 20, 20);
    r.set("Caption", "Coupled").set("Value", true);
    add<ui::CheckBox>("pi_sigma_coupled", r);
    // No Action of its own: the mobility handlers read the mark.
    pi_sigma_coupled().onMouseEnter([this] { pi_sigma_coupled_MouseEnter(); });
  }
  // The range of 100 to 200 corresponds to the Rijm of 1.0 to 2.0 in the help text, because the
  // slider holds whole numbers. The start at 200 agrees with the 2.0 that suggest_parameters
  // stores.
  add<ui::Slider>("rijm_slider", slider(461, 336, 21, 100, 200, 200));
  rijm_slider().onMouseEnter([this] { rijm_slider_MouseEnter(); });
  rijm_slider().onValueChanged([this] { rijm_slider_ValueChanged(); });
  add<ui::Label>("StaticText9", label(392, 334, 50, 18, 22, "Rijm:", 2));
  add<ui::TextField>("rijm_editfield", field(591, 332, 142, 22, 23));

  add<ui::Label>("StaticText10", label(115, 202, 70, 20, 24, "Solvent:", 2));
  // Opens on row 3, the damped elliptical cavity, which the help text names as the best choice for
  // most systems. suggest_parameters reads this row, so the default enters the first
  // recommendation unless the molecule is charged.
  add<ui::PopupMenu>("solvent_popup", popup(190, 201, 286, 20, 25, kSolventRows, 3));
  solvent_popup().onMouseEnter([this] { solvent_popup_MouseEnter(); });
  solvent_popup().onChange([this] { solvent_popup_Change(); });

  add<ui::Label>("StaticText11", label(5, 331, 109, 20, 26, "repulsion type:"));
  add<ui::PopupMenu>("repulsion_type_popup", popup(112, 332, 275, 19, 27, kRepulsionRows, 0));
  repulsion_type_popup().onMouseEnter([this] { repulsion_type_popup_MouseEnter(); });
  repulsion_type_popup().onChange([this] { repulsion_type_popup_Change(); });
  add<ui::Slider>("ddod_slider", slider(461, 361, 28, 100, 150, 100));
  ddod_slider().onMouseEnter([this] { ddod_slider_MouseEnter(); });
  ddod_slider().onValueChanged([this] { ddod_slider_ValueChanged(); });
  add<ui::Label>(
      "StaticText12",
      label(94, 358, 347, 20, 29, "Coupled cluster correction (DCI off-diagonal multiplier):", 2));
}

// Adds tab places 30 to 56, apart from the two buttons on the help area, which count from 0 within
// their parent, and the timer, which has no place at all.
void verivuwindow::CreateControls1() {
  add<ui::TextField>("ddod_editfield", field(591, 358, 142, 22, 30));
  add<ui::Label>("StaticText13", label(400, 386, 162, 20, 31, "Ground state ci multiplier:", 2));
  {
    ui::LayoutRecord r = field(591, 384, 142, 22, 32);
    r.set("Text", "0.0");
    add<ui::TextField>("eci_editfield", r);
    // Leaving the field with the pointer and losing the keyboard focus run the same handler, so it
    // can run twice for one edit and has to give the same result both times.
    eci_editfield().onMouseExit([this] { eci_editfield_MouseExit(); });
    // Left with the Tab key the typed value would otherwise wait for the pointer.
    eci_editfield().onLostFocus([this] { eci_editfield_MouseExit(); });
  }

  add<ui::Slider>("singles_slider", slider(129, 283, 33, 50, 200, 140));
  singles_slider().onMouseEnter([this] { singles_slider_MouseEnter(); });
  singles_slider().onValueChanged([this] { singles_slider_ValueChanged(); });
  add<ui::Label>("StaticText14", label(4, 280, 120, 20, 34, "Number of singles:"));
  add<ui::TextField>("singles_field", field(255, 279, 57, 22, 35));
  singles_field().onTextChange([this] { singles_field_TextChange(); });

  add<ui::Slider>("doubles_slider", slider(461, 283, 36, 0, 2080, 2080));
  doubles_slider().onMouseEnter([this] { doubles_slider_MouseEnter(); });
  doubles_slider().onValueChanged([this] { doubles_slider_ValueChanged(); });
  add<ui::Label>("StaticText15", label(317, 280, 120, 20, 37, "Number of doubles:"));
  add<ui::TextField>("doubles_field", field(591, 279, 57, 22, 38));
  doubles_field().onTextChange([this] { doubles_field_TextChange(); });
  add<ui::CheckBox>("fullcisd_checkbox", check(660, 279, 83, 39, "Auto", true));
  fullcisd_checkbox().onMouseEnter([this] { fullcisd_checkbox_MouseEnter(); });
  fullcisd_checkbox().onAction([this] { fullcisd_checkbox_Action(); });

  // The slider lets the user pick 2 to 10 orbitals, while suggest_parameters brings a value above
  // 8 back to 8. The recommended limit is thus narrower than what can be set by hand.
  add<ui::Slider>("n_occupied_slider", slider(183, 233, 40, 2, 10, 6, 92));
  n_occupied_slider().onMouseEnter([this] { n_occupied_slider_MouseEnter(); });
  n_occupied_slider().onValueChanged([this] { n_occupied_slider_ValueChanged(); });
  add<ui::Label>("StaticText16", label(3, 230, 176, 20, 41, "occupied pi orbitals in CI:", 2));
  add<ui::TextField>("n_occupied_editfield", field(279, 229, 33, 22, 42));
  n_occupied_editfield().onMouseEnter([this] { n_occupied_editfield_MouseEnter(); });
  add<ui::Slider>("n_unoccupied_slider", slider(519, 232, 43, 2, 10, 6, 91));
  n_unoccupied_slider().onMouseEnter([this] { n_unoccupied_slider_MouseEnter(); });
  n_unoccupied_slider().onValueChanged([this] { n_unoccupied_slider_ValueChanged(); });
  add<ui::Label>("StaticText17", label(321, 229, 186, 20, 44, "unoccupied pi orbitals in CI:"));
  add<ui::TextField>("n_unoccupied_editfield", field(614, 228, 33, 22, 45));
  add<ui::CheckBox>("orbitals_coupled", check(660, 228, 83, 46, "Coupled", true));
  orbitals_coupled().onMouseEnter([this] { orbitals_coupled_MouseEnter(); });
  orbitals_coupled().onAction([this] { orbitals_coupled_Action(); });

  {
    ui::LayoutRecord r = placed(5, 411, 728, 142, 47);
    r.set("Multiline", true).set("Border", true).set("ScrollbarHorizontal", false);
    r.set("ScrollbarVertical", false).set("Styled", false).set("ReadOnly", false);
    r.set("LimitText", int64_t{0}).set("AcceptTabs", false).set("Alignment", int64_t{0});
    r.set("HideSelection", true).set("SpellChecking", true).set("UseFocusRing", true);
    r.set("TextColor", kBlack).set("BackColor", kWhite).set("Text", std::string());
    // The help area has to be added before the exit buttons, whose records name it as their
    // parent. It is also the target of the MouseEnter handlers bound in CreateControls0.
    add<ui::TextArea>("helpfield", r);
    helpfield().onTextChange([this] { helpfield_TextChange(); });
  }
  // The exit buttons lie on the help area, after it in the tab chain.
  {
    ui::LayoutRecord r = button(470, 530, 118, 0, "Cancel and Exit");
    r.set("InitialParent", "helpfield");
    add<CancelButton>("cancel_button", r, 1);
    ui::PushButton& b = cancel_button(1);
    b.onMouseEnter([this, &b] { cancel_button_MouseEnter(b); });
    b.onAction([this, &b] { cancel_button_Action(b); });
  }
  {
    ui::LayoutRecord r = button(591, 529, 118, 1, "Accept and Exit");
    r.set("InitialParent", "helpfield");
    add<ui::PushButton>("accept_and_exit", r);
    accept_and_exit().onMouseEnter([this] { accept_and_exit_MouseEnter(); });
    accept_and_exit().onAction([this] { accept_and_exit_Action(); });
  }

  for (const auto& [index, left, width, tab] :
       {std::array<int64_t, 4>{1, 488, 53, 48}, std::array<int64_t, 4>{4, 674, 65, 49}}) {
    add<NOrbitalAtom>("n_orbital_atom", check(left, 177, width, tab, "----", false, 10.0), index);
    ui::CheckBox& box = n_orbital_atom(index);
    // The lambda captures box, a reference to the control, so both handlers know which atom was
    // used after the loop has moved on.
    box.onMouseEnter([this, &box] { n_orbital_atom_MouseEnter(box); });
    box.onAction([this, &box] { n_orbital_atom_Action(box); });
  }
  add<ui::PopupMenu>("charge_popup", popup(6, 201, 117, 20, 50, kChargeRows, 4));
  charge_popup().onChange([this] { charge_popup_Change(); });

  {
    // The record starts empty and not from placed, because a timer has no position, size or tab
    // place.
    ui::LayoutRecord r;
    r.set("Mode", int64_t{2}).set("Period", int64_t{100});
    add<ui::Timer>("update_timer", r);
    update_timer().onAction([this] { update_timer_Action(); });
  }
  {
    ui::LayoutRecord r = button(511, 200, 224, 51, "Recommend Parameters");
    r.set("Bold", true);
    add<ui::PushButton>("recommend_button", r);
    recommend_button().onMouseEnter([this] { recommend_button_MouseEnter(); });
    recommend_button().onAction([this] { recommend_button_Action(); });
  }

  // Same row order as the preference popup, but without the row that leaves the choice open.
  // suggest_parameters sets this popup to the Hamiltonian it settled on, so a preference of
  // "Please pick for me" shows here as AM1.
  add<ui::PopupMenu>("hamiltonian_popup", popup(91, 385, 65, 20, 52, "MNDO\nAM1\nPM3", 2));
  hamiltonian_popup().onMouseEnter([this] { hamiltonian_popup_MouseEnter(); });
  hamiltonian_popup().onChange([this] { hamiltonian_popup_Change(); });
  add<ui::Label>("StaticText18", label(10, 386, 100, 20, 53, "Hamiltonian:"));
  // The rows work as no and yes: initialize selects row 1 when verivu_qhab is set and row 0
  // otherwise.
  add<ui::PopupMenu>(
      "hab_option_popup",
      popup(5, 155, 282, 20, 54,
            "Do not calculate Hab Integrals\nCalc Hab's for Energy Transfer Analysis", 0));
  hab_option_popup().onMouseEnter([this] { hab_option_popup_MouseEnter(); });
  hab_option_popup().onChange([this] { hab_option_popup_Change(); });

  add<ExtraText>("extra_text", label(296, 254, 118, 20, 55, "extra unoccupied:", 2), 1);
  // The string from count_rows is a temporary that lives to the end of this whole statement. popup
  // copies it before that, so passing c_str() is sound; keeping the pointer in a variable for
  // later use would not be.
  add<ui::PopupMenu>("x_unoc_popup", popup(423, 254, 70, 20, 56, count_rows().c_str(), 0));
  x_unoc_popup().onChange([this] { x_unoc_popup_Change(); });
  x_unoc_popup().onMouseEnter([this] { x_unoc_popup_MouseEnter(); });
}

// Adds tab places 57 to 70 and completes the groups begun in CreateControls1. Code that walks all
// orbital atoms or both extra texts can run after this method.
void verivuwindow::CreateControls2() {
  add<ui::PopupMenu>("CI_options_popup", popup(504, 254, 228, 20, 57, kCiOptionRows, 0));
  CI_options_popup().onChange([this] { CI_options_popup_Change(); });
  CI_options_popup().onMouseEnter([this] { CI_options_popup_MouseEnter(); });
  add<ui::CheckBox>("no_coupled_triplets",
                    check(168, 385, 225, 58, "Exclude Couple Triplets in DCI", false));
  no_coupled_triplets().onAction([this] { no_coupled_triplets_Action(); });
  no_coupled_triplets().onMouseEnter([this] { no_coupled_triplets_MouseEnter(); });

  // Each entry holds index, left, top and tab place. Index 1 sits in front of the pi field at 255
  // and index 2 in front of the sigma field at 591. The pair shares its Down and Up handlers,
  // which tell the members apart by the reference passed in.
  for (const auto& [index, left, top, tab] :
       {std::array<int64_t, 4>{1, 238, 304, 59}, std::array<int64_t, 4>{2, 572, 305, 60}}) {
    add<MobilityArrows>("mobility_arrows", arrows(left, top, tab), index);
    ui::UpDownArrows& a = mobility_arrows(index);
    a.onDown([this, &a] { mobility_arrows_Down(a); });
    a.onUp([this, &a] { mobility_arrows_Up(a); });
  }
  for (const auto& [index, left, top, tab] :
       {std::array<int64_t, 4>{1, 238, 279, 61}, std::array<int64_t, 4>{2, 572, 278, 62}}) {
    add<NciArrows>("nci_arrows", arrows(left, top, tab), index);
    ui::UpDownArrows& a = nci_arrows(index);
    a.onDown([this, &a] { nci_arrows_Down(a); });
    a.onUp([this, &a] { nci_arrows_Up(a); });
  }
  add<ui::UpDownArrows>("rijm_arrows", arrows(572, 332, 63));
  rijm_arrows().onDown([this] { rijm_arrows_Down(); });
  rijm_arrows().onUp([this] { rijm_arrows_Up(); });
  add<ui::UpDownArrows>("ddod_arrows", arrows(572, 358, 64));
  ddod_arrows().onDown([this] { ddod_arrows_Down(); });
  ddod_arrows().onUp([this] { ddod_arrows_Up(); });
  add<ui::UpDownArrows>("eci_mult_arrows", arrows(572, 384, 65));
  eci_mult_arrows().onMouseEnter([this] { eci_mult_arrows_MouseEnter(); });
  eci_mult_arrows().onDown([this] { eci_mult_arrows_Down(); });
  eci_mult_arrows().onUp([this] { eci_mult_arrows_Up(); });

  // These boxes fill the gap between 1 and 4 on the same line. All four have to exist before
  // survey_molecule runs, as it sets each one's caption and visibility.
  for (const auto& [index, left, tab] :
       {std::array<int64_t, 3>{2, 550, 66}, std::array<int64_t, 3>{3, 612, 67}}) {
    add<NOrbitalAtom>("n_orbital_atom", check(left, 177, 53, tab, "----", false, 10.0), index);
    ui::CheckBox& box = n_orbital_atom(index);
    box.onMouseEnter([this, &box] { n_orbital_atom_MouseEnter(box); });
    box.onAction([this, &box] { n_orbital_atom_Action(box); });
  }
  add<ExtraText>("extra_text", label(81, 255, 116, 20, 68, "extra occupied:", 2), 0);
  add<ui::PopupMenu>("x_occ_popup", popup(210, 255, 73, 20, 69, count_rows().c_str(), 0));
  x_occ_popup().onChange([this] { x_occ_popup_Change(); });
  x_occ_popup().onMouseEnter([this] { x_occ_popup_MouseEnter(); });
  // The box reaches from 6 to 732, exactly to the right edge of CI_options_popup at 504 plus 228,
  // and so spans the whole row of extra orbital controls. show_version_controls either shows that
  // row with the short caption ">v46", or hides it and uses the width for a longer caption.
  add<ui::CheckBox>("version47_checkbox", check(6, 255, 726, 70, " >v46", false));
  version47_checkbox().onMouseEnter([this] { version47_checkbox_MouseEnter(); });
  version47_checkbox().onAction([this] { version47_checkbox_Action(); });
}

}  // namespace vextal::verivu
