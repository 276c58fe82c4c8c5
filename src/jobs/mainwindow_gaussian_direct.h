#pragma once
// The main window's direct open of a Gaussian output: read in place, without the scratch copy
// and the monitor timer, with the orbital levels, the optimisation steps and their frames, and
// the command that loads the last four geometries into the molecule slots.

#include <cstdint>

namespace vextal::app {

class MainWindow;

class MainWindowGaussianDirect {
 public:
  /// Reads a Gaussian output the user chooses; with `frame_set` it also stores five pictures of every
  /// optimisation step (g001.png, g002.png ...) in a folder the user chooses, the molecule
  /// oriented by n1, n2, n3. A cancelled dialog changes nothing; failures are reported in a box.
  void open_gaussian_output_directly(bool frame_set);
  /// "Open Out or Log file and Load Last 4 Geoms in Windows 1-4".
  bool load_last_4_in_windows_Action();
  /// How often, in seconds, the deck, the summary and the picture follow a plain open while it
  /// reads; the last geometry is always shown when the read ends. 0 shows every geometry. The
  /// frame set and the molecule slots show every geometry whatever this says.
  void set_direct_display_interval(double seconds) { m_direct_display_seconds = seconds; }

 private:
  MainWindow& self();
  double m_direct_display_seconds = 0.25;
  friend class DirectWindowSink;
};

}  // namespace vextal::app
