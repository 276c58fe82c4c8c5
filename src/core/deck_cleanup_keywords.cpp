#include "core/deck_cleanup_keywords.h"

#include <algorithm>
#include <string>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

bool separates(char c) {
  return c == ' ' || c == '\t' || c == '#' || c == '/' || c == ',' || c == '\r' || c == '\n';
}
bool ends_keyword(char c) { return separates(c) || c == '=' || c == '('; }

// Popup selections in order. Selecting the row a popup already shows raises nothing, so a
// repeat of the selection just made is left out.
struct PanelList {
  std::vector<PanelChange> changes;

  void popup(PanelControl c, int64_t row) {
    if (!changes.empty() && changes.back().control == c && changes.back().row == row) return;
    changes.push_back(PanelChange::popup(c, row));
  }
  void field(PanelControl c, std::string text) {
    changes.push_back(PanelChange::field(c, std::move(text)));
  }
};

// Columns from..to (1-based, inclusive) as far as the line reaches.
std::string columns(std::string_view line, int64_t from, int64_t to) {
  return base::Mid(line, from, to - from + 1);
}
int64_t integer_at(std::string_view line, int64_t from, int64_t to) {
  return base::itrunc(base::val(columns(line, from, to)));
}

}  // namespace

size_t find_keyword(std::string_view line, std::string_view word) {
  if (word.empty()) return std::string_view::npos;
  for (size_t from = 0;;) {
    const size_t at = base::find_nocase(line, word, from);
    if (at == std::string_view::npos) return at;
    const size_t end = at + word.size();
    if ((at == 0 || separates(line[at - 1])) && (end == line.size() || ends_keyword(line[end])))
      return at;
    from = at + 1;
  }
}

std::optional<double> keyword_number(std::string_view line, std::string_view word) {
  for (size_t from = 0; from < line.size();) {
    const size_t at = find_keyword(line.substr(from), word);
    if (at == std::string_view::npos) return std::nullopt;
    size_t p = from + at + word.size();
    while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
    if (p < line.size() && line[p] == '=') return base::val(line.substr(p + 1));
    from = from + at + word.size();
  }
  return std::nullopt;
}

namespace {

// Hamiltonians MOPAC knows beyond the panel's four rows, longest first where one begins
// another.
constexpr std::string_view kOtherHamiltonians[] = {"PM7-TS",   "PM7",     "PM6-D3H4X", "PM6-D3H4",
                                                   "PM6-DH2X", "PM6-DH2", "PM6-DH+",   "PM6-D3",
                                                   "PM6-ORG",  "PM6",     "RM1",       "PM3-ORG"};

// The deck's own text of "WORD=value", up to the next blank ("T=2D" gives "2D").
std::string keyword_value(std::string_view line, std::string_view word) {
  const size_t at = find_keyword(line, word);
  if (at == std::string_view::npos) return {};
  size_t p = at + word.size();
  while (p < line.size() && line[p] == ' ') ++p;
  if (p >= line.size() || line[p] != '=') return {};
  ++p;
  while (p < line.size() && line[p] == ' ') ++p;
  const size_t end = line.find_first_of(" \t\r\n", p);
  return std::string(line.substr(p, end == std::string_view::npos ? end : end - p));
}

// The keyword standing in a token of the line: its part before "=" or "(".
std::string keyword_of(std::string_view token) {
  return std::string(token.substr(0, token.find_first_of("=(")));
}

}  // namespace

