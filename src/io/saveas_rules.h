#pragma once
// The rules of the save-as dialog's three save buttons that involve no window: the file name
// proposed for a deck, and the bytes written for a line-end format.

#include <string>
#include <string_view>

namespace vextal::io {

/// The name proposed in the save dialog: the main window's title ("molecule" when it has fewer
/// than 3 characters) with every ".xyz", ".in", ".txt", ".dat", ".gij", ".gjf", ".mop", ".pdb",
/// ".cin" and ".com" removed, in that order, anywhere and ignoring case, then "." and the
/// trimmed extension when file_extension has more than one character.
/// "mol.input.xyz" with "xyz" gives "molput.xyz"; ".gjf" with "" gives "".
std::string saveas_default_name(std::string_view title, std::string_view file_extension);

/// name with every occurrence of `what` removed, one after the other, ignoring case.
std::string remove_nocase(std::string name, std::string_view what);

/// The file's content: every line end of text (CR LF, lone CR, lone LF) replaced by eol, and
/// ended by exactly one eol (none added when the text already ends in a line end, so an empty
/// text gives one eol).
std::string saveas_file_text(std::string_view text, std::string_view eol);

}  // namespace vextal::io
