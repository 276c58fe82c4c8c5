/*
 * Builds an average or a re-description from molecule slots that parse_slot reads on copies, so
 * every refusal leaves the caller's molecule and window record untouched. load_average picks the
 * route by index: cartesian_average sums x, y and z over four slots, while two_slot describes the
 * second slot on the first slot's reference atoms and takes means of lengths, angles and
 * dihedrals. Both routes require the same atoms in the same order, and both turn the parsed copy
 * of the last slot read into the result molecule. The deck is written from that molecule before it
 * is handed over.
 */
#include "edit/slot_average.h"

#include <cmath>
#include <vector>

#include "base/text.h"
#include "core/deck_cartesian_write.h"
#include "core/deck_zmatrix_write.h"
#include "core/geometry.h"
#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "edit/slots.h"

namespace vextal::edit {

namespace {

std::string count_message(int64_t first, int64_t second) {
  return "The molecules in windows " + std::to_string(first) + " and " + std::to_string(second) +
         " are not the same, so this operation is cancelled";
}

std::string order_message(int64_t first, int64_t second) {
  return " While the two molecules in windows " + std::to_string(first) + " and " +
         std::to_string(second) + " have the same number of atoms" +
         " the atoms are either different or not in the same order.  The averaging is "
         "cancelled.";
}

/// Empty when b holds a's atoms in a's order, else the refusal naming windows ka and kb.
std::string same_atoms(const core::Globals& a, int64_t ka, const core::Globals& b, int64_t kb) {
  // The counts must agree first, because the loop below indexes b up to a's atom count.
  if (a.natoms != b.natoms) return count_message(ka, kb);
  for (int64_t i = 1; i <= a.natoms; ++i)
    if (!base::equals_nocase(a.atom[i], b.atom[i])) return order_message(ka, kb);
  return {};
}

SlotAverage refused(std::string message) {
  SlotAverage r;
  r.refusal = std::move(message);
  return r;
}

/// The first atom whose Z-matrix values are not finite numbers, or 0.
int64_t undefined_atom(const core::Globals& m) {
  // Atom 1 has no Z-matrix values, atom 2 has a length, atom 3 adds an angle and atom 4 a
  // dihedral, so the values an early atom lacks are not tested.
  for (int64_t i = 2; i <= m.natoms; ++i) {
    const bool ok = std::isfinite(m.r43[i]) && (i < 3 || std::isfinite(m.a432[i])) &&
                    (i < 4 || std::isfinite(m.t4321[i]));
    if (!ok) return i;
  }
  return 0;
}

core::ZmatOptions zmat_options(const core::MainWindowState& w, const core::CleanupInput& in) {
  // The cleanup of each slot put "1" and "2" into the n fields.
  return core::ZmatOptions::from_window(w, in.first_three, "1", "2");
}

SlotAverage cartesian_average(const core::Globals& g, const core::MainWindowState& w,
                              const core::CleanupInput& in) {
  for (int64_t n = 1; n <= 4; ++n)
    if (!w.Qwindow[n])
      return refused("You cannot get average because window " + std::to_string(n) + " is empty");
  // All four slots must be of the one kind that fits the mode: a plain Cartesian deck is refused
  // in Gaussian mode, and a Gaussian deck outside it.
  const core::CleanupKind wanted =
      in.gaussian_mode ? core::CleanupKind::gaussian : core::CleanupKind::cartesian;
  std::optional<ParsedSlot> first;
  std::vector<double> sx, sy, sz;
  for (int64_t k = 1; k <= 4; ++k) {
    ParsedSlot p = parse_slot(g, w, k, in);
    if (!p.ok) return refused(p.refusal);
    if (p.kind != wanted)
      return refused("window " + std::to_string(k) +
                     " is not in cartesian coordinates.  Correct and then run this option "
                     "again.");
    // Slot 1 sets the size of the sums, with one extra element because atoms count from 1. Later
    // slots are compared with it before they are added, which keeps every index below inside the
    // sums.
    if (first) {
      if (std::string why = same_atoms(first->g, 1, p.g, k); !why.empty()) return refused(why);
    } else {
      const auto n = static_cast<size_t>(p.g.natoms) + 1;
      sx.assign(n, 0.0), sy.assign(n, 0.0), sz.assign(n, 0.0);
    }
    for (int64_t i = 1; i <= p.g.natoms; ++i) {
      const auto u = static_cast<size_t>(i);
      sx[u] += p.g.x[i], sy[u] += p.g.y[i], sz[u] += p.g.z[i];
    }
    // Slot 1 is kept for the comparisons, slots 2 and 3 leave only their share in the sums, and
    // slot 4's copy becomes the result, so whatever is not averaged comes from slot 4.
    if (!first) {
      first = std::move(p);
    } else if (k == 4) {
      SlotAverage r;
      r.ok = true;
      core::Globals& m = r.molecule.emplace(std::move(p.g));
      for (int64_t i = 1; i <= m.natoms; ++i) {
        const auto u = static_cast<size_t>(i);
        // For example, x values of 1.0, 1.2, 1.1 and 1.3 add up to 4.6 and give 1.15.
        m.x[i] = sx[u] / 4.0, m.y[i] = sy[u] / 4.0, m.z[i] = sz[u] / 4.0;
      }
      m.thirdline = "average of 4 windows, " + m.thirdline;
      r.deck = core::XYZ_To_Text(m, in.cartesian).text;
      return r;
    }
  }
  return refused({});  // not reached: slot 4 ends the loop
}

SlotAverage two_slot(const core::Globals& g, const core::MainWindowState& w, int64_t index,
                     const core::CleanupInput& in) {
  // Index 1, 2 or 3 pairs slots 1-2, 2-3 or 3-4; index 11 uses slots 1 and 2.
  const int64_t first = index == 11 ? 1 : index, second = index == 11 ? 2 : index + 1;
  if (!w.Qwindow[first]) return refused(no_data_message(first));
  if (!w.Qwindow[second]) return refused(no_data_message(second));
  ParsedSlot a = parse_slot(g, w, first, in);
  if (!a.ok) return refused(a.refusal);
  // A slot read as Cartesians has no reference atoms yet, and the second slot needs them below, so
  // the Z-matrix is made here.
  if (!a.g.Qint) {
    a.g.XYZ_To_Internal(0, zmat_options(a.w, in));
    a.g.Qint = true;
  }
  ParsedSlot b = parse_slot(g, w, second, in);
  if (!b.ok) return refused(b.refusal);
  // This check has to come before the reference atoms are copied: the copy runs over the second
  // slot's atoms and indexes the first slot with them.
  if (std::string why = same_atoms(a.g, first, b.g, second); !why.empty()) return refused(why);

  // A Z-matrix second slot already has its Cartesians from its own references (the cleanup
  // rebuilt them); it is now described on the first slot's.
  core::Globals& m = b.g;
  for (int64_t i = 1; i <= m.natoms; ++i) {
    m.n1[i] = a.g.n1[i], m.n2[i] = a.g.n2[i], m.n3[i] = a.g.n3[i], m.n4[i] = a.g.n4[i];
  }
  m.XYZ_To_Internal(10000, zmat_options(b.w, in));

  SlotAverage r;
  r.ok = true;
  if (index == 11) {
    r.title = redescription_title(w.window_name[second]);
  } else {
    for (int64_t j = 1; j <= m.natoms; ++j) {
      double t1 = a.g.t4321[j];
      // A dihedral partner chosen anew for the second geometry: the first slot's dihedral is
      // measured about the same four atoms, so the two describe one torsion.
      if (j >= 4 && (m.n1[j] != a.g.n1[j] || m.n2[j] != a.g.n2[j] || m.n3[j] != a.g.n3[j])) {
        t1 = a.g.dihedral(j, m.n3[j], m.n2[j], m.n1[j]);
        // Brings the measured angle into the signed range, so 200 becomes -160.
        if (t1 > 180) t1 -= 360;
      }
      // Lengths and angles take a plain mean. Dihedrals go through dihedave, since a plain mean of
      // 170 and -170 would be 0, on the opposite side of the circle.
      m.r43[j] = (a.g.r43[j] + m.r43[j]) * 0.5;
      m.a432[j] = (a.g.a432[j] + m.a432[j]) * 0.5;
      m.t4321[j] = core::dihedave(t1, m.t4321[j]);
      m.residuename[j] = "ave";
    }
    r.title = average_title(w.window_name[first], w.window_name[second]);
  }
  // Runs for index 11 as well, and before a deck is written, so values that are not finite never
  // reach the text.
  if (const int64_t bad = undefined_atom(m); bad > 0)
    return refused("The result of windows " + std::to_string(first) + " and " +
                   std::to_string(second) + " gives atom " + std::to_string(bad) +
                   " no defined geometry (two of its reference atoms lie at one place)");
  if (in.gaussian_mode) {
    // The Gaussian reader would take a Z-matrix's values for coordinates: write Cartesians.
    (void)core::internal_to_xyz(m);
    r.deck = core::XYZ_To_Text(m, in.cartesian).text;
  } else {
    r.deck = core::Internal_To_Text(m);
  }
  // The move comes last because m is a reference into b, and the deck above is written from it.
  r.molecule.emplace(std::move(m));
  return r;
}

}  // namespace

SlotAverage load_average(const core::Globals& g, const core::MainWindowState& w, int64_t index,
                         const core::CleanupInput& in) {
  if (index == 0) return cartesian_average(g, w, in);
  if (index == 1 || index == 2 || index == 3 || index == 11) return two_slot(g, w, index, in);
  return refused("There is no average with index " + std::to_string(index));
}

}  // namespace vextal::edit
