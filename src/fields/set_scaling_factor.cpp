/*
 * Collects a vibrational scaling factor and a wavenumber cutoff in a modal dialog and leaves both
 * in Globals. The helpers at the top build layout records, which CreateControls0 turns into named
 * controls before it binds their handlers. The popups write into the factor field and the slider
 * into the cutoff field, so accepting reads just these two text fields. show_set_scaling_factor
 * prepares the flags, shows the window and afterwards turns the cancel flag into its result.
 * m_answered joins the buttons to Event_Close, so that closing without an answer counts as a
 * cancel.
 */
#include "fields/set_scaling_factor.h"

#include <algorithm>

#include "app/globals_access.h"
#include "base/contact.h"
#include "base/convert.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "base/text.h"
#include "fields/scaling_factors.h"

namespace vextal::fields {

namespace {

const base::Color kBlue(0x083887);
const base::Color kFieldBlue(0x0008FF);
const base::Color kBlack(0x000000);
const base::Color kWhite(0xFFFFFF);
// The platform's line break, between the two lines of the instructions.
constexpr const char* kEndOfLine = "\n";

// The rows keep the blanks and tabs that follow their names; the handlers trim the method.
constexpr const char* kMethodRows =
    "AM1 \t\nPM3 \t\nHartree Fock\t\nROHF\t\nMP2FC\t\nMP2FU\t\nMP4\t\nBLYP\t\nB3LYP\t\n"
    "B3PW91\t\nCID\t\nCISD\t\nQCISD\t\nQCISD(T)\nCCD\t\nCCSD\t\nCCSD(T)\n"
    "Unknown or user scaling";
// The order of these rows matters: the lookup receives the basis as a row index, not as text.
// Counted from 0, row 3 is 6-31G and row 6 is 6-31G(d,p).
constexpr const char* kBasisRows =
    "semiempirical\n3-21G\t\n3-21G*\t\n6-31G\t\n6-31G(d)\t\n6-311G(d)\t\t\n6-31G(d,p)\t\n"
    "6-31+G(d,p)\t\ncc-pVDZ\t\ncc-pVTZ\n";

// What every control shares: no edge locks, so nothing moves when the window is resized.
ui::LayoutRecord placed(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab) {
  // These are starting values; callers replace some of them through set(), as in_box does with
  // InitialParent and the heading with Bold.
  return {{"InitialParent", ""},  {"Left", left},     {"Top", top},         {"Width", width},
          {"Height", height},     {"TabIndex", tab},  {"Visible", true},    {"Enabled", true},
          {"LockLeft", false},    {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
          {"TextFont", "System"}, {"TextSize", 12.0}, {"Bold", false},      {"Italic", false},
          {"Underline", false}};
}

ui::LayoutRecord label(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                       const char* text, base::Color color, int64_t align) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Text", std::string(text)).set("TextColor", color).set("TextAlign", align);
  r.set("Multiline", false);
  return r;
}

ui::LayoutRecord field(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                       const char* text, int64_t alignment) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Text", std::string(text)).set("TextColor", kFieldBlue).set("BackColor", kWhite);
  r.set("Alignment", alignment).set("ReadOnly", false).set("Password", false);
  r.set("LimitText", int64_t{0});
  return r;
}

// The row is counted from 0, and -1 stands for no selection. The rows come as one string with a
// line break between them.
ui::LayoutRecord popup(int64_t left, int64_t top, int64_t tab, const char* rows, int64_t row) {
  ui::LayoutRecord r = placed(left, top, 228, 20, tab);
  r.set("InitialValue", std::string(rows)).set("ListIndex", row);
  return r;
}

// The buttons share one line at y 200, so only left and width vary. Cancel ends at 10 + 88 = 98
// and the first Accept button at 106 + 290 = 396, which leaves 8 pixels before the next one in
// both cases.
ui::LayoutRecord button(int64_t left, int64_t width, int64_t tab, const char* caption) {
  ui::LayoutRecord r = placed(left, 200, width, 20, tab);
  // Neither default nor cancel: Return and Escape press nothing.
  r.set("Caption", std::string(caption)).set("Default", false).set("Cancel", false);
  return r;
}

}  // namespace

// With no dialog open this call builds one, so the handlers use it to close the window only while
// it is showing.
set_scaling_factor& set_scaling_factor::instance() {
  return ui::implicit_instance<set_scaling_factor>();
}

