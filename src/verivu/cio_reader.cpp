/*
 * Reads a text output line by line into a copy of the caller's molecule and a store of orbital
 * vectors, energies and charges. read_verivu_output() makes up to two passes: the first covers the
 * whole file and notes the line of the last refresh, the second stops at that line and writes the
 * deck there. The store and total charge come from the first pass, the molecule and deck from the
 * second. Binary text, a non-finite number or a gap in the atom list comes back as a refusal text.
 * The remaining functions report on a store or move it to and from the main window's state.
 */
#include "verivu/cio_reader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/convert.h"
#include "base/number_field.h"
#include "base/text.h"
#include "core/main_window_state.h"
#include "io/file_kind.h"
#include "io/reader_text.h"

namespace vextal::verivu {

namespace {

constexpr int64_t kRows = 100;     // pi-atom rows of the store
constexpr int64_t kOrbitals = 20;  // orbitals per block
constexpr double kUnsetEnergy = 322;

bool starts_with(std::string_view line, std::string_view head) {
  return line.size() >= head.size() && base::equals_nocase(line.substr(0, head.size()), head);
}
bool contains(std::string_view line, std::string_view what) { return base::InStr(line, what) > 0; }

// Runs of up to 32 blanks become one, both ends trimmed; then the blank-separated fields: all
// of them counted, the first kKeep kept (no row of the format reads further).
constexpr size_t kKeep = 24;
// size() counts the fields of the whole line, while operator[] reaches only those kept. The
// highest index read is 21, the last coefficient of a 20-orbital row, so kKeep covers it.
struct Fields {
  std::string text;
  std::vector<std::string> first;
  size_t count = 0;
  size_t size() const { return count; }
  const std::string& operator[](size_t k) const { return first[k]; }
};

Fields collapsed_fields(std::string_view line) {
  Fields f;
  std::string& s = f.text;
  s = line;
  // Each pass halves a run of blanks: 32 becomes 16, 8, then 4 here, and the two passes after the
  // trim bring 4 down to 1.
  for (int pass = 0; pass < 3; ++pass) s = base::ReplaceAll(s, "  ", " ");
  s = base::Trim(s);
  for (int pass = 0; pass < 2; ++pass) s = base::ReplaceAll(s, "  ", " ");
  s = base::Trim(s);
  // Without this return an empty line would count as one empty field instead of none.
  if (s.empty()) return f;
  size_t at = 0;
  while (true) {
    const size_t blank = s.find(' ', at);
    // Counting goes on past kKeep because the row readers compare whole field counts.
    if (f.first.size() < kKeep)
      f.first.push_back(s.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
    ++f.count;
    if (blank == std::string::npos) break;
    at = blank + 1;
  }
  return f;
}

// An atom or row number: the field's leading number cut toward zero; nullopt when it lies
// outside lo..hi (or is not finite).
std::optional<int64_t> whole_number(std::string_view field, int64_t lo, int64_t hi) {
  const double v = std::trunc(base::val(field));
  // Written as a negation so that NaN, which fails both comparisons, is turned away too. "12.7"
  // within 1..100 gives 12.
  if (!(v >= static_cast<double>(lo) && v <= static_cast<double>(hi))) return std::nullopt;
  return static_cast<int64_t>(v);
}

// State carried from line to line. The orbital block, the coordinates block and the state table
// each have their own flag and counter, so they are followed independently. They share `fields`,
// the field count of the last line split, which decides when a coordinates block ends. The title
// and options are only referred to and must outlive the Reader.
struct Reader {
  Reader(VerivuOutput& o, std::string_view t, const core::CartesianWriteOptions& opt)
      : out(o), title(t), options(opt) {}
  VerivuOutput& out;
  std::string_view title;
  const core::CartesianWriteOptions& options;

  std::string keyword_line, pi_line;
  // Headings seen so far: the first opens the filled block, the second the open one, and later
  // ones are passed over.
  int64_t roots = 0;
  bool in_block = false, filled = false;
  // energy_width is the field count of the block's energy row, against which the later rows are
  // measured.
  int64_t block_line = 0, energy_width = 0;
  bool read_coefficients = false, read_open_energy = false;
  bool in_coords = false;
  int64_t coords_line = 0;
  bool in_table = false;
  int64_t charge_rows = 0;
  // The charge sum over atoms 1..natoms, kept as charge rows change it; recounted after atom
  // rows, which move the count.
  double charge_sum = 0;
  bool sum_stale = true;
  size_t fields = 0;

  core::Globals& g() { return out.g; }
  VerivuStore& s() { return out.store; }

  // A number of a row; the first that is not finite refuses the file, its line named.
  double number(const std::string& field, const std::string& text) {
    // A bad number reads as 0 and the pass goes on; only the first one sets the refusal.
    if (const std::optional<double> v = base::finite_number(field)) return *v;
    if (out.refusal.empty())
      out.refusal = "This file cannot be read: " + io::named_line(line_index + 1, text) +
                    " holds " + io::line_excerpt(field.substr(0, 20)) + " where a number belongs.";
    return 0;
  }

  void line(std::string_view raw) {
    ++line_index;
    const std::string text = base::Trim(raw);
    if (starts_with(text, "verivu=")) keyword_line = text;
    if (starts_with(text, "n={")) pi_list(text);
    if (contains(text, "root number")) heading();
    if (in_block) orbital_row(text);
    coordinates(text);
    state_table(text);
  }

  void pi_list(const std::string& text) {
    pi_line = text;
    const int64_t at = base::InStr(text, "pi={");
    if (at == 0) return;
    // `at` counts from 1, so at + 3 is the index just past "pi={". A second "pi={" on the line
    // ends the list.
    std::string list = text.substr(static_cast<size_t>(at) + 3);
    if (const int64_t next = base::InStr(list, "pi={"); next > 0)
      list.resize(static_cast<size_t>(next) - 1);
    if (const size_t brace = list.find('}'); brace != std::string::npos) list.erase(brace, 1);
    fields = 0;
    size_t from = 0;
    while (true) {
      const size_t comma = list.find(',', from);
      const std::string_view item = std::string_view(list).substr(
          from, comma == std::string::npos ? std::string::npos : comma - from);
      ++fields;
      // A number outside the range is skipped but still counted in `fields`. Marks add up over
      // several lists; one_pass() clears them before reading.
      if (auto a = whole_number(item, 1, g().verivu_pi_atoms.ubound()))
        g().verivu_pi_atoms[*a] = true;
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
  }

  void heading() {
    filled = roots == 0;
    in_block = roots == 0 || roots == 1;
    block_line = 0;
    ++roots;
  }

  void orbital_row(const std::string& text) {
    const Fields f = collapsed_fields(text);
    fields = f.size();
    const auto n = static_cast<int64_t>(f.size());
    if (block_line == 1) {
      base::Array<double>& energy = filled ? s().mo_filled_energy : s().mo_open_energy;
      // The first field is not an energy, so f[1] goes to slot 1; whatever follows the twentieth
      // energy is dropped.
      for (int64_t k = 2; k <= std::min(n, kOrbitals + 1); ++k)
        energy[k - 1] = number(f[static_cast<size_t>(k - 1)], text);
      energy_width = n;
      if (!filled) {
        // A blank line has n = 0, and the clamp turns the resulting -1 into 0.
        s().mo_number_of_vecs = std::clamp<int64_t>(n - 1, 0, kOrbitals);
        read_open_energy = read_open_energy || n >= 2;
      }
    } else if (block_line >= 7 && n >= energy_width) {
      const int64_t r = block_line - 6;
      if (r <= kRows) {
        base::Array2<double>& vecs = filled ? s().mo_filled_vecs : s().mo_open_vecs;
        if (filled) {
          s().mo_number_pi_atoms = r;
          // 0 stands for an atom number that is absent or out of range.
          s().mo_atoms[r] = n >= 2 ? whole_number(f[1], 0, g().maxatoms).value_or(0) : 0;
        }
        // Two fields precede the coefficients, so f[2] goes to column 1.
        for (int64_t k = 3; k <= std::min(n, kOrbitals + 2); ++k)
          vecs(r, k - 2) = number(f[static_cast<size_t>(k - 1)], text);
        read_coefficients = true;
      }
    } else if (block_line >= 8 && n < energy_width) {
      in_block = false;
    }
    ++block_line;
  }

  // The deck refresh: the header lines now, the deck text only at the refresh that is the
  // file's last (found by a first pass), so a file of many refreshes costs one deck.
  int64_t line_index = -1, last_refresh = -1, write_at = -1;
  std::vector<bool> block_atoms;  // the atoms of the coordinates block being read
  bool done = false;
  void refresh() {
    // Every atom up to the count must come from the block: a row number that skips some
    // would leave atoms of another molecule (or none) among the new ones.
    for (int64_t a = 1; a <= g().natoms && out.refusal.empty(); ++a)
      if (a >= static_cast<int64_t>(block_atoms.size()) || !block_atoms[static_cast<size_t>(a)])
        out.refusal = "This file cannot be read: its coordinates block lists atom " +
                      std::to_string(g().natoms) + " but no atom " + std::to_string(a) + ".";
    g().firstline = keyword_line;
    g().secondline = pi_line;
    g().thirdline = base::Lowercase(title);
    last_refresh = line_index;
    // The first pass has write_at = -1, which no line index equals, so only the second pass writes
    // a deck.
    if (line_index == write_at) {
      out.deck = core::XYZ_To_Text(g(), options);
      done = true;
    }
  }

  void coordinates(const std::string& text) {
    if (contains(text, "CARTESIAN COORDINATES")) {
      // With the count back at 0, a `fields` value left by an earlier line cannot set off the
      // refresh below before new atom rows arrive.
      g().natoms = 0;
      block_atoms.clear();
      sum_stale = true;
      in_coords = true;
      coords_line = 1;
    } else if (in_coords) {
      ++coords_line;
      if (coords_line > 3) {
        const Fields f = collapsed_fields(text);
        fields = f.size();
        if (f.size() == 5) atom_row(f, text);
      }
    }
    // Atom rows have five fields, so once two atoms are in, the first line with seven or more
    // closes the block.
    if (in_coords && g().natoms >= 2 && fields >= 7) {
      refresh();
      in_coords = false;
    }
  }

  void atom_row(const Fields& f, const std::string& text) {
    const std::optional<int64_t> a = whole_number(f[0], 0, g().maxatoms);
    if (!a || *a > g().x.ubound()) return;  // no slot for it
    core::Globals& m = g();
    // The row number itself becomes the count, so the last row read decides it; refresh() refuses
    // the file if numbers below it are absent.
    m.natoms = *a;
    if (*a >= static_cast<int64_t>(block_atoms.size()))
      block_atoms.resize(static_cast<size_t>(*a) + 1);
    block_atoms[static_cast<size_t>(*a)] = true;
    sum_stale = true;
    m.atom[*a] = f[1];
    m.oppx[*a] = m.oppy[*a] = m.oppz[*a] = 0;
    m.x[*a] = number(f[2], text);
    m.y[*a] = number(f[3], text);
    m.z[*a] = number(f[4], text);
    // The charge stays 0 until a state table supplies one.
    m.atomcharge[*a] = 0;
  }

  void state_table(const std::string& text) {
    if (contains(text, "property  state")) {
      in_table = true;
      charge_rows = 0;
    }
    if (in_table && contains(text, "muQ(tot)")) {
      core::Globals& m = g();
      m.Qcharges = true;
      if (sum_stale) {
        charge_sum = 0;
        for (int64_t i = 1; i <= m.natoms; ++i) charge_sum += m.atomcharge[i];
        sum_stale = false;
      }
      out.total_charge = charge_sum;
      refresh();
      // Closing the table here keeps this same line out of the charge-row step below.
      in_table = false;
    }
    if (in_table && contains(text, "q(")) {
      const Fields f = collapsed_fields(base::Mid(text, 9));
      fields = f.size();
      if (f.size() != 10) return;
      // Charge rows are matched by order: the nth row of ten fields belongs to atom n. Rows past
      // the atom count are counted but not stored.
      const int64_t a = ++charge_rows;
      if (a > g().natoms || a > s().Qatom_psdci.ubound(1)) return;
      for (int64_t k = 1; k <= 10; ++k)
        s().Qatom_psdci(a, k - 1) = number(f[static_cast<size_t>(k - 1)], text);
      // The sum takes the difference before the old charge is overwritten: going from 0.1 to 0.3
      // adds 0.2.
      charge_sum += s().Qatom_psdci(a, 0) - g().atomcharge[a];
      g().atomcharge[a] = s().Qatom_psdci(a, 0);
    }
  }
};

void clear(VerivuStore& s, int64_t atoms) {
  s.mo_atoms.redim(kRows);
  s.mo_filled_vecs.redim(kRows, kOrbitals);
  s.mo_open_vecs.redim(kRows, kOrbitals);
  s.mo_filled_energy.redim(kOrbitals);
  s.mo_open_energy.redim(kOrbitals);
  // The table has room for at least 500 atoms; state_table() drops rows past its upper bound.
  s.Qatom_psdci.redim(std::max<int64_t>(atoms, 500), 10);
  for (auto* a : {&s.mo_filled_vecs, &s.mo_open_vecs, &s.Qatom_psdci}) a->clear_values();
  s.mo_atoms.clear_values();
  for (int64_t c = 0; c <= kOrbitals; ++c) {
    // Slots 1 to 20 hold kUnsetEnergy until the file gives an energy; slot 0 stays 0.
    s.mo_filled_energy[c] = c == 0 ? 0 : kUnsetEnergy;
    s.mo_open_energy[c] = c == 0 ? 0 : kUnsetEnergy;
  }
  s.mo_number_pi_atoms = s.mo_number_of_vecs = 0;
  s.Qvalid_mos = false;
}

}  // namespace

std::string verivu_file_title(std::string_view file_name) {
  // Both endings go wherever they stand in the name: "a.cio.txt" gives "a", and "a.cio.b" gives
  // "a.b".
  return base::ReplaceAll(base::ReplaceAll(file_name, ".cio", ""), ".txt", "");
}

namespace {

// One pass of the reader over the lines of `text`, on a copy of the caller's molecule; stops
// after line `write_at` when it writes the deck there.
VerivuOutput one_pass(std::string_view text, std::string_view file_title, const core::Globals& g,
                      const core::CartesianWriteOptions& options, int64_t write_at,
                      int64_t* last_refresh, bool* valid_mos) {
  VerivuOutput out{g, {}, std::nullopt, std::nullopt, {}};
  clear(out.store, g.maxatoms);
  core::Globals& m = out.g;
  m.Qcharges = false;
  m.verivu_pi_atoms.clear_values();
  // Atoms the reader may name must have a slot in every per-atom array it writes.
  const int64_t bound =
      std::min({m.atom.ubound(), m.x.ubound(), m.y.ubound(), m.z.ubound(), m.oppx.ubound(),
                m.oppy.ubound(), m.oppz.ubound(), m.atomcharge.ubound(), m.maxatoms});
  // maxatoms is lowered for the pass because atom_row() and orbital_row() check atom numbers
  // against it; the caller's value is put back after the loop.
  m.maxatoms = std::max<int64_t>(bound, 0);
  // The inherited count is cut as well, since the charge sum runs up to natoms even when no
  // coordinates block came first.
  if (m.natoms > m.maxatoms) m.natoms = m.maxatoms;

  Reader r(out, file_title, options);
  r.write_at = write_at;
  const std::vector<std::string_view> lines = io::text_lines(text);
  if (lines.empty()) r.line("");
  for (std::string_view line : lines) {
    r.line(line);
    if (r.done) break;
  }
  m.maxatoms = g.maxatoms;
  if (last_refresh) *last_refresh = r.last_refresh;
  // The orbitals count as valid only when some coefficient row was read and the open block's
  // energy row held at least one energy.
  if (valid_mos) *valid_mos = r.read_coefficients && r.read_open_energy;
  return out;
}

}  // namespace

VerivuOutput read_verivu_output(std::string_view text, std::string_view file_title,
                                const core::Globals& g, const core::MainWindowState& w,
                                const core::CartesianWriteOptions& options) {
  (void)w;  // the store starts cleared: nothing of another molecule's read is kept
  if (base::looks_binary(text)) {
    VerivuOutput out{g, {}, std::nullopt, std::nullopt, {}};
    clear(out.store, g.maxatoms);
    out.refusal = "This file cannot be read: " + std::string(base::kNotTextFile) + ".";
    return out;
  }
  int64_t last_refresh = -1;
  bool valid = false;
  VerivuOutput out = one_pass(text, file_title, g, options, -1, &last_refresh, &valid);
  out.store.Qvalid_mos = valid;
  if (!out.refusal.empty()) {
    out.deck.reset();
    return out;
  }
  // Without a refresh there is no deck, and the molecule stays as the single pass left it.
  if (last_refresh < 0) return out;
  // The molecule and its deck as the last refresh left them; the cleanup reads that deck.
  VerivuOutput at = one_pass(text, file_title, g, options, last_refresh, nullptr, nullptr);
  // Passing false keeps the pi marks of the full pass, including those from lists after the last
  // refresh.
  take_read_molecule(out.g, at.g, false);
  out.deck = std::move(at.deck);
  return out;
}

void take_read_molecule(core::Globals& into, const core::Globals& from, bool with_marks) {
  const int64_t n = std::min({from.natoms, into.atom.ubound(), into.x.ubound(),
                              into.atomcharge.ubound(), into.oppx.ubound()});
  // Slots above n keep what `into` held before.
  into.natoms = n;
  for (int64_t i = 0; i <= n; ++i) {
    into.atom[i] = from.atom[i];
    into.x[i] = from.x[i];
    into.y[i] = from.y[i];
    into.z[i] = from.z[i];
    into.oppx[i] = from.oppx[i];
    into.oppy[i] = from.oppy[i];
    into.oppz[i] = from.oppz[i];
    into.atomcharge[i] = from.atomcharge[i];
  }
  into.Qcharges = from.Qcharges;
  into.firstline = from.firstline;
  into.secondline = from.secondline;
  into.thirdline = from.thirdline;
  into.charge = from.charge;
  if (!with_marks) return;
  for (int64_t i = 0; i <= into.verivu_pi_atoms.ubound() && i <= from.verivu_pi_atoms.ubound(); ++i)
    into.verivu_pi_atoms[i] = from.verivu_pi_atoms[i];
}

std::string verivu_output_report(int64_t natoms, const VerivuStore& s, std::string_view eol) {
  const std::string end(eol);
  // The loops are held to the array bounds, while the sentence below prints the stored pi-atom
  // count unclamped.
  const int64_t rows = std::clamp<int64_t>(s.mo_number_pi_atoms, 0, s.mo_atoms.ubound());
  const int64_t cols = std::clamp<int64_t>(s.mo_number_of_vecs, 0, s.mo_filled_vecs.ubound(2));
  std::string out = "There are " + base::str_integer(natoms) + " atoms of which " +
                    base::str_integer(s.mo_number_pi_atoms) + " are pi atoms" + end;
  auto listing = [&](const char* head, const base::Array2<double>& vecs) {
    out += head + end;
    for (int64_t j = 1; j <= rows; ++j) {
      out += base::str_integer(j) + ", " + base::str_integer(s.mo_atoms[j]) + "   ";
      for (int64_t k = 1; k <= cols; ++k) out += ", " + base::format(vecs(j, k), "+0.0000");
      out += end;
    }
  };
  listing("filled:", s.mo_filled_vecs);
  listing("open:", s.mo_open_vecs);
  return out;
}

// Copies field by field, as store_of() does the other way; a field added to VerivuStore needs a
// line in both.
void apply_verivu_store(core::MainWindowState& w, const VerivuStore& s) {
  w.mo_atoms = s.mo_atoms;
  w.mo_filled_vecs = s.mo_filled_vecs;
  w.mo_open_vecs = s.mo_open_vecs;
  w.mo_filled_energy = s.mo_filled_energy;
  w.mo_open_energy = s.mo_open_energy;
  w.mo_number_pi_atoms = s.mo_number_pi_atoms;
  w.mo_number_of_vecs = s.mo_number_of_vecs;
  w.Qvalid_mos = s.Qvalid_mos;
  w.Qatom_psdci = s.Qatom_psdci;
}

VerivuStore store_of(const core::MainWindowState& w) {
  // The values are matched by position, so their order must follow the fields of VerivuStore.
  return {w.mo_atoms,          w.mo_filled_vecs, w.mo_open_vecs,
          w.mo_filled_energy,  w.mo_open_energy, w.mo_number_pi_atoms,
          w.mo_number_of_vecs, w.Qvalid_mos,     w.Qatom_psdci};
}

void clear_verivu_store(core::MainWindowState& w) {
  VerivuStore s;
  // The charge table keeps the window's present size, or grows to 500 atoms if it was smaller.
  clear(s, w.Qatom_psdci.ubound(1));
  apply_verivu_store(w, s);
}

}  // namespace vextal::verivu
