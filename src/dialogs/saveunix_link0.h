#pragma once
// The Link0 options of the save-as dialog (memory, checkpoint file, processors, read-write
// files) as edits of the deck text: each changes its own "%" lines of the Link0 block and
// nothing else, so every other line, its line end and the end of the text stay byte for byte.
//
// Lines are cut at every line end (CR LF, lone CR, lone LF). The route line is the first line
// beginning with "#"; the Link0 block is the lines beginning with "%" before it (all of them
// when there is no route line). Before a route line, lines of fewer than five characters are
// dropped, as the dialog always did; a text without a route line loses none. A "%" line after
// the route (a --Link1-- step's own settings) is never touched.

#include <string>
#include <string_view>
#include <vector>

namespace vextal::dialogs {

/// `text` with every block line holding `key` (any case) replaced by `new_lines` (all of them, in
/// each such place) or, for no new lines, removed; when no block line holds the key, new_lines
/// go after the block's last line, or before the route line when there is no block (at the top
/// without a route line). New lines end in the text's own line end (eol when it has none).
std::string link0_option(std::string_view text, std::string_view key,
                         const std::vector<std::string>& new_lines, std::string_view eol);

/// Memory radio: "%mem=" and the trimmed caption; "none" removes the line.
std::string memory_option(std::string_view text, std::string_view caption, std::string_view eol);
/// Checkpoint box: "%chk=" and name with its blanks removed, or no line when unchecked.
std::string checkpoint_option(std::string_view text, bool checked, std::string_view name,
                              std::string_view eol);
/// Processors box: "%nproc=2", or no line when unchecked.
std::string processors_option(std::string_view text, bool checked, std::string_view eol);
/// Read-write files box: "%RWF=rwfNNNNN,600GB" and "%NoSave" with N = round(r * 99999) in five
/// digits (r in [0, 1)); unchecked removes the "%RWF=" lines and up to two "%NoSave" lines of
/// the block.
std::string rwf_option(std::string_view text, bool checked, double r, std::string_view eol);

/// The text's line end for new lines: its own kind, else eol.
std::string line_end_of(std::string_view text, std::string_view eol);

}  // namespace vextal::dialogs
