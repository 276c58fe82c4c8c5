/*
 * Lets the user pick a colour by wavelength, by hue or by red, green and blue, and writes it to
 * the application globals as the background, the mode colour or one element's colour. edit_colour
 * passes its intent through file-level variables, which Event_Open turns into m_target;
 * load_old_colour and store then switch on that target. The picking handlers compute newcolor and
 * end in show_new_colour, which brings the swatch, the RGB sliders and the read-outs in step with
 * it. The globals change only in store, reached from the accept button and the two revert buttons.
 * Both colour strips share one buffer, which gen_line_buffers has to create before a strip can be
 * painted.
 */
#include "dialogs/choose_color.h"

#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/convert.h"
#include "core/globals.h"
#include "dialogs/dialog_records.h"
#include "dialogs/window_record.h"
#include "render/atom_style.h"
#include "ui/graphics.h"

namespace vextal::dialogs {

namespace {

// What the command building the chooser means to edit; a chooser built otherwise edits the
// mode arrows or elements, as "Set vibrational arrow color" would.
ColourIntent g_intent = ColourIntent::Arrows;
// Whether the window whose command opens the chooser shows Gaussian modes.
bool g_gaussian_modes = false;

// Strip size in pixels. The width has to equal the 400 entries of the column arrays, because
// paint_strip uses it as the bound when indexing them.
constexpr int64_t kStripWidth = 400, kStripHeight = 20;

ui::LayoutRecord slider(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab,
                        int64_t minimum, int64_t maximum, int64_t value) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Minimum", minimum).set("Maximum", maximum).set("Value", value);
  r.set("LineStep", int64_t{1}).set("PageStep", int64_t{1}).set("LiveScroll", true);
  return r.set("TickStyle", int64_t{0});
}

ui::LayoutRecord canvas(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tab) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Transparent", true).set("EraseBackground", true).set("DoubleBuffer", false);
  return r.set("AcceptFocus", false).set("AcceptTabs", false);
}

// Members of the group box are placed in window coordinates, not relative to the box: the box
// covers tops 104 to 299, and the "Blue" label at 279 with height 20 ends exactly there.
ui::LayoutRecord in_group(ui::LayoutRecord r) { return r.set("InitialParent", "GroupBox1"); }

ui::LayoutRecord radio(int64_t left, int64_t top, int64_t tab, const std::string& caption) {
  ui::LayoutRecord r = in_group(placed(left, top, 80, 20, tab));
  return r.set("Caption", caption).set("Value", false);
}

std::string decimal(int64_t v) { return base::str(v); }

// The rectangle matches the 100 by 70 size given to both swatch canvases in their layout records;
// a change of one size needs the other changed too.
void fill_swatch(ui::Canvas& c, base::Color colour) {
  ui::Graphics& gr = c.graphics();
  gr.setForeColor(colour);
  gr.FillRect(0, 0, 100, 70);
}

// One row of columns, then the row drawn down the strip: 400 pixels set instead of 8000.
void paint_strip(ui::Picture& row, ui::Picture& buffer, const std::array<base::Color, 400>& columns,
                 ui::Canvas& target) {
  for (int64_t x = 0; x < kStripWidth; ++x) row.setPixel(x, 0, columns[static_cast<size_t>(x)]);
  for (int64_t y = 0; y < kStripHeight; ++y)
    buffer.graphics().DrawPicture(row, 0, static_cast<double>(y));
  // The strip goes to its canvas at once, since both strips use the same buffer and the next call
  // overwrites it.
  target.graphics().DrawPicture(buffer, 0, 0);
}

// Holds the RGB slider handlers back while the program moves the sliders.
class Hold {
 public:
  // The earlier value is remembered and put back, rather than the flag simply cleared, so a Hold
  // made inside another one leaves the outer one in force.
  explicit Hold(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
  ~Hold() { m_flag = m_was; }
  // A copy would restore the flag when it is destroyed, while the first Hold is still meant to be
  // active.
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  bool& m_flag;
  bool m_was;
};

}  // namespace

choose_color& choose_color::instance() { return ui::implicit_instance<choose_color>(); }

