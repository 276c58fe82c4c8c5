// The residue window's box texts and plane fields on any input: the input cut at the byte 0x1E
// gives the box texts, and as PDB lines the text of the opening (line ends, lines, preset), the
// plane lookup and the automatic choice.
// Done's reading gives at most 20 entries of three-character names, or a refusal with its word;
// a lookup finds only what the choice named when it chose.

#include <string>
#include <string_view>
#include <vector>

#include "io/reader_text.h"
#include "protein/plane_atoms.h"
#include "protein/residue_boxes.h"
#include "protein/residue_templates.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  std::vector<std::string> boxes;
  for (std::string_view piece : io::split_at(data, "\x1e")) boxes.emplace_back(piece);
  const protein::ResidueBoxesVerdict v = protein::read_residue_boxes(boxes);
  if (v.ok) {
    check(v.entries.size() <= 20, "more than 20 entries");
    for (const protein::ResidueEntry& e : v.entries)
      check(e.name.size() == 3 && e.in_range, "an entry without its name or number");
  } else {
    check(!v.message.empty(), "a refusal without a word");
  }
  const int preset = protein::preset_template(data);
  check(preset == 1 || preset == 7, "a preset of no template");
  const protein::OpenedPdbText opened = protein::open_pdb_text(data, "\n");
  check(opened.text.find('\r') == std::string::npos, "a carriage return left in the text");
  check(opened.preset == protein::preset_template(opened.text), "a preset of another text");
  std::string joined;
  for (size_t i = 0; i < opened.lines.size(); ++i)
    joined += (i ? "\n" : "") + opened.lines[i];
  check(joined == opened.text, "lines that are not the text");

  const std::vector<std::string_view> lines = io::split_at(data, "\n");
  const protein::PlaneFields chosen = protein::choose_plane_atoms(lines, {"", "", ""});
  const protein::PlaneLookup found = protein::resolve_plane_atoms(lines, chosen);
  for (size_t l = 0; l < 3; ++l)
    check(!found.found[l] || !chosen[l].empty(), "an empty field found an atom");
  (void)protein::resolve_plane_atoms(
      lines, {boxes.size() > 0 ? boxes[0] : "", boxes.size() > 1 ? boxes[1] : "",
              boxes.size() > 2 ? boxes[2] : ""});
}

}  // namespace vextal::fuzz
