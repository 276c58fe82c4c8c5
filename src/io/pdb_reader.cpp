#include "io/pdb_reader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/convert.h"
#include "base/number_field.h"
#include "base/short_text_table.h"
#include "base/text.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/symbols.h"
#include "io/reader_text.h"

namespace vextal::io {

namespace {

bool capitals_at(std::string_view s, size_t i, std::string_view capitals) {
  if (i + capitals.size() > s.size()) return false;
  for (size_t k = 0; k < capitals.size(); ++k)
    if ((s[i + k] & 0xDF) != capitals[k]) return false;
  return true;
}

}  // namespace

// The first letter in either case is found with the library's fast search.
bool contains_capitals(std::string_view s, std::string_view capitals) {
  if (capitals.empty()) return false;
  for (const char first : {capitals[0], static_cast<char>(capitals[0] | 0x20)})
    for (size_t i = s.find(first); i != std::string_view::npos; i = s.find(first, i + 1))
      if (capitals_at(s, i, capitals)) return true;
  return false;
}

namespace {

// Whether a line holds HETATM and UNK, in any case and anywhere: one pass over it, each H and U
// (either case) looked at closer. The same answers as contains_capitals gives for each.
struct RecordMarks {
  bool hetatm = false;
  bool unk = false;
};

RecordMarks record_marks(std::string_view line) {
  RecordMarks m;
  const char* const s = line.data();
  const size_t n = line.size();
  const auto look = [&](size_t i) {
    const char c = static_cast<char>(s[i] | 0x20);
    if (c == 'h')
      m.hetatm = m.hetatm || capitals_at(line, i, "HETATM");
    else if (c == 'u')
      m.unk = m.unk || capitals_at(line, i, "UNK");
  };
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i case_bit = _mm_set1_epi8(0x20), h = _mm_set1_epi8('h'), u = _mm_set1_epi8('u');
  for (; i + 16 <= n; i += 16) {
    const __m128i c =
        _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), case_bit);
    auto hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(c, h), _mm_cmpeq_epi8(c, u))));
    for (; hits != 0; hits &= hits - 1) look(i + static_cast<size_t>(std::countr_zero(hits)));
  }
#endif
  for (; i < n; ++i)
    if (const char c = static_cast<char>(s[i] | 0x20); c == 'h' || c == 'u') look(i);
  return m;
}

bool starts_nocase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && base::equals_nocase(s.substr(0, prefix.size()), prefix);
}

// The number a field begins with, as base::val reads it (residue numbers, atom-name digits).
double leading_value(std::string_view f) { return base::val(f); }

// A whole field as a finite number, into v: plain decimals (every coordinate column) the fast
// way, anything else by the shared rule, which refuses 1e400, NaN and asterisks. False when
// the field holds none.
bool read_number(std::string_view f, double& v) {
  if (!f.empty()) {
    const char* const end = f.data() + f.size();
    if (base::plain_decimal_at(f.data(), end, v) == end) return true;
  }
  const std::optional<double> n = base::finite_number(f);
  if (n) v = *n;
  return n.has_value();
}

std::optional<double> number(std::string_view f) {
  double v = 0;
  if (read_number(f, v)) return v;
  return std::nullopt;
}

