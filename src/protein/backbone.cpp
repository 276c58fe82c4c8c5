/*
 * Recognises backbone atoms purely by the parenthesised atom name in their residue labels,
 * ignoring case. One class per label feeds the counts, the counts decide between refusal and
 * warnings, and the same classes then mark the atoms that are moved to the top of the deck. Atoms
 * are numbered from 1, and scans stop at the shorter of the atom count and the label array.
 */
#include "protein/backbone.h"

#include <string>

#include "base/text.h"
#include "core/globals.h"

namespace vextal::protein {

// The parentheses are part of each pattern, so "(C)" does not match a label ending in "(CA)".
bool is_hidden_backbone(std::string_view label) {
  for (const std::string_view pattern : {"(N)", "(C)", "(O)", "(HN)", "(HA)"})
    if (base::find_nocase(label, pattern) != std::string::npos) return true;
  return false;
}

// Returns atom numbers in ascending order; an atom beyond the label array's upper bound is left
// out.
std::vector<int64_t> hidden_backbone_atoms(const core::Globals& g) {
  std::vector<int64_t> atoms;
  for (int64_t i = 1; i <= g.natoms && i <= g.residuename.ubound(); ++i)
    if (is_hidden_backbone(g.residuename[i])) atoms.push_back(i);
  return atoms;
}

namespace {

bool holds(std::string_view label, std::string_view part) {
  return base::find_nocase(label, part) != std::string::npos;
}

// CB counts as backbone only on request; an unclassified atom never does.
bool is_backbone(BackboneClass c, bool with_cb) {
  return c == BackboneClass::O || c == BackboneClass::CA || c == BackboneClass::C ||
         c == BackboneClass::N || (with_cb && c == BackboneClass::CB);
}

}  // namespace

// The first match decides. A label with HOH fails the oxygen test and, having no other pattern,
// ends as none, which keeps those waters out of the counts and the move.
BackboneClass backbone_class(std::string_view label) {
  if (holds(label, "(O)") && !holds(label, "HOH")) return BackboneClass::O;
  if (holds(label, "(CA)")) return BackboneClass::CA;
  if (holds(label, "(CB)")) return BackboneClass::CB;
  if (holds(label, "(C)")) return BackboneClass::C;
  if (holds(label, "(N)")) return BackboneClass::N;
  return BackboneClass::none;
}

BackboneCounts count_backbone(const core::Globals& g) {
  BackboneCounts c;
  for (int64_t i = 1; i <= g.natoms && i <= g.residuename.ubound(); ++i) {
    const std::string& label = g.residuename[i];
    switch (backbone_class(label)) {
      case BackboneClass::O:
        ++c.O;
        break;
      case BackboneClass::CA:
        ++c.CA;
        // Counted on the CA so that a glycine adds one per CA and not one for each of its atoms.
        if (holds(label, "GLY")) ++c.glycines;
        break;
      case BackboneClass::CB:
        ++c.CB;
        break;
      case BackboneClass::C:
        ++c.C;
        break;
      case BackboneClass::N:
        ++c.N;
        break;
      case BackboneClass::none:
        break;
    }
  }
  return c;
}

// Lists the four counts whose absence causes the refusal, so the user can see which one is zero.
std::string missing_backbone_message(const BackboneCounts& c) {
  return "Cannot find backbone- make sure residue labels are present. n(C)=" + std::to_string(c.C) +
         ",n(N)=" + std::to_string(c.N) + ",n(O)=" + std::to_string(c.O) +
         ",n(CA)=" + std::to_string(c.CA);
}

// The checks are independent and can all report at once; none of them stops the move.
std::vector<std::string> backbone_warnings(const BackboneCounts& c, bool with_cb) {
  std::vector<std::string> out;
  // N is compared only when CB is not included; with CB, a differing N count alone raises no
  // warning here.
  if (c.CA != c.O || (!with_cb && c.N != c.CA))
    out.push_back("Warning--- backbone appears to be missing a few atoms: n(C)= " +
                  std::to_string(c.C) + ",n(N)= " + std::to_string(c.N) +
                  ",n(O)= " + std::to_string(c.O) + ",n(CA)= " + std::to_string(c.CA));
  // A water oxygen labelled without HOH counts as O but brings no C, so 100 C against 112 O
  // triggers this.
  if (c.C < c.O)
    out.push_back("Warning--- backbone assignment may be contaminated with water oxygens. n(C)=" +
                  std::to_string(c.C) + ", n(N)=" + std::to_string(c.N) +
                  ", n(O)=" + std::to_string(c.O) + "??? n(CA)=" + std::to_string(c.CA));
  if (c.CA != c.CB) {
    const std::string ca = std::to_string(c.CA), cb = std::to_string(c.CB);
    const std::string gly = std::to_string(c.glycines);
    // Glycine has no CB, so it may explain the whole gap: 100 CA, 92 CB and 8 glycines agree,
    // while 90 CB leaves a gap of 10 and gives the warning. The difference is signed, so more CB
    // than CA always ends in the warning.
    if (c.CA - c.CB == c.glycines)
      out.push_back(" The number of CA and CB atoms differ:  n(CA)= " + ca + " but n(CB)= " + cb +
                    " a difference of " + gly + " atoms which is consistent with " + gly +
                    " glycines (which lack CB atoms)");
    else
      out.push_back("Warning--- The number of CA and CB atoms differ. n(CA)= " + ca +
                    " but n(CB)= " + cb + " a difference of " + std::to_string(c.CA - c.CB) +
                    " atoms but there are only " + gly + " glycines (which lack CB atoms)");
  }
  return out;
}

// The selection rule is passed to core::move_marked as a callback that works on the globals it is
// handed, not on g directly. It captures only the CB choice, by value.
core::DeckToolResult move_backbone_to_top(core::Globals& g, std::string_view text, bool with_cb) {
  const core::LineMarker mark = [with_cb](const core::Globals& m) {
    core::LineMarks marks;
    const BackboneCounts c = count_backbone(m);
    // One missing kind is enough to refuse; the marks then go back with no atom chosen. CB is not
    // required, even when asked for.
    if (c.N == 0 || c.CA == 0 || c.C == 0 || c.O == 0) {
      marks.refusal = missing_backbone_message(c);
      return marks;
    }
    marks.notes = backbone_warnings(c, with_cb);
    // One slot more than there are atoms, because index 0 is unused. Atoms without a label slot
    // keep false and count as not chosen.
    marks.chosen.assign(static_cast<size_t>(m.natoms) + 1, false);
    for (int64_t i = 1; i <= m.natoms && i <= m.residuename.ubound(); ++i)
      marks.chosen[static_cast<size_t>(i)] = is_backbone(backbone_class(m.residuename[i]), with_cb);
    marks.chosen_flag = 0;
    marks.other_flag = 1;
    return marks;
  };
  return core::move_marked(g, text, mark, true);
}

}  // namespace vextal::protein
