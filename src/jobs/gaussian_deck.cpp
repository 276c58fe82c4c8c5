#include "jobs/gaussian_deck.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "base/convert.h"
#include "base/number_field.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::jobs {

namespace {

bool contains(std::string_view s, std::string_view t) {
  return base::find_nocase(s, t) != std::string_view::npos;
}

// Trimmed, tabs taken as blanks, every run of blanks one blank.
std::string cleaned(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (char c : line) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> fields_of(std::string_view cleaned_line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < cleaned_line.size()) {
    size_t at = cleaned_line.find(' ', start);
    if (at == std::string_view::npos) at = cleaned_line.size();
    out.emplace_back(cleaned_line.substr(start, at - start));
    start = at + 1;
  }
  return out;
}

std::optional<double> number(std::string_view f) { return base::finite_number(f); }

// A field written as a number that is none: NaN, Infinity, 1e400, a Fortran overflow ("***").
bool broken_number(std::string_view f) {
  if (f.empty() || number(f)) return false;
  if (f.find_first_not_of('*') == std::string_view::npos) return true;
  if (f.front() == '+' || f.front() == '-') f.remove_prefix(1);
  std::string t(f);
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'E';  // Fortran's exponent letter
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return end == t.data() + t.size() && (ec == std::errc() || ec == std::errc::result_out_of_range);
}

bool whole_number(std::string_view f) {
  if (!f.empty() && (f.front() == '-' || f.front() == '+')) f.remove_prefix(1);
  if (f.empty() || f.size() > 12) return false;
  for (char c : f)
    if (c < '0' || c > '9') return false;
  return true;
}

int64_t whole(std::string_view f) { return base::itrunc(base::val(f)); }

// The fields of a charge line: pairs of whole numbers (a field may end in a comma), or, by
// the line rules, any two fields. Empty when the line is none.
std::vector<std::string> charge_fields(std::string_view line, bool any_two) {
  std::vector<std::string> f = fields_of(cleaned(base::ReplaceAll(line, ",", " ")));
  if (f.size() == 2 && any_two) return f;
  if (f.size() < 2 || f.size() % 2 != 0) return {};
  for (const std::string& s : f)
    if (!whole_number(s)) return {};
  return f;
}

struct Lines {
  std::vector<std::string_view> raw;
  std::string_view at(size_t i) const { return i < raw.size() ? raw[i] : std::string_view(); }
  bool blank(size_t i) const { return cleaned(at(i)).empty(); }
};

// The text's own end of line: LF when it gives more pieces than CR, else CR; a CR LF pair is
// one line end.
std::string split_lines(std::string_view text, std::string& store, Lines& lines) {
  store = base::ReplaceAll(text, "\r\n", "\n");
  size_t cr = 1, lf = 1;
  for (char c : store) {
    if (c == '\r') ++cr;
    if (c == '\n') ++lf;
  }
  const char eol = lf > cr ? '\n' : '\r';
  const std::string_view s(store);
  size_t start = 0;
  while (start <= s.size()) {
    size_t at = s.find(eol, start);
    if (at == std::string_view::npos) at = s.size();
    lines.raw.push_back(s.substr(start, at - start));
    start = at + 1;
  }
  return std::string(1, eol);
}

struct Header {
  std::string route, title;
  std::vector<std::string> charge;
  size_t first_atom = 0;  ///< 0-based line index
  bool found = false;
};

// Link0 lines, the route (its continuation lines joined with one blank), one blank line, the
// title block, one blank line, the charge line: the layout Gaussian itself reads.
Header header_by_layout(const Lines& L) {
  Header h;
  size_t k = 0;
  while (k < L.raw.size() && L.blank(k)) ++k;
  // Link0 lines, and comment lines ("!"), which Gaussian passes over.
  while (k < L.raw.size() && !L.blank(k) &&
         (cleaned(L.at(k)).front() == '%' || cleaned(L.at(k)).front() == '!'))
    ++k;
  if (k >= L.raw.size() || cleaned(L.at(k)).front() != '#') return h;
  for (; k < L.raw.size() && !L.blank(k); ++k)
    h.route += (h.route.empty() ? "" : " ") + cleaned(L.at(k));
  if (L.blank(k + 1)) {
    // An empty title section, as older decks of this program wrote it: route, three empty
    // lines, the charge line.
    const size_t c = L.blank(k + 2) ? k + 3 : k + 2;
    h.charge = charge_fields(L.at(c), false);
    if (h.charge.empty()) return h;
    h.first_atom = c + 1;
    h.found = true;
    return h;
  }
  for (k = k + 1; k < L.raw.size() && !L.blank(k); ++k)
    h.title += (h.title.empty() ? "" : " ") + std::string(L.at(k));
  h.charge = charge_fields(L.at(k + 1), false);
  if (h.charge.empty()) return h;
  h.first_atom = k + 2;
  h.found = true;
  return h;
}

// The older line rules over lines 1 to 9: the last line holding "#" is the route, the last
// non-empty line up to line 4 from the route on the title, the last charge line among lines
// 4 to 9 the charge line.
Header header_by_lines(const Lines& L, bool& missing_charge) {
  Header h;
  bool route_seen = false;
  size_t c = 0;
  for (size_t n = 1; n <= 9; ++n) {
    const std::string line = cleaned(L.at(n - 1));
    if (line.find('#') != std::string::npos) {
      h.route = line;
      route_seen = true;
    }
    if (n <= 4 && c == 0 && !line.empty() && route_seen) h.title = std::string(L.at(n - 1));
    if (n >= 4) {
      std::vector<std::string> f = charge_fields(L.at(n - 1), true);
      if (!f.empty()) {
        h.charge = std::move(f);
        c = n;
      }
    }
  }
  missing_charge = c == 0;
  if (missing_charge) {
    h.charge = {"0", "1"};
    c = 5;
  }
  h.first_atom = c;
  return h;
}

struct AtomLine {
  std::string symbol;
  double xyz[3] = {0, 0, 0};
  char layer = 0;  ///< 'H', 'M' or 'L' when the line gives an ONIOM layer
};

// Symbol, optional whole-number freeze code, x y z, then the ONIOM layer and link atom.
std::optional<AtomLine> atom_line(const std::vector<std::string>& f) {
  size_t first = 0;
  if (f.size() >= 5 && whole_number(f[1]) && number(f[2]) && number(f[3]) && number(f[4]))
    first = 2;
  else if (f.size() >= 4 && number(f[1]) && number(f[2]) && number(f[3]))
    first = 1;
  else
    return std::nullopt;
  AtomLine a;
  a.symbol = f[0];
  for (int j = 0; j < 3; ++j) a.xyz[j] = *number(f[first + j]);
  if (f.size() > first + 3 && f[first + 3].size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(f[first + 3][0])));
    if (c == 'H' || c == 'M' || c == 'L') a.layer = c;
  }
  return a;
}

