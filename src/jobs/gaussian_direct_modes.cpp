// Atomic charges, the dipole moment, and the frequencies with their normal modes.

#include <algorithm>

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/gaussian_direct_steps.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::direct {

void charges_dipole_step(core::Globals& g, DirectReadState& st, DirectSink& sink) {
  // G09 and later head their table "Mulliken charges:" only.
  if (has(st, "total atomic charges") || has(st, "mulliken atomic charges:") ||
      has(st, "mulliken charges:")) {
    st.in_charges = true;
    st.charge_fields = 3;
  }
  // Unrestricted jobs print the spin density beside each charge.
  if (has(st, "mulliken charges and spin densities:")) {
    st.in_charges = true;
    st.charge_fields = 4;
  }
  if (st.in_charges && has(st, "sum of")) {
    g.Qcharges = true;
    double sum = 0;
    for (int64_t n = 1; n <= g.natoms; ++n) sum += g.atomcharge(n);
    g.firstline = st.route_line;
    g.secondline = base::Lowercase(st.output_title);
    g.thirdline = st.route_line;
    st.in_charges = false;
    sink.charges_summed(sum);
  }
  if (st.dipole_pending) {
    const std::vector<std::string_view> f = gaussian::fields(st.current_line);
    if (f.size() == 8) {
      (void)gaussian::finite_at(f[7], st.line_number, "the dipole moment");
      st.dipole_text = ", total dipole moment = " + std::string(f[7]) + " Debye";
    }
  }
  st.dipole_pending = (has(st, "dipole moment (debye):") && !has(st, "oniom")) ||
                      has(st, "dipole moment (field-independent basis, debye):");
  if (st.in_charges) {
    const std::vector<std::string_view> f = gaussian::fields(st.current_line);
    if (f.size() == st.charge_fields) {
      const int64_t n = truncated(gaussian::number_at(f[0]));
      if (n > 0 && n <= g.natoms) g.atomcharge(n) = gaussian::finite_at(f[2], st.line_number, "the charge");
    }
  }
}

namespace {

constexpr size_t kColumns[3] = {17, 38, 62};
/// Modes beyond the label table are read and not stored.
constexpr int64_t kStoredModes = 300;

/// The values at the block's columns, as many as the line prints (a short last group prints
/// one or two); each by the number rule.
int column_values(std::string_view line, int64_t line_number, std::array<double, 3>& v) {
  v = {};
  int printed = 0;
  for (size_t k = 0; k < 3; ++k) {
    if (kColumns[k] > line.size() || gaussian::trimmed(line.substr(kColumns[k] - 1)).empty()) break;
    v[k] = gaussian::finite_at(line.substr(kColumns[k] - 1), line_number, "the value");
    ++printed;
  }
  return printed;
}

bool stored(int64_t m) { return m <= kStoredModes; }

}  // namespace

void frequencies_step(core::Globals& g, core::MainWindowState& w, DirectReadState& st) {
  if (has(st, "harmonic frequencies")) {
    w.Qgaussian_modes = true;
    st.in_coordinates = false;
    st.in_charges = false;
    st.frequencies_seen = true;
  }
  if (!st.frequencies_seen) return;
  const std::string_view line = st.current_line;
  // The high-precision tables of freq=hpmodes ("Frequencies ---") come before the usual ones.
  if (has(st, "frequencies --") && !has(st, "frequencies ---")) {
    std::array<double, 3> v;
    st.mode_columns = column_values(line, st.line_number, v);
    // Below the cutoff the numbering starts again.
    if (st.mode_count == 0 || st.min_wavenumber_at_open > v[0])
      st.mode_count = 3;
    else
      st.mode_count += 3;
    for (int k = 0; k < st.mode_columns; ++k) {
      const int64_t m = st.mode_count - 2 + k;
      if (!stored(m)) continue;
      w.normal_coords(m, 0, 0) = m;
      w.normal_coords(m, 0, 1) = scaled(v[static_cast<size_t>(k)], 100);
      w.raman_vcd(m, 0) = m;
      std::string label = base::Trim(base::Mid(st.previous_line, static_cast<int64_t>(kColumns[k])));
      w.symvib(m) = base::Trim(base::Left(label, 3));
    }
    // The modes belong to this molecule: the display counts them and checks the atoms by these.
    w.stored_modes = std::min({st.mode_count - 3 + st.mode_columns, kStoredModes, w.normal_coords.ubound(1)});
    w.stored_mode_atoms = g.natoms;
    st.in_mode_vectors = false;
  }
  struct Intensity {
    Marker marker;
    int column;  // 2 for normal_coords(m, 0, 2), else the raman_vcd column
    double factor;
  };
  static constexpr Intensity kIntensities[] = {{"ir inten    --", 0, 100},
                                               {"raman activ --", 1, 1000},
                                               {"depolar     --", 2, 100},
                                               {"dip. str.   --", 3, 100},
                                               {"rot. str.   --", 4, 1000}};
  for (const Intensity& it : kIntensities) {
    if (!has(st, it.marker)) continue;
    std::array<double, 3> v;
    const int printed = std::min(column_values(line, st.line_number, v), st.mode_columns);
    for (int k = 0; k < printed; ++k) {
      const int64_t m = st.mode_count - 2 + k;
      if (!stored(m)) continue;
      const int64_t value = scaled(v[static_cast<size_t>(k)], it.factor);
      if (it.column == 0)
        w.normal_coords(m, 0, 2) = value;
      else
        w.raman_vcd(m, it.column) = value;
    }
  }
  if (st.in_mode_vectors) {
    const std::vector<std::string_view> f = gaussian::fields(line);
    if (st.mode_columns >= 1 && f.size() == static_cast<size_t>(2 + 3 * st.mode_columns)) {
      const int64_t a = truncated(gaussian::number_at(f[0]));
      if (a >= 1 && a <= g.natoms) {
        // A molecule larger than the table's atom rows widens them (the values kept).
        if (a > w.normal_coords.ubound(2)) {
          const int64_t old_rows = w.normal_coords.ubound(2);
          w.normal_coords.redim(w.normal_coords.ubound(1), std::max(a, g.natoms), 2);
          for (int64_t m = 1; m <= std::min(kStoredModes, w.normal_coords.ubound(1)); ++m)
            for (int64_t r = old_rows + 1; r <= w.normal_coords.ubound(2); ++r)
              for (int c = 0; c < 3; ++c) w.normal_coords(m, r, c) = -322;
        }
        for (int k = 0; k < st.mode_columns; ++k) {
          const int64_t m = st.mode_count - 2 + k;
          if (!stored(m)) continue;
          for (int c = 0; c < 3; ++c)
            w.normal_coords(m, a, c) =
                scaled(gaussian::finite_at(f[static_cast<size_t>(2 + 3 * k + c)], st.line_number, "the displacement"), 100);
        }
      }
    } else {
      st.in_mode_vectors = false;
    }
  }
  if (has(st, "atom an      x      y      z") || has(st, "atom  an      x      y      z"))
    st.in_mode_vectors = true;
}

}  // namespace vextal::jobs::direct