// Columns 23-26: a decimal -999..9999, or hybrid-36 beyond ("A000" is 10000, "a000" follows
// "ZZZZ"). Blank is 0; anything else is no residue number.
std::optional<int64_t> residue_number(std::string_view raw) {
  const size_t a = raw.find_first_not_of(' ');
  if (a == std::string_view::npos) return 0;
  const std::string_view s = raw.substr(a, raw.find_last_not_of(' ') - a + 1);
  const auto digit36 = [](char c, bool upper) -> int64_t {
    if (c >= '0' && c <= '9') return c - '0';
    if (upper && c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (!upper && c >= 'a' && c <= 'z') return c - 'a' + 10;
    return -1;
  };
  if (raw.size() == 4 && ((raw[0] >= 'A' && raw[0] <= 'Z') || (raw[0] >= 'a' && raw[0] <= 'z'))) {
    const bool upper = raw[0] <= 'Z';
    int64_t v = 0;
    for (const char c : raw) {
      const int64_t d = digit36(c, upper);
      if (d < 0) return std::nullopt;
      v = v * 36 + d;
    }
    constexpr int64_t kBlock = 26 * 36 * 36 * 36;  // values of one letter case
    return v - 10 * 36 * 36 * 36 + 10000 + (upper ? 0 : kBlock);
  }
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9' || v > 99999) return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return s[0] == '-' ? -v : v;
}

std::string_view trim_view(std::string_view s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string_view lstrip(std::string_view s) {
  const size_t a = s.find_first_not_of(' ');
  return a == std::string_view::npos ? std::string_view{} : s.substr(a);
}

// Buffers one read reuses line after line.
struct Scratch {
  std::string clean, joined, compact;
  std::vector<std::string_view> fields;
};

// The line without its line feeds, form feeds and carriage returns, wherever they stand.
std::string_view clean_line(std::string_view raw, Scratch& s) {
  if (raw.find('\n') == std::string_view::npos && raw.find('\r') == std::string_view::npos &&
      raw.find('\f') == std::string_view::npos)
    return raw;
  s.clean.clear();
  for (char c : raw)
    if (c != '\n' && c != '\r' && c != '\f') s.clean += c;
  return s.clean;
}

void append_without_blanks(std::string& out, std::string_view s) {
  for (char c : s)
    if (c != ' ') out += c;
}

// Record name, atom name (blanks removed), x, y, z and, when asked, the charge columns, joined
// by blanks, normalised and cut into fields (valid until the next call).
const std::vector<std::string_view>& compact_fields(std::string_view line, bool with_charge_columns,
                                                    Scratch& s) {
  std::string& j = s.joined;
  j.clear();
  j += columns(line, 1, 6);
  j += ' ';
  append_without_blanks(j, columns(line, 13, 16));
  j += ' ';
  j += columns(line, 30, 38);
  j += ' ';
  j += columns(line, 39, 46);
  j += ' ';
  j += columns(line, 47, 54);
  if (with_charge_columns) {
    j += ' ';
    j += columns(line, 56, 87);
  }
  normalise_into(j, false, s.compact);
  fields_into(s.compact, s.fields);
  return s.fields;
}

// The columns of one field trimmed of blanks, when they are one token (not empty, no blank
// inside): one look at each character.
bool one_token(std::string_view line, size_t start, size_t end, std::string_view& out) {
  if (start > line.size()) return false;
  const char* p = line.data() + (start - 1);
  const char* const e = line.data() + (end < line.size() ? end : line.size());
  while (p < e && *p == ' ') ++p;
  if (p == e) return false;
  const char* token_end = p;
  while (token_end < e && *token_end != ' ') ++token_end;
  for (const char* q = token_end; q < e; ++q)
    if (*q != ' ') return false;  // a blank inside
  out = std::string_view(p, static_cast<size_t>(token_end - p));
  return true;
}

// The fields of an atom record the reader uses: record name, atom name, x, y, z and, when
// asked, the first one of the charge columns. 1-based, "" past the last, as field() counts.
struct RecordFields {
  std::string_view v[6];
  size_t n = 0;
  std::string_view operator[](size_t i) const {
    return i >= 1 && i <= n ? v[i - 1] : std::string_view{};
  }
};

// The fields of an atom record's compact line without building it, for the usual record whose
// record name, atom name and coordinates are one token each; false for any other.
bool atom_fields(std::string_view line, bool with_charge_columns, RecordFields& out) {
  std::string_view* const piece = out.v;
#if defined(__SSE2__)
  if (line.size() >= 64) {
    // Columns 1-64 at once: a bit for every character that is not a blank.
    const __m128i blank = _mm_set1_epi8(' ');
    uint64_t filled = 0;
    for (int k = 0; k < 4; ++k) {
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + 16 * k));
      filled |= static_cast<uint64_t>(static_cast<uint16_t>(~_mm_movemask_epi8(_mm_cmpeq_epi8(c, blank))))
                << (16 * k);
    }
    const auto token = [&](unsigned start, unsigned end, std::string_view& piece_out) {
      const auto below = [](unsigned n) { return (uint64_t{1} << n) - 1; };
      const uint64_t t = filled & below(end) & ~below(start - 1);
      if (t == 0) return false;
      const auto first = static_cast<unsigned>(std::countr_zero(t));
      const auto last = static_cast<unsigned>(63 - std::countl_zero(t));
      if (t != (below(last + 1) & ~below(first))) return false;  // a blank inside
      piece_out = line.substr(first, last - first + 1);
      return true;
    };
    if (!token(1, 6, piece[0]) || !token(13, 16, piece[1]) || !token(30, 38, piece[2]) ||
        !token(39, 46, piece[3]) || !token(47, 54, piece[4]))
      return false;
  } else
#endif
  if (!one_token(line, 1, 6, piece[0]) || !one_token(line, 13, 16, piece[1]) ||
      !one_token(line, 30, 38, piece[2]) || !one_token(line, 39, 46, piece[3]) ||
      !one_token(line, 47, 54, piece[4]))
    return false;
  out.n = 5;
  if (with_charge_columns) {
    const std::string_view raw_z = columns(line, 47, 54), raw_q = columns(line, 56, 87);
    const std::string_view q = trim_view(raw_q);
    if (!q.empty()) {
      // A gap of more than 32 blanks before the charge leaves an empty field between.
      const size_t gap =
          (raw_z.size() - raw_z.find_last_not_of(' ') - 1) + 1 + raw_q.find_first_not_of(' ');
      if (gap > 32) return false;
      piece[out.n++] = q.substr(0, q.find(' '));
    }
  }
  return true;
}

