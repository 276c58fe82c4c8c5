/*
 * Holds the built-in residue lists and picks from them by a number that counts from 1. Opening a
 * PDB text first makes its line ends alike, then splits it and searches its head for markers,
 * which gives the starting number. template_box_texts turns such a number into box texts, and
 * next_template steps it on.
 */
#include "protein/residue_templates.h"

#include "base/line_endings.h"
#include "base/text.h"
#include "io/reader_text.h"

namespace vextal::protein {

// Built on the first call and kept until the program ends, so the returned reference stays valid;
// the views in it point at string literals.
const std::array<ResidueTemplate, 9>& residue_templates() {
  static const std::array<ResidueTemplate, 9> kTemplates = {{
      {"Key residues using bR numbering",
       {{"arg", 82},
        {"asp", 85},
        {"lys", 216},
        {"lyr", 216},
        {"asp", 212},
        {"ret", 0},
        {"gln", 93}}},
      {"bR binding site for mutants",
       {{"ret", 0},   {"lyr", 0},   {"unk", 46},  {"unk", 49},  {"unk", 82},
        {"unk", 85},  {"unk", 89},  {"unk", 90},  {"unk", 96},  {"unk", 119},
        {"unk", 121}, {"unk", 126}, {"unk", 141}, {"unk", 142}, {"unk", 183},
        {"unk", 194}, {"unk", 204}, {"unk", 212}, {"unk", 214}, {"unk", 216}}},
      {"Key residues using Correct SR2 numbering.  Options for chromophore are included.",
       {{"arg", 72},
        {"asp", 75},
        {"lys", 205},
        {"lyr", 205},
        {"asp", 201},
        {"ret", 0},
        {"unk", 79},
        {"glu", 117}}},
      {"Key residues using Incorrect SR2 numbering.  Multiple chromophore options are included.",
       {{"arg", 68},
        {"asp", 71},
        {"lys", 206},
        {"lyr", 206},
        {"asp", 202},
        {"ret", 0},
        {"gln", 79},
        {"glu", 116}}},
      {"Key residues using VCOP numbering",
       {{"unk", 85}, {"unk", 108}, {"unk", 176}, {"lys", 291}, {"unk", 181}, {"ret", 1}}},
      {"Key residues using chicken red numbering",
       {{"unk", 126}, {"unk", 194}, {"unk", 198}, {"lys", 309}, {"unk", 199}, {"ret", 5}}},
      {"Rhodopsin using 1GZM numbering with lyr option for Charmm",
       {{"glu", 113},
        {"glu", 181},
        {"ser", 186},
        {"tyr", 192},
        {"tyr", 268},
        {"lys", 296},
        {"ret", 0},
        {"lyr", 296}}},
      {"E181 and neighbors (1GZM Numbering)",
       {{"glu", 181}, {"ser", 186}, {"tyr", 192}, {"tyr", 268}}},
      {"Chlorophylls and nearby charged residues in HSPCP (2C9E)",
       {{"CL2", 1327},
        {"glu", 95},
        {"asp", 89},
        {"arg", 113},
        {"CL2", 1328},
        {"arg", 266},
        {"asp", 263},
        {"lys", 284}}},
  }};
  return kTemplates;
}

std::array<std::string, 20> template_box_texts(int k) {
  std::array<std::string, 20> boxes;
  if (k < 1 || k > 9) return boxes;
  const ResidueTemplate& t = residue_templates()[static_cast<size_t>(k - 1)];
  // Entry and box share the index i, so a name of two characters or less would leave its box empty
  // rather than move the later ones up. The entry {"ret", 0} becomes "ret0".
  for (size_t i = 0; i < t.entries.size() && i < boxes.size(); ++i)
    if (t.entries[i].first.size() > 2)
      boxes[i] = std::string(t.entries[i].first) + std::to_string(t.entries[i].second);
  return boxes;
}

// Whatever would leave the cycle comes back to 1: index 9 would give 10 and so gives 1, as does a
// negative index.
int next_template(int index) { return index + 1 > 9 || index + 1 < 1 ? 1 : index + 1; }

int preset_template(std::string_view text) {
  const std::string_view head = text.substr(0, std::min<size_t>(text.size(), 1000));
  for (const char* marker : {"GZM", "U19", "Vorlise"})
    if (base::find_nocase(head, marker) != std::string::npos) return 7;
  return 1;
}

OpenedPdbText open_pdb_text(std::string_view text, std::string_view eol) {
  OpenedPdbText r;
  r.text = base::replace_line_endings(text, eol);
  const std::vector<std::string_view> pieces = io::split_at(r.text, eol);
  // The pieces are views into r.text; copying them into strings keeps the lines valid when that
  // text is moved or changed.
  r.lines.assign(pieces.begin(), pieces.end());
  r.preset = preset_template(r.text);
  return r;
}

}  // namespace vextal::protein
