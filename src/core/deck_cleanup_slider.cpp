/*
 * Prepares the multipurpose slider for trimming digits or for turning a scanned dihedral. Both
 * commands return the slider settings in a DeckOutcome and record the active role in Qdihedral,
 * which ends up true only if the dihedral command finds a usable scan atom.
 */
#include "core/deck_cleanup_slider.h"

#include <string>

#include "base/convert.h"
#include "base/numeric.h"
#include "core/deck_zmatrix_read.h"
#include "core/deck_zmatrix_write.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

namespace {

int64_t field_number(std::string_view text) { return base::itrunc(base::val(text)); }

}  // namespace

DeckOutcome Adjustsignificantdigits(Globals& g) {
  g.Qdihedral = false;
  DeckOutcome out;
  SliderChange s;
  s.maximum = 400;
  s.caption = std::string(kDigitsCaption);
  s.box.emplace("9");
  s.value = 400;
  out.slider = std::move(s);
  return out;
}

DeckOutcome Adjustdihedral(Globals& g, MainWindowState& w, std::string_view text,
                           std::string_view n1_text, std::string_view n2_text,
                           std::string_view n3_text) {
  DeckOutcome out;
  w.Qselectbymouse = false;
  out.end_renumber_mode = true;
  g.Qdihedral = false;
  const int64_t n1 = field_number(n1_text), n2 = field_number(n2_text), n3 = field_number(n3_text);
  // The three numbers only decide whether the command goes on; the dihedral shown is that of atom
  // ntscan.
  if (n1 <= 0 || n2 <= 0 || n3 <= 0 || n3 > g.natoms || n1 == n2 || n1 == n3 || n2 == n3) {
    out.messages.push_back("For plotting please make sure n1<>n2<>n3; n1=" + base::str(n1) +
                           ", n2=" + base::str(n2) + ", n3=" + base::str(n3));
    return out;
  }
  g.Qdihedral = true;
  out.push_undo = true;
  SliderChange s;
  s.belay = true;
  s.maximum = 360;
  const DeckReadResult read = Collect_Internals(g, text);
  // The range test also guards the index into t4321 below. On this exit the slider gets just its
  // new maximum, and caption, box and value stay.
  if (!read.ok || g.ntscan < 1 || g.ntscan > g.natoms) {
    g.Qdihedral = false;
    out.slider = std::move(s);
    return out;
  }
  s.caption = std::string(kDihedralCaption);
  double& t = g.t4321[g.ntscan];
  // One turn is added, so -60 becomes 300. The deck is then rewritten and read back to keep text
  // and arrays in step.
  if (t < 0) {
    t += 360;
    const std::string deck = Internal_To_Text(g);
    Collect_Internals(g, deck);
    out.text = deck;
    out.text_matches_molecule = true;
  }
  s.box = base::str(g.t4321[g.ntscan]);
  // The slider takes whole degrees, so 299.7 sets it to 299 while the box is given the untruncated
  // angle.
  s.value = base::itrunc(g.t4321[g.ntscan]);
  out.slider = std::move(s);
  return out;
}

}  // namespace vextal::core
