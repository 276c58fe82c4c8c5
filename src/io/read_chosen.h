#pragma once
// Reading a whole file the user chose, with the one message a failed read gets.

#include <optional>
#include <string>

namespace vextal::ui {
class FileRef;
}  // namespace vextal::ui

namespace vextal::io {

/// The file's bytes, kept whole; nullopt after telling the user
/// "The file "NAME" could not be read: <why>" (missing, unreadable, too large, or "not a text
/// file": NUL bytes or a UTF-16/32 byte-order mark).
std::optional<std::string> read_chosen_file(const ui::FileRef& file);

}  // namespace vextal::io
