#pragma once
// The save-as dialog's solvent pick as an edit of the deck text: every route line (a line whose
// first non-blank character is "#") gets the chosen SCRF option, in place of the SCRF option it
// held (from "SCRF" to its closing parenthesis when "=(" follows, else to the next blank; the
// words after it stay), or at its end; the line two below the last such line (the title) gets
// " (solvent eps=E)" in place of an earlier mark. Every other line, and every line end, stays.

#include <string>
#include <string_view>

namespace vextal::dialogs {

/// `row` is the popup row's text ("SCRF=(PCM,Solvent=Water)"); a row without "scrf" (any case),
/// such as "Add Solvent", changes nothing. `epsilon` is the solvent's dielectric constant.
std::string solvent_option(std::string_view text, std::string_view row, double epsilon);

}  // namespace vextal::dialogs
