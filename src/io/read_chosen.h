#pragma once
// Reading a whole file the user chose, with the one message a failed read gets.

#include <optional>
#include <string>

namespace vextal::ui {
class FileRef;
}  // namespace vextal::ui

namespace vextal::io {

/// What a reader takes: text only, or any bytes (a tool that repairs damaged files).
enum class ChosenContent { Text, AnyBytes };

/// The file's bytes, kept whole; nullopt after telling the user
/// "The file "NAME" could not be read: <why>" (missing, unreadable, too large, or, for Text,
/// "not a text file": NUL bytes or a UTF-16/32 byte-order mark).
std::optional<std::string> read_chosen_file(const ui::FileRef& file,
                                            ChosenContent content = ChosenContent::Text);

/// A reader's refusal of a chosen file: its message as it stands, else the reason of a silent
/// refusal as "The file "NAME" was not read: <reason>."; nothing when both are empty.
void tell_refusal(const std::string& message, const std::string& reason,
                  const std::string& file_name);

}  // namespace vextal::io
