#include "jobs/mainwindow_gaussian_direct.h"

namespace vextal::app {

void MainWindowGaussianDirect::open_gaussian_output_directly(int64_t) {
  // filled in with the direct open
}

}  // namespace vextal::app