// The text after the first `key` (any case), up to a second occurrence of it.
std::string after_key(std::string_view name, std::string_view key) {
  const size_t at = base::find_nocase(name, key);
  if (at == std::string_view::npos) return {};
  std::string_view rest = name.substr(at + key.size());
  const size_t again = base::find_nocase(rest, key);
  if (again != std::string_view::npos) rest = rest.substr(0, again);
  return std::string(rest);
}

std::string cut_before(std::string s, std::string_view what) {
  const size_t at = base::find_nocase(s, what);
  if (at != std::string::npos) s.resize(at);
  return s;
}

// "C(pdbname=CA,resname=ALA,resnum=12)": atom C, residue 12, label ALA12(CA).
void residue_label(core::Globals& g, int64_t k, int64_t count) {
  const std::string name = g.atom[k];
  const size_t paren = name.find('(');
  if (paren == std::string::npos) return;
  g.atom[k] = name.substr(0, paren);
  if (!contains(name, "resnum=")) return;
  const int64_t r = base::itrunc(base::val(after_key(name, "resnum=")));
  if (r < 1 || r > 1000000) return;  // a number past any protein is no residue
  if (g.residuename.ubound() < count) g.residuename.redim(count + 10);
  if (g.residue_number_pointer.ubound() < count) g.residue_number_pointer.redim(count + 10);
  const std::string resname = cut_before(after_key(name, "resname="), ",resnum");
  const std::string pdbname = cut_before(after_key(name, "pdbname="), ",resname");
  g.residue_number_pointer[k] = r;
  g.residuename[k] = resname + base::str(r) + "(" + pdbname + ")";
  g.Qpdb = true;
  g.Qlistresidue = true;
}

