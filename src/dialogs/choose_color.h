#pragma once
// "Select Color": picks the background colour, the colour of the vibrational-mode arrows or the
// colour of one element, in a spectral, a hue and an RGB model. Accept stores the new colour in
// its target at once; Exit and the close box store nothing more.

#include <cstdint>
#include <memory>

#include "base/color.h"
#include "dialogs/colour_models.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/window.h"

namespace vextal::dialogs {

class choose_color : public ui::Window {
 public:
  /// The open chooser, else a new one built now (for the mode arrows or elements unless
  /// edit_colour built it).
  static choose_color& instance();
  /// Builds the chooser for what the opening command means to edit, shows it modally and
  /// returns once it has closed.
  /// `gaussian_modes`: the opening window shows Gaussian modes.
  static void edit_colour(ColourIntent intent, bool gaussian_modes = false);

  ui::Slider& spectral_slider() const;
  ui::Canvas& spectral_canvas() const;
  ui::Slider& hue_slider() const;
  ui::Canvas& hue_canvas() const;
  ui::Slider& red_slider() const;
  ui::Slider& green_slider() const;
  ui::Slider& blue_slider() const;
  ui::TextField& red_field() const;
  ui::TextField& green_field() const;
  ui::TextField& blue_field() const;
  ui::GroupBox& GroupBox1() const;
  ui::TextField& lambda_field() const;
  ui::TextField& hue_field() const;
  ui::RadioButton& spectral_button() const;
  ui::RadioButton& hue_button() const;
  ui::RadioButton& rgb_button() const;
  ui::Label& StaticText1() const;
  ui::Label& StaticText2() const;
  ui::Canvas& new_color_canvas() const;
  ui::Label& StaticText3() const;
  ui::Label& StaticText4() const;
  ui::PushButton& revert_color_button() const;
  ui::PushButton& revert_to_standard() const;
  ui::Separator& Separator1() const;
  ui::Separator& Separator2() const;
  ui::Separator& Separator4() const;
  ui::Separator& Separator5() const;
  ui::Slider& atomic_number_slider() const;
  /// The two prompts: 0 beside atomic_number_field, 1 beside atom_label_field.
  ui::Label& select_text(int64_t index) const;
  ui::TextField& atomic_number_field() const;
  ui::PushButton& done_button() const;
  ui::PushButton& accept_color_button() const;
  ui::Canvas& old_color_canvas() const;
  ui::Slider& value_slider() const;
  ui::TextField& atom_label_field() const;
  ui::Timer& Timer1() const;

  void spectral_slider_ValueChanged();
  void hue_slider_ValueChanged();
  void red_slider_ValueChanged();
  void green_slider_ValueChanged();
  void blue_slider_ValueChanged();
  void spectral_button_Action();
  void hue_button_Action();
  void rgb_button_Action();
  void revert_color_button_Action();
  void revert_to_standard_Action();
  void atomic_number_slider_ValueChanged();
  void done_button_Action();
  void accept_color_button_Action();
  void value_slider_ValueChanged();
  /// 200 ms from the window's creation: the third tick presets the models and loads the old
  /// colour, the fourth paints the strips, takes the spectral colour and stops the timer.
  void Timer1_Action();

  void Event_Open() override;
  /// Set newcolor and its components from the model (no control moves, nothing is drawn).
  void get_spectral_color(int64_t lambda);
  void get_hue_color(int64_t position);
  /// Paints both strips (the hue strip at the brightness slider's value); newcolor stays.
  void gen_line_buffers();
  /// Makes c the colour being edited: newcolor, red0, green0, blue0, the swatch, the RGB
  /// sliders and fields, with the RGB slider handlers held back while the sliders move.
  void show_new_colour(base::Color c);

  ColourTarget target() const { return m_target; }

  base::Color newcolor, oldcolor;
  int64_t red0 = 0, green0 = 0, blue0 = 0;
  /// The strip picture, 400 x 20, made once per window.
  std::unique_ptr<ui::Picture> linebuffer;
  bool Qmode_color = false;
  int64_t itimer = 0;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
  void CreateControls1();
  void rgb_slider_moved();
  void show_atomic_number();
  /// Loads oldcolor and the stored state of the target, and paints the old swatch.
  void load_old_colour();
  /// Writes a colour and, for an element, whether it counts as chosen, into the target.
  void store(base::Color c, bool chosen);
  void paint_hue_strip();

  std::unique_ptr<ui::Picture> m_strip_row;  // one row of a strip, drawn down linebuffer
  ColourTarget m_target = ColourTarget::Element;
  // The target as loaded with oldcolor: what "Revert to Old Color" puts back.
  base::Color m_loaded_colour;
  bool m_loaded_chosen = false;
  bool m_holding_rgb = false;
};

}  // namespace vextal::dialogs
