/*
 * Keeps the constraint and scan lines of a Gaussian job in the slots of gaussian_redundants and
 * writes them into deck text. freeze_atoms and store_scan_entry fill slots, release_mod_redundants
 * empties them, and add_modredundant copies them below the deck, but only while Qaddredundant is
 * set. scan_entry just builds an entry; storing it is a separate call. The later functions stand
 * apart from the list: a MOPAC value list, a formula string, a heat of formation and the fields of
 * the job panel.
 */
#include "jobs/gaussian_modredundant.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/symbols.h"
#include "base/text.h"
#include "core/globals.h"
#include "jobs/gaussian_deck.h"

namespace vextal::jobs {

namespace {

bool contains(std::string_view s, std::string_view t) {
  return base::find_nocase(s, t) != std::string_view::npos;
}

// Slots run from 1 to the smaller of kRedundantSlots and the array's bound, so a short array is
// not indexed past its end. The loops over the slots take their limit from here.
int64_t last_slot(const core::Globals& g) {
  return std::min<int64_t>(kRedundantSlots, g.gaussian_redundants.ubound());
}

// The cut of a list piece: the highest of positions centre+3 down to centre-10 (1-based) that
// holds a blank, else the centre itself.
int64_t cut_at(const std::string& s, int64_t centre) {
  // With centre 50 the positions tried are 53 down to 40, and the first blank met wins. The bounds
  // test comes before the character test because p can leave the text at either end.
  for (int64_t p = centre + 3; p >= centre - 10; --p)
    if (p >= 1 && p <= static_cast<int64_t>(s.size()) && s[static_cast<size_t>(p - 1)] == ' ')
      return p;
  return centre;
}

}  // namespace

bool freeze_picks(const core::Globals& g, int64_t entry, int64_t i, int64_t n1, int64_t n2) {
  switch (entry) {
    case 1:
      // selected may be shorter than the atom list; an atom past its bound counts as not selected.
      return i <= g.selected.ubound() && g.selected[i];
    case 2:
      return !base::equals_nocase(g.atom[i], "h");
    case 3:
      return n1 <= i && i <= n2;
    default:
      return false;
  }
}

// Qaddredundant is left as it is: while it is clear, add_modredundant ignores these lines and the
// next store_scan_entry wipes them.
void freeze_atoms(core::Globals& g, int64_t entry, int64_t n1, int64_t n2) {
  const int64_t last = last_slot(g);
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (!freeze_picks(g, entry, i, n1, n2)) continue;
    const std::string line = "X " + base::str(i) + " F";
    // A line already in the list, before a free slot or after one, is not added again.
    int64_t vacant = 0;
    bool held = false;
    for (int64_t k = 1; k <= last && !held; ++k) {
      const std::string& slot = g.gaussian_redundants[k];
      held = base::equals_nocase(slot, line);
      if (vacant == 0 && slot.size() < 2) vacant = k;
    }
    if (!held && vacant > 0) g.gaussian_redundants[vacant] = line;
  }
}

void release_mod_redundants(core::Globals& g) {
  for (int64_t k = 1; k <= last_slot(g); ++k) g.gaussian_redundants[k].clear();
  g.Qaddredundant = false;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    // The later lines take back what does not apply: in the order r, a, t, atom 1 ends with 0 0 0,
    // atom 2 with 1 0 0, atom 3 with 1 1 0, and the others keep 1 1 1.
    g.oppr43[i] = g.oppa432[i] = g.oppt4321[i] = 1;
    if (i == 1) g.oppr43[i] = g.oppa432[i] = g.oppt4321[i] = 0;
    if (i == 2) g.oppa432[i] = g.oppt4321[i] = 0;
    if (i == 3) g.oppt4321[i] = 0;
  }
}