std::string title_with_solvent(const core::Globals& g) {
  if (!contains(g.Gaussian_job_line, "SCRF") || !(g.epsilon_solvent > 0)) return g.gaussian_comment;
  std::string title = g.gaussian_comment;
  if (contains(title, "solvent eps")) title = base::Trim(cut_before(title, "(solvent eps"));
  return title + " (solvent eps=" + base::str(g.epsilon_solvent) + ")";
}

std::string redundant_lines(const core::Globals& g) {
  std::string out;
  if (!g.Qaddredundant) return out;
  const int64_t last = std::min<int64_t>(kRedundantSlots, g.gaussian_redundants.ubound());
  for (int64_t k = 1; k <= last; ++k)
    if (!g.gaussian_redundants[k].empty()) out += g.gaussian_redundants[k] + g.rtrn;
  return out;
}

// The end of a deck after its atoms: an empty line, the ModRedundant lines and their empty line,
// then what the input had after them.
std::string deck_tail(const core::Globals& g) {
  const std::string& e = g.rtrn;
  const std::string redundant = redundant_lines(g);
  if (g.gaussian_trailer.empty()) return e + redundant + e;
  return e + (redundant.empty() ? std::string() : redundant + e) + g.gaussian_trailer;
}

// A title section Gaussian can read: never empty, or the charge line would be taken for it.
std::string title_or_placeholder(std::string title) {
  return base::Trim(title).empty() ? std::string(kUntitledDeck) : title;
}

// The lines from `from` to the end of the text as it stood; empty when they are all blank.
std::string rest_of_text(const Lines& L, size_t from, std::string_view eol) {
  std::string out;
  bool blank = true;
  for (size_t n = from; n < L.raw.size(); ++n) {
    if (n > from) out += eol;
    out += L.raw[n];
    blank = blank && L.blank(n);
  }
  return blank ? std::string() : out;
}

std::string symbol_field(const std::string& s) { return s.size() < 2 ? " " + s : s; }

std::string coordinates(const core::Globals& g, int64_t i) {
  return gaussian_coordinate(g.x[i], "  ") + gaussian_coordinate(g.y[i], "   ") +
         gaussian_coordinate(g.z[i], "   ");
}

bool high_layer(const core::Globals& g, int64_t i) {
  return i <= g.Qoniom_high.ubound() && g.Qoniom_high[i];
}

}  // namespace

std::vector<std::string> split_at(std::string_view text, std::string_view eol) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t at = eol.empty() ? std::string_view::npos : text.find(eol, start);
    if (at == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, at - start));
    start = at + eol.size();
  }
  return lines;
}

bool route_has_modredundant(std::string_view route) {
  return contains(route, "modred") || contains(route, "addred");
}

std::string gaussian_coordinate(double v, std::string_view lead) {
  std::string s = std::string(lead) + base::format(v, "-###0.00000000");
  if (s.size() < 17) s.insert(0, 17 - s.size(), ' ');
  return s;
}