ui::LayoutRecord set_scaling_factor::layout() {
  return {{"Title", "Assign scaling factor for Gaussian vibrational calculations"},
          {"Width", 589},
          {"Height", 229},
          {"MinWidth", 64},
          {"MinHeight", 64},
          {"MaxWidth", 32000},
          {"MaxHeight", 32000},
          {"Frame", 1},
          {"CloseButton", true},
          {"Resizeable", true},
          {"MaximizeButton", true},
          {"MinimizeButton", true},
          {"FullScreenButton", false},
          {"FullScreen", false},
          {"LiveResize", false},
          {"Placement", 0},
          {"Visible", true},
          {"HasBackColor", false},
          {"BackColor", kWhite},
          {"MenuBarVisible", true}};
}

void set_scaling_factor::createControls() { CreateControls0(); }

void set_scaling_factor::CreateControls0() {
  // Each control is fetched back under its name and only then bound, after its record: the
  // popups' rows and the slider's value run no handler.
  {
    // The box goes in before the controls that name it as their parent. They still use window
    // coordinates: the cutoff field at y 140 to 162 lies within the box's 134 to 188.
    ui::LayoutRecord r = placed(10, 134, 572, 54, 0);
    r.set("BorderWidth", int64_t{1}).set("BorderColor", kBlack).set("FillColor", kWhite);
    add<ui::Rectangle>("Rectangle1", r);
  }
  // The cutoff group lies inside Rectangle1 and takes its place in the tab order.
  const auto in_box = [](ui::LayoutRecord r) { return r.set("InitialParent", "Rectangle1"); };
  add<ui::Label>("StaticText2",
                 in_box(label(26, 145, 314, 16, 0,
                              "Collect 100 modes above this wavenumber cutoff:", kBlue, 2)));
  add<ui::TextField>("min_wav_field", in_box(field(518, 140, 51, 22, 1, "0 ", 2)));
  {
    ui::LayoutRecord r = in_box(placed(353, 141, 159, 16, 2));
    // The range runs past the last printed mark. 2000 / 2200 of the 159 pixels is about 145, so
    // that value lies near x 498, within the label that spans 470 to 509.
    r.set("Minimum", int64_t{0}).set("Maximum", int64_t{2200}).set("Value", int64_t{0});
    r.set("LineStep", int64_t{1}).set("PageStep", int64_t{20}).set("LiveScroll", true);
    add<ui::Slider>("Slider1", r);
    Slider1().onValueChanged([this] { Slider1_ValueChanged(); });
  }
  add<ui::Label>("StaticText3", in_box(label(357, 165, 28, 20, 3, "0", kBlack, 0)));
  add<ui::Label>("StaticText4", in_box(label(410, 165, 39, 20, 4, "1000", kBlack, 1)));
  add<ui::Label>("StaticText8", in_box(label(470, 165, 39, 20, 5, "2000", kBlack, 2)));
  {
    ui::LayoutRecord r =
        label(13, 4, 568, 34, 1,
              "Use this window to select scaling factor and vibrational region (FREQ)", kBlue, 1);
    // Both settings override what the helpers gave, because Event_Open later fills this label with
    // two lines of text.
    r.set("Bold", true).set("Multiline", true);
    add<ui::Label>("top_comment", r);
  }
  add<ui::Label>("StaticText5",
                 label(5, 81, 337, 16, 2, "ab-initio basis set (if relevant):", kBlue, 2));
  add<ui::PopupMenu>("basis_set_popup", popup(353, 79, 3, kBasisRows, 3));
  basis_set_popup().onChange([this] { basis_set_popup_Change(); });
  add<ui::Label>("StaticText6",
                 label(5, 58, 337, 16, 4, "Method (Hamiltonian or Procedure):", kBlue, 2));
  // Row 8 is B3LYP. As no handler runs for these starting rows, the factor field shows "none"
  // until Event_Open fills it.
  add<ui::PopupMenu>("method_popup", popup(353, 56, 5, kMethodRows, 8));
  method_popup().onChange([this] { method_popup_Change(); });
  add<ui::Label>(
      "StaticText7",
      label(5, 106, 337, 16, 6, "Calculated or Assigned Vibrational Scaling Factor:", kBlue, 2));
  add<ui::TextField>("scale_factor_field", field(353, 103, 228, 22, 7, "none", 0));
  // The array's second member is registered in lower case; names are found ignoring case.
  const struct {
    const char* name;
    int64_t index, left, width, tab;
    const char* caption;
  } members[] = {{"Accept", 0, 106, 290, 8, "Accept settings and now open data file"},
                 {"accept", 1, 404, 165, 9, "Continue (auto assign)"}};
  for (const auto& m : members) {
    add<AcceptButton>(m.name, button(m.left, m.width, m.tab, m.caption), m.index);
    ui::PushButton& b = control<AcceptButton>(m.name, m.index);
    // b is itself a reference, so the capture refers to the button and not to the loop's local
    // name. It stays valid after the iteration for as long as the button exists.
    b.onAction([this, &b] { Accept_Action(b); });
  }
  add<ui::PushButton>("cancel", button(10, 88, 10, "Cancel"));
  cancel().onAction([this] { cancel_Action(); });
  // A line is given by its end points instead of a box. At y 46 it separates the heading, which
  // ends at 4 + 34 = 38, from the method row at 56.
  add<ui::Line>("Line5", {{"X1", 10},
                          {"Y1", 46},
                          {"X2", 577},
                          {"Y2", 46},
                          {"BorderColor", kBlack},
                          {"BorderWidth", 1},
                          {"TabIndex", 11}});
}

