/*
 * Joins two slots into one molecule whose charges are the first structure's followed by the
 * negated charges of the second. read_structure parses a slot on copies and rebuilds its
 * Cartesians from a Z-matrix, which puts both structures into the same kind of frame. delta_q then
 * shifts structure 2 up inside its own copy, writes structure 1 in front of it and produces the
 * deck. Refusals end the work early, while notes only accompany a result.
 */
#include "edit/slot_compare.h"

#include <algorithm>
#include <cmath>

#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "edit/slots.h"

namespace vextal::edit {

namespace {

/// One structure, read and aligned: atom 1 at the origin, atom 2 on +X, atom 3 in the XY plane.
struct Structure {
  // Filled only on success; when it is empty, refusal holds the reason.
  std::optional<ParsedSlot> slot;
  std::string refusal;
};

Structure read_structure(const core::Globals& g, const core::MainWindowState& w, int64_t k,
                         const core::CleanupInput& in) {
  Structure s;
  ParsedSlot p = parse_slot(g, w, k, in);
  if (!p.ok) {
    s.refusal = p.refusal;
    return s;
  }
  if (p.g.natoms > kCompareMaxAtoms) {
    s.refusal = kCompareTooLarge;
    return s;
  }
  // The frame comes from rebuilding the coordinates out of a Z-matrix, so a slot read as
  // Cartesians is converted first. A slot that already has a Z-matrix keeps its own.
  if (!p.g.Qint) {
    p.g.XYZ_To_Internal(0, core::ZmatOptions::from_window(p.w, in.first_three, "1", "2"));
    p.g.Qint = true;
  }
  (void)core::internal_to_xyz(p.g);
  // Atoms at one place leave the Z-matrix, and so the rebuilt atom, undefined.
  for (int64_t i = 1; i <= p.g.natoms; ++i) {
    // One value that is not finite is enough to refuse the slot, so the joined molecule gets only
    // defined positions.
    if (!std::isfinite(p.g.x[i]) || !std::isfinite(p.g.y[i]) || !std::isfinite(p.g.z[i])) {
      s.refusal = "window " + std::to_string(k) +
                  " cannot be brought into the frame of its atoms 1 to 3: atom " +
                  std::to_string(i) +
                  " has no defined position (two of its reference atoms lie at one place)";
      return s;
    }
  }
  s.slot.emplace(std::move(p));
  return s;
}

std::string no_charges_note(int64_t k) {
  return "window " + std::to_string(k) + " carries no atomic charges: its atoms count as uncharged";
}

}  // namespace

std::string compare_marker(int64_t natoms_first, std::string_view name1, std::string_view name2) {
  return "{Compare Structures} <natoms_first_structure=" + std::to_string(natoms_first) + ">  " +
         name_on_one_line(name1) + "  -  " + name_on_one_line(name2);
}

SlotCompare delta_q(const core::Globals& g, const core::MainWindowState& w, int64_t index,
                    const core::CleanupInput& in) {
  SlotCompare r;
  // Index 1 takes slots 3 and 4; any other value falls back to slots 1 and 2.
  const int64_t s1 = index == 1 ? 3 : 1, s2 = index == 1 ? 4 : 2;
  for (int64_t k : {s1, s2}) {
    if (!w.Qwindow[k]) {
      r.refusal = no_data_message(k);
      return r;
    }
  }
  Structure one = read_structure(g, w, s1, in);
  if (!one.slot) {
    r.refusal = one.refusal;
    return r;
  }
  Structure two = read_structure(g, w, s2, in);
  if (!two.slot) {
    r.refusal = two.refusal;
    return r;
  }
  const core::Globals& a = one.slot->g;
  core::Globals& m = two.slot->g;
  const int64_t n1 = a.natoms, n2 = m.natoms;
  // The smallest upper bound among the arrays written below limits the joined atom count, so a
  // write at n1 + n2 stays inside each of them.
  const int64_t room = std::min({m.x.ubound(), m.y.ubound(), m.z.ubound(), m.atomcharge.ubound(),
                                 m.atom.ubound(), m.selected.ubound()});
  if (n1 + n2 > room) {
    r.refusal = kCompareTooLarge;
    return r;
  }

  if (!a.Qcharges) r.notes.push_back(no_charges_note(s1));
  if (!m.Qcharges) r.notes.push_back(no_charges_note(s2));
  if (n1 != n2)
    r.notes.push_back("natoms(window " + std::to_string(s1) + ")=" + std::to_string(n1) +
                      ", natoms(window " + std::to_string(s2) + ")=" + std::to_string(n2) +
                      "; Warning-  the number of atoms in the two windows differ, so be careful");

  // Structure 2 moves up behind structure 1, from its last atom down, so no atom is
  // overwritten before it has moved.
  for (int64_t j = n2; j >= 1; --j) {
    // With n1 = 3 and n2 = 5, atom 5 goes to 8, atom 4 to 7 and so on down to atom 1 at 4.
    // Counting upwards, atom 1 would land on atom 4 before that one had moved.
    const int64_t k = n1 + j;
    m.x[k] = m.x[j], m.y[k] = m.y[j], m.z[k] = m.z[j];
    m.atomcharge[k] = m.Qcharges ? -m.atomcharge[j] : 0.0;
    m.atom[k] = m.atom[j];
    m.selected[k] = false;
  }
  for (int64_t i = 1; i <= n1; ++i) {
    m.x[i] = a.x[i], m.y[i] = a.y[i], m.z[i] = a.z[i];
    m.atomcharge[i] = a.Qcharges ? a.atomcharge[i] : 0.0;
    m.atom[i] = a.atom[i];
    m.selected[i] = false;
  }
  m.natoms_first_structure = n1;
  m.natoms = n1 + n2;
  m.thirdline = compare_marker(n1, w.window_name[s1], w.window_name[s2]);
  m.Qcompare_structures = true;
  // Changed only after the copying loops, which still need to know whether structure 2 itself had
  // charges. One charged structure is enough to set it, as the other one's charges were filled
  // with 0.
  m.Qcharges = a.Qcharges || m.Qcharges;
  m.Qxyz = true;
  m.Qint = false;
  m.Qselected = false;
  r.deck = core::XYZ_To_Text(m, in.cartesian);
  r.molecule.emplace(std::move(m));
  r.ok = true;
  return r;
}

}  // namespace vextal::edit