// The fields of an atom record, the usual way when it takes them, else from its compact line
// (views into the scratch then, valid until its next use).
RecordFields record_fields(std::string_view line, bool with_charge_columns, Scratch& s) {
  RecordFields out;
  if (atom_fields(line, with_charge_columns, out)) return out;
  const std::vector<std::string_view>& f = compact_fields(line, with_charge_columns, s);
  out.n = std::min(f.size(), std::size(out.v));
  std::copy_n(f.begin(), out.n, out.v);
  return out;
}

// Records that follow an atom record and describe it further; they never count as stray.
bool is_atom_annex(std::string_view line) {
  const std::string_view s = lstrip(line);
  return starts_nocase(s, "ANISOU") || starts_nocase(s, "SIGATM") || starts_nocase(s, "SIGUIJ");
}

bool is_end_of_model(std::string_view line) { return starts_nocase(lstrip(line), "ENDMDL"); }

// The text begins with a number of 1 or more (atom names mostly begin with a letter: no number).
bool digit_1_to_9(std::string_view s) {
  if (s.empty() || ((s[0] | 0x20) >= 'a' && (s[0] | 0x20) <= 'z')) return false;
  return std::trunc(leading_value(s)) > 0;
}

// The text begins with a number above 0.
bool begins_positive(std::string_view s) {
  if (s.empty() || ((s[0] | 0x20) >= 'a' && (s[0] | 0x20) <= 'z')) return false;
  return leading_value(s) > 0;
}

// The element of columns 77-78 when they hold a symbol (deuterium included), else "".
std::string_view element_column(std::string_view line) {
  if (line.size() < 77) return {};
  const std::string_view s = trim_view(columns(line, 77, 78));
  if (!s.empty() && (element_number(s) > 0 || core::same_symbol(s, "d"))) return s;
  return {};
}

std::string_view atom_form_element(std::string_view raw) {
  if (raw.empty()) return {};
  if (digit_1_to_9(raw.substr(0, 1))) return columns(raw, 2, 2);
  return raw.substr(0, 1);
}

// The two-letter symbol search: the prefix names an element and the name is that symbol
// alone or followed by a digit 1 to 9.
bool two_letter_match(std::string_view prefix, std::string_view head) {
  if (element_number(prefix) == 0) return false;
  return prefix == head || (head.size() == 3 && digit_1_to_9(head.substr(2, 1)));
}

struct BracketRules {
  // Columns 13-14 hold the element right-justified: a name that starts in column 14
  // (" CA ", an alpha carbon) has a one-letter element; calcium is written "CA  ".
  bool two_letters = true;
  bool numbered_h = true;
  bool hydrogen_names = true;  // HE, HG (and HO where ho_is_h) give H
  bool ho_is_h = true;
};