// The accessors find their control by name and type, so a name or class changed in CreateControls0
// must be changed here as well.
ui::Rectangle& set_scaling_factor::Rectangle1() const {
  return control<ui::Rectangle>("Rectangle1");
}
ui::Label& set_scaling_factor::StaticText2() const { return control<ui::Label>("StaticText2"); }
ui::TextField& set_scaling_factor::min_wav_field() const {
  return control<ui::TextField>("min_wav_field");
}
ui::Slider& set_scaling_factor::Slider1() const { return control<ui::Slider>("Slider1"); }
ui::Label& set_scaling_factor::StaticText3() const { return control<ui::Label>("StaticText3"); }
ui::Label& set_scaling_factor::StaticText4() const { return control<ui::Label>("StaticText4"); }
ui::Label& set_scaling_factor::StaticText8() const { return control<ui::Label>("StaticText8"); }
ui::Label& set_scaling_factor::top_comment() const { return control<ui::Label>("top_comment"); }
ui::Label& set_scaling_factor::StaticText5() const { return control<ui::Label>("StaticText5"); }
ui::PopupMenu& set_scaling_factor::basis_set_popup() const {
  return control<ui::PopupMenu>("basis_set_popup");
}
ui::Label& set_scaling_factor::StaticText6() const { return control<ui::Label>("StaticText6"); }
ui::PopupMenu& set_scaling_factor::method_popup() const {
  return control<ui::PopupMenu>("method_popup");
}
ui::Label& set_scaling_factor::StaticText7() const { return control<ui::Label>("StaticText7"); }
ui::TextField& set_scaling_factor::scale_factor_field() const {
  return control<ui::TextField>("scale_factor_field");
}
ui::PushButton& set_scaling_factor::Accept(int64_t index) const {
  return control<AcceptButton>("Accept", index);
}
ui::PushButton& set_scaling_factor::cancel() const { return control<ui::PushButton>("cancel"); }
ui::Line& set_scaling_factor::Line5() const { return control<ui::Line>("Line5"); }

// Refreshes the stored table, then looks up the factor for the method's text and the basis row. It
// also runs when the row has been cleared to -1, so the lookup has to cope with that index.
void set_scaling_factor::basis_set_popup_Change() {
  basisset = std::string(kBasisSetNames);
  const auto& rows = scaling_factor_rows();
  // The rows count from 0 and sdata from 1: rows[0] goes to sdata(1), and element 0 is left alone.
  for (std::size_t r = 0; r < rows.size(); ++r)
    sdata(static_cast<int64_t>(r) + 1) = std::string(rows[r]);

  const ScalingLookup found =
      lookup_scaling_factor(method_popup().Text(), basis_set_popup().ListIndex());
  switch (found.outcome) {
    // The method alone settles this factor, so the basis selection is dropped to show that it
    // plays no part.
    case ScalingLookup::Outcome::Fixed:
      scale_factor_field().setText(found.factor);
      // Clearing raises this handler once more, which finds the selection already clear.
      basis_set_popup().setListIndex(-1);
      break;
    case ScalingLookup::Outcome::Found:
      scale_factor_field().setText(found.factor);
      break;
    case ScalingLookup::Outcome::NoColumn:
      break;  // no factor for this basis: the field keeps what it shows
    // The user is told, and the factor field keeps its earlier value.
    case ScalingLookup::Outcome::NotFound:
      base::msgbox(std::string(kScalingFactorNotFound) + " " + std::string(base::kSupportContact));
      break;
  }
}

