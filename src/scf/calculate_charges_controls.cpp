// The fragment charge window's frame and its 33 controls, in the order they are made (their tab
// order too).

#include <string>

#include "base/color.h"
#include "dialogs/dialog_records.h"
#include "dialogs/window_record.h"
#include "scf/calculate_charges.h"

namespace vextal::scf {

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be local to its source file. The adjacent literals join into one string, so the
// line breaks shown are just those written as \n.
const char* const kFragmentInstructions =
    "Before you start your assignments, read these instructions.  \n\n"
    "1. Press Analyze Fragments to generate the fragments.  The atoms and cartesians will be "
    "printed out here.\n\n"
    "2.  Press step through fragments and verify that the charge is correct.  If not, change the "
    "charge in the window and press update charge. It is critical that this be done prior to "
    "assigning or normalizing charges.\n\n"
    "3.  If the fragments are amino acids, water, ions or known chromophores (retinal SB, retinal "
    "PSB, peridinin, chlorophyll) you can assign charges based on a library of B3LYP/6-31G(d) "
    "values.  \n\n"
    "4.  If you are using CNDO/INDO (built in), set soft fluorines if you have used fluorine atoms "
    "to replace alpha carbon atoms. You must select this option prior to running the "
    "calculations.\n\n"
    "5.  Press Run All to run an SCF calculation on all fragments.  Press Run Fragment to do an "
    "SCF calculation only on the current fragment.  ";

namespace {

// Selects both the properties in record and the control class in make, so a new kind needs a case
// in each of the two switches.
enum class Kind { Field, Label, Canvas, Button, Check, Area };

// The window edges a control follows.
enum Locks : unsigned { kNone = 0, kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

// One control of the window. The last two members have defaults, so a row may stop after size; a
// row that sets align has to write ticked as well, as escf_text does with true, 0.
struct Row {
  const char* name;
  // kNo for a control that stands alone, 0 to 5 for the counters that share the name
  // odometer_canvas.
  int64_t index;
  Kind kind;
  // Used by labels, buttons and check boxes; for the other kinds it is left empty and record
  // ignores it.
  const char* text;
  int64_t left, top, width, height;
  // Edge bits added together: kTR is 2 | 4 = 6, which holds a control to the top right corner when
  // the window is resized.
  unsigned locks;
  // 0 leaves TextSize out of the record, as for the canvases.
  double size;
  // Read for check boxes alone; b3lyp_charges is the one that starts unticked.
  bool ticked = true;
  int64_t align = 2;  // labels: right-aligned
};

constexpr int64_t kNo = ui::kNoIndex;
constexpr unsigned kTR = kTop | kRight, kRB = kRight | kBottom;

// The first creation step; the last three rows are the second.
const Row kRows[] = {
    {"rivuv_energy_field", kNo, Kind::Field, "", 570, 570, 189, 22, kRB, 12},
    {"escf_text", kNo, Kind::Label, "E(SCF)=", 505, 571, 60, 20, kRB, 14, true, 0},
    {"fragment_canvas", kNo, Kind::Canvas, "", 10, 8, 483, 320, kLeft | kTop | kRight | kBottom, 0},
    {"odometer_canvas", 1, Kind::Canvas, "", 736, 47, 116, 31, kTR, 0},
    {"StaticText1", kNo, Kind::Label, "Number of Fragments:", 548, 52, 180, 22, kTR, 14},
    {"odometer_canvas", 2, Kind::Canvas, "", 737, 85, 116, 31, kTR, 0},
    {"odometer_canvas", 3, Kind::Canvas, "", 737, 123, 116, 31, kTR, 0},
    {"odometer_canvas", 4, Kind::Canvas, "", 738, 163, 116, 31, kTR, 0},
    {"StaticText2", kNo, Kind::Label, "Fragments Assigned:", 548, 90, 180, 22, kTR, 14},
    {"StaticText3", kNo, Kind::Label, "Number of Atoms:", 549, 127, 180, 22, kTR, 14},
    {"StaticText4", kNo, Kind::Label, "Atoms Assigned:", 549, 167, 180, 22, kTR, 14},
    {"odometer_canvas", 5, Kind::Canvas, "", 738, 204, 116, 31, kTR, 0},
    {"StaticText5", kNo, Kind::Label, "SCF Calculations:", 549, 208, 180, 22, kTR, 14},
    {"next_fragment", kNo, Kind::Button, "Next Fragment", 505, 251, 120, 20, kTR, 14},
    {"EditField1", kNo, Kind::Area, "", 10, 343, 483, 250, kLeft | kRight | kBottom, 12},
    {"StaticText7", kNo, Kind::Label, "Q=", 626, 252, 32, 20, kTR, 14},
    {"qfragment_field", kNo, Kind::Field, "", 664, 249, 54, 24, kTR, 12},
    {"update_charge", kNo, Kind::Button, "Update Charge", 731, 250, 130, 20, kTR, 14},
    {"run_all", kNo, Kind::Button, "Run All", 640, 282, 80, 20, kTR, 14},
    {"run_fragment", kNo, Kind::Button, "Run Fragment", 505, 283, 120, 20, kTR, 14},
    {"odometer_canvas", 0, Kind::Canvas, "", 736, 7, 116, 31, kTR, 0},
    {"StaticText8", kNo, Kind::Label, "Fragment:", 649, 12, 79, 22, kTR, 14},
    {"soft_fluorines", kNo, Kind::Check, "Use soft fluorenes (alpha carbon mimics)", 505, 348, 355,
     20, kNone, 14},
    {"exit_button", kNo, Kind::Button, "Exit", 771, 570, 81, 20, kRB, 14},
    {"rfrag_sfrag_field", kNo, Kind::Field, "", 507, 8, 140, 28, kNone, 12},
    {"clear_fragment_charges", kNo, Kind::Button, "Clear Frag Charges", 732, 282, 128, 20, kNone,
     12},
    {"use_indo", kNo, Kind::Check, "Use INDO instead for 1st row systems", 505, 375, 356, 20, kNone,
     14},
    {"b3lyp_charges", kNo, Kind::Check, "Use B3LYP/6-31G(d) charges where possible", 506, 401, 354,
     20, kNone, 14, false},
    {"normalize", kNo, Kind::Button, "Normalize all fragments", 505, 316, 213, 20, kNone, 14},
    {"total_charge", kNo, Kind::Field, "", 778, 315, 80, 24, kNone, 12},
    {"StaticText6", kNo, Kind::Label, "Qobs=", 723, 317, 51, 20, kTR, 14},
    {"analyze", kNo, Kind::Button, "Analyze Fragments", 519, 571, 240, 20, kNone, 12},
    {"normalize_to_end_atom", kNo, Kind::Check, "Normalize residues via C-alpha charge", 505, 428,
     354, 20, kNone, 14},
};
// Rows 0..29 are made in the first step and 30..32 in the second. A row inserted among the first
// 30 pushes the later ones along, so this count has to grow with it, or controls whose handlers
// are attached in the first step could end up not yet made.
constexpr int64_t kFirstStep = 30;

// Turns a table row into the property record its control is built from: position and tab number
// first, then the locks and text size common to the kinds, then the properties of the one kind.
ui::LayoutRecord record(const Row& row, int64_t tab) {
  ui::LayoutRecord r = dialogs::placed(row.left, row.top, row.width, row.height, tab);
  // Each bit becomes a separate true or false property: exit_button, with kRB = 4 | 8 = 12, gets
  // right and bottom true, left and top false.
  r.set("LockLeft", (row.locks & kLeft) != 0).set("LockTop", (row.locks & kTop) != 0);
  r.set("LockRight", (row.locks & kRight) != 0).set("LockBottom", (row.locks & kBottom) != 0);
  if (row.size > 0) r.set("TextSize", row.size);
  const base::Color black(0x000000), white(0xFFFFFF);
  switch (row.kind) {
    case Kind::Field:
      // Fields start empty; loading a fragment fills in its name, charge and charge sum.
      r.set("Text", std::string()).set("Alignment", int64_t{0}).set("Border", true);
      r.set("TextColor", black).set("BackColor", white).set("ReadOnly", false);
      r.set("LimitText", int64_t{0}).set("Password", false).set("UseFocusRing", true);
      break;
    case Kind::Label:
      // The default align of 2 sets a label's text against the control to its right; escf_text
      // passes 0 instead.
      r.set("Text", std::string(row.text)).set("TextAlign", row.align);
      r.set("TextColor", black).set("Multiline", false).set("Selectable", false);
      r.set("Transparent", false);
      break;
    case Kind::Canvas:
      r.set("Transparent", true).set("DoubleBuffer", false).set("EraseBackground", true);
      r.set("AcceptFocus", false).set("AcceptTabs", false);
      break;
    case Kind::Button:
      r.set("Caption", std::string(row.text)).set("Default", false).set("Cancel", false);
      r.set("ButtonStyle", int64_t{0});
      break;
    case Kind::Check:
      // The tick is stored twice, as the boolean Value and as State 1 or 0, and the two must
      // agree.
      r.set("Caption", std::string(row.text)).set("Value", row.ticked);
      r.set("State", int64_t{row.ticked ? 1 : 0});
      break;
    case Kind::Area:
      r.set("TextFont", "courier").set("Multiline", true).set("Border", true);
      r.set("ScrollbarVertical", true).set("ScrollbarHorizontal", false).set("Styled", false);
      r.set("ReadOnly", false).set("LimitText", int64_t{0}).set("AcceptTabs", false);
      r.set("Alignment", int64_t{0}).set("HideSelection", true).set("SpellChecking", true);
      r.set("UseFocusRing", true).set("TextColor", black).set("BackColor", white);
      // The instructions stay until the first fragment is loaded, when its listing replaces them.
      r.set("Text", std::string(kFragmentInstructions));
      break;
  }
  return r;
}

}  // namespace

ui::LayoutRecord calculate_charges::layout() {
  // The table's coordinates are laid out for this size: its controls reach 861 across and 593
  // down, inside 872 by 618.
  return dialogs::document_window("Calculate Atomic Charges by using INDO MO Theory", 872, 618,
                                  true);
}

void calculate_charges::createControls() {
  // The order matters, as the second step carries on the tab numbers of the first.
  CreateControls0();
  CreateControls1();
}

namespace {

// Creates the control under the row's name and index, the pair by which the window's accessors
// find it again. The class chosen here has to be the one the accessor of that name returns.
void make(ui::Window& w, const Row& row, int64_t tab) {
  const ui::LayoutRecord r = record(row, tab);
  switch (row.kind) {
    case Kind::Field:
      w.add<ui::TextField>(row.name, r, row.index);
      break;
    case Kind::Label:
      w.add<ui::Label>(row.name, r, row.index);
      break;
    case Kind::Canvas:
      w.add<ui::Canvas>(row.name, r, row.index);
      break;
    case Kind::Button:
      w.add<ui::PushButton>(row.name, r, row.index);
      break;
    case Kind::Check:
      w.add<ui::CheckBox>(row.name, r, row.index);
      break;
    case Kind::Area:
      w.add<ui::TextArea>(row.name, r, row.index);
      break;
  }
}

}  // namespace

void calculate_charges::CreateControls0() {
  // The row's position in the table doubles as its tab number, so reordering rows changes the tab
  // order too.
  for (int64_t tab = 0; tab < kFirstStep; ++tab) make(*this, kRows[tab], tab);
  // Handlers are attached after the loop because the accessors look up controls that must already
  // exist. The lambdas hold this, so they act on the window that owns the controls.
  fragment_canvas().onMouseUp([this](int64_t x, int64_t y) { fragment_canvas_MouseUp(x, y); });
  // This handler passes on an answer, true for a press anywhere on the canvas; the drag and
  // release handlers return nothing.
  fragment_canvas().onMouseDown(
      [this](int64_t x, int64_t y) { return fragment_canvas_MouseDown(x, y); });
  fragment_canvas().onMouseDrag([this](int64_t x, int64_t y) { fragment_canvas_MouseDrag(x, y); });
  next_fragment().onAction([this] { next_fragment_Action(); });
  update_charge().onAction([this] { update_charge_Action(); });
  run_all().onAction([this] { run_all_Action(); });
  run_fragment().onAction([this] { run_fragment_Action(); });
  exit_button().onAction([this] { exit_button_Action(); });
  clear_fragment_charges().onAction([this] { clear_fragment_charges_Action(); });
  normalize().onAction([this] { normalize_Action(); });
}

void calculate_charges::CreateControls1() {
  // Starts where the first step stopped, at tab 30, and runs to the end of the table, so rows
  // appended there are made without a change to this loop.
  for (int64_t tab = kFirstStep; tab < static_cast<int64_t>(std::size(kRows)); ++tab)
    make(*this, kRows[tab], tab);
  // Attached here and not with the other buttons because the Analyze button is row 31, made in
  // this step.
  analyze().onAction([this] { analyze_Action(); });
}

}  // namespace vextal::scf
