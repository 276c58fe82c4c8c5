#include "jobs/mopac_output_read.h"

#include <array>

#include "base/convert.h"
#include "base/number_field.h"
#include "base/text.h"
#include "core/deck_text.h"
#include "core/globals.h"
#include "io/reader_text.h"
#include "jobs/mopac_text.h"

namespace vextal::jobs {

namespace {

using base::InStr;

constexpr int64_t kMaxRow = 4999;
constexpr int64_t kMaxChargeRow = 4089;
constexpr int64_t kClosed = -9999;

// A keyword test passes on a word equal to its text, or on a word starting with it when the
// text is an assignment ("T=" passes "T=600"), or with the text and "=" ("CHARGE=-1").
bool word_passes(std::string_view word, std::string_view test) {
  if (base::equals_nocase(word, test)) return true;
  if (word.size() <= test.size() || !base::equals_nocase(word.substr(0, test.size()), test))
    return false;
  return test.back() == '=' || word[test.size()] == '=';
}

bool is_box_line(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '*';
}

struct ChargeTable {
  bool open = false;
  int64_t count = 0;
};

// The first blank-separated word of a text as a finite number.
std::optional<double> first_number(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return std::nullopt;
  s.remove_prefix(a);
  return base::finite_number(s.substr(0, s.find_first_of(" \t")));
}

// A column of a Z-matrix row: its first word, a mark of an optimised value after it dropped;
// blank (the first atoms have no angle or dihedral) is 0.
std::optional<double> column_number(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return 0.0;
  s.remove_prefix(a);
  s = s.substr(0, s.find_first_of(" \t"));
  if (s.size() > 1 && s.back() == '*' && s[s.size() - 2] != '*') s.remove_suffix(1);
  return base::finite_number(s);
}

class OutputReader {
 public:
  explicit OutputReader(bool every_line_cartesian) : m_every(every_line_cartesian) {}

  void line(std::string_view s, int64_t number) {
    m_line = number;
    if (s.find_first_not_of(" \t\r") != std::string_view::npos) m_last_text_line = number;
    keyword(s, number);
    if (m_every || (InStr(s, "CARTESIAN") > 0 && InStr(s, "DERIVATIVES") == 0)) {
      m_out.Qxyz = true;
      m_out.retitle = true;
    }
    heat(s);
    dipole(s);
    gradient(s);
    charges(s);
    if (m_out.Qxyz) {
      cartesian_row(s);
    } else {
      internal_row(s);
    }
  }

  MopacOutput finish(const std::vector<std::string_view>& lines) {
    // MOPAC 2012 and later echo the deck three lines above the "ATOM  CHEMICAL" header of its
    // geometry listing; older outputs are judged by their keyword words instead.
    for (size_t i = 3; i < lines.size(); ++i) {
      if (InStr(lines[i], "ATOM") > 0 && InStr(lines[i], "CHEMICAL") > 0) {
        m_out.firstline = std::string(lines[i - 3]);
        break;
      }
    }
    if (!m_out.firstline && m_best_line) m_out.firstline = std::string(*m_best_line);

    // Nothing but blank lines after the last row: the output ends inside its last table.
    if (m_last_row_line == m_last_text_line && m_natoms < m_whole_count && m_table_bad.empty())
      m_table_bad = "the output ends at line " + std::to_string(m_last_row_line) +
                    " inside its last geometry table, after " + std::to_string(m_natoms) + " of " +
                    std::to_string(m_whole_count) + " atoms";
    for (int64_t i = 1; i <= m_natoms && m_table_bad.empty(); ++i)
      if (!row(i).written)
        m_table_bad = "the last geometry table lists atom " + std::to_string(m_natoms) +
                      " but no atom " + std::to_string(i);
    if (!m_table_bad.empty() || !m_charge_bad.empty()) {
      m_out.refusal = "This MOPAC output cannot be read: " +
                      (m_table_bad.empty() ? m_charge_bad : m_table_bad) + ".";
      m_natoms = 0;
      m_out.charges_read = false;
    }
    const int64_t n = m_natoms;
    m_out.natoms = n;
    row(n);
    m_out.atoms.assign(m_rows.begin(), m_rows.begin() + n + 1);
    if (m_out.charges_read) {
      std::vector<double> q(static_cast<size_t>(n) + 1, 0.0);
      for (int64_t i = 1; i <= n && i < static_cast<int64_t>(m_charges.size()); ++i)
        q[i] = m_charges[i];
      shift_past_dummies(q);
      m_out.charges = std::move(q);
    }
    if (m_out.gradient >= 0) m_out.secondline += " (grad=" + base::str(m_out.gradient) + ")";
    return std::move(m_out);
  }

 private:
  void keyword(std::string_view s, int64_t number) {
    if (number > 39 || is_box_line(s)) return;
    const int64_t score = keyword_score(s);
    if (score > m_best) {
      m_best = score;
      m_best_line = s;
    }
  }

