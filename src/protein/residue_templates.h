#pragma once
// The residue selection window's nine built-in residue lists, and the one it opens with.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::protein {

struct ResidueTemplate {
  std::string_view description;
  std::vector<std::pair<std::string_view, int64_t>> entries;  ///< name (as held) and number
};

/// Templates 1 to 9 at [0..8], in the order of the cycle.
const std::array<ResidueTemplate, 9>& residue_templates();

/// The texts of residue boxes 1 to 20 for template k (1..9): name and number run together for
/// each entry, empty texts after the last.
std::array<std::string, 20> template_box_texts(int k);

/// The next template of the cycle after `index` (0 when the window opened): 1 to 9, then 1.
int next_template(int index);

/// The template the window opens with: 7 when "GZM", "U19" or "Vorlise" (any case) lies wholly
/// within the first 1000 characters of the text, else 1.
int preset_template(std::string_view text);

/// The PDB text as the residue window opens on it: every line end (CR+LF, lone CR, lone LF)
/// made `eol`, the lines split at it (first line at [0], a final line end leaving an empty last
/// line, an empty text one empty line) and the preset chosen from the converted text's head.
struct OpenedPdbText {
  std::string text;
  std::vector<std::string> lines;
  int preset = 1;
};
OpenedPdbText open_pdb_text(std::string_view text, std::string_view eol);

}  // namespace vextal::protein
