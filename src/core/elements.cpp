// Element tables and the per-atom force-field data taken from them.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/symbols.h"

namespace vextal::core {

namespace {

// Atomic numbers 1..102; 99 and 102 hold MOPAC's dummy and capped-bond atoms.
constexpr std::array<std::string_view, 102> kSymbols = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "XX", "Fm", "Md", "Cb"};

// Masses of atomic numbers 1..56, then 72..83; the lanthanides and everything from 84 on have
// none and read 1.0.
constexpr std::array<double, 56> kMassesLight = {
    1.0079,   4.0026, 6.94,     9.01218, 10.81,    12.011, 14.0067, 15.9994, 18.9984, 20.179,
    22.98977, 24.305, 26.98154, 28.0855, 30.97376, 32.06,  35.453,  39.948,  39.0983, 40.08,
    44.9559,  47.9,   50.9415,  51.996,  54.938,   55.847, 58.9332, 58.71,   63.546,  65.38,
    69.735,   72.59,  74.9216,  78.96,   79.904,   83.8,   85.4678, 87.62,   88.9059, 91.22,
    92.9064,  95.94,  98.9062,  101.07,  102.9055, 106.4,  107.868, 112.41,  114.82,  118.69,
    121.75,   127.6,  126.9045, 131.3,   132.9054, 137.33};
// Entry 0 belongs to atomic number 72, so loadelements subtracts 72 to index it: gold, 79, is
// entry 7, 196.9665.
constexpr std::array<double, 12> kMassesHeavy = {178.49, 180.9479, 183.85, 186.207,
                                                 190.2,  192.22,   195.09, 196.9665,
                                                 200.59, 204.37,   207.2,  208.9804};

// Valence electrons of atomic numbers 1..85 (noble gases 0).
constexpr std::array<int, 85> kCore = {1,  0,  1, 2, 3, 4, 5, 6, 7, 0,  1,  2,  3,  4,  5,  6,  7,
                                       0,  1,  2, 3, 4, 5, 6, 7, 8, 9,  10, 11, 2,  3,  4,  5,  6,
                                       7,  0,  1, 2, 3, 4, 5, 6, 7, 8,  9,  10, 11, 2,  3,  4,  5,
                                       6,  7,  0, 1, 2, 3, 4, 5, 6, 7,  8,  9,  10, 11, 12, 13, 14,
                                       15, 16, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2,  3,  4,  5,  6,  7};

// Lennard-Jones parameters (symbol, r* in Angstrom, epsilon in kcal/mol), alphabetical. Br
// stands twice, D (no atomic number) once.
constexpr std::array<std::string_view, 68> kLjp = {
    " Ag,2.594,0.2 ", " Al,2.698,0.2 ", " As,1.972,0.2 ", " At,2.12,0.2 ",  " Au,2.654,0.2 ",
    " B,1.98,0.034 ", " Ba,1.95,0.2 ",  " Be,2.076,0.2 ", " Bi,2.417,0.2 ", " Br,2.3,0.31 ",
    " Br,2.3,0.31 ",  " C,1.94,0.044 ", " Ca,1.6,0.1 ",   " Cd,2.535,0.2 ", " Cl,2.15,0.25 ",
    " Co,2.476,0.2 ", " Cr,2.743,0.2 ", " Cs,2.15,0.2 ",  " Cu,2.328,0.2 ", " D,1.497,0.047 ",
    " F,1.67,0.12 ",  " Fe,2.55,0.2 ",  " Ga,2.683,0.2 ", " Ge,2.4,0.2 ",   " H,1.5,0.047 ",
    " Hf,3.202,0.2 ", " Hg,2.609,0.2 ", " I,2.32,0.424 ", " In,2.965,0.2 ", " Ir,2.772,0.2 ",
    " K,1.95,0.16 ",  " La,4.062,0.2 ", " Li,1.22,0.1 ",  " Mg,1.45,0.1 ",  " Mn,2.654,0.2 ",
    " Mo,2.98,0.2 ",  " N,1.82,0.055 ", " Na,1.6,0.12 ",  " Nb,3.202,0.2 ", " Ni,2.402,0.2 ",
    " O,1.74,0.066 ", " Os,2.847,0.2 ", " P,2.18,0.168 ", " Pb,2.7,0.34 ",  " Pd,2.654,0.2 ",
    " Po,2.268,0.2 ", " Pt,2.713,0.2 ", " Rb,2.05,0.16 ", " Re,2.921,0.2 ", " Rh,2.713,0.2 ",
    " Ru,2.802,0.2 ", " S,2.11,0.202 ", " Sb,2.268,0.2 ", " Sc,3.1,0.2 ",   " Se,2.25,0.276 ",
    " Si,2.25,0.14 ", " Sn,2.55,0.27 ", " Sr,1.75,0.2 ",  " Ta,3.1,0.2 ",   " Tc,2.891,0.2 ",
    " Te,2.4,0.368 ", " Ti,2.965,0.2 ", " Tl,3.084,0.2 ", " V,2.847,0.2 ",  " W,2.995,0.2 ",
    " Y,3.365,0.2 ",  " Zn,2.268,0.2 ", " Zr,3.202,0.2 "};

}  // namespace

