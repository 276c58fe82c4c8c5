#pragma once
// The main window's direct open of a Gaussian output: read in place, without the scratch copy
// and the monitor timer, with the orbital levels, the optimisation steps and their frames.

#include <cstdint>

namespace vextal::app {

class MainWindowGaussianDirect {
 public:
  /// Reads a Gaussian output the user chooses; with e = 1 it also stores a picture of every
  /// optimisation step in a folder the user chooses.
  void open_gaussian_output_directly(int64_t e);
};

}  // namespace vextal::app