// A method with a fixed factor needs no basis and ends here early. Any other method puts the basis
// back to row 3, even if the user had picked another: with row 6 selected, a change of method
// returns to 6-31G and looks up its factor.
void set_scaling_factor::method_popup_Change() {
  if (std::string fixed = fixed_scaling_factor(method_popup().Text()); !fixed.empty()) {
    scale_factor_field().setText(fixed);
    basis_set_popup().setListIndex(-1);
    return;
  }
  // Selecting row 3 raises the basis handler only when the row changes, so the lookup runs
  // here whenever row 3 was already selected.
  const bool already = basis_set_popup().ListIndex() == 3;
  // The old row must be read before this call. Read afterwards it would be 3 in either case, and a
  // changed row would be looked up twice.
  basis_set_popup().setListIndex(3);
  if (already) basis_set_popup_Change();
}

// The link runs one way: the slider overwrites the field, but typing does not move the slider. A
// typed cutoff may therefore exceed the slider's 2200.
void set_scaling_factor::Slider1_ValueChanged() {
  min_wav_field().setText(base::str_integer(Slider1().Value()));
}

void set_scaling_factor::Event_Open() {
  core::Globals& g = app::globals();
  // Set directly, without a table lookup, so the popups' starting rows and this number must be
  // kept in step by hand.
  scale_factor_field().setText("0.9614");
  top_comment().setText("Use this window to select scaling factor and vibrational region (FREQ)" +
                        std::string(kEndOfLine));
  top_comment().setText(top_comment().Text() +
                        "You can automatically set the scaling factor by selecting 'continue "
                        "(auto assign)'");
  // The flag has to be set before the window is built, since the text is chosen here once. The
  // first assignment replaces the general instructions and the second appends to it.
  if (g.Qdirect_open) {
    top_comment().setText(
        "You have selected a direct open of a Gaussian file.  Sometimes such opens fail" +
        std::string(kEndOfLine));
    top_comment().setText(top_comment().Text() +
                          "and if so, you should try a buffered open, which is slow but always "
                          "works.");
  }
}

void set_scaling_factor::Accept_Action(ui::PushButton& pressed) {
  core::Globals& g = app::globals();
  const int64_t index = pressed.Index();
  // Below -1 the buffered open would read a cancel into it; a negative factor means nothing to
  // a reader, so it is left to the reader like 0.
  g.scale_factor = std::max(0.0, base::val(scale_factor_field().Text()));
  g.min_wavenumber = base::itrunc(base::val(min_wav_field().Text()));
  // The second button overrules whatever factor is typed, but the cutoff read above still counts.
  if (index == 1) g.scale_factor = 0;
  // Must come before Close: Event_Close would otherwise take the window as unanswered and
  // overwrite the accepted values with those of a cancel.
  m_answered = true;
  instance().Close();
}

void set_scaling_factor::cancel_Action() {
  store_cancel();
  instance().Close();
}

// Both buttons set m_answered before they close, so this stores a cancel only when the window goes
// away by another route.
void set_scaling_factor::Event_Close() {
  if (!m_answered) store_cancel();
}

// Accept_Action clamps its factor to 0 or more, so -10 cannot be confused with an accepted value.
// Setting m_answered keeps Event_Close from storing the cancel again.
void set_scaling_factor::store_cancel() {
  core::Globals& g = app::globals();
  g.scale_factor = -10;
  g.min_wavenumber = 0;
  g.Qcancel_open = true;
  m_answered = true;
}

bool show_set_scaling_factor(bool direct_open) {
  core::Globals& g = app::globals();
  if (direct_open) g.Qdirect_open = true;
  // Accept_Action does not touch this flag, so one left over from an earlier cancel would make an
  // accepted dialog return false.
  g.Qcancel_open = false;
  try {
    set_scaling_factor::instance().ShowModal();
  } catch (...) {
    // Without this a failed showing would leave the flag set, and the next buffered open would
    // show the direct-open instructions.
    g.Qdirect_open = false;
    throw;
  }
  g.Qdirect_open = false;
  return !g.Qcancel_open;
}

}  // namespace vextal::fields
