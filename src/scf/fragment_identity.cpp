/*
 * Counts a fragment's atoms by element and turns the counts into a formula, a composition code, a
 * name and, for some residues, a charge. An ElementIndex is built beforehand and maps labels to
 * atomic numbers, which identify_fragment uses as slots of its count array. The code made from
 * four of the counts is looked up in the residue table, and the name found there is matched,
 * together with the hydrogen count, against the charge rules.
 */
#include "scf/fragment_identity.h"

#include <array>
#include <cctype>
#include <string_view>

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::scf {

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

struct Residue {
  std::string_view code, name;
};
// Each key is compared as a whole string, two digits per field. Four carbons and one sulfur,
// without nitrogen, oxygen or fluorine, give "03000001", so MET.
constexpr std::array<Residue, 20> kResidues{{
    {"04000000", "LEU or ILE"}, {"03000000", "VAL"}, {"01000000", "ALA"}, {"00000000", "GLY"},
    {"07000000", "PHE"},        {"09010000", "TRP"}, {"03010000", "PRO"}, {"03000001", "MET"},
    {"01000001", "CYS"},        {"03010100", "GLN"}, {"02010100", "ASN"}, {"01000100", "SER"},
    {"02000100", "THR"},        {"07000100", "TYR"}, {"02000200", "ASP"}, {"03000200", "GLU"},
    {"04010000", "LYS"},        {"04030000", "ARG"}, {"04020000", "HIS"}, {"24010000", "RET"},
}};

struct ChargeRule {
  std::string_view name;
  int64_t hydrogens, charge;
};
// A rule needs both the name and the exact hydrogen count: lys with 11 hydrogens gets +1, with 10
// it gets no charge.
constexpr std::array<ChargeRule, 6> kCharges{{
    {"asp", 2, -1},
    {"glu", 4, -1},
    {"lys", 11, 1},
    {"arg", 11, 1},
    {"his", 6, 1},
    {"ret", 37, 1},
}};

// The mask "00": at least two digits; a negative count keeps its sign ("-1").
std::string field(int64_t n) {
  if (n < 0) return "-" + std::to_string(-n);
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

ElementIndex::ElementIndex(const core::Globals& g) {
  for (int z = 1; z <= 102 && z <= g.elemnt.ubound(); ++z) {
    m_symbols[z] = base::Trim(g.elemnt[z]);
    // Blank symbols stay out of the map, so an empty label gives 0. If a symbol occurs twice,
    // emplace keeps the lower atomic number.
    if (!m_symbols[z].empty()) m_by_symbol.emplace(upper(m_symbols[z]), z);
  }
}

int ElementIndex::number(const std::string& label) const {
  const auto it = m_by_symbol.find(upper(base::Trim(label)));
  return it == m_by_symbol.end() ? 0 : it->second;
}

FragmentIdentity identify_fragment(const core::Globals& g, const ElementIndex& elements,
                                   std::span<const int64_t> atoms) {
  std::array<int64_t, 103> count{};
  // Labels that are no symbol land in slot 0, which nothing below reads.
  for (int64_t a : atoms)
    if (a >= 1 && a <= g.atom.ubound()) ++count[static_cast<size_t>(elements.number(g.atom[a]))];

  FragmentIdentity id;
  for (int z = 2; z <= 102; ++z)
    if (count[z] > 0) id.formula += elements.symbol(z) + "(" + std::to_string(count[z]) + ")";
  id.hydrogens = count[1];
  if (id.hydrogens > 0) id.formula += "H(" + std::to_string(id.hydrogens) + ")";

  // Five carbons give 4, but stay 5 when a fluorine is present.
  const int64_t carbons = count[6] - (count[9] > 0 ? 0 : 1);
  id.code = field(carbons) + field(count[7]) + field(count[8]) + field(count[16]);
  id.name = id.code;
  for (const Residue& r : kResidues)
    if (id.code == r.code) {
      id.name = std::string(r.name);
      break;
    }
  // Water is recognised by its formula, because its code, "-1000100", is not in the table.
  if (id.formula == "O(1)H(2)") id.name = "H2O";
  for (const ChargeRule& rule : kCharges)
    if (base::equals_nocase(id.name, rule.name) && id.hydrogens == rule.hydrogens)
      id.charge = rule.charge;
  return id;
}

}  // namespace vextal::scf