std::string route_with_modredundant(std::string_view route) {
  std::string out(route);
  // ModRedundant is an option of Opt: "opt" becomes "opt=modredundant", "opt=(calcfc)"
  // "opt=(calcfc,modredundant)", "opt=ts" "opt=(ts,modredundant)".
  for (size_t at = 0; (at = base::find_nocase(out, "opt", at)) != std::string::npos; at += 3) {
    // The match has to be a keyword of its own, so "popt" and "optcyc" are passed over and the
    // search goes on behind them.
    const bool starts_word = at == 0 || out[at - 1] == ' ' || out[at - 1] == '/' || out[at - 1] == '#';
    const size_t end = at + 3;
    if (!starts_word || (end < out.size() && out[end] != ' ' && out[end] != '=' && out[end] != '('))
      continue;
    if (end >= out.size() || out[end] == ' ') return out.insert(end, "=modredundant");
    size_t k = end + (out[end] == '=' ? 1 : 0);
    if (k < out.size() && out[k] == '(') {
      // The options already in the brackets stay in front; a bracket left open is closed at the
      // end of the route.
      const size_t close = out.find(')', k);
      if (close == std::string::npos) return out.insert(out.size(), ",modredundant)");
      return out.insert(close, ",modredundant");
    }
    size_t word_end = out.find(' ', k);
    if (word_end == std::string::npos) word_end = out.size();
    // The later position is filled first, so that k still points at the option. In "# opt=ts freq"
    // k is 6 and word_end 8, which gives "# opt=(ts,modredundant) freq".
    out.insert(word_end, ",modredundant)");
    out.insert(k, "(");
    return out;
  }
  return base::Trim(out) + " opt=modredundant";
}

std::string add_modredundant(const core::Globals& g, std::string_view text, std::string_view eol) {
  if (!g.Qaddredundant) return std::string(text);
  std::vector<std::string> lines = split_at(text, eol);
  for (std::string& line : lines) {
    const std::string trimmed = base::Trim(line);
    if (trimmed.empty() || trimmed.front() != '#') continue;
    // Only the first line starting with # is considered. A changed route loses its outer blanks,
    // as the trimmed text goes in; one that already names the job stays untouched.
    if (!route_has_modredundant(line)) line = route_with_modredundant(trimmed);
    break;
  }
  std::string r;
  for (const std::string& line : lines) (r += line) += eol;
  for (int64_t k = 1; k <= last_slot(g); ++k) {
    const std::string& slot = g.gaussian_redundants[k];
    // r grows with each slot added, so a line held by two slots is written once.
    if (!slot.empty() && !contains(r, slot)) (r += slot) += eol;
  }
  return r;
}

ScanEntry scan_entry(const core::Globals& g, bool freeze, double n1, double n2) {
  ScanEntry out;
  std::array<int64_t, 4> a{};
  int64_t count = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    if (i > g.selected.ubound() || !g.selected[i]) continue;
    // Counting goes on past four so that a larger selection can be refused, while a keeps the
    // first four. The atoms come in ascending number, whatever order they were picked in.
    if (++count <= 4) a[static_cast<size_t>(count - 1)] = i;
  }
  if (count < 2) {
    out.message = kSelectTwo;
    return out;
  }
  if (count > 4) {
    out.message = kSelectAtMostFour;
    return out;
  }
  static constexpr const char* kLetter[] = {"B ", "A ", "D "};
  static constexpr const char* kName[] = {"R(", "theta(", "phi("};
  // count is 2, 3 or 4 here, so kind is 0, 1 or 2 and picks letter and name together: freezing
  // atoms 4, 7 and 9 gives "A 4 7 9 F" and a title starting "theta(4,7,9) locked at".
  const size_t kind = static_cast<size_t>(count - 2);
  double value = 0;
  if (count == 2) value = g.rij(a[0], a[1]);
  // The divisor is the radians in one degree, so the title shows angles in degrees.
  if (count == 3) value = g.bangle(a[0], a[1], a[2]) / 0.0174533;
  if (count == 4) value = g.dihed(a[0], a[1], a[2], a[3]) / 0.0174533;
  std::string blanks, commas;
  for (int64_t k = 0; k < count; ++k) {
    const std::string n = base::str(a[static_cast<size_t>(k)]);
    blanks += (k ? " " : "") + n;
    commas += (k ? "," : "") + n;
  }
  const std::string unit = count == 2 ? "" : std::string(base::degree_sign);
  if (freeze) {
    out.entry = kLetter[kind] + blanks + " F";
    out.title = kName[kind] + commas + ") locked at " + base::str(value) + unit;
  } else {
    out.entry =
        kLetter[kind] + blanks + " S " + base::str(n1) + " " + base::format(n2, "-###0.00000");
    out.title =
        std::string("scan ") + kName[kind] + commas + ") starting at " + base::str(value) + unit;
  }
  return out;
}

