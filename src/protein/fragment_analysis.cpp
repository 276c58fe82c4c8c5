/*
 * Grows a fragment from one atom over close neighbours, counts its elements and turns the counts
 * into a composition text and, on request, a residue name. A FragmentFinder prepares the grid,
 * hydrogen flags and atomic numbers once, while analyze reads positions and charges from the same
 * Globals, so a finder must be made anew after the molecule changes. The free functions copy the
 * report into the window's state.
 */
#include "protein/fragment_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "base/convert.h"
#include "base/text.h"
#include "core/closure_walk.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "scf/fragment_identity.h"

namespace vextal::protein {

namespace {

// Both limits are compared with squared distances, so no root is taken per pair: they stand for
// about 1.14 and 1.87 Angstrom.
constexpr double kWithHydrogen = 1.3;  // square Angstrom, strictly below
constexpr double kHeavyPair = 3.5;
constexpr int kLastElement = 102;
// Carbon, hydrogen, oxygen, nitrogen, sulfur, fluorine, chlorine, bromine, iodine lead.
constexpr std::array<int, 9> kLeading = {6, 1, 8, 7, 16, 9, 17, 35, 53};

constexpr std::pair<std::string_view, std::string_view> kSideChains[] = {
    {"04000000", "LEU or ILE"}, {"03000000", "VAL"}, {"01000000", "ALA"}, {"00000000", "GLY"},
    {"07000000", "PHE"},        {"09010000", "TRP"}, {"03010000", "PRO"}, {"03000001", "MET"},
    {"01000001", "CYS"},        {"03010100", "GLN"}, {"02010100", "ASN"}, {"01000100", "SER"},
    {"02000100", "THR"},        {"07000100", "TYR"}, {"02000200", "ASP"}, {"03000200", "GLU"},
    {"04010000", "LYS"},        {"04030000", "ARG"}, {"04020000", "HIS"},
};

double distance2(const core::Globals& g, int64_t a, int64_t b) {
  const double dx = g.x[a] - g.x[b], dy = g.y[a] - g.y[b], dz = g.z[a] - g.z[b];
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

std::string residue_code(int64_t carbons, int64_t nitrogens, int64_t oxygens, int64_t sulfurs,
                         int64_t fluorines) {
  // Four carbons and two oxygens without fluorine give the field 3 and the code "03000200"; with
  // two fluorines the field stays 4 and "04000200" has no row in the table.
  const int64_t carbon_field = fluorines >= 2 ? carbons : carbons - 1;
  std::string code;
  for (const int64_t v : {carbon_field, nitrogens, oxygens, sulfurs})
    code += base::format(static_cast<double>(v), "00");
  return code;
}

std::string residue_of_code(std::string_view code) {
  std::string out(code);
  // No two rows share a code and the names hold no digits, so once a row has replaced an
  // eight-digit code no later row can change the result.
  for (const auto& [row, name] : kSideChains) out = base::Replace(out, row, name);
  return out;
}

// The grid takes a length, so it gets the root of the larger limit; joins compares squares.
FragmentFinder::FragmentFinder(const core::Globals& g)
    : m_g(g), m_grid(core::atom_points(g), std::sqrt(kHeavyPair)) {
  const scf::ElementIndex elements(g);
  const auto n = static_cast<size_t>(std::max<int64_t>(g.natoms, 0));
  m_hydrogen.assign(n + 1, false);
  m_element.assign(n + 1, 0);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    m_hydrogen[static_cast<size_t>(i)] = base::Lowercase(base::Trim(g.atom[i])) == "h";
    m_element[static_cast<size_t>(i)] = elements.number(g.atom[i]);
  }
}

FragmentReport FragmentFinder::analyze(int64_t k, bool recognise) const {
  FragmentReport r;
  // The vectors hold one element more than the atoms present at construction, so this also refuses
  // an atom added since then.
  if (k < 1 || k >= static_cast<int64_t>(m_hydrogen.size())) return r;
  std::vector<bool> marks(m_hydrogen.size(), false);
  marks[static_cast<size_t>(k)] = true;
  // One hydrogen in the pair is enough for the shorter limit: at a squared distance of 2.4 two
  // carbons join, a carbon and a hydrogen do not.
  const auto joins = [&](int64_t a, int64_t b) {
    const double limit =
        m_hydrogen[static_cast<size_t>(a)] || m_hydrogen[static_cast<size_t>(b)] ? kWithHydrogen
                                                                                 : kHeavyPair;
    return distance2(m_g, a, b) < limit;
  };
  // The start atom is marked beforehand, so an atom without neighbours still reports itself.
  core::grow_closure(m_g, m_grid, {k}, marks, joins);
  std::array<int64_t, kLastElement + 1> count{};
  for (size_t i = 1; i < marks.size(); ++i) {
    if (!marks[i]) continue;
    const auto atom = static_cast<int64_t>(i);
    r.atoms.push_back(atom);
    // The charge array may end before the last atom; atoms beyond it add nothing.
    if (m_g.Qcharges && atom <= m_g.atomcharge.ubound()) r.charge += m_g.atomcharge[atom];
    // Atoms of no known element are counted at 0, which neither composition loop visits, so they
    // appear in the atom list but not in the text.
    ++count[static_cast<size_t>(m_element[i])];
  }
  const auto add = [&](int z) {
    if (count[static_cast<size_t>(z)] > 0)
      r.composition += base::Trim(m_g.elemnt[z]) + std::to_string(count[static_cast<size_t>(z)]);
  };
  for (const int z : kLeading) add(z);
  for (int z = 2; z <= kLastElement; ++z)
    if (std::find(kLeading.begin(), kLeading.end(), z) == kLeading.end()) add(z);
  if (!recognise) return r;
  const int64_t carbons = count[6], fluorines = count[9];
  const std::string code = residue_code(carbons, count[7], count[8], count[16], fluorines);
  // Without carbon the code starts "-01", inside which a side chain's code may stand.
  r.residue = carbons == 0 && fluorines < 2 ? code : residue_of_code(code);
  return r;
}

void analyze_fragment(const FragmentFinder& finder, core::Globals& g, core::MainWindowState& w,
                      int64_t k) {
  if (k < 1 || k > g.natoms) return;
  const FragmentReport r = finder.analyze(k, w.Qassignresidue);
  // The array is only ever enlarged here, and old marks are cleared before the new fragment is
  // set.
  if (w.local_selected.ubound() < g.natoms) w.local_selected.redim(g.natoms);
  for (int64_t i = 1; i <= g.natoms; ++i) w.local_selected[i] = false;
  for (const int64_t i : r.atoms) w.local_selected[i] = true;
  w.Sfrag = r.composition;
  w.Qfrag = r.charge;
  w.Rfrag = r.residue;
}

void analyze_fragment(core::Globals& g, core::MainWindowState& w, int64_t k) {
  if (k < 1 || k > g.natoms) return;
  // The finder builds its symbol index from g and analyze reads g.elemnt, so the tables must be
  // there first.
  if (!g.elements_loaded()) g.loadelements();
  analyze_fragment(FragmentFinder(g), g, w, k);
}

}  // namespace vextal::protein
