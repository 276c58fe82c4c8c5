#pragma once
// Writing a whole text file the user chose, with the one message a failed write gets.

#include <string>
#include <string_view>

namespace vextal::ui {
class FileRef;
}  // namespace vextal::ui

namespace vextal::io {

/// "The file "NAME" could not be written."
std::string write_failure_message(const ui::FileRef& file);

/// Writes text to file through ui::TextOutputStream (an old file of that name stays as it was
/// when any part fails). True when the file holds the text; false after telling the user.
bool write_text_file(const ui::FileRef& file, std::string_view text);

}  // namespace vextal::io