// The variables must be set before instance(), because Event_Open reads them while the dialog is
// being built. The intent returns to Arrows as soon as the dialog exists, and also when building
// throws, so a chooser built by another route does not inherit it. g_gaussian_modes is left at its
// last value.
void choose_color::edit_colour(ColourIntent intent, bool gaussian_modes) {
  g_intent = intent;
  g_gaussian_modes = gaussian_modes;
  choose_color* d = nullptr;
  try {
    d = &instance();
  } catch (...) {
    g_intent = ColourIntent::Arrows;
    throw;
  }
  g_intent = ColourIntent::Arrows;
  d->ShowModal();
}

ui::Slider& choose_color::spectral_slider() const { return control<ui::Slider>("spectral_slider"); }
ui::Canvas& choose_color::spectral_canvas() const { return control<ui::Canvas>("spectral_canvas"); }
ui::Slider& choose_color::hue_slider() const { return control<ui::Slider>("hue_slider"); }
ui::Canvas& choose_color::hue_canvas() const { return control<ui::Canvas>("hue_canvas"); }
ui::Slider& choose_color::red_slider() const { return control<ui::Slider>("red_slider"); }
ui::Slider& choose_color::green_slider() const { return control<ui::Slider>("green_slider"); }
ui::Slider& choose_color::blue_slider() const { return control<ui::Slider>("blue_slider"); }
ui::TextField& choose_color::red_field() const { return control<ui::TextField>("red_field"); }
ui::TextField& choose_color::green_field() const { return control<ui::TextField>("green_field"); }
ui::TextField& choose_color::blue_field() const { return control<ui::TextField>("blue_field"); }
ui::GroupBox& choose_color::GroupBox1() const { return control<ui::GroupBox>("GroupBox1"); }
ui::TextField& choose_color::lambda_field() const { return control<ui::TextField>("lambda_field"); }
ui::TextField& choose_color::hue_field() const { return control<ui::TextField>("hue_field"); }
ui::RadioButton& choose_color::spectral_button() const {
  return control<ui::RadioButton>("spectral_button");
}
ui::RadioButton& choose_color::hue_button() const { return control<ui::RadioButton>("hue_button"); }
ui::RadioButton& choose_color::rgb_button() const { return control<ui::RadioButton>("rgb_button"); }
ui::Label& choose_color::StaticText1() const { return control<ui::Label>("StaticText1"); }
ui::Label& choose_color::StaticText2() const { return control<ui::Label>("StaticText2"); }
ui::Canvas& choose_color::new_color_canvas() const {
  return control<ui::Canvas>("new_color_canvas");
}
ui::Label& choose_color::StaticText3() const { return control<ui::Label>("StaticText3"); }
ui::Label& choose_color::StaticText4() const { return control<ui::Label>("StaticText4"); }
ui::PushButton& choose_color::revert_color_button() const {
  return control<ui::PushButton>("revert_color_button");
}
ui::PushButton& choose_color::revert_to_standard() const {
  return control<ui::PushButton>("revert_to_standard");
}
ui::Separator& choose_color::Separator1() const { return control<ui::Separator>("Separator1"); }
ui::Separator& choose_color::Separator2() const { return control<ui::Separator>("Separator2"); }
ui::Separator& choose_color::Separator4() const { return control<ui::Separator>("Separator4"); }
ui::Separator& choose_color::Separator5() const { return control<ui::Separator>("Separator5"); }
ui::Slider& choose_color::atomic_number_slider() const {
  return control<ui::Slider>("atomic_number_slider");
}
ui::Label& choose_color::select_text(int64_t index) const {
  return control<ui::Label>("select_text", index);
}
ui::TextField& choose_color::atomic_number_field() const {
  return control<ui::TextField>("atomic_number_field");
}
ui::PushButton& choose_color::done_button() const { return control<ui::PushButton>("done_button"); }
ui::PushButton& choose_color::accept_color_button() const {
  return control<ui::PushButton>("accept_color_button");
}
ui::Canvas& choose_color::old_color_canvas() const {
  return control<ui::Canvas>("old_color_canvas");
}
ui::Slider& choose_color::value_slider() const { return control<ui::Slider>("value_slider"); }
ui::TextField& choose_color::atom_label_field() const {
  return control<ui::TextField>("atom_label_field");
}
ui::Timer& choose_color::Timer1() const { return control<ui::Timer>("Timer1"); }