std::string bracket_form_element(std::string_view raw, const BracketRules& rules) {
  const std::string_view prefix = raw.substr(0, raw.size() < 2 ? raw.size() : 2);
  const std::string_view head = raw.substr(0, raw.size() < 3 ? raw.size() : 3);
  std::string candidate(prefix);
  bool match = rules.two_letters && two_letter_match(prefix, head);
  if (rules.numbered_h && digit_1_to_9(candidate) && contains_capitals(candidate, "H")) {
    candidate = "H";
    match = true;
  }
  if (rules.hydrogen_names && (contains_capitals(head, "HE") || contains_capitals(head, "HG") ||
                               (rules.ho_is_h && contains_capitals(head, "HO")))) {
    candidate = "H";
  } else if (!match) {
    candidate.resize(candidate.empty() ? 0 : 1);
  }
  return candidate;
}

std::string atom_name_of(std::string_view raw) {
  if (begins_positive(raw)) return std::string(raw.substr(1));
  return std::string(raw);
}

// The name field starts in column 13 (no blank there).
bool name_in_column_13(std::string_view line) { return columns(line, 13, 13) != " "; }

// A record refusal, as the deck reader words its own.
std::string bad_record(size_t line_number, std::string_view line, std::string_view what) {
  return "line " + std::to_string(line_number) + ": '" + line_excerpt(line) +
         "' is not an atom record: " + std::string(what);
}

bool is_hydrogen(std::string_view element, bool from_column) {
  if (from_column) return core::is_h_or_d(element);
  return !element.empty() && (element[0] == 'H' || element[0] == 'h');
}

bool ring_nitrogen(std::string_view raw) {
  const std::string_view prefix = raw.substr(0, raw.size() < 2 ? raw.size() : 2);
  return base::equals_nocase(prefix, "NA") || base::equals_nocase(prefix, "NB") ||
         base::equals_nocase(prefix, "NC") || base::equals_nocase(prefix, "ND");
}

// The element of one record as the one-line parser gives it: columns 77-78 when they hold a
// symbol, else from the atom name (raw: columns 13-16 without blanks) by the ATOM or HETATM rule.
std::string record_element(std::string_view line, std::string_view raw, bool het) {
  if (const std::string_view column = element_column(line); !column.empty())
    return std::string(column);
  if (!het) return std::string(atom_form_element(raw));
  BracketRules rules;
  rules.two_letters = name_in_column_13(line);
  rules.ho_is_h = false;
  std::string element = bracket_form_element(raw, rules);
  const std::string_view head = raw.substr(0, raw.size() < 3 ? raw.size() : 3);
  if (ring_nitrogen(raw) && !contains_capitals(head, "HE") && !contains_capitals(head, "HG"))
    element = "N";
  return element;
}

}  // namespace

bool is_atom_record(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  return capitals_at(line, i, "ATOM") || capitals_at(line, i, "HETATM");
}

std::optional<std::string> atom_lines_refusal(const std::vector<std::string_view>& lines) {
  int64_t mentions = 0;
  for (std::string_view line : lines) {
    if (contains_capitals(line, "ATOM") || contains_capitals(line, "HETATM")) {
      if (++mentions >= 2) return std::nullopt;
    }
  }
  return std::string(lines.size() >= 5 ? kPdbNoAtomLines : kPdbNotPdb);
}