void store_scan_entry(core::Globals& g, const std::string& entry) {
  const int64_t last = last_slot(g);
  if (!g.Qaddredundant) {
    g.Qaddredundant = true;
    for (int64_t k = 1; k <= last; ++k) g.gaussian_redundants[k].clear();
    if (last >= 1) g.gaussian_redundants[1] = entry;
    return;
  }
  // When no slot is free the loop runs out and the list stays as it was.
  for (int64_t k = 1; k <= last; ++k) {
    if (g.gaussian_redundants[k].size() < 2) {
      g.gaussian_redundants[k] = entry;
      return;
    }
  }
}

ScanList mopac_scan_list(std::string_view deck, double n1, double n2, double n3,
                         std::string_view eol) {
  ScanList out;
  if (n3 == 0) {
    out.message = kZeroStep;
    return out;
  }
  constexpr int64_t kMostValues = 10000;
  // The order of n1 and n2 sets the direction, not the sign of n3: 1 to 2 by -0.5 lists 1, 1.5 and
  // 2. Equal ends list a single value.
  const double step = std::fabs(n3);
  std::string list;
  int64_t count = 0;
  const bool up = n2 > n1;
  // NaN compares unequal to everything, so the first value cannot be taken for a repeat.
  double previous = std::nan("");
  for (double x = n1; up ? x <= n2 : x >= n2; x = up ? x + step : x - step) {
    // A step below the precision of the value would never reach the end.
    if (++count > kMostValues || x == previous) {
      out.message = "The scan from n1 to n2 in steps of n3 would list more than " +
                    base::str(kMostValues) + " values.  Please choose a larger step.";
      return out;
    }
    previous = x;
    list += base::str(x) + " ";
  }
  const int64_t L = static_cast<int64_t>(list.size());
  std::vector<std::string> pieces;
  if (L <= 69) {
    pieces.push_back(" " + list);
  } else if (L <= 139) {
    const int64_t c = cut_at(list, L / 2);
    pieces.push_back(" " + list.substr(0, static_cast<size_t>(c)));
    // Starting at c - 1 repeats the blank that ended the first piece, so this line also begins
    // with a blank.
    pieces.push_back(list.substr(static_cast<size_t>(c - 1)));
  } else if (L <= 209) {
    const int64_t c1 = cut_at(list, L / 3);
    pieces.push_back(" " + list.substr(0, static_cast<size_t>(c1)));
    const std::string rest = list.substr(static_cast<size_t>(c1 - 1));
    const int64_t c2 = cut_at(rest, static_cast<int64_t>(rest.size()) / 2);
    pieces.push_back(rest.substr(0, static_cast<size_t>(c2)));
    pieces.push_back(rest.substr(static_cast<size_t>(c2 - 1)));
  } else {
    std::string rest = list;
    // Each piece is the longest of 80 down to 60 characters that ends on a blank. The list itself
    // ends on one, so a short remainder goes out whole.
    while (rest.size() >= 2) {
      size_t take = 60;
      for (size_t n = 80; n >= 60; --n) {
        const size_t len = std::min(n, rest.size());
        if (rest[len - 1] == ' ') {
          take = len;
          break;
        }
      }
      take = std::min(take, rest.size());
      pieces.push_back(" " + rest.substr(0, take));
      rest.erase(0, take);
    }
  }
  // MOPAC reads the values after one empty line below the deck, whatever the deck ended with.
  out.text = std::string(deck);
  while (!out.text.empty() && (out.text.back() == ' ' || out.text.back() == '\r' ||
                               out.text.back() == '\n' || out.text.back() == '\t'))
    out.text.pop_back();
  (out.text += eol) += eol;
  for (const std::string& p : pieces) (out.text += p) += eol;
  return out;
}

