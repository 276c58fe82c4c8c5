#include "app/rivuv_instance.h"

namespace vextal::app {

scf::rivuv& the_rivuv() {
  static scf::rivuv engine;
  return engine;
}

}  // namespace vextal::app
