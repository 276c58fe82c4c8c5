/*
 * Sets up a turn about the bond B-C of a dihedral A-B-C-D so that one Z-matrix value moves a whole
 * side of the molecule. The selection gives the four atoms, a walk along the bonds from D's end
 * marks the side that turns, and the references are rebuilt to stay within each side where they
 * can. The order matters: the walk may exchange D, and the references need its marks. When the
 * side cannot turn alone, iscan and Qset_dihedral are cleared again.
 */
#include "edit/dihedral_tool.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/contact.h"
#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/cell_grid.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/reference_search.h"
#include "interact/selection_flags.h"

namespace vextal::edit {

namespace {

constexpr double kDegree = 0.017453292519943295;

bool trimmed_is(const std::string& s, std::string_view t) {
  return base::equals_nocase(base::Trim(s), t);
}

bool chain(const core::Globals& g, const std::array<int64_t, 4>& o) {
  return g.rij(o[0], o[1]) < 2.0 && g.rij(o[1], o[2]) < 2.0 && g.rij(o[2], o[3]) < 2.0;
}

// Needs exactly two selected atoms: the lower number becomes B, the other C, at most 2.0 Angstrom
// apart. A is the non-hydrogen nearest to B, under 2.0 Angstrom; without one there is no dihedral.
std::optional<DihedralAtoms> two_atom_choice(const core::Globals& g) {
  DihedralAtoms t;
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (g.selected[i]) (t.b == 0 ? t.b : t.c) = i;
  if (g.rij(t.b, t.c) > 2.0) return std::nullopt;
  double best = 100;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (i == t.b || i == t.c || trimmed_is(g.atom[i], "H")) continue;
    const double r = g.rij(i, t.b);
    if (r < 2.0 && r < best) best = r, t.a = i;
  }
  if (t.a == 0) return std::nullopt;
  best = 100;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (i == t.c || i == t.a || i == t.b) continue;
    // The 0.7 handicap lets a heavy atom win over a nearer hydrogen: hydrogen at 1.09 scores 1.79,
    // carbon at 1.54 scores 1.54. It also shuts out hydrogens at 1.3 or more.
    const double r = g.rij(i, t.c) + (base::equals_nocase(g.atom[i], "H") ? 0.7 : 0.0);
    if (r < 2.0 && r < best) best = r, t.d = i;
  }
  if (t.d == 0) return std::nullopt;
  return t;
}

// The atoms are gathered in ascending number, which next_permutation needs to reach all 24 orders;
// the first order whose three neighbouring gaps are under 2.0 Angstrom wins.
std::optional<DihedralAtoms> four_atom_choice(const core::Globals& g) {
  std::array<int64_t, 4> o{};
  size_t n = 0;
  for (int64_t i = 1; i <= g.natoms && n < 4; ++i)
    if (g.selected[i]) o[n++] = i;
  // Every order, the selection's own first.
  do {
    if (chain(g, o)) return DihedralAtoms{o[0], o[1], o[2], o[3]};
    base::platform().yield_point();
  } while (std::next_permutation(o.begin(), o.end()));
  return std::nullopt;
}

bool hcno(const std::string& s) {
  const std::string t = base::Trim(s);
  for (std::string_view e : {"H", "C", "N", "O"})
    if (base::equals_nocase(t, e)) return true;
  return false;
}

}  // namespace

DihedralChoice choose_dihedral_atoms(const core::Globals& g) {
  DihedralChoice out;
  const int64_t n = interact::count_selected(g);
  if (n == 2)
    out.atoms = two_atom_choice(g);
  else if (n == 4)
    out.atoms = four_atom_choice(g);
  else
    out.count_message =
        "error- set_dihedral is called with " + std::to_string(n) + " atoms selected";
  // Read backwards the angle is the same, so D, the end that turns, is made the higher number: 7,
  // 5, 6, 3 becomes 3, 6, 5, 7.
  if (out.atoms && out.atoms->d < out.atoms->a) {
    DihedralAtoms& t = *out.atoms;
    t = {t.d, t.c, t.b, t.a};
  }
  return out;
}

