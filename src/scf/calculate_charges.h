#pragma once
// "Calculate Atomic Charges by using INDO MO Theory": the modal window that splits the molecule
// into bonded fragments, names each one and gives it a charge, shows one fragment at a time
// (turned with the mouse) and counts the work on six odometers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/fragment_frame.h"
#include "render/frame_picture.h"
#include "scf/fragment_set.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::app {
class MainWindow;
}  // namespace vextal::app

namespace vextal::scf {

class calculate_charges : public ui::Window {
 public:
  /// The open window, else a new one, built now (its opening may cut a binding-site model's
  /// atom count back to the model's own atoms).
  /// It works for the main window that opened it: one open for another window is closed first.
  static calculate_charges& instance(app::MainWindow& main);
  explicit calculate_charges(app::MainWindow& main) : m_main(main) {}

  ui::TextField& rivuv_energy_field() const;
  ui::Label& escf_text() const;
  ui::Canvas& fragment_canvas() const;
  /// The counters 0 (current fragment) to 5 (SCF calculations).
  ui::Canvas& odometer_canvas(int64_t index) const;
  ui::Label& StaticText1() const;
  ui::Label& StaticText2() const;
  ui::Label& StaticText3() const;
  ui::Label& StaticText4() const;
  ui::Label& StaticText5() const;
  ui::Label& StaticText6() const;
  ui::Label& StaticText7() const;
  ui::Label& StaticText8() const;
  ui::PushButton& next_fragment() const;
  ui::TextArea& EditField1() const;
  ui::TextField& qfragment_field() const;
  ui::PushButton& update_charge() const;
  ui::PushButton& run_all() const;
  ui::PushButton& run_fragment() const;
  ui::CheckBox& soft_fluorines() const;
  ui::PushButton& exit_button() const;
  ui::TextField& rfrag_sfrag_field() const;
  ui::PushButton& clear_fragment_charges() const;
  ui::CheckBox& use_indo() const;
  ui::CheckBox& b3lyp_charges() const;
  ui::PushButton& normalize() const;
  ui::TextField& total_charge() const;
  ui::PushButton& analyze() const;
  ui::CheckBox& normalize_to_end_atom() const;

  void Event_Open() override;
  void analyze_Action();
  /// Splits atoms 1..natoms into fragments, draws the counters and loads fragment 1.
  void analyze_all_fragments();
  void next_fragment_Action();
  /// The molecule's total charge into total_charge and the main window, then closes.
  void exit_button_Action();
  /// Takes the number typed after "Q=" as the current fragment's charge; a text that is no
  /// whole number from -99 to 99 is refused with a message.
  void update_charge_Action();
  /// Every fragment through the SCF in turn, then the report of the whole molecule.
  void run_all_Action();
  void run_fragment_Action();
  void normalize_Action();
  void clear_fragment_charges_Action();
  /// The current copy through the SCF; its report (or the refusal) into the text area.
  /// Answers whether it converged.
  bool run_indo_fragment();
  /// Reloads fragment ifragment and brings its charges to its assigned charge.
  void normalize_fragment();
  double calc_dipole_moment();
  double calc_system_charge();
  /// Makes fragment ifragment current: counter 0, its name, charge and charge sum, the centred
  /// copy, its listing and its picture. A number with no fragment loads an empty one.
  void load_fragment();
  void drawfragment();
  void frotate(double a, double b, double c);
  /// Draws value on counter index (0..5) with at least four digits.
  void draw_rivuv_odometer(int64_t index, int64_t value);
  bool fragment_canvas_MouseDown(int64_t x, int64_t y);
  void fragment_canvas_MouseDrag(int64_t x, int64_t y);
  void fragment_canvas_MouseUp(int64_t x, int64_t y);

  int64_t nfragments() const { return fragments.nfragments(); }
  /// The fragment ifragment, or an empty one when there is none of that number.
  const Fragment& current() const;

  FragmentSet fragments;
  int64_t ifragment = 0;
  CurrentFragment fragment_copy;
  render::FragmentBonds fragment_bonds;
  /// The last frame of the fragment picture (pixels of each position).
  render::FragmentFrame last_frame;
  double xdown = 0, ydown = 0, xup = 0, yup = 0;
  int64_t total_atoms_calculated = 0, total_scf_calculations = 0;
  /// Fragments the last Run All could not run or that did not converge, with the reason.
  std::vector<std::string> skipped;

 protected:
  ui::LayoutRecord layout() override;
  void createControls() override;

 private:
  void CreateControls0();
  void CreateControls1();
  void draw_counters(int64_t assigned);
  /// The listing of the current copy with this charge sum (and heat of formation).
  void write_listing(double sum, std::optional<double> hof, const std::string& note = {});
  app::MainWindow& m_main;
  render::FramePicture m_frame;
  Fragment m_empty;
  bool m_b3lyp_told = false;
  std::string m_last_refusal;
  bool m_stopped = false;
};

/// The text area's instructions when the window opens.
extern const char* const kFragmentInstructions;

}  // namespace vextal::scf
