// The window's first group of controls: the keyword-line area, the questions, the first cancel
// button, the solvent question and the mobility, repulsion and DCI parameters.

#include "verivu/verivuwindow.h"

namespace vextal::verivu {

namespace {

const base::Color kBlack(0x000000);
const base::Color kWhite(0xFFFFFF);

// Row texts are kept exactly, trailing blanks included ("AM1 ", "diphenyl polyenes ").
constexpr const char* kPiSystemRows =
    "polyene (any length)\nbenzene or polynuclear aromatic\nporphyrin\ndiphenyl polyenes \n"
    "none of the above";
constexpr const char* kGroundStateRows =
    "ab initio (density functional)\nab initio (Hartree Fock with MP2)\nab initio (Hartree "
    "Fock)\nAM1 \nPM3 \nMNDO\nEarly Semiempirical (CNDO, INDO)\nClassical (MM2, MM3, Charmm)";
constexpr const char* kHamiltonianRows = "MNDO\nAM1 \nPM3 \nPlease pick for me";
constexpr const char* kNpiStarRows = "No\nYes (as selected)\nYes (all possible)";
constexpr const char* kSolventRows =
    "No (solvent effect calculation)\nYes (spherical cavity approximation)\nYes (elliptical "
    "cavity approximation)\nYes (damped elliptical cavity)";
constexpr const char* kRepulsionRows =
    "Quadratic (adjustable correlation)\nLinear (standard mopac approach)\nQuadratic "
    "(adjustable correlation)";

// What every control of the group shares: on the window itself, no edge locks, in the tab order
// at its place of creation.
ui::LayoutRecord placed(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab) {
  return {{"InitialParent", ""}, {"Left", left},           {"Top", top},
          {"Width", width},      {"Height", height},       {"TabIndex", tab},
          {"TabStop", true},     {"TabPanelIndex", 0},     {"Visible", true},
          {"Enabled", true},     {"AutoDeactivate", true}, {"HelpTag", ""},
          {"LockLeft", false},   {"LockTop", false},       {"LockRight", false},
          {"LockBottom", false}, {"TextFont", "System"},   {"TextSize", 12.0},
          {"TextUnit", 0},       {"Bold", false},          {"Italic", false},
          {"Underline", false}};
}

ui::LayoutRecord label(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                       const char* text, int64_t align = 0) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Text", std::string(text)).set("TextAlign", align).set("TextColor", kBlack);
  r.set("Multiline", false).set("Selectable", false).set("Transparent", false);
  return r;
}

ui::LayoutRecord field(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Text", std::string()).set("TextColor", kBlack).set("BackColor", kWhite);
  r.set("Border", true).set("UseFocusRing", true).set("Alignment", int64_t{0});
  r.set("ReadOnly", false).set("Password", false).set("LimitText", int64_t{0});
  r.set("AcceptTabs", false).set("Format", "").set("Mask", "").set("CueText", "");
  return r.set("SpellChecking", false);
}

ui::LayoutRecord popup(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                       const char* rows, int64_t selected) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  return r.set("InitialValue", std::string(rows)).set("ListIndex", selected);
}

ui::LayoutRecord slider(int64_t left, int64_t top, int64_t tab, int64_t minimum, int64_t maximum,
                        int64_t value) {
  ui::LayoutRecord r = placed(left, top, 100, 16, tab);
  r.set("Minimum", minimum).set("Maximum", maximum).set("Value", value);
  r.set("LineStep", int64_t{1}).set("PageStep", int64_t{1}).set("LiveScroll", true);
  return r.set("TickStyle", int64_t{0});
}

}  // namespace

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
    add<CancelButton>("cancel_button", r, 0);
    ui::PushButton& b = cancel_button(0);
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
  add<ui::Slider>("rijm_slider", slider(461, 336, 21, 100, 200, 200));
  rijm_slider().onMouseEnter([this] { rijm_slider_MouseEnter(); });
  rijm_slider().onValueChanged([this] { rijm_slider_ValueChanged(); });
  add<ui::Label>("StaticText9", label(392, 334, 50, 18, 22, "Rijm:", 2));
  add<ui::TextField>("rijm_editfield", field(591, 332, 142, 22, 23));

  add<ui::Label>("StaticText10", label(115, 202, 70, 20, 24, "Solvent:", 2));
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

}  // namespace vextal::verivu
