#include "support/ui_scripts.h"

namespace vextal::test {

void install_ui_scripts() {}

}  // namespace vextal::test
