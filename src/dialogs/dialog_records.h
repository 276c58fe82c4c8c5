#pragma once
// The layout records the small dialogs share: a control placed directly on the window with no
// edge locks, the system font at 12 points, labels and push buttons.

#include <cstdint>
#include <string>

#include "base/color.h"
#include "ui/layout.h"

namespace vextal::dialogs {

inline ui::LayoutRecord placed(int64_t left, int64_t top, int64_t width, int64_t height,
                               int64_t tab) {
  ui::LayoutRecord r;
  r.set("InitialParent", "").set("Left", left).set("Top", top).set("Width", width);
  r.set("Height", height).set("TabIndex", tab).set("TabStop", true).set("Visible", true);
  r.set("Enabled", true).set("LockLeft", false).set("LockTop", false).set("LockRight", false);
  r.set("LockBottom", false).set("HelpTag", "").set("AutoDeactivate", true);
  r.set("TextFont", "System").set("TextSize", 12.0).set("TextUnit", int64_t{0});
  r.set("Bold", false).set("Italic", false).set("Underline", false);
  return r;
}

/// A label: black, not selectable; TextAlign 0 left, 1 centred, 2 right.
inline ui::LayoutRecord label(int64_t left, int64_t top, int64_t width, int64_t height,
                              int64_t tab, const std::string& text, int64_t align,
                              bool multiline = false) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Text", text).set("TextAlign", align).set("TextColor", base::Color(0x000000));
  r.set("Multiline", multiline).set("Selectable", false).set("Transparent", false);
  r.set("DataSource", "").set("DataField", "");
  return r;
}

/// An empty one-line field with a border, black on white, no mask, format or length limit.
inline ui::LayoutRecord text_field(int64_t left, int64_t top, int64_t width, int64_t height,
                                   int64_t tab, bool read_only = false) {
  ui::LayoutRecord r = placed(left, top, width, height, tab);
  r.set("Text", std::string()).set("TextColor", base::Color(0x000000));
  r.set("BackColor", base::Color(0xFFFFFF)).set("Border", true).set("Alignment", int64_t{0});
  r.set("ReadOnly", read_only).set("Password", false).set("LimitText", int64_t{0});
  r.set("AcceptTabs", false).set("Format", "").set("Mask", "").set("CueText", "");
  r.set("SpellChecking", false).set("DataSource", "").set("DataField", "");
  return r;
}

/// A plain push button, neither the default nor the cancel button.
inline ui::LayoutRecord push_button(int64_t left, int64_t top, int64_t width, int64_t tab,
                                    const std::string& caption) {
  ui::LayoutRecord r = placed(left, top, width, 20, tab);
  r.set("Caption", caption).set("Default", false).set("Cancel", false);
  r.set("ButtonStyle", int64_t{0});
  return r;
}

}  // namespace vextal::dialogs
