// The residue hit search on any input: the input cut at the byte 0x1E gives the main PDB text
// and the gradient text, searched with fixed boxes (the rhodopsin template and every kind of
// box), plain and against the gradient text. Counts, marks, shifts and the mode arrays stay
// within their bounds and finite where the files were.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "core/main_window_state.h"
#include "io/reader_text.h"
#include "protein/residue_gradient.h"
#include "protein/residue_hits.h"
#include "protein/residue_templates.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  const size_t cut = data.find('\x1e');
  const std::string_view main = data.substr(0, cut);
  const std::string gradient(cut == std::string_view::npos ? std::string_view{}
                                                           : data.substr(cut + 1));
  const std::vector<std::string> lines = protein::open_pdb_text(main, "\n").lines;
  const auto t = protein::template_box_texts(7);
  std::vector<std::string> boxes(t.begin(), t.end());
  boxes[9] = "Unk0";
  boxes[10] = "Hoh0";
  boxes[11] = "Na501";
  boxes[12] = "Unk1e300";

  const protein::ResidueHits plain = protein::residue_hits(lines, boxes);
  check(plain.bar_maximum == (lines.size() > 0 ? static_cast<int64_t>(lines.size()) - 1 : 0),
        "bar maximum is not the last line index");
  check(plain.counted() <= plain.bar_maximum, "more atoms than lines");
  for (const protein::ResidueHit& h : plain.atoms) {
    check(h.line >= 1 && h.line <= plain.bar_maximum, "an atom off the lines");
    check(h.box >= 1 && h.box <= protein::kHitBoxes, "a hit box out of range");
    check(plain.boxes[static_cast<size_t>(h.box - 1)] == protein::BoxMark::Yellow,
          "a hit box left unmarked");
  }

  const protein::ResidueHits r = protein::residue_hits(lines, boxes, &gradient);
  check(r.counted() == plain.counted(), "the gradient changed the count");
  check(r.moved + r.unpaired <= r.counted(), "more moved or unpaired than counted");
  for (const protein::ResidueHit& h : r.atoms)
    check(std::isfinite(h.dx) && std::isfinite(h.dy) && std::isfinite(h.dz),
          "a shift that is no number");

  // Made once: a molecule's tables are large, and a pass resets what it reads of them.
  static core::Globals& g = *new core::Globals;
  static core::MainWindowState& w = *new core::MainWindowState;
  protein::start_hits_pass(g);
  const protein::GradientOutcome o = protein::apply_gradient_pass(g, w, r);
  check(o.summary == (r.moved > 0), "a summary without a moved atom");
  check(o.summary == g.Qpdb_gradient_show, "the shown flag disagrees with the summary");
  check(!(o.length < 0), "a negative gradient norm");
}

}  // namespace vextal::fuzz