  void heat(std::string_view s) {
    if (InStr(s, "FINAL HEAT OF FORMATION") == 0) return;
    const size_t eq = s.find('=');
    const std::optional<double> v =
        first_number(eq == std::string_view::npos ? s : s.substr(eq + 1));
    if (v) m_out.secondline += "hof = " + base::str(*v) + " kcal/mol";
  }

  void dipole(std::string_view s) {
    if (InStr(s, "SUM") == 0) return;
    const std::vector<std::string> f = collapsed_fields(s);
    if (f.size() != 5) return;
    if (const std::optional<double> v = base::finite_number(f[4]))
      m_out.secondline += ", dipole moment = " + base::str(*v) + " D";
  }

  void gradient(std::string_view s) {
    if (InStr(s, "GRAD.:") == 0 || InStr(s, "HEAT") == 0) return;
    const std::vector<std::string> f = collapsed_fields(s);
    const std::optional<double> v = f.size() == 11
                                        ? base::finite_number(f[8])
                                        : first_number(base::Mid(s, InStr(s, "grad") + 7));
    if (v) m_out.gradient = *v;
  }

  void charges(std::string_view s) {
    if (InStr(s, "NET ATOMIC CHARGES AND DIPOLE CONTRIBUTIONS") > 0) {
      m_out.charges_read = true;
      m_table = {true, 0};
      m_charge_bad.clear();
    } else if (!m_table.open) {
      return;
    }
    const int64_t n = leading_number(s);
    ++m_table.count;
    if (n < 1 || n > kMaxChargeRow || m_table.count <= 2) {
      if (m_table.count > 5) m_table.open = false;
      return;
    }
    const std::vector<std::string> f = collapsed_fields(s);
    if (f.size() < 3) return;
    if (n >= static_cast<int64_t>(m_charges.size())) m_charges.resize(static_cast<size_t>(n) + 1);
    const std::optional<double> q = base::finite_number(f[2]);
    if (!q && m_charge_bad.empty())
      m_charge_bad = io::named_line(m_line, s) + " holds no finite charge";
    m_charges[n] = q.value_or(0);
  }

  // A table marker starts a new table; rows are stored by their own numbers. A table closes at
  // the first line after its rows that is no row, so later numbered text (normal modes, timing
  // lines) never joins it.
  void open_table() {
    // A table closed after its rows is whole: the next one must hold as many.
    if (m_state <= -10 && m_table_bad.empty() && m_natoms > 0) m_whole_count = m_natoms;
    for (int64_t i = 1; i <= m_natoms && i < static_cast<int64_t>(m_rows.size()); ++i)
      m_rows[static_cast<size_t>(i)] = {};
    m_natoms = 0;
    m_state = -1;
    m_table_bad.clear();
  }

  // The atom number of a row of the open table, 0 for any other line. A line that is no row
  // closes the table once it holds close_at atoms; before that it is passed over.
  int64_t row_number(std::string_view s, int64_t close_at) {
    if (m_state <= -10) return 0;
    const int64_t n = leading_number(s);
    if (n < 1 || n > kMaxRow) {
      m_state = m_natoms >= close_at ? kClosed : n;
      return 0;
    }
    m_state = n;
    if (n > m_natoms) m_natoms = n;
    m_last_row_line = m_line;
    return n;
  }

  void cartesian_row(std::string_view s) {
    if (InStr(s, "cartesian") > 0) {
      if (InStr(s, "DERIVATIVES") == 0) {
        open_table();
      } else if (m_state > -10) {
        m_state = kClosed;  // a gradient table is no geometry
      }
      return;
    }
    const int64_t n = row_number(s, 1);
    if (n == 0) return;
    const std::vector<std::string> f = collapsed_fields(s);
    const std::optional<double> x = f.size() == 5 ? base::finite_number(f[2]) : std::nullopt,
                                y = f.size() == 5 ? base::finite_number(f[3]) : std::nullopt,
                                z = f.size() == 5 ? base::finite_number(f[4]) : std::nullopt;
    if (!x || !y || !z) {
      if (m_table_bad.empty())
        m_table_bad =
            io::named_line(m_line, s) +
            (f.size() == 5 ? " holds no three finite coordinates" : " is a geometry row cut short");
      return;
    }
    OutputAtom& a = row(n);
    a.written = true;
    a.atom = symbol_of(f[1]);
    a.x = *x;
    a.y = *y;
    a.z = *z;
  }

  void internal_row(std::string_view s) {
    if (InStr(s, "NC:NB:NA:I") > 0) {
      open_table();
      return;
    }
    const int64_t n = row_number(s, 2);
    if (n == 0) return;
    const size_t dot = s.find('.');
    const bool wide = dot != std::string_view::npos && dot + 1 >= 26;
    auto col = [&](int64_t start, int64_t length) { return base::Mid(s, start, length); };
    const std::optional<double> r43 = column_number(col(wide ? 25 : 21, 10)),
                                a432 = column_number(col(38, 11)),
                                t4321 = column_number(col(wide ? 53 : 51, 11));
    if (!r43 || !a432 || !t4321) {
      if (m_table_bad.empty())
        m_table_bad = io::named_line(m_line, s) + " holds a number that is not finite";
      return;
    }
    OutputAtom& a = row(n);
    a.written = true;
    a.atom = symbol_of(base::Trim(col(11, 5)));
    a.r43 = *r43;
    a.a432 = *a432;
    a.t4321 = *t4321;
    a.n3 = leading_number(col(wide ? 69 : 65, 4));
    a.n2 = leading_number(col(wide ? 75 : 70, 4));
    a.n1 = leading_number(col(wide ? 81 : 75, 4));
    const int64_t flag = s.find('*') != std::string_view::npos ? 1 : 0;
    a.oppr43 = a.oppa432 = a.oppt4321 = flag;
  }