ui::LayoutRecord choose_color::layout() { return document_window("Select Color", 526, 330, true); }

void choose_color::createControls() {
  CreateControls0();
  CreateControls1();
}

// Each handler is bound once its control's record has been applied, so building runs none.
// The read-outs are read-only: nothing reads what is typed there.
void choose_color::CreateControls0() {
  // Slider units: the wavelength runs from 300 to 900 nm, the hue in thousandths from 0 to 1000
  // (662 reads as 0.662), and the three channels from 0 to 255.
  add<ui::Slider>("spectral_slider", slider(94, 148, 422, 16, 0, 300, 900, 400));
  spectral_slider().onValueChanged([this] { spectral_slider_ValueChanged(); });
  add<ui::Canvas>("spectral_canvas", canvas(103, 120, 400, 25, 1));
  add<ui::Slider>("hue_slider", slider(94, 208, 380, 16, 2, 0, 1000, 1));
  hue_slider().onValueChanged([this] { hue_slider_ValueChanged(); });
  add<ui::Canvas>("hue_canvas", canvas(103, 180, 361, 25, 3));
  add<ui::Slider>("red_slider", slider(155, 239, 361, 16, 4, 0, 255, 0));
  red_slider().onValueChanged([this] { red_slider_ValueChanged(); });
  add<ui::Slider>("green_slider", slider(155, 261, 361, 16, 5, 0, 255, 0));
  green_slider().onValueChanged([this] { green_slider_ValueChanged(); });
  add<ui::Slider>("blue_slider", slider(155, 283, 361, 16, 6, 0, 255, 0));
  blue_slider().onValueChanged([this] { blue_slider_ValueChanged(); });
  add<ui::TextField>("red_field", text_field(98, 234, 53, 22, 7, true));
  add<ui::TextField>("green_field", text_field(98, 256, 53, 22, 8, true));
  add<ui::TextField>("blue_field", text_field(98, 277, 53, 22, 9, true));
  add<ui::GroupBox>("GroupBox1", placed(5, 104, 88, 195, 10).set("Caption", "Option"));
  add<ui::TextField>("lambda_field", in_group(text_field(9, 145, 80, 22, 0, true)));
  add<ui::TextField>("hue_field", in_group(text_field(9, 202, 80, 22, 1, true)));
  add<ui::RadioButton>("spectral_button", radio(9, 121, 2, "Spectral"));
  spectral_button().onAction([this] { spectral_button_Action(); });
  add<ui::RadioButton>("hue_button", radio(9, 177, 3, "Hue"));
  hue_button().onAction([this] { hue_button_Action(); });
  add<ui::RadioButton>("rgb_button", radio(8, 235, 4, "RGB   Red"));
  rgb_button().onAction([this] { rgb_button_Action(); });
  add<ui::Label>("StaticText1", in_group(label(24, 257, 64, 20, 5, "Green", 2)));
  add<ui::Label>("StaticText2", in_group(label(24, 279, 64, 20, 6, "Blue", 2)));
  add<ui::Canvas>("new_color_canvas", canvas(396, 13, 100, 70, 11));
  add<ui::Label>("StaticText3", label(273, 84, 114, 20, 12, "Old Color", 1));
  add<ui::Label>("StaticText4", label(395, 84, 105, 20, 13, "New Color", 1));
  add<ui::PushButton>("revert_color_button", push_button(150, 305, 139, 14, "Revert to Old Color"));
  revert_color_button().onAction([this] { revert_color_button_Action(); });
  add<ui::PushButton>("revert_to_standard", push_button(5, 305, 138, 15, "Revert to Standard"));
  revert_to_standard().onAction([this] { revert_to_standard_Action(); });
  add<ui::Separator>("Separator1", placed(13, 169, 512, 4, 16));
  add<ui::Separator>("Separator2", placed(13, 227, 512, 4, 17));
  add<ui::Separator>("Separator4", placed(103, 100, 404, 4, 18));
  add<ui::Separator>("Separator5", placed(383, 13, 10, 91, 19));
  // The range 0 to 128 is also the range of the index into the element tables, which
  // load_old_colour and store take straight from this slider. Raising the maximum needs tables
  // that reach as far.
  add<ui::Slider>("atomic_number_slider", slider(5, 73, 258, 16, 20, 0, 128, 6));
  atomic_number_slider().onValueChanged([this] { atomic_number_slider_ValueChanged(); });
  add<ui::Label>("select_text", label(9, 15, 202, 20, 21, "Select Atom Label -->", 2), 0);
  add<ui::TextField>("atomic_number_field", text_field(219, 14, 38, 22, 22, true));
}