std::string XYZ_To_Gaussian(core::Globals& g, std::string* oniom_warning) {
  if (g.multiplicity == 0) g.multiplicity = 1;
  if (contains(g.Gaussian_job_line, "oniom") && g.Qoniom) return XYZ_To_Oniom(g, oniom_warning);
  const std::string& e = g.rtrn;
  std::string text = g.gaussian_link0 + g.Gaussian_job_line + e + e +
                     title_or_placeholder(title_with_solvent(g)) + e + e;
  text += gaussian_charge_line(g) + e;
  for (int64_t i = 1; i <= g.natoms; ++i) text += gaussian_atom_line(g, i) + e;
  return text + deck_tail(g);
}

std::string gaussian_atom_line(const core::Globals& g, int64_t i) {
  return symbol_field(g.atom[i]) + coordinates(g, i);
}

std::string gaussian_charge_line(const core::Globals& g) {
  return "   " + base::str(g.charge) + "   " + base::str(g.multiplicity);
}

std::string XYZ_To_Oniom(core::Globals& g, std::string* warning) {
  if (g.multiplicity == 0) g.multiplicity = 1;
  const int64_t high = g.oniom_high_charge;
  if (warning && g.oniom_high_charge + g.oniom_low_charge != g.charge)
    *warning = std::string(kOniomChargeWarning);
  if (base::Len(g.gaussian_comment) < 5) g.gaussian_comment = " Two layer ONIOM calculation";
  const std::string& e = g.rtrn;
  std::string text = g.gaussian_link0 + g.Gaussian_job_line + e + e + g.gaussian_comment + e + e;
  text += " " + base::str(g.charge) + "  " + base::str(g.multiplicity) + "   " + base::str(high) +
          "  1   " + base::str(high) + "  1" + e;
  for (int64_t i = 1; i <= g.natoms; ++i) {
    std::string line = symbol_field(g.atom[i]);
    if (g.atom[i].size() < 2) line += "    0    ";
    line += coordinates(g, i);
    const bool is_high = high_layer(g, i);
    line += is_high ? "   H" : "   L";
    if (!is_high) {
      for (int64_t m = 1; m <= g.natoms; ++m) {
        if (!high_layer(g, m)) continue;
        const double dx = g.x[m] - g.x[i], dy = g.y[m] - g.y[i], dz = g.z[m] - g.z[i];
        if (dx * dx + dy * dy + dz * dz < 2.6) {
          line += "   H";
          break;
        }
      }
    }
    text += line + e;
  }
  return text + deck_tail(g);
}