  // Rows grow with the highest atom number met, so a small output costs little.
  OutputAtom& row(int64_t n) {
    if (n >= static_cast<int64_t>(m_rows.size())) m_rows.resize(static_cast<size_t>(n) + 1);
    return m_rows[static_cast<size_t>(n)];
  }

  // "C(1)" is the symbol C with its label.
  static std::string symbol_of(std::string_view field) {
    return std::string(field.substr(0, field.find('(')));
  }

  void shift_past_dummies(std::vector<double>& q) const {
    const int64_t n = static_cast<int64_t>(q.size()) - 1;
    for (int64_t l = 1; l <= n; ++l) {
      const std::string sym = base::Trim(m_rows[l].atom);
      if (!base::equals_nocase(sym, "X") && !base::equals_nocase(sym, "XX")) continue;
      for (int64_t k = n; k > l; --k) q[k] = q[k - 1];
      q[l] = 0;
    }
  }

  bool m_every;
  MopacOutput m_out;
  int64_t m_best = 0;
  std::optional<std::string_view> m_best_line;
  ChargeTable m_table;
  std::vector<double> m_charges;
  std::vector<OutputAtom> m_rows;
  int64_t m_state = -999;
  int64_t m_natoms = 0;
  int64_t m_line = 0;
  int64_t m_whole_count = 0;  // atoms of the last whole table
  int64_t m_last_row_line = -1, m_last_text_line = 0;
  std::string m_table_bad, m_charge_bad;
};

}  // namespace

int64_t keyword_score(std::string_view line) {
  static constexpr std::array<std::array<std::string_view, 3>, 20> kTests{{
      {"AM1", "PM3", "PM5"},
      {"SINGLET", "TRIPLET", "DOUBLET"},
      {"NOINTER"},
      {"1SCF"},
      {"T="},
      {"GEO-OK"},
      {"PRECISE"},
      {"TOM"},
      {"H2O"},
      {"MOZ"},
      {"EXCITED"},
      {"CHARGE"},
      {"GNORM"},
      {"CISD"},
      {"C.I.="},
      {"EPS.="},
      {"RSOLV="},
      {"NODIIS"},
      {"XYZ"},
      {"NOMM"},
  }};
  const std::vector<std::string> words = collapsed_fields(line);
  int64_t score = 0;
  for (const auto& test : kTests) {
    bool pass = false;
    for (const std::string& w : words) {
      for (std::string_view t : test) {
        if (!t.empty() && word_passes(w, t)) pass = true;
      }
    }
    if (pass) ++score;
  }
  return score;
}

MopacOutput read_mopac_output(std::string_view text, bool every_line_cartesian) {
  if (base::looks_binary(text)) {
    MopacOutput r;
    r.refusal = "This MOPAC output cannot be read: " + std::string(base::kNotTextFile) + ".";
    return r;
  }
  const std::vector<std::string_view> lines = core::deck::split_lines(text);
  OutputReader reader(every_line_cartesian);
  for (size_t i = 0; i < lines.size(); ++i) reader.line(lines[i], static_cast<int64_t>(i) + 1);
  return reader.finish(lines);
}

void apply_mopac_output(core::Globals& g, const MopacOutput& r) {
  g.Qxyz = r.Qxyz;
  g.Qint = !r.Qxyz;
  g.secondline = r.secondline;
  if (r.firstline) g.firstline = *r.firstline;
  g.natoms = r.natoms;
  for (int64_t i = 1; i <= r.natoms; ++i) {
    const OutputAtom& a = r.atoms[static_cast<size_t>(i)];
    if (!a.written) continue;
    g.n4(i) = i;
    g.atom(i) = a.atom;
    if (r.Qxyz) {
      g.x(i) = a.x;
      g.y(i) = a.y;
      g.z(i) = a.z;
      g.oppx(i) = g.oppy(i) = g.oppz(i) = 0;
    } else {
      g.r43(i) = a.r43;
      g.a432(i) = a.a432;
      g.t4321(i) = a.t4321;
      g.oppr43(i) = a.oppr43;
      g.oppa432(i) = a.oppa432;
      g.oppt4321(i) = a.oppt4321;
      g.n3(i) = a.n3;
      g.n2(i) = a.n2;
      g.n1(i) = a.n1;
    }
  }
  g.Qcharges = r.charges_read;
  for (int64_t i = 1; i <= r.natoms && r.charges_read; ++i) g.atomcharge(i) = r.charges[i];
}

}  // namespace vextal::jobs