std::vector<PanelChange> load_mopac_keywords(Globals& g, std::string_view line) {
  using enum PanelControl;
  PanelList p;
  p.popup(MethodMenu, 0);

  // The Hamiltonian rows of MOPAC are PM3, AM1, MNDO and MNDO-d; the keyword line rebuilt from
  // the panel must keep the deck's own method, so one the rows lack becomes a further row. A
  // deck that names none runs with MOPAC's default, PM7, and the panel says so.
  std::string_view hamiltonian = kMopacDefaultHamiltonian;
  int64_t hamiltonian_row = -1;
  if (has_keyword(line, "PM3")) hamiltonian = "PM3", hamiltonian_row = 0;
  if (has_keyword(line, "AM1")) hamiltonian = "AM1", hamiltonian_row = 1;
  if (has_keyword(line, "MNDO")) hamiltonian = "MNDO", hamiltonian_row = 2;
  if (has_keyword(line, "MNDOD")) hamiltonian = "MNDOD", hamiltonian_row = 3;
  if (has_keyword(line, "MNDO-D")) hamiltonian = "MNDO-D", hamiltonian_row = 3;
  for (std::string_view other : kOtherHamiltonians) {
    if (has_keyword(line, other)) {
      hamiltonian = other;
      hamiltonian_row = -1;
      break;
    }
  }
  if (hamiltonian_row < 0)
    p.changes.push_back(PanelChange::added_row(HamiltonianMenu, std::string(hamiltonian)));
  else
    p.popup(HamiltonianMenu, hamiltonian_row);

  // A deck without a spin keyword is a singlet: the previous deck's multiplicity must not
  // carry over into this molecule.
  g.multiplicity = 1;
  int64_t state = 0;
  const bool excited = has_keyword(line, "EXCITED");
  if (excited) state = 1;
  if (has_keyword(line, "TRIPLET")) {
    g.multiplicity = 3;
    state = 2;
  }
  if (has_keyword(line, "DOUBLET")) {
    g.multiplicity = 2;
    state = 0;
  }
  // Chosen afresh even when the popup shows the state already: its handler then writes the
  // state's defaults over the fields the previous deck left.
  p.popup(SystemMenu, -1);
  p.popup(SystemMenu, state);

  p.popup(OptionMenu1, 1);
  if (has_keyword(line, "EF")) p.popup(OptionMenu1, 2);
  if (has_keyword(line, "1SCF")) p.popup(OptionMenu1, 0);
  p.popup(OptionMenu2, 0);

  const auto gnorm = keyword_number(line, "GNORM");
  if (gnorm && *gnorm > 0) p.field(EditField1, base::str(*gnorm));
  if (std::string time = keyword_value(line, "T"); !time.empty()) p.field(EditField2, time);

  // The deck writer puts a non-zero Globals::charge into the keyword line, so a charge left
  // from the previous deck would be written into this one.
  g.charge = 0;
  if (const auto charge = keyword_number(line, "CHARGE")) {
    g.charge = base::itrunc(*charge);
    if (g.charge != 0) p.field(EditField3, base::str(g.charge));
  }

  // Whatever picks no row or field is kept in the further keywords. PRECISE comes back by
  // itself only for a gradient norm below 1 (the S1 and T1 defaults are not).
  const double effective_gnorm = gnorm && *gnorm > 0 ? *gnorm : state == 0 ? 0.1 : 1.0;
  std::string others = "NOINTER";
  // One pass over the fields: a pasted keyword line can hold tens of thousands.
  for (size_t start = 0, end = 0; !line.empty() && start <= line.size(); start = end + 1) {
    end = std::min(line.find(' ', start), line.size());
    const std::string token = base::Trim(line.substr(start, end - start));
    if (token.empty()) continue;
    const std::string word = keyword_of(token);
    const bool placed =
        base::equals_nocase(word, hamiltonian) || base::equals_nocase(word, "1SCF") ||
        base::equals_nocase(word, "EF") || base::equals_nocase(word, "BFGS") ||
        base::equals_nocase(word, "EXCITED") || base::equals_nocase(word, "TRIPLET") ||
        base::equals_nocase(word, "GNORM") || base::equals_nocase(word, "T") ||
        base::equals_nocase(word, "CHARGE") || base::equals_nocase(word, "NOINTER") ||
        (excited && base::equals_nocase(word, "SINGLET")) ||
        (base::equals_nocase(word, "PRECISE") && effective_gnorm < 1);
    if (!placed) others += " " + token;
  }
  p.field(EditField4, others);
  return std::move(p.changes);
}

