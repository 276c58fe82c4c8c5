#pragma once
// The save-as dialog's edits cut a deck at every line end and keep each line's own, so the text
// they do not edit comes back byte for byte.

#include <string>
#include <string_view>
#include <vector>

namespace vextal::dialogs {

struct Line {
  std::string text;
  std::string end;  ///< the line's own line end; empty for a last line without one
};

/// Lines at CR LF, lone CR and lone LF; a text ending in a line end has no empty last line.
std::vector<Line> cut(std::string_view text);
std::string join(const std::vector<Line>& lines);

/// Where the route line starts: the first line whose first non-blank character is "#"; npos
/// for none. The Link0 block and anything else before it lie in front.
size_t route_offset(std::string_view text);

}  // namespace vextal::dialogs