// The first limits are on the squared distance: below 2.7 (about 1.64 Angstrom) for plain pairs,
// 2.0 (1.41) with one hydrogen, 3.7 (1.92) with sulphur and no hydrogen. Past them, pairs wholly
// of H, C, N and O are refused and the others go to bond_analysis.
bool turning_bond(const core::Globals& g, const core::MainWindowState& w, int64_t p, int64_t q) {
  const bool hp = base::equals_nocase(g.atom[p], "h"), hq = base::equals_nocase(g.atom[q], "h");
  if (hp && hq) return false;
  const double d2 = core::detail::d2(g, p, q);
  double t = d2;
  if (hp || hq) t += 0.7;
  if (base::equals_nocase(g.atom[p], "s") || base::equals_nocase(g.atom[q], "s")) t -= 1.0;
  if (t < 2.7) return true;
  if (hcno(g.atom[p]) && hcno(g.atom[q])) return false;
  if (!(d2 < 16)) return false;  // bond_analysis bonds nothing at 4 Angstrom or more
  const double r = std::sqrt(d2);
  if (!(w.bond_analysis(g.atom[p], g.atom[q], r, 0) > 0)) return false;
  // A hydrogen's bonds by bond_analysis are short already; other pairs within a quarter more
  // than their radii (bond_analysis mode 2 gives the sum of the two).
  return hp || hq || r < 1.25 * w.bond_analysis(g.atom[p], g.atom[q], r, 2);
}

// Walks the bonds outwards from D and from the bond atom nearest to it. B and C are barred as
// steps, so the walk cannot cross the turning bond except round a ring.
MovingSide find_moving_side(const core::Globals& g, const core::MainWindowState& w,
                            DihedralAtoms& t) {
  MovingSide out;
  const int64_t n = g.natoms;
  out.moving.assign(static_cast<size_t>(std::max<int64_t>(n, 0)) + 1, 0);
  auto moving = [&](int64_t i) -> char& { return out.moving[static_cast<size_t>(i)]; };
  int64_t seed = 0;
  double best = 1e30;
  for (int64_t i : {std::min(t.b, t.c), std::max(t.b, t.c)}) {
    const double d2 = core::detail::d2(g, t.d, i);
    if (d2 < best) best = d2, seed = i;
  }
  if (!(best <= 4.0)) {
    out.message = "failure to block dihedral, please report to " +
                  std::string(base::kSupportContact) + " " + std::string(base::kSupportChannel) +
                  ": n1=" + std::to_string(t.b) + ", n2=" + std::to_string(t.c) +
                  ", n3=" + std::to_string(t.d);
    return out;
  }
  std::vector<int64_t> todo;
  for (int64_t s : {seed, t.d}) {
    if (moving(s)) continue;
    moving(s) = 1;
    todo.push_back(s);
  }
  const core::CellGrid grid(core::atom_points(g), 4.0);
  while (!todo.empty()) {
    const int64_t p = todo.back();
    todo.pop_back();
    grid.around(g.x[p], g.y[p], g.z[p], [&](const core::CellGrid::Site& site) {
      for (int64_t q : grid.members(site)) {
        if (moving(q) || q == t.b || q == t.c) continue;
        if (!turning_bond(g, w, p, q)) continue;
        moving(q) = 1;
        todo.push_back(q);
      }
    });
    base::platform().yield_point();
  }
  if (trimmed_is(g.atom[t.d], "H")) {
    std::vector<int64_t> others;
    for (int64_t q = 1; q <= n; ++q)
      if (q != t.d && moving(q) && trimmed_is(g.atom[q], "H")) others.push_back(q);
    // D becomes the lowest-numbered of the three hydrogens, so the other two can refer to it: D 9
    // with 7 and 8 becomes D 7 with 9 and 8.
    if (others.size() == 2) {
      out.rotor = true;
      out.rotor_h[0] = others[0];
      out.rotor_h[1] = others[1];
      if (out.rotor_h[0] < t.d) std::swap(out.rotor_h[0], t.d);
    }
  }
  // The side comes back to B's side around the bond: through A, or through another atom bonded
  // to B.
  for (int64_t q = 1; q <= n && !out.ring; ++q) {
    if (!moving(q) || q == t.b || q == t.c) continue;
    // The test on B holds only for a walk begun at C; begun at B, the atoms bonded to B are on the
    // side as a matter of course.
    if (q == t.a || (seed == t.c && turning_bond(g, w, q, t.b))) out.ring = true;
  }
  if (out.ring) out.message = std::string(kDihedralInRing);
  return out;
}

