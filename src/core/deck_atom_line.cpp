/*
 * Checks the number fields of an atom line, words the refusal when one fails, and takes a fully
 * read deck into the molecule. The parsing functions never touch the molecule; they fill records
 * or return a refusal. accept_deck has to run before store_atoms, because it totals with the old
 * atomcharge entries that store_atoms overwrites, and because store_atoms moves the strings out of
 * the records.
 */
#include "core/deck_atom_line.h"

#include <cmath>

#include "base/convert.h"
#include "base/number_field.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/deck_text.h"
#include "core/globals.h"

namespace vextal::core::deck {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Optional sign, digits with at most one point (at least one digit), optional exponent.
bool whole_number(std::string_view f) {
  size_t i = 0;
  if (i < f.size() && (f[i] == '+' || f[i] == '-')) ++i;
  size_t digits = 0;
  while (i < f.size() && digit(f[i])) ++i, ++digits;
  if (i < f.size() && f[i] == '.') {
    ++i;
    while (i < f.size() && digit(f[i])) ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
  // "-" fail.
  if (digits == 0) return false;
  if (i < f.size() && (f[i] == 'e' || f[i] == 'E')) {
    ++i;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < f.size() && digit(f[i])) ++i, ++exponent;
    // An exponent mark needs digits of its own: "1e" and "1e+" fail.
    if (exponent == 0) return false;
  }
  // Anything left over fails the field, such as the second point of "1.2.3".
  return i == f.size();
}

// "nan", "inf" or "infinity" in any case, with or without a sign.
bool names_no_finite_number(std::string_view f) {
  if (!f.empty() && (f[0] == '+' || f[0] == '-')) f.remove_prefix(1);
  return base::equals_nocase(f, "nan") || base::equals_nocase(f, "inf") ||
         base::equals_nocase(f, "infinity");
}

std::string quoted(std::string_view f) {
  std::string q(1, '\'');
  q += f;
  q += '\'';
  return q;
}

}  // namespace

std::string read_coordinate(std::string_view field, double& value) {
  value = 0;
  if (field.empty()) return {};
  // A plain decimal above the limit is not refused here; it falls through to the range check
  // below, which words the message.
  if (const std::optional<double> plain = base::plain_decimal(field);
      plain && std::fabs(*plain) <= kLargestCoordinate) {
    value = *plain;
    return {};
  }
  if (!whole_number(field)) {
    if (const size_t comma = field.find(','); comma != std::string_view::npos) {
      std::string dotted(field);
      // Only the first comma is replaced, so "1,39" earns the hint about commas, while "1,2,3"
      // becomes "1.2,3", still fails, and gets the general message.
      dotted[comma] = '.';
      if (whole_number(dotted))
        return quoted(field) + " is not a number (a comma is no decimal point)";
    }
    return quoted(field) + " is not a number";
  }
  const double v = base::val(field);
  // A well-formed number can still be too large: 2e5 is refused, while 1e5 itself passes because
  // only values above the limit fail.
  if (!std::isfinite(v) || std::fabs(v) > kLargestCoordinate)
    return quoted(field) + " is beyond " + base::str(kLargestCoordinate);
  value = v;
  return {};
}

std::optional<DeckReadResult> read_atom_numbers(const std::vector<std::string_view>& fields,
                                                size_t line, std::string_view text,
                                                AtomNumbers& out) {
  // Coordinates sit at indices 1, 3, 5 and flags at 2, 4, 6. Messages count fields from 1, so k =
  // 1 reads indices 3 and 4 and names fields 4 and 5.
  for (size_t k = 0; k < 3; ++k) {
    const std::string bad = read_coordinate(fields[1 + 2 * k], out.value[k]);
    if (!bad.empty())
      return refuse_line(DeckRefusal::bad_number, line, text,
                         "field " + std::to_string(2 + 2 * k) + " " + bad);
    // A flag written as a number must be a finite one, and NaN or Inf is no flag; any other
    // text reads as its leading number (0 for letters), as it always has.
    const std::string_view flag = fields[2 + 2 * k];
    const std::optional<double> plain = base::plain_decimal(flag);
    const std::optional<double> f =
        plain                 ? plain
        : is_number_field(flag) ? base::finite_number(flag)
        : names_no_finite_number(flag) ? std::nullopt
                                       : std::optional<double>(base::val(flag));
    if (!f)
      return refuse_line(DeckRefusal::bad_number, line, text,
                         "field " + std::to_string(3 + 2 * k) + " " + quoted(flag) +
                             " is not a number");
    out.flag[k] = base::itrunc(*f);
  }
  return std::nullopt;
}

