#pragma once
// Answers the next clear-molecule question by pressing one of its buttons by name, or (nullptr)
// by closing the dialog with its close box.

#include "dialogs/clear_molecule_dialog.h"
#include "ui/services.h"

namespace vextal::app::test {

inline void answer_clear(const char* button) {
  ui::script_modal([button](ui::Window& win) {
    auto& d = dynamic_cast<dialogs::clear_molecule_dialog&>(win);
    if (button)
      d.control<ui::PushButton>(button).Push();
    else
      d.Close();
  });
}

}  // namespace vextal::app::test
