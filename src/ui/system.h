#pragma once
// Small services of the desktop: the installed fonts, the clipboard's text, the beep.

#include <functional>
#include <string>
#include <vector>

namespace vextal::ui {

/// Font family names in the platform's order, each once. Empty without a GUI.
std::vector<std::string> installed_fonts();

/// True when the platform has a clipboard this program can use.
bool has_clipboard();
/// The clipboard's text as UTF-8; "" when it holds none or there is no clipboard.
std::string clipboard_text();
/// Puts text on the clipboard (invalid UTF-8 is taken as Latin-1); ignored without a clipboard.
void set_clipboard_text(const std::string& text);

/// The system beep.
void Beep();
/// Replaces the beep (tests count them); nullptr puts the real one back.
void set_beep_handler(std::function<void()> handler);

}  // namespace vextal::ui
