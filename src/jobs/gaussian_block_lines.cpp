#include "jobs/gaussian_block_lines.h"

#include <algorithm>

#include "base/convert.h"
#include "base/numeric.h"

namespace vextal::jobs::gaussian {

OrientationHeaders orientation_headers(const Line& line) {
  return {line.has(Marker::StandardOrientation), line.has(Marker::ZMatrixOrientation),
          line.has(Marker::InputOrientation)};
}

bool take_next_table(const OrientationHeaders& h, bool take, bool input_first, bool no_standard,
                     int64_t n_input) {
  if (h.standard || h.zmatrix) take = true;
  if (h.input) take = input_first;
  // A job that prints input orientations only (nosymm): from the third on, every table.
  if (no_standard && n_input > 2) take = true;
  return take;
}

std::optional<ChargeMultiplicity> charge_multiplicity_line(const Line& line) {
  const size_t c = line.find(Marker::Charge);
  if (c == std::string_view::npos) return std::nullopt;
  const size_t m = line.find(Marker::Multiplicity);
  if (m == std::string_view::npos || m < 9) return std::nullopt;
  // ONIOM prints one line per layer and level; only the real system's counts.
  if (line.has(Marker::Model) || line.has(Marker::Mid)) return std::nullopt;
  ChargeMultiplicity r;
  r.charge = base::itrunc(finite_at(line.text.substr(c + 8), line.number, "the charge"));
  // The number after "Multiplicity =": ONIOM lines go on after it.
  r.multiplicity = base::itrunc(finite_at(line.text.substr(m + 14), line.number, "the multiplicity"));
  return r;
}

std::optional<double> scf_energy_line(const Line& line, bool semiempirical) {
  // After a pm3 or am1 route the iteration summary ("NIter=") carries the energy too; G09
  // prints only the "SCF Done" line, so both are taken.
  if (!line.has(Marker::ScfDone) && !(semiempirical && line.has(Marker::NIter))) return std::nullopt;
  const size_t eq = line.text.find('=');
  return finite_at(eq == std::string_view::npos ? line.text : line.text.substr(eq + 1), line.number,
                   "the energy");
}

std::optional<double> rms_force_line(const Line& line) {
  if (!line.has(Marker::RmsForce)) return std::nullopt;
  return finite_at(line.text.size() >= 20 ? line.text.substr(19, 15) : std::string_view(), line.number,
                   "the RMS force");
}

std::string rms_force_text(double value) { return "RMS Force =" + base::format(value, "###0.000000") + " au"; }

ChargeLine charge_line(ChargeBlock& b, const Line& line, int64_t natoms) {
  ChargeLine r;
  // G09 and later head their table "Mulliken charges:" only.
  if (line.has(Marker::TotalAtomicCharges) || line.has(Marker::MullikenAtomicCharges) ||
      line.has(Marker::MullikenCharges)) {
    b.on = true;
    b.fields = 3;
  }
  // Unrestricted jobs print the spin density beside each charge.
  if (line.has(Marker::MullikenSpinCharges)) {
    b.on = true;
    b.fields = 4;
  }
  if (b.on && line.has(Marker::SumOf)) {
    b.on = false;
    r.closed = true;
  }
  if (b.dipole_next) {
    const auto f = fields(line.text);
    if (f.size() == 8) {
      r.dipole = finite_at(f[7], line.number, "the dipole moment");
      r.dipole_text = ", total dipole moment = " + std::string(f[7]) + " Debye";
    }
  }
  b.dipole_next = (line.has(Marker::Dipole) && !line.has(Marker::Oniom)) || line.has(Marker::DipoleFib);
  if (!b.on) return r;
  const auto f = fields(line.text);
  if (f.size() != b.fields) return r;
  const int64_t n = base::itrunc(number_at(f[0]));
  if (n < 1 || n > natoms) return r;
  r.atom = n;
  r.charge = finite_at(f[2], line.number, "the charge");
  return r;
}

namespace {

/// The up to three values after the "--" of a row.
std::array<double, 3> group_values(const Line& line, size_t marker_end, int& count) {
  std::array<double, 3> v{};
  const auto f = fields(line.text.substr(std::min(marker_end, line.text.size())));
  count = static_cast<int>(std::min<size_t>(f.size(), 3));
  for (int i = 0; i < count; ++i)
    v[static_cast<size_t>(i)] = finite_at(f[static_cast<size_t>(i)], line.number, "the value");
  return v;
}

}  // namespace

void mode_line(ModeTable& t, const Line& line, double cutoff, int64_t natoms, ModeRows& rows) {
  if (line.has(Marker::Harmonic)) {
    t.on = true;
    rows.section();
  } else if (!t.on) {
    return;
  }
  // freq=hpmodes prints "Frequencies ---" groups of five first; the standard table after them
  // gives the modes.
  size_t at = line.find(Marker::Frequencies);
  if (at != std::string_view::npos && line.find(Marker::HpFrequencies) != at) {
    int count = 0;
    const auto f = group_values(line, at + kMarkerTexts[static_cast<size_t>(Marker::Frequencies)].size(), count);
    t.columns = count;
    // Below the cutoff the numbering starts again.
    if (t.count >= 1 && cutoff > f[0])
      t.count = 3;
    else
      t.count += 3;
    t.displacements = false;
    rows.frequencies(f, count);
  }
  struct Row {
    Marker marker;
    ModeValue value;
  };
  static constexpr Row kRows[] = {{Marker::IrInten, ModeValue::Ir},
                                  {Marker::RamanActiv, ModeValue::Raman},
                                  {Marker::Depolar, ModeValue::Depolar},
                                  {Marker::DipStr, ModeValue::DipStr},
                                  {Marker::RotStr, ModeValue::RotStr}};
  for (const Row& row : kRows) {
    at = line.find(row.marker);
    if (at == std::string_view::npos) continue;
    int count = 0;
    const auto v = group_values(line, at + kMarkerTexts[static_cast<size_t>(row.marker)].size(), count);
    if (t.count >= 1) rows.values(row.value, v, count);
  }
  if (t.displacements) {
    const auto f = fields(line.text);
    if (t.columns < 1 || f.size() != 2 + 3 * static_cast<size_t>(t.columns)) {
      t.displacements = false;
    } else {
      const int64_t atom = base::itrunc(number_at(f[0]));
      if (atom >= 1 && atom <= natoms && t.count >= 1) {
        std::array<double, 9> d{};
        for (size_t k = 0; k < 3 * static_cast<size_t>(t.columns); ++k)
          d[k] = finite_at(f[2 + k], line.number, "the displacement");
        rows.displacements(atom, d);
      }
    }
  }
  if (line.has(Marker::AtomAn1) || line.has(Marker::AtomAn2)) t.displacements = true;
}

}  // namespace vextal::jobs::gaussian