PdbReadResult read_pdb(std::string_view text, const PdbReadOptions& options) {
  PdbReadResult r;
  const auto not_text = [&r] {
    r.status = PdbStatus::refused;
    r.message = std::string(base::kNotTextFile);
    return r;
  };
  // A byte-order mark of UTF-16 or -32 first; the NUL bytes the line cut finds.
  if (base::looks_binary(text.substr(0, 4))) return not_text();
  const TextLines cut = split_lines(text);
  if (cut.nul) return not_text();
  const std::vector<std::string_view>& lines = cut.lines;
  // Line breaks other than the one split at are removed from each line, where there are any.
  const bool stray_breaks = cut.stray_breaks;
  r.lines = static_cast<int64_t>(lines.size());

  if (std::optional<std::string> refusal = atom_lines_refusal(lines)) {
    r.status = PdbStatus::refused;
    r.message = std::move(*refusal);
    return r;
  }

  const bool with_charges = options.with_charges && !options.drop_hydrogens;
  int64_t balance = 0;
  // Residues by chain (column 22), number and insertion code (23-27) and name (18-20).
  // (The columns as they stand, at most ten: lines cut short give keys of their own.)
  base::ShortTextTable<int64_t> residue_index;
  base::ShortText last_key;
  int64_t last_residue = 0;
  // Atoms past the capacity are only counted, for the message.
  int64_t beyond = 0;
  Scratch scratch;
  // Room for every atom the text can hold: an accepted record is 30 characters at least.
  r.atoms.reserve(static_cast<size_t>(std::min<int64_t>(
      {static_cast<int64_t>(lines.size()), static_cast<int64_t>(text.size() / 30 + 1),
       std::max<int64_t>(options.max_atoms, 0)})));
  const auto refuse = [&](size_t k, std::string_view line, std::string_view what) {
    r.status = PdbStatus::bad_record;
    r.message = bad_record(k + 1, line, what);
    r.atoms.clear();
    r.residue_names.clear();
    return r;
  };
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = stray_breaks ? clean_line(lines[k], scratch) : lines[k];
    if (!is_atom_record(line)) {
      if (is_end_of_model(line)) break;
      if (k + 1 >= 4 && !is_atom_annex(line) && !contains_capitals(line, "CONECT") &&
          compact_fields(line, true, scratch).size() >= 7)
        ++balance;
      continue;
    }
    const RecordFields f = record_fields(line, with_charges, scratch);
    const std::string_view raw = f[2];

    const std::optional<int64_t> resnum = residue_number(columns(line, 23, 26));
    if (!resnum) return refuse(k, line, "columns 23-26 hold no residue number");
    const std::string_view resname = columns(line, 18, 20);
    if (const base::ShortText residue_key = base::ShortText::of(columns(line, 18, 27));
        beyond == 0 && !(residue_key == last_key)) {
      const auto [residue, added] = residue_index.find_or_add(
          residue_key, static_cast<int64_t>(r.residue_names.size()) + 1);
      if (added) {
        if (static_cast<int64_t>(r.residue_names.size()) >= options.max_residues) {
          r.status = PdbStatus::capacity;
          r.message = "This window holds at most " + std::to_string(options.max_residues) +
                      " residues; the file has more.";
          r.atoms.clear();
          r.residue_names.clear();
          return r;
        }
        r.residue_names.emplace_back(resname);
      }
      last_key = residue_key;
      last_residue = residue;
    }

    const RecordMarks marks = record_marks(line);
    const bool bracket = marks.hetatm || (!options.drop_hydrogens && marks.unk);
    std::string_view element = element_column(line);
    const bool from_column = !element.empty();
    std::string bracket_element;
    if (!from_column) {
      if (bracket) {
        BracketRules rules;
        rules.two_letters = name_in_column_13(line);
        if (options.drop_hydrogens) rules.hydrogen_names = false;
        bracket_element = bracket_form_element(raw, rules);
        element = bracket_element;
      } else {
        element = atom_form_element(raw);
      }
    }
    if (element.find_first_not_of(' ') == std::string_view::npos)
      return refuse(k, line, "no atom name or element");
    double x = 0, y = 0, z = 0;
    const bool has_x = read_number(f[3], x), has_y = has_x && read_number(f[4], y),
               has_z = has_y && read_number(f[5], z);
    if (!has_z) {
      const char* which = !has_x ? "x" : (!has_y ? "y" : "z");
      return refuse(k, line,
                    std::string(f[!has_x ? 3 : (!has_y ? 4 : 5)].empty() ? "no " : "no finite ") +
                        which + " coordinate");
    }
    // Every atom record pays back a stray line, a dropped hydrogen too: otherwise a protein
    // whose header outnumbers its heavy atoms would be refused for its hydrogens.
    if (x != 0 && y != 0 && z != 0 && balance > 0) --balance;
    if (options.drop_hydrogens && is_hydrogen(element, from_column)) continue;

    double charge = 0;
    if (with_charges && !f[6].empty()) {
      const std::optional<double> v = number(f[6]);
      // A word there (a segment, an element) is no charge; a number that is not finite is.
      if (!v && meant_as_number(f[6])) return refuse(k, line, "no finite charge");
      charge = v.value_or(0);
    }

    if (beyond > 0 || static_cast<int64_t>(r.atoms.size()) >= options.max_atoms) {
      ++beyond;
      continue;
    }
    if (bracket && !options.drop_hydrogens && *resnum == 0 && core::same_symbol(element, "h")) {
      r.atoms.push_back(PdbAtom{std::string(element), x, y, z, charge, "dangling H", 0});
      continue;
    }
    // The name trimmed: a right-justified " HG" gives HG901(HG], as a deck read gives it back.
    const std::string_view name = trim_view(resname);
    const std::string_view atom_name = begins_positive(raw) ? raw.substr(1) : raw;
    char digits[24];
    const auto digits_end = std::to_chars(digits, digits + sizeof digits, *resnum).ptr;
    std::string label(name.size() + static_cast<size_t>(digits_end - digits) + atom_name.size() + 2,
                      '\0');
    char* out = label.data();
    for (const char c : name) *out++ = c;
    for (const char* d = digits; d < digits_end; ++d) *out++ = *d;
    *out++ = '(';
    for (const char c : atom_name) *out++ = c;
    *out = bracket ? ']' : ')';
    r.atoms.push_back(
        PdbAtom{std::string(element), x, y, z, charge, std::move(label), last_residue});
  }

  if (beyond > 0) {
    r.status = PdbStatus::capacity;
    r.message = core::atom_capacity_message(options.max_atoms,
                                            static_cast<int64_t>(r.atoms.size()) + beyond);
    r.atoms.clear();
    r.residue_names.clear();
  } else if (r.atoms.size() < 3) {
    r.status = PdbStatus::not_accepted;
    r.reason = std::string(kTooFewAtoms);
  } else if (balance > 1) {
    r.status = PdbStatus::not_accepted;
    r.reason = std::string(kTooManyStrays);
  } else {
    r.status = PdbStatus::accepted;
  }
  return r;
}