void choose_color::CreateControls1() {
  add<ui::PushButton>("done_button", push_button(439, 305, 74, 23, "Exit"));
  done_button().onAction([this] { done_button_Action(); });
  add<ui::PushButton>("accept_color_button", push_button(296, 305, 138, 24, "Accept New Color"));
  accept_color_button().onAction([this] { accept_color_button_Action(); });
  add<ui::Canvas>("old_color_canvas", canvas(278, 14, 100, 70, 25));
  add<ui::Slider>("value_slider", slider(498, 176, 18, 48, 26, 0, 100, 0));
  value_slider().onValueChanged([this] { value_slider_ValueChanged(); });
  add<ui::Label>("select_text", label(9, 41, 202, 20, 27, "Select Atomic Number -->", 2), 1);
  add<ui::TextField>("atom_label_field", text_field(219, 40, 38, 22, 28, true));
  // The timer keeps ticking until Timer1_Action has counted four ticks and sets mode 0.
  add<ui::Timer>("Timer1", ui::LayoutRecord{{"Period", 200}, {"Mode", 2}});
  Timer1().onAction([this] { Timer1_Action(); });
}

// Sets newcolor and its three channels but draws nothing; callers follow it with show_new_colour
// to bring the controls in step.
void choose_color::get_spectral_color(int64_t lambda) {
  newcolor = spectral_color(lambda);
  red0 = newcolor.red(), green0 = newcolor.green(), blue0 = newcolor.blue();
}

// The position is in thousandths, as on the hue slider. The value slider is read at the time of
// the call, so the same position can give another colour after that slider has moved. Like
// get_spectral_color, it draws nothing.
void choose_color::get_hue_color(int64_t position) {
  newcolor = hue_color(position, value_slider().Value());
  red0 = newcolor.red(), green0 = newcolor.green(), blue0 = newcolor.blue();
}

// Callers often pass newcolor itself, which works because the parameter is a copy.
void choose_color::show_new_colour(base::Color c) {
  newcolor = c;
  red0 = c.red(), green0 = c.green(), blue0 = c.blue();
  fill_swatch(new_color_canvas(), c);
  // Without the hold, a handler fired by the first setValue would mix new and old channels. Going
  // from 200, 200, 200 to 10, 20, 30, it would read 10, 200, 200 once red has moved and make that
  // the new colour.
  const Hold hold(m_holding_rgb);
  red_slider().setValue(red0);
  red_field().setText(decimal(red0));
  green_slider().setValue(green0);
  green_field().setText(decimal(green0));
  blue_slider().setValue(blue0);
  blue_field().setText(decimal(blue0));
}

// Both pictures are dereferenced without a test, so gen_line_buffers must have run before.
void choose_color::paint_hue_strip() {
  paint_strip(*m_strip_row, *linebuffer, hue_strip(value_slider().Value()), hue_canvas());
}

// The pictures are made on the first call and reused later; they are created together, so testing
// linebuffer covers both. The spectral strip is painted first and the hue strip then replaces it
// in the buffer, which holds the hue strip afterwards.
void choose_color::gen_line_buffers() {
  if (!linebuffer) {
    linebuffer = std::make_unique<ui::Picture>(kStripWidth, kStripHeight);
    m_strip_row = std::make_unique<ui::Picture>(kStripWidth, 1);
  }
  paint_strip(*m_strip_row, *linebuffer, spectral_strip(), spectral_canvas());
  paint_hue_strip();
}