bool is_prose(const std::vector<std::string_view>& fields) {
  // The label is skipped, so a line with a single field has nothing to test and counts as prose.
  for (size_t k = 1; k < fields.size(); ++k)
    if (is_number_field(fields[k])) return false;
  return true;
}

DeckReadResult refuse(DeckRefusal why, std::string message, int64_t line) {
  DeckReadResult r;
  r.refusal = why;
  r.message = std::move(message);
  r.line = line;
  return r;
}

DeckReadResult refuse_line(DeckRefusal why, size_t line, std::string_view text,
                           std::string_view what) {
  std::string shown = clean_line(text);
  // Text over 60 bytes keeps 57 and gains three dots, so it is again 60 long.
  if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
  return refuse(why,
                "line " + std::to_string(line) + ": '" + shown +
                    "' is not an atom line: " + std::string(what),
                static_cast<int64_t>(line));
}

DeckReadResult accept_deck(Globals& g, const std::vector<std::string_view>& lines,
                           std::string_view rtrn, const std::vector<ReadAtom>& atoms, bool keep,
                           bool residue_mode) {
  bool seen = false;
  double total = 0;
  for (size_t k = 0; k < atoms.size(); ++k) {
    const ReadAtom& a = atoms[k];
    // A column holding nothing but zeros does not count as seen, so it cannot switch the charges
    // on.
    if (a.has_charge && a.charge != 0) seen = true;
    // Record k is atom k + 1. The fallback reads the entry from before this deck, so atomcharge
    // must already reach that index.
    total += a.has_charge ? a.charge : g.atomcharge[static_cast<int64_t>(k) + 1];
  }
  const bool accepted = seen && charges_accepted(total, keep);

  DeckReadResult r;
  r.ok = true;
  r.atom_lines = static_cast<int64_t>(atoms.size());
  g.rtrn = std::string(rtrn);
  // A deck of fewer than three lines leaves the remaining header strings as they were.
  if (lines.size() >= 1) g.firstline = std::string(lines[0]);
  if (lines.size() >= 2) g.secondline = std::string(lines[1]);
  if (lines.size() >= 3) g.thirdline = std::string(lines[2]);
  g.Qlistresidue = residue_mode;
  // An earlier wish to keep charges survives even when this deck's are not accepted; Qcharges
  // follows acceptance alone.
  g.Qkeepcharges = keep || accepted;
  g.Qcharges = accepted;
  if (accepted) {
    r.show_charge_total = true;
    r.charge_total = base::format(total, kChargeTotalMask);
  }
  return r;
}

void store_atoms(Globals& g, std::vector<ReadAtom>& atoms, const AtomArrays& arrays) {
  const int64_t count = static_cast<int64_t>(atoms.size());
  for (int64_t i = 1; i <= count; ++i) {
    ReadAtom& a = atoms[static_cast<size_t>(i - 1)];
    g.atom[i] = std::move(a.symbol);
    for (size_t k = 0; k < 3; ++k) {
      (*arrays.value[k])[i] = a.numbers.value[k];
      (*arrays.flag[k])[i] = a.numbers.flag[k];
    }
    g.n4[i] = i;
    // Without a charge column the old entry stays, the same value accept_deck put in its total.
    if (a.has_charge) g.atomcharge[i] = a.charge;
    if (a.has_residue) g.residuename[i] = std::move(a.residue);
  }
  g.natoms = count;
  g.assign_vanderwalls();
  // Flags 1, 1, 0 give false, and so does any negative flag.
  for (int64_t i = 1; i <= count; ++i)
    g.Qoppatom[i] =
        (*arrays.flag[0])[i] > 0 && (*arrays.flag[1])[i] > 0 && (*arrays.flag[2])[i] > 0;
}

}  // namespace vextal::core::deck