void Globals::loadelements() {
  for (Integer i = 1; i <= 256; ++i) {
    elemnt[i] = "??";
    ams[i] = 1.0;
  }
  for (Integer zn = 1; zn <= 102; ++zn) {
    const std::string_view s = kSymbols[static_cast<size_t>(zn - 1)];
    // One-letter symbols stand right-aligned in two characters (" C").
    std::string symbol(s.size() == 1 ? 1 : 0, ' ');
    symbol += s;
    // Because of the padding, code that compares these entries with a bare symbol has to trim them
    // first, as elements_loaded and assign_vanderwalls do.
    elemnt[zn] = std::move(symbol);
  }
  for (Integer zn = 1; zn <= 56; ++zn) ams[zn] = kMassesLight[static_cast<size_t>(zn - 1)];
  for (Integer zn = 72; zn <= 83; ++zn) ams[zn] = kMassesHeavy[static_cast<size_t>(zn - 72)];
  for (Integer k = 1; k <= 68; ++k) ljp[k] = std::string(kLjp[static_cast<size_t>(k - 1)]);
  // Entries of core above 85 are not written here, which is why the lookup in assign_vanderwalls
  // stops at 85 too.
  for (Integer zn = 1; zn <= 85; ++zn) core[zn] = kCore[static_cast<size_t>(zn - 1)];
}

// Carbon serves as the probe for the whole table: loadelements stores it as " C", hence the trim
// before comparing.
bool Globals::elements_loaded() const { return base::Trim(elemnt[6]) == "C"; }

// Turns a symbol into its atomic number by one table access, ignoring letter case and surrounding
// blanks, and gives 0 for whatever is no element. It reads kSymbols rather than elemnt, so it
// works before loadelements has run. Example: "cl" has first letter 2 and second letter 11, so the
// slot is 2 * 27 + 12 = 66, which holds 17.
Globals::Integer Globals::atomic_number(std::string_view symbol) {
  // One slot per letter pair (the second letter 0 for one-letter symbols), made once.
  static const std::array<uint8_t, 26 * 27> table = [] {
    // Zero-filled, so a letter pair that no symbol claims answers 0 without a separate check.
    std::array<uint8_t, 26 * 27> t{};
    for (size_t zn = 1; zn <= kSymbols.size(); ++zn) {
      const std::string_view s = kSymbols[zn - 1];
      if (zn == 99) continue;  // "XX", MOPAC's dummy atom, is no element
      // Tests only for capitals, which is enough because kSymbols holds nothing but letters; the
      // caller's text goes through the stricter letter check further down.
      const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' : c - 'a'; };
      const size_t second = s.size() > 1 ? static_cast<size_t>(lower(s[1]) + 1) : 0;
      t[static_cast<size_t>(lower(s[0])) * 27 + second] = static_cast<uint8_t>(zn);
    }
    // "D" counts as hydrogen. No entry of kSymbols is a lone D, so this slot overwrites nothing.
    t[static_cast<size_t>('d' - 'a') * 27] = 1;
    return t;
  }();
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!symbol.empty() && blank(symbol.front())) symbol.remove_prefix(1);
  while (!symbol.empty() && blank(symbol.back())) symbol.remove_suffix(1);
  if (symbol.empty() || symbol.size() > 2) return 0;
  const auto letter = [](char c) -> int {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -1;
  };
  const int first = letter(symbol[0]);
  // -1 means either no second letter or a character that is not a letter. The size test below
  // tells the two apart, so "C" is carbon while "C1" gives 0.
  const int second = symbol.size() > 1 ? letter(symbol[1]) : -1;
  if (first < 0 || (symbol.size() > 1 && second < 0)) return 0;
  // Adding 1 sends a missing second letter to column 0. The largest index is 25 * 27 + 26 = 701,
  // the last of the 702 slots.
  return table[static_cast<size_t>(first) * 27 + static_cast<size_t>(second + 1)];
}

