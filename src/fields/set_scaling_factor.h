#pragma once
// The dialog every Gaussian output command shows before it asks for the output file: the
// vibrational scaling factor (typed, taken from the table by method and basis set, or left to the
// reader) and the wavenumber cutoff of the modes collected. Its buttons write the answers into
// Globals (scale_factor, min_wavenumber, Qcancel_open) and close it; each showing is a new window.

#include <cstdint>
#include <string>

#include "base/array.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::fields {

class set_scaling_factor : public ui::Window {
 public:
  /// The members of the Accept array, told apart by their index: 0 accepts the factor shown,
  /// 1 leaves it to the reader.
  class AcceptButton : public ui::PushButton {
   public:
    using ui::PushButton::PushButton;
  };

  /// The open dialog, or a new one built now (laid out, its controls made, Event_Open run).
  static set_scaling_factor& instance();

  ui::Rectangle& Rectangle1() const;
  ui::Label& StaticText2() const;
  ui::TextField& min_wav_field() const;
  ui::Slider& Slider1() const;
  ui::Label& StaticText3() const;
  ui::Label& StaticText4() const;
  ui::Label& StaticText8() const;
  ui::Label& top_comment() const;
  ui::Label& StaticText5() const;
  ui::PopupMenu& basis_set_popup() const;
  ui::Label& StaticText6() const;
  ui::PopupMenu& method_popup() const;
  ui::Label& StaticText7() const;
  ui::TextField& scale_factor_field() const;
  ui::PushButton& Accept(int64_t index) const;
  ui::PushButton& cancel() const;
  ui::Line& Line5() const;

  void Slider1_ValueChanged();
  void basis_set_popup_Change();
  void method_popup_Change();
  void Accept_Action(ui::PushButton& pressed);
  void cancel_Action();
  void Event_Open() override;
  /// The close box answers as Cancel does, so the command stops instead of going on with the
  /// answers of an earlier showing.
  void Event_Close() override;

  /// The table rows (elements 1 to 18) and the basis column names, stored by the basis handler.
  base::Array<std::string> sdata{25};
  std::string basisset;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
  /// What Cancel answers: factor -10, cutoff 0, Qcancel_open.
  void store_cancel();
  bool m_answered = false;
};

/// Shows the dialog modally as both Gaussian open commands do (direct_open true for the direct
/// open, whose instructions warn that it may fail), with Globals.Qcancel_open cleared first and
/// Globals.Qdirect_open set only while it is shown. True when the command goes on to ask for the
/// file, false after a cancel.
bool show_set_scaling_factor(bool direct_open);

}  // namespace vextal::fields
