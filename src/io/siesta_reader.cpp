// Siesta's texts: an input (.fdf) with its species and coordinate blocks, or an output whose
// last coordinate listing ("siesta: Atomic coordinates (Bohr) and species", "outcoor: ...")
// gives the geometry. Only lines of such a block or listing are atoms.

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "base/number_field.h"
#include "base/text.h"
#include "core/capacity.h"
#include "io/reader_text.h"
#include "io/xyz_readers.h"

namespace vextal::io {

namespace {

constexpr double kBohr = 0.529177210903;  // Angstrom

// An fdf label as the format compares it: case, '.', '_' and '-' do not count.
std::string fdf_key(std::string_view word) {
  std::string k;
  for (const char c : word) {
    if (c == '.' || c == '_' || c == '-') continue;
    k += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return k;
}

std::optional<int64_t> whole_number(std::string_view f) {
  const std::optional<double> v = base::finite_number(f);
  // Beyond 64 bits is no whole number here (and no value the conversion could give).
  if (!v || !(*v >= -0x1p63 && *v < 0x1p63) || *v != std::trunc(*v) || f.find('.') != f.npos ||
      f.find_first_of("eEdD") != f.npos)
    return std::nullopt;
  return static_cast<int64_t>(*v);
}

enum class Units { ang, bohr, scaled, fractional };

std::optional<Units> units_of(std::string_view format) {
  const std::string k = fdf_key(format);
  if (k == "ang" || k == "notscaledcartesianang") return Units::ang;
  if (k == "bohr" || k == "notscaledcartesianbohr") return Units::bohr;
  if (k == "scaledcartesian") return Units::scaled;
  if (k == "fractional" || k == "scaledbylatticevectors") return Units::fractional;
  return std::nullopt;
}

// A row of a coordinate block or listing: its line, its coordinates and species as written,
// and the label a listing gives (outcoor's sixth column).
struct Row {
  size_t line = 0;
  std::array<std::string_view, 3> xyz;
  std::string_view species, label;
};

struct Listing {
  std::optional<Units> units;  // nullopt: the file's AtomicCoordinatesFormat
  std::vector<Row> rows;
};

struct SiestaFile {
  std::map<int64_t, std::string> species;  // index -> symbol
  std::string format;                      // AtomicCoordinatesFormat as written
  std::optional<double> lattice_constant;  // Angstrom
  bool lattice_constant_bad = false;
  std::vector<std::array<double, 3>> lattice_vectors;
  bool lattice_parameters = false;
  std::optional<Listing> last;  // the last block or listing met
};

// The symbol of a species from its atomic number (the table's entry), or its label for a
// ghost or a number the table does not hold.
std::string species_symbol(std::string_view z, std::string_view label) {
  const std::optional<int64_t> n = whole_number(z);
  if (n && *n >= 1 && *n <= 102) return element_table_entry(*n);
  return std::string(label);
}

std::string_view strip_comment(std::string_view line) { return line.substr(0, line.find('#')); }

}  // namespace

SiestaXyzResult read_siesta_xyz(std::string_view text, std::string_view eol, int64_t max_atoms) {
  SiestaXyzResult r;
  if (base::looks_binary(text)) {
    r.reason = std::string(base::kNotTextFile);
    return r;
  }
  const std::vector<std::string_view> raw =
      text.empty() ? std::vector<std::string_view>{} : split_at(text, eol);
  std::vector<std::string> norm(raw.size());
  for (size_t k = 0; k < raw.size(); ++k) norm[k] = normalise_line(strip_comment(raw[k]), true);

  SiestaFile file;
  // An fdf block in progress: its key and, for a coordinate block, the rows gathered.
  std::string block;
  Listing listing;
  // An output listing in progress: rows start with "siesta:" (Bohr) or are outcoor rows.
  enum class Open { none, siesta_rows, outcoor_rows } open = Open::none;

  for (size_t k = 0; k < raw.size(); ++k) {
    const std::vector<std::string_view> f = fields_of(norm[k]);
    if (open != Open::none) {
      const bool siesta_row = open == Open::siesta_rows && f.size() == 6 && f[0] == "siesta:";
      const bool outcoor_row = open == Open::outcoor_rows && f.size() == 6;
      if (siesta_row || outcoor_row) {
        const size_t s = siesta_row ? 1 : 0;
        listing.rows.push_back(
            {k + 1, {f[s], f[s + 1], f[s + 2]}, f[s + 3], outcoor_row ? f[5] : std::string_view{}});
        continue;
      }
      file.last = std::move(listing);
      listing = {};
      open = Open::none;
    }
    if (f.empty()) continue;
    const std::string first = fdf_key(f[0]);

    if (!block.empty()) {
      if (first == "%endblock") {
        if (block == "atomiccoordinatesandatomicspecies") file.last = std::move(listing);
        listing = {};
        block.clear();
      } else if (block == "chemicalspecieslabel" && f.size() >= 3) {
        if (const std::optional<int64_t> i = whole_number(f[0]))
          file.species[*i] = species_symbol(f[1], f[2]);
      } else if (block == "latticevectors" && f.size() >= 3) {
        std::array<double, 3> v{};
        bool good = true;
        for (size_t c = 0; c < 3; ++c) {
          const std::optional<double> n = base::finite_number(f[c]);
          good = good && n.has_value();
          v[c] = n.value_or(0);
        }
        if (good)
          file.lattice_vectors.push_back(v);
        else
          file.lattice_constant_bad = true;
      } else if (block == "atomiccoordinatesandatomicspecies") {
        listing.rows.push_back({k + 1, {field(f, 1), field(f, 2), field(f, 3)}, field(f, 4), {}});
      }
      continue;
    }

    if (first == "%block" && f.size() >= 2) {
      block = fdf_key(f[1]);
      if (block == "latticeparameters") file.lattice_parameters = true;
      continue;
    }
    if (first == "atomiccoordinatesformat" && f.size() >= 2) {
      file.format = std::string(f[1]);
      continue;
    }
    if (first == "latticeconstant" && f.size() >= 2) {
      const std::optional<double> v = base::finite_number(f[1]);
      const std::string unit = f.size() >= 3 ? fdf_key(f[2]) : "bohr";
      const double scale = unit == "ang" ? 1 : unit == "bohr" ? kBohr : unit == "nm" ? 10 : 0;
      if (v && scale != 0 && *v > 0)
        file.lattice_constant = *v * scale;
      else
        file.lattice_constant_bad = true;
      continue;
    }
    // "Species number:   1 Atomic number:    8 Label: O"
    if (f.size() == 8 && base::equals_nocase(f[0], "species") &&
        base::equals_nocase(f[3], "atomic") && base::equals_nocase(f[6], "label:")) {
      if (const std::optional<int64_t> i = whole_number(f[2]))
        file.species[*i] = species_symbol(f[5], f[7]);
      continue;
    }
    if (base::find_nocase(norm[k], "siesta: atomic coordinates (bohr) and species") == 0) {
      open = Open::siesta_rows;
      listing = {Units::bohr, {}};
      continue;
    }
    if (first == "outcoor:" && base::find_nocase(norm[k], "coordinates") != std::string::npos) {
      std::optional<Units> u;
      if (base::find_nocase(norm[k], "(ang)") != std::string::npos)
        u = Units::ang;
      else if (base::find_nocase(norm[k], "(bohr)") != std::string::npos)
        u = Units::bohr;
      else if (base::find_nocase(norm[k], "fractional") != std::string::npos)
        u = Units::fractional;
      else if (base::find_nocase(norm[k], "scaled") != std::string::npos)
        u = Units::scaled;
      if (!u) continue;
      open = Open::outcoor_rows;
      listing = {u, {}};
    }
  }
  if (open != Open::none) file.last = std::move(listing);

  if (!file.last || file.last->rows.empty()) {
    r.reason = "no Siesta coordinate block or listing (x, y, z and a species of the file)";
    return r;
  }
  const Listing& chosen = *file.last;
  std::optional<Units> units = chosen.units;
  if (!units) {
    // Siesta's own default is Cartesian in Bohr.
    units = file.format.empty() ? Units::bohr : units_of(file.format);
    if (!units) {
      r.reason = "AtomicCoordinatesFormat " + file.format + " is not a known format";
      return r;
    }
  }
  std::array<std::array<double, 3>, 3> cell{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  double scale = 1;
  if (*units == Units::bohr) scale = kBohr;
  if (*units == Units::scaled || *units == Units::fractional) {
    if (!file.lattice_constant || file.lattice_constant_bad) {
      r.reason = "scaled or fractional coordinates without a readable LatticeConstant";
      return r;
    }
    scale = *file.lattice_constant;
    if (*units == Units::fractional) {
      if (file.lattice_vectors.size() != 3 &&
          (file.lattice_parameters || !file.lattice_vectors.empty())) {
        r.reason = "fractional coordinates without three LatticeVectors";
        return r;
      }
      if (file.lattice_vectors.size() == 3)
        for (size_t i = 0; i < 3; ++i) cell[i] = file.lattice_vectors[i];
    }
  }

  const auto count = static_cast<int64_t>(chosen.rows.size());
  if (count > max_atoms) {
    r.message = core::atom_capacity_message(max_atoms, count);
    return r;
  }
  const auto refuse = [&](const Row& row, const std::string& what) {
    r.atoms.clear();
    r.reason = named_line(static_cast<int64_t>(row.line), raw[row.line - 1]) + " " + what;
    return r;
  };
  r.atoms.reserve(chosen.rows.size());
  for (const Row& row : chosen.rows) {
    std::array<double, 3> v{};
    for (size_t c = 0; c < 3; ++c) {
      const std::optional<double> n = base::finite_number(row.xyz[c]);
      if (!n) return refuse(row, "holds no three finite coordinates");
      v[c] = *n;
    }
    const std::optional<int64_t> s = whole_number(row.species);
    const auto known = s ? file.species.find(*s) : file.species.end();
    XyzAtom a;
    if (known != file.species.end()) {
      a.atom = known->second;
    } else if (!row.label.empty() && s && *s >= 1) {
      a.atom = std::string(row.label);  // a listing that names its own species
    } else {
      return refuse(row, "names no species of the file");
    }
    std::array<double, 3> p{};
    if (*units == Units::fractional) {
      for (size_t i = 0; i < 3; ++i)
        for (size_t c = 0; c < 3; ++c) p[c] += v[i] * cell[i][c];
    } else {
      p = v;
    }
    a.x = p[0] * scale;
    a.y = p[1] * scale;
    a.z = p[2] * scale;
    r.atoms.push_back(std::move(a));
  }
  r.ok = true;
  return r;
}

}  // namespace vextal::io