ReadOutcome apply_pdb_read(core::Globals& g, const PdbReadResult& r, bool charges, bool ribbons) {
  if (r.status == PdbStatus::refused) g.Qpdb = false;
  if (!r.ok()) return {false, r.message, r.reason};

  const int64_t last_residue = std::min({g.maxresidues, g.residue_list_name.ubound(),
                                         g.residue_color.ubound(), g.residue_mode_trms.ubound()});
  for (int64_t i = 1; i <= last_residue; ++i) {
    g.residue_list_name[i] = "???";
    g.residue_mode_trms[i] = 0;
    g.residue_color[i] = base::Color(0x000000u);
  }
  const auto residues = static_cast<int64_t>(r.residue_names.size());
  for (int64_t i = 1; i <= residues && i <= g.residue_list_name.ubound(); ++i)
    g.residue_list_name[i] = r.residue_names[static_cast<size_t>(i - 1)];

  const auto n = static_cast<int64_t>(r.atoms.size());
  for (int64_t i = 1; i <= n; ++i) {
    const PdbAtom& a = r.atoms[static_cast<size_t>(i - 1)];
    g.n4[i] = i;
    g.atom[i] = a.element;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    g.oppx[i] = g.oppy[i] = g.oppz[i] = 0;
    if (charges) g.atomcharge[i] = a.charge;
    g.residuename[i] = a.label;
    g.residue_number_pointer[i] = a.residue;
  }
  g.natoms = n;
  g.assign_vanderwalls();
  g.Qlistresidue = true;
  if (ribbons && g.services.select_ribbons) g.services.select_ribbons();
  return {true, {}, {}};
}

int64_t pdb_atom_room(const core::Globals& g) {
  return std::min({g.maxatoms, g.atom.ubound(), g.x.ubound(), g.residuename.ubound(),
                   g.residue_number_pointer.ubound(), g.atomcharge.ubound(), g.n4.ubound()});
}