void choose_color::show_atomic_number() {
  const int64_t z = atomic_number_slider().Value();
  atomic_number_field().setText(decimal(z));
  atom_label_field().setText(element_label(app::globals(), z));
}

// Reads the target's present colour from the globals in two forms: oldcolor is what the old swatch
// shows, and m_loaded_colour is what Revert to Old Color writes back. They are the same for the
// background and the modes.
void choose_color::load_old_colour() {
  const core::Globals& g = app::globals();
  switch (m_target) {
    case ColourTarget::Background:
      oldcolor = m_loaded_colour = g.background_color;
      break;
    case ColourTarget::Mode:
      oldcolor = m_loaded_colour = g.mode_color;
      break;
    case ColourTarget::Element: {
      // The element's old colour is the one it is drawn in now.
      const int64_t z = atomic_number_slider().Value();
      oldcolor = render::element_color(g, z);
      // The table entry and its chosen flag are kept apart from the drawn colour, which may differ
      // from the entry. Writing oldcolor back instead would put the drawn colour into the table
      // and lose the entry.
      m_loaded_colour = g.elemnt_color[z];
      m_loaded_chosen = g.elemnt_color_chosen[z];
      break;
    }
  }
  fill_swatch(old_color_canvas(), oldcolor);
}

// The chosen flag matters for elements only; the background and mode cases ignore it. An element
// is addressed by the slider's value at the time of the call, so the slider must still stand on
// the element meant.
void choose_color::store(base::Color c, bool chosen) {
  core::Globals& g = app::globals();
  switch (m_target) {
    case ColourTarget::Background:
      g.background_color = c;
      break;
    case ColourTarget::Mode:
      g.mode_color = c;
      break;
    case ColourTarget::Element: {
      const int64_t z = atomic_number_slider().Value();
      g.elemnt_color[z] = c;
      g.elemnt_color_chosen[z] = chosen;
      break;
    }
  }
}

// The target has to be known before the prompt, the visibility of the element controls and the old
// colour are set, since all three depend on it. RGB starts as the chosen option, although the
// first new colour comes from the spectral slider.
void choose_color::Event_Open() {
  rgb_button().setValue(true);
  Qmode_color = g_gaussian_modes;
  m_target = colour_target(g_intent, Qmode_color);
  gen_line_buffers();
  get_spectral_color(spectral_slider().Value());
  show_new_colour(newcolor);
  const bool element = m_target == ColourTarget::Element;
  // Label 0 always carries the prompt for the target, replacing its layout caption. Label 1 stands
  // beside atom_label_field, so for elements it takes the caption that fits that field; for the
  // other targets it is hidden with the rest of the element controls.
  select_text(0).setText(target_prompt(m_target));
  if (element) select_text(1).setText("Select Atom Label -->");
  for (ui::Control* c : {static_cast<ui::Control*>(&select_text(1)),
                         static_cast<ui::Control*>(&atomic_number_field()),
                         static_cast<ui::Control*>(&atom_label_field()),
                         static_cast<ui::Control*>(&atomic_number_slider())})
    c->setVisible(element);
  load_old_colour();
}

// Finishes the opening state in two steps counted by itimer; ticks 1 and 2 do nothing but count.
void choose_color::Timer1_Action() {
  ++itimer;
  if (itimer == 3) {
    show_atomic_number();
    load_old_colour();
    hue_slider().setValue(662);
    hue_field().setText(base::str(0.662));
    get_hue_color(662);
    show_new_colour(newcolor);
    // The wavelength comes after the hue on purpose of order: both read-outs get filled and the
    // hue slider rests at 662, but the colour left in newcolor and in the swatch is the one for
    // 400 nm.
    spectral_slider().setValue(400);
    lambda_field().setText(decimal(400) + " nm");
    get_spectral_color(400);
    show_new_colour(newcolor);
  }
  if (itimer == 4) {
    // One tick later the strips are painted again and the timer stops. The wavelength is read from
    // the slider rather than fixed at 400, so a move made since the third tick is kept.
    gen_line_buffers();
    get_spectral_color(spectral_slider().Value());
    show_new_colour(newcolor);
    Timer1().setMode(0);
  }
}

