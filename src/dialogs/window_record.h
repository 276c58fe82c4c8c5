#pragma once
// The window record the small dialogs share: a document window of the main window's kind with a
// close box, sized 64 to 32000 each way, no background colour of its own.

#include <cstdint>
#include <string>

#include "base/color.h"
#include "ui/layout.h"

namespace vextal::dialogs {

/// Resizable windows also get the minimise and maximise buttons.
inline ui::LayoutRecord document_window(const std::string& title, int64_t width, int64_t height,
                                        bool resizeable) {
  return {{"Width", width},
          {"Height", height},
          {"MinWidth", 64},
          {"MinHeight", 64},
          {"MaxWidth", 32000},
          {"MaxHeight", 32000},
          {"Frame", 0},
          {"Title", title},
          {"CloseButton", true},
          {"Resizeable", resizeable},
          {"MaximizeButton", resizeable},
          {"MinimizeButton", resizeable},
          {"FullScreenButton", false},
          {"Composite", false},
          {"MacProcID", 0},
          {"Placement", 0},
          {"Visible", true},
          {"LiveResize", false},
          {"FullScreen", false},
          {"HasBackColor", false},
          {"BackColor", base::Color(0xFFFFFF)},
          {"MenuBarVisible", true}};
}

}  // namespace vextal::dialogs