ReadOutcome Collect_PDB(core::Globals& g, std::string_view text) {
  g.loadelements();
  PdbReadOptions o;
  o.with_charges = g.Qcharges;
  o.max_atoms = pdb_atom_room(g);
  o.max_residues = g.maxresidues;
  return apply_pdb_read(g, read_pdb(text, o), g.Qcharges, g.Qribbon_mode);
}

ReadOutcome Collect_PDB_NoHs(core::Globals& g, std::string_view text) {
  g.loadelements();
  PdbReadOptions o;
  o.drop_hydrogens = true;
  o.max_atoms = pdb_atom_room(g);
  o.max_residues = g.maxresidues;
  return apply_pdb_read(g, read_pdb(text, o), false, true);
}

std::optional<double> pdb_field_number(std::string_view field) { return number(field); }

std::string pdb_record_element(std::string_view line) {
  std::string raw;
  append_without_blanks(raw, columns(line, 13, 16));
  return record_element(line, raw, contains_capitals(line, "HETATM"));
}

std::optional<int64_t> pdb_residue_number(std::string_view columns_23_26) {
  return residue_number(columns_23_26);
}

PdbLineAtom analyze_pdb_line(std::string_view line) {
  PdbLineAtom out;
  if (!is_atom_record(line)) return out;
  out.is_record = true;
  // One scratch a thread: callers parse a whole file line by line.
  thread_local Scratch scratch;
  const RecordFields f = record_fields(line, false, scratch);
  const std::string_view raw = f[2];
  out.atomname = atom_name_of(raw);
  const std::optional<int64_t> resnum = residue_number(columns(line, 23, 26));
  const std::optional<double> x = number(f[3]), y = number(f[4]), z = number(f[5]);
  if (!resnum || !x || !y || !z) return out;  // rejected, atom name written
  const std::string_view resname = columns(line, 18, 20);

  const bool het = contains_capitals(line, "HETATM");
  // Ring nitrogens NA..ND of a HETATM record belong to a chlorophyll (residue CL...) only.
  if (het && element_column(line).empty() && ring_nitrogen(raw) && !starts_nocase(resname, "CL"))
    return out;  // rejected, atom name written
  std::string element = record_element(line, raw, het);
  if (het && *resnum == 0 && core::same_symbol(element, "h")) return out;  // rejected
  out.ok = true;
  out.resnum = *resnum;
  out.resname.assign(resname);
  out.element = std::move(element);
  out.x = *x;
  out.y = *y;
  out.z = *z;
  return out;
}

bool analyze_single_pdb_line(core::Globals& g, std::string_view pdb_line, std::string& pdb_resname,
                             int64_t& pdb_resnum, std::string& pdb_element,
                             std::string& pdb_atomname, double& pdb_x, double& pdb_y,
                             double& pdb_z) {
  if (!g.elements_loaded()) g.loadelements();
  const PdbLineAtom a = analyze_pdb_line(pdb_line);
  if (a.is_record) pdb_atomname = a.atomname;
  pdb_resname = a.resname;
  pdb_resnum = a.resnum;
  pdb_element = a.element;
  pdb_x = a.x;
  pdb_y = a.y;
  pdb_z = a.z;
  return a.ok;
}

}  // namespace vextal::io

namespace vextal::io {

bool grab_pdb_xyz(std::string_view line, double& x, double& y, double& z) {
  const size_t a = line.find_first_not_of(" \t\r\n\f\v");
  if (a == std::string_view::npos) return false;
  const std::string_view s = line.substr(a, line.find_last_not_of(" \t\r\n\f\v") - a + 1);
  if (!is_atom_record(s)) return false;
  const double vx = base::val(columns(s, 31, 38)), vy = base::val(columns(s, 39, 46)),
               vz = base::val(columns(s, 47, 54));
  // An overflowing field is no position: the line is not taken.
  if (!std::isfinite(vx) || !std::isfinite(vy) || !std::isfinite(vz)) return false;
  x = vx;
  y = vy;
  z = vz;
  return true;
}

}  // namespace vextal::io