void choose_color::spectral_slider_ValueChanged() {
  const int64_t v = spectral_slider().Value();
  lambda_field().setText(decimal(v) + " nm");
  get_spectral_color(v);
  show_new_colour(newcolor);
}

void choose_color::hue_slider_ValueChanged() {
  const int64_t v = hue_slider().Value();
  hue_field().setText(base::str(static_cast<double>(v) / 1000.0));
  get_hue_color(v);
  show_new_colour(newcolor);
}

// Repaints the hue strip for the new value and leaves newcolor as it is; the value enters the
// colour at the next get_hue_color. The test covers a change arriving before gen_line_buffers has
// made the pictures.
void choose_color::value_slider_ValueChanged() {
  if (linebuffer) paint_hue_strip();
}

// The three RGB handlers act alike: the colour of the three sliders as they stand.
void choose_color::rgb_slider_moved() {
  // Two cases are ignored: sliders being moved by show_new_colour, and sliders moved while another
  // option is chosen. The spectral and hue sliders have no such test and set the colour under any
  // option.
  if (m_holding_rgb || !rgb_button().Value()) return;
  show_new_colour(base::rgb(red_slider().Value(), green_slider().Value(), blue_slider().Value()));
}
void choose_color::red_slider_ValueChanged() { rgb_slider_moved(); }
void choose_color::green_slider_ValueChanged() { rgb_slider_moved(); }
void choose_color::blue_slider_ValueChanged() { rgb_slider_moved(); }

// Choosing the option takes the colour at once from where its slider stands, so the new colour
// changes without the slider being moved. hue_button_Action does the same with the hue slider.
void choose_color::spectral_button_Action() {
  gen_line_buffers();
  get_spectral_color(spectral_slider().Value());
  show_new_colour(newcolor);
}

void choose_color::hue_button_Action() {
  gen_line_buffers();
  get_hue_color(hue_slider().Value());
  show_new_colour(newcolor);
}

// Unlike the other two options, this one computes no colour: newcolor stays, and only its channels
// are copied to red0, green0 and blue0.
void choose_color::rgb_button_Action() {
  red0 = newcolor.red(), green0 = newcolor.green(), blue0 = newcolor.blue();
}

// Another element means another old colour, so the swatch and the values kept for Revert are
// loaded again; newcolor stays, which allows one colour to be accepted for several elements in
// turn. For the other targets the old colour does not depend on this slider.
void choose_color::atomic_number_slider_ValueChanged() {
  show_atomic_number();
  if (m_target == ColourTarget::Element) load_old_colour();
}

void choose_color::accept_color_button_Action() {
  if (m_target != ColourTarget::Background) show_atomic_number();
  store(newcolor, true);
  // The accepted colour becomes the old one, so Revert to Old Color now leads back to this colour
  // and not to the one before it.
  load_old_colour();
}

// Writes back the entry and flag kept by load_old_colour, then offers the old colour as the new
// one. The old swatch needs no reload, since it already shows that colour.
void choose_color::revert_color_button_Action() {
  store(m_loaded_colour, m_loaded_chosen);
  show_new_colour(oldcolor);
}

// The old colour is loaded again after the store, so both swatches end up showing the colour now
// in force.
void choose_color::revert_to_standard_Action() {
  switch (m_target) {
    case ColourTarget::Background:
      store(kStandardBackground, false);
      break;
    case ColourTarget::Mode:
      store(kStandardModeColour, false);
      break;
    case ColourTarget::Element:
      // The element's table entry is written back unchanged and only its chosen flag is cleared;
      // render::element_color then gives the colour shown. With the slider on 6, entry 6 keeps its
      // value and flag 6 becomes false.
      store(app::globals().elemnt_color[atomic_number_slider().Value()], false);
      break;
  }
  load_old_colour();
  show_new_colour(oldcolor);
}

// Stores nothing itself: colours already accepted are in the globals, and a new colour not yet
// accepted is not written.
void choose_color::done_button_Action() { instance().Close(); }

}  // namespace vextal::dialogs
