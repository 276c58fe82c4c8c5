#pragma once
// What File Open tells from a text: program outputs and PDB files it must not take, texts with
// broken line ends, double-spaced texts it repairs, and the deck it takes otherwise.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::io {

enum class FileKind { none, gaussian_output, mopac_output, mndo_ci_output, line_end_problem, pdb };

struct FileKindResult {
  FileKind kind = FileKind::none;  ///< the verdict of the last line that passed a test
  int64_t nlines = 0;
  bool repaired = false;  ///< double spacing removed: the deck keeps every other line
  std::string deck;       ///< the lines taken, each followed by eol (when accepted)
  std::string message;    ///< the refusal (when not accepted)

  bool accepted() const { return message.empty(); }
};

/// Splits the text into lines (a line ends at CR LF, LF or CR; a final line end adds no line),
/// tests lines 4 on, repairs a double-spaced text of 11 lines or more, and builds the deck with
/// eol after every line.
FileKindResult classify_deck_text(std::string_view text, std::string_view eol = "\n");

/// The lines of a text, each ending at CR LF, LF or CR; a final line end adds no empty line.
std::vector<std::string_view> text_lines(std::string_view text);

/// Every line end of the text as eol: CR LF and LF CR pairs give one, a lone CR or LF one.
std::string unify_line_ends(std::string_view text, std::string_view eol);

/// The title a PDB file opens under: its name with the first "pdb", in any case, made "xyz".
std::string pdb_open_title(std::string_view file_name);

}  // namespace vextal::io