std::string analyze_stochiometry(core::Globals& g) {
  if (!base::equals_nocase(base::Trim(g.elemnt[6]), "C")) g.loadelements();
  std::array<int64_t, 103> count{};
  for (int64_t i = 1; i <= g.natoms; ++i)
    if (const int64_t z = core::Globals::atomic_number(g.atom[i]); z > 0)
      ++count[static_cast<size_t>(z)];
  std::vector<int64_t> order = {6, 1, 8, 7, 16, 9, 17, 35, 53};
  // Only the nine preferred elements are searched, and begin() is taken afresh because push_back
  // may move the storage. Ethanol gives "C2H6O1".
  for (int64_t z = 2; z <= 102; ++z)
    if (std::find(order.begin(), order.begin() + 9, z) == order.begin() + 9) order.push_back(z);
  std::string out;
  for (int64_t z : order)
    if (count[static_cast<size_t>(z)] > 0)
      out += base::Trim(g.elemnt[z]) + base::str(count[static_cast<size_t>(z)]);
  return out;
}

double heat_of_formation(core::Globals& g, double E) {
  struct Reference {
    const char* symbol;
    double energy;
  };
  static constexpr Reference kTable[] = {
      {"h", -0.5921362992},    {"c", -38.1223527759},    {"n", -54.7688453327},
      {"o", -75.1559474456},   {"f", -99.7506424227},    {"s", -398.2029003740},
      {"p", -341.3588045516},  {"br", -2571.7125573026}, {"cl", -460.1786963442},
      {"li", -7.5506144602},   {"na", -162.3150392476},  {"k", -599.9040486088},
      {"ca", -677.5788250414}, {"zn", -1779.1642344645}, {"fe", -1263.5635364015},
      {"mg", -200.1273673092}};
  double sum = 0;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    const std::string s = base::Trim(g.atom[i]);
    const Reference* found = nullptr;
    for (const Reference& r : kTable)
      if (base::equals_nocase(s, r.symbol)) {
        found = &r;
        break;
      }
    if (!found) return 0;
    sum += found->energy;
  }
  // For water sum is -76.340220044; with E = -76.4 the bracket is about -0.068035 hartree, and
  // 2625.5 kJ/mol per hartree makes that about -178.6.
  g.energy_hof = (E - 0.008254854564992711 - sum) * 2625.5;
  return g.energy_hof;
}

GaussianPanelState gaussian_panel_state(std::string_view method, std::string_view route) {
  GaussianPanelState p;
  p.hamiltonian = std::string(method);
  if (contains(method, "AM1") || contains(method, "PM3") || contains(method, "MNDO")) {
    p.select_hamiltonian = false;
  } else {
    p.hamiltonian = base::NthField(method, "/", 1);
    p.basis = base::NthField(method, "/", 2);
    p.select_hamiltonian = true;
    p.has_basis = true;
  }
  std::string option(route);
  // Method "B3LYP/6-31G(d)" with route "# B3LYP/6-31G(d) opt" leaves "opt" as the option.
  if (!method.empty()) option = base::ReplaceAll(option, method, "");
  option = base::ReplaceAll(option, "#", "");
  p.option = base::Trim(option);
  return p;
}

}  // namespace vextal::jobs