void block_dihedral_references(core::Globals& g, const MovingSide& side, const DihedralAtoms& t,
                               bool rotor, bool creation_mode) {
  const int64_t n = g.natoms;
  base::Array<bool> marks;
  marks.redim(std::max<int64_t>(n, 1));
  for (int64_t i = 1; i <= n; ++i) marks[i] = side.moving[static_cast<size_t>(i)] != 0;
  const core::detail::ReferenceGrid refs(g, &marks);
  for (int64_t i = 1; i <= n; ++i) {
    g.n4[i] = i;
    if (i < 2) continue;
    const bool mine = marks[i];
    // A penalty of 4000 for a candidate on the other side outweighs the 1000 given below to one in
    // line with b and a. Keeping references within a side lets the rest of it follow D.
    const auto across = [&](const core::CellGrid::Site& s) {
      return ((s.kind & core::detail::ReferenceGrid::kMarked) != 0) != mine ? 4000.0 : 0.0;
    };
    // The atom just created refers to iatom3, the atom its press was anchored to.
    const int64_t b = creation_mode && i == n && g.iatom3 >= 1 && g.iatom3 < i
                          ? g.iatom3
                          : refs.nearest(i, i, 0, 0, across);
    const int64_t a = i >= 3 ? refs.nearest(i, b, b, 0, across) : 0;
    int64_t d = 0;
    if (i >= 4) {
      const core::detail::Point pb = core::detail::point_of(g, b),
                                pa = core::detail::point_of(g, a);
      d = refs.nearest(i, a, b, a, [&](const core::CellGrid::Site& s) {
        return across(s) + (core::detail::straight_at(pb, pa, {s.x, s.y, s.z}) ? 1000.0 : 0.0);
      });
    }
    g.n3[i] = b;
    g.n2[i] = a;
    g.n1[i] = d;
    // With b, a and d in line the dihedral has no defined value; exchanging the last two helps
    // only if that order is not itself straight.
    if (i >= 4 && core::detail::near_straight(g.bangle(b, a, d)) &&
        !core::detail::near_straight(g.bangle(b, d, a))) {
      g.n2[i] = d;
      g.n1[i] = a;
    }
    // Both hydrogens take D as third reference and so keep a fixed offset from it: when D turns by
    // 10 degrees they do too. The tests keep their references lower in number than themselves.
    if (rotor && (i == side.rotor_h[0] || i == side.rotor_h[1]) && t.b < i && t.c < i && t.d < i &&
        t.b != t.d) {
      g.n3[i] = t.c;
      g.n2[i] = t.b;
      g.n1[i] = t.d;
    }
    base::platform().yield_point();
  }
  core::detail::clear_leading_references(g);
  // The values from the coordinates; the optimisation flags stay the user's.
  std::vector<std::array<int64_t, 3>> flags;
  for (int64_t i = 1; i <= n; ++i) flags.push_back({g.oppr43[i], g.oppa432[i], g.oppt4321[i]});
  g.xyzgeo(core::ZmatOptions{});
  for (int64_t i = 1; i <= n; ++i) {
    const auto& f = flags[static_cast<size_t>(i - 1)];
    g.oppr43[i] = f[0];
    g.oppa432[i] = f[1];
    g.oppt4321[i] = f[2];
    if (g.t4321[i] == 0) g.t4321[i] = 0;  // no negative zero
  }
}

SetDihedralResult set_dihedral(core::Globals& g, core::MainWindowState& w,
                               const SliderState& slider, bool first_three_option,
                               bool creation_mode) {
  SetDihedralResult out;
  w.Qset_dihedral = false;
  w.iscan = 0;
  g.Qlock_first_three = false;
  DihedralChoice choice = choose_dihedral_atoms(g);
  if (!choice.count_message.empty()) out.messages.push_back(choice.count_message);
  if (!choice.atoms) return out;
  DihedralAtoms t = *choice.atoms;

  w.Qset_dihedral = true;
  out.entered = true;
  // Saved only on the first set-up; a repeat would store the dihedral's own slider values over the
  // borrowed ones.
  if (!w.Qslider_borrowed) {
    w.Qslider_borrowed = true;
    w.sym_slider_max_save = slider.maximum;
    w.sym_level_save = slider.box_text;
    w.sym_slider_value_save = slider.value;
    w.statictext3_save = slider.label;
  }
  const double angle = g.dihed(t.a, t.b, t.c, t.d) / kDegree;
  out.slider_value = static_cast<int64_t>(std::trunc(angle));
  out.box_text = base::format(angle, "-##0");
  if (first_three_option) {
    out.messages.emplace_back(kNoFirstThreeReference);
    out.clear_first_three_option = true;
  }

  w.iscan = t.d;
  if (t.d > 3 && t.b > 3 && t.c > 3) g.Qlock_first_three = true;
  const MovingSide side = find_moving_side(g, w, t);
  // No reference has been changed yet, so clearing the marks is enough to back out.
  if (!side.message.empty()) {
    out.messages.push_back(side.message);
    if (side.ring) w.Qmethylgroup_rotation = side.rotor;
    w.iscan = 0;
    w.Qset_dihedral = false;
    g.Qlock_first_three = false;
    out.locked = side.ring;
    return out;
  }
  w.Qmethylgroup_rotation = side.rotor;
  // Taken again, as find_moving_side may have exchanged D.
  w.iscan = t.d;
  block_dihedral_references(g, side, t, side.rotor, creation_mode);
  w.load_undo(g);
  out.ready = true;
  out.atoms = t;
  out.moving = side.moving;
  return out;
}

}  // namespace vextal::edit