std::vector<PanelChange> load_verivu_keywords(Globals& g, std::string_view line,
                                              std::string_view title) {
  using enum PanelControl;
  PanelList p;
  p.popup(MethodMenu, 1);

  const std::string hamiltonian = base::Trim(columns(line, 9, 12));
  p.popup(HamiltonianMenu, base::equals_nocase(hamiltonian, "PM3")   ? 2
                           : base::equals_nocase(hamiltonian, "AM1") ? 1
                                                                     : 0);

  g.verivu_ci_option.clear();
  const int64_t x_group = base::InStr(line, "X={");
  g.Qverivu_new = x_group > 0;
  if (g.Qverivu_new) {
    if (base::InStr(line, "SCI") > 30)
      g.verivu_ci_option = "SCI";
    else if (base::InStr(line, "CISD") > 30)
      g.verivu_ci_option = "CISD";
    g.verivu_xnocc = base::itrunc(base::val(base::Mid(line, x_group + 3)));
    g.verivu_xnun = base::itrunc(base::val(base::Mid(line, x_group + 6)));
  } else {
    g.verivu_xnocc = 0;
    g.verivu_xnun = 0;
  }

  auto number_field = [&](PanelControl c, int64_t from, int64_t to, double& target) {
    std::string cut = base::Trim(columns(line, from, to));
    target = base::val(cut);
    p.field(c, std::move(cut));
  };
  number_field(EditField1, 14, 18, g.verivu_pi_mobility);
  number_field(EditField2, 20, 24, g.verivu_sigma_mobility);
  number_field(EditField3, 30, 34, g.verivu_rijm);
  number_field(EditField4, 36, 40, g.verivu_ddmult);

  int64_t charge = 0;
  if (g.Qverivu_new) {
    if (const auto c = keyword_number(line, "CHARGE")) charge = base::itrunc(*c);
  } else {
    charge = integer_at(line, 78, 79);
  }
  g.charge = charge;
  // The MNDO-CI charge popup has the nine rows -4..+4; a row below 0 would clear its selection.
  if (charge >= -4 && charge <= 4) p.popup(OptionMenu2, charge + 4);
  if (const int64_t solvent = integer_at(line, 28, 28); solvent >= 0) p.popup(OptionMenu1, solvent);

  g.verivu_eci = base::val(columns(line, 42, 46));
  g.verivu_numfilled = integer_at(line, 53, 54);
  g.verivu_numopen = integer_at(line, 56, 57);
  g.verivu_repulsion_type = integer_at(line, 26, 26);
  g.verivu_pilist = base::Trim(columns(title, 13, 92));
  g.verivu_numsingles = integer_at(line, 59, 62);
  g.verivu_numdoubles = integer_at(line, 64, 68);
  return std::move(p.changes);
}

std::vector<PanelChange> load_gaussian_settings(Globals& g, int64_t method_row,
                                                std::string_view window_title) {
  using enum PanelControl;
  PanelList p;
  if (method_row < 2) {
    p.popup(MethodMenu, 2);
    p.popup(HamiltonianMenu, 14);
    p.popup(SystemMenu, 6);
    p.popup(OptionMenu1, 1);
    if (base::Len(g.gaussian_comment) <= 2)
      g.gaussian_comment = "Gaussian calculation on " + std::string(window_title);
  }
  if (has_keyword(g.Gaussian_job_line, "test")) p.field(EditField3, "Test");
  if (has_keyword(g.Gaussian_job_line, "polar")) p.field(EditField4, "Polar");
  return std::move(p.changes);
}

void mark_pi_atoms(Globals& g, std::string_view line1, std::string_view line2) {
  for (int64_t i = 1; i <= g.natoms; ++i) g.verivu_pi_atoms[i] = false;
  if (base::InStr(line1, "verivu={") == 0) return;
  const size_t at = base::find_nocase(line2, "pi={");
  if (at == std::string_view::npos ||
      base::find_nocase(line2, "pi={", at + 1) != std::string_view::npos)
    return;
  std::string_view list = line2.substr(at + 4);
  list = list.substr(0, list.find('}'));
  const int64_t n = base::CountFields(list, ",");
  for (int64_t k = 1; k <= n; ++k) {
    const int64_t atom = base::itrunc(base::val(base::NthField(list, ",", k)));
    if (atom >= 1 && atom <= g.natoms) g.verivu_pi_atoms[atom] = true;
  }
}

}  // namespace vextal::core
