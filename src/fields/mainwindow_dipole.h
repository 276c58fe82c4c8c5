#pragma once
// The dipole arrow over the molecule, in both conventions and both resolutions, and the three
// check marks that place, shift and turn it. The renderers call plot_dipole (canvas-size
// pictures) or plot_dipole_hr (four-times pictures) with the picture they are drawing; each
// hands over to its IUPAC twin while draw_dipole_iupac is checked.

#include <cstdint>

namespace vextal::ui {
class Picture;
}  // namespace vextal::ui

namespace vextal::fields {
struct DipoleArrowStyle;
}  // namespace vextal::fields

namespace vextal::app {

class MainWindow;

class MainWindowDipole {
 public:
  void plot_dipole(ui::Picture& pic);
  void plot_dipole_hr(ui::Picture& pic);
  void plot_dipole_iupac(ui::Picture& pic);
  void plot_dipole_iupac_hr(ui::Picture& pic);

  bool draw_dipole_position_Action();
  bool shift_dipole_vector_Action();
  bool Draw_dipole_iupac_Action();

 private:
  MainWindow& self();
  void draw_dipole_arrow(ui::Picture& pic, const fields::DipoleArrowStyle& style);
};

}  // namespace vextal::app