core::ReaderVerdict Collect_Gaussian_XYZ(core::Globals& g, std::string_view text) {
  core::ReaderVerdict verdict;
  std::string store;
  Lines L;
  g.rtrn = split_lines(text, store, L);
  g.Gaussian_job_line.clear();
  g.gaussian_comment.clear();
  g.gaussian_link0.clear();
  g.gaussian_trailer.clear();
  for (size_t n = 0; n < L.raw.size(); ++n) {
    if (L.blank(n)) continue;
    const char lead = cleaned(L.at(n)).front();
    if (lead != '%' && lead != '!') break;
    g.gaussian_link0 += std::string(L.at(n)) + g.rtrn;
  }

  Header h = header_by_layout(L);
  const bool by_layout = h.found;
  bool missing_charge = false;
  if (!by_layout) h = header_by_lines(L, missing_charge);
  if (missing_charge) verdict.message = std::string(kNoChargeLine);
  g.Gaussian_job_line = h.route;
  g.gaussian_comment = h.title;
  if (route_has_modredundant(h.route)) g.Qaddredundant = true;
  g.charge = whole(h.charge[0]);
  g.multiplicity = whole(h.charge[1]);
  g.Qcharges = false;

  // Atom lines up to the first empty line (or a single field, as a Z-matrix's first atom).
  const int64_t capacity =
      std::min({g.atom.ubound(), g.x.ubound(), g.y.ubound(), g.z.ubound(), g.oppx.ubound(),
                g.oppy.ubound(), g.oppz.ubound(), g.n4.ubound(), g.Qoppatom.ubound()});
  std::vector<char> layers;
  int64_t i = 0;
  std::optional<size_t> section;
  size_t k = h.first_atom;
  for (; k < L.raw.size(); ++k) {
    const std::vector<std::string> f = fields_of(cleaned(L.at(k)));
    if (f.size() < 2) {
      section = k + 1;
      break;
    }
    // An atom line with a coordinate that is no finite number is refused, never passed over.
    for (size_t j = 1; j < f.size() && j <= 4; ++j) {
      if (!broken_number(f[j])) continue;
      g.natoms = 0;
      verdict.ok = false;
      verdict.message = "Line " + std::to_string(k + 1) + " of the deck: \"" + f[j] +
                        "\" is not a finite number.";
      return verdict;
    }
    const std::optional<AtomLine> a = atom_line(f);
    if (!a) continue;
    if (i >= capacity) {
      g.natoms = 0;
      verdict.ok = false;
      verdict.message =
          "The deck holds more atoms than the " + base::str(capacity) + " this program can hold.";
      return verdict;
    }
    ++i;
    g.n4[i] = i;
    g.atom[i] = a->symbol;
    g.x[i] = a->xyz[0];
    g.y[i] = a->xyz[1];
    g.z[i] = a->xyz[2];
    g.oppx[i] = g.oppy[i] = g.oppz[i] = 1;
    layers.push_back(a->layer);
  }

  size_t trailer = section.value_or(L.raw.size());
  if (g.Qaddredundant) {
    if (g.gaussian_redundants.ubound() < kRedundantSlots)
      g.gaussian_redundants.redim(kRedundantSlots);
    for (int64_t s = 1; s <= kRedundantSlots; ++s) g.gaussian_redundants[s].clear();
    int64_t slot = 0;
    // The ModRedundant section runs to its empty line; basis sets and later jobs follow it.
    for (; trailer < L.raw.size(); ++trailer) {
      const std::string line = cleaned(L.at(trailer));
      if (line.empty()) {
        ++trailer;
        break;
      }
      if (base::equals_nocase(line, "--Link1--")) break;  // the next job of the file
      if (fields_of(line).size() >= 3 && slot < kRedundantSlots)
        g.gaussian_redundants[++slot] = std::string(L.at(trailer));
    }
  }
  g.gaussian_trailer = rest_of_text(L, trailer, g.rtrn);

  for (int64_t a = 1; a <= i; ++a) residue_label(g, a, i);

  const int64_t least = by_layout ? 1 : 3;
  if (i < least) {
    g.natoms = 0;
    if (g.Qpdb && g.services.select_ribbons) g.services.select_ribbons();
    return verdict;
  }
  g.natoms = i;

  bool layered = contains(h.route, "oniom");
  for (char c : layers) layered = layered && c != 0;
  if (layered) {
    g.Qoniom_high.redim(i + 10);
    for (int64_t a = 1; a <= i; ++a) g.Qoniom_high[a] = layers[static_cast<size_t>(a - 1)] == 'H';
    g.Qoniom = true;
    if (h.charge.size() >= 4) {
      g.oniom_high_charge = whole(h.charge[2]);
      g.oniom_low_charge = g.charge - g.oniom_high_charge;
    }
  }

  g.assign_vanderwalls();
  if (g.Qpdb && g.services.select_ribbons) g.services.select_ribbons();
  for (int64_t a = 1; a <= i; ++a) g.Qoppatom[a] = true;
  verdict.ok = true;
  return verdict;
}

bool read_gaussian_input(std::string_view text) {
  core::Globals g;
  g.maxatoms = core::kMaxAtoms;
  g.maxresidues = core::kMaxResidues;
  g.size_to_capacity();
  g.loadelements();
  return Collect_Gaussian_XYZ(g, text).ok;
}

}  // namespace vextal::jobs