void Globals::assign_vanderwalls() {
  if (natoms < 1 || natoms > maxatoms) return;

  // The tables are split and trimmed once per call; the matching is that of a plain scan over
  // every entry for every atom (a later matching entry wins).
  struct LjEntry {
    std::string symbol;
    Single rstar, eps;
  };
  std::vector<LjEntry> lj;
  for (Integer k = 1; k <= 68; ++k) {
    std::string symbol = base::Trim(base::NthField(ljp[k], ",", 1));
    if (symbol.empty()) continue;  // tables not loaded yet
    lj.push_back({std::move(symbol), static_cast<Single>(base::val(base::NthField(ljp[k], ",", 2))),
                  static_cast<Single>(base::val(base::NthField(ljp[k], ",", 3)))});
  }
  std::vector<std::pair<std::string, Single>> radii;
  for (Integer k = 1; k <= vdw.ubound(); ++k) {
    std::string symbol = base::Trim(base::NthField(vdw[k], ",", 1));
    if (symbol.empty()) continue;
    radii.emplace_back(std::move(symbol),
                       static_cast<Single>(base::val(base::NthField(vdw[k], ",", 2))));
  }
  // Sized 86 so that the atomic number is the index; slot 0 stays empty.
  std::vector<std::string> symbols(86);
  for (Integer zn = 1; zn <= 85; ++zn) symbols[static_cast<size_t>(zn)] = base::Trim(elemnt[zn]);

  // Molecules hold few distinct symbols: each is looked up once per call.
  struct Found {
    std::string symbol;
    Integer core_charge;
    Single vdw, rstar, eps;
  };
  std::vector<Found> found;
  // Searches by the exact string, so two spellings of one element get an entry each. The returned
  // reference points into found, and a later call may reallocate that vector, so use the result
  // before calling again.
  const auto lookup = [&](const std::string& s) -> const Found& {
    for (const Found& f : found)
      if (f.symbol == s) return f;
    // An atom that names no element must not keep the core charge of whatever stood here.
    Found f{s, 0, 3.0f, 3.0f, 0.2f};
    // Empty table entries are skipped before the comparison, so a blank symbol cannot pick up a
    // core charge from them.
    for (Integer zn = 1; zn <= 85; ++zn)
      if (!symbols[static_cast<size_t>(zn)].empty() &&
          same_symbol(symbols[static_cast<size_t>(zn)], s))
        f.core_charge = core[zn];
    for (const auto& [symbol, radius] : radii)
      if (same_symbol(symbol, s)) f.vdw = radius;
    // No early exit, so the last match stands. The two Br entries carry the same numbers, so the
    // repeat changes nothing.
    for (const auto& e : lj)
      if (same_symbol(e.symbol, s)) {
        f.rstar = e.rstar;
        f.eps = e.eps;
      }
    found.push_back(std::move(f));
    return found.back();
  };

  // All four values are copied out before the next lookup, as the lifetime of the reference
  // requires.
  for (Integer i = 1; i <= natoms; ++i) {
    const Found& f = lookup(atom[i]);
    atom_rstar[i] = f.rstar;
    atom_eps[i] = f.eps;
    atom_vdw[i] = f.vdw;
    atom_core[i] = f.core_charge;
  }
}

}  // namespace vextal::core
