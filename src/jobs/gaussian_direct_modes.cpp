// Atomic charges, the dipole moment, and the frequencies with their normal modes.

#include <algorithm>

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "jobs/gaussian_direct_steps.h"
#include "jobs/gaussian_output_line.h"

namespace vextal::jobs::direct {

void charges_dipole_step(core::Globals& g, DirectReadState& st, const gaussian::Line& line,
                         DirectSink& sink) {
  const gaussian::ChargeLine c = gaussian::charge_line(st.charges, line, g.natoms);
  if (c.closed) {
    g.Qcharges = true;
    double sum = 0;
    for (int64_t n = 1; n <= g.natoms; ++n) sum += g.atomcharge(n);
    g.firstline = st.route_line;
    g.secondline = base::Lowercase(st.output_title);
    g.thirdline = st.route_line;
    sink.charges_summed(sum);
  }
  if (c.dipole) st.dipole_text = c.dipole_text;
  if (c.atom != 0) g.atomcharge(c.atom) = c.charge;
}

namespace {

/// Where the symmetry labels of a group's modes stand on the line before its frequencies.
constexpr size_t kColumns[3] = {17, 38, 62};
/// Modes beyond the label table are read and not stored.
constexpr int64_t kStoredModes = 300;

bool stored(int64_t m) { return m <= kStoredModes; }

/// The rows applied to the window's mode tables, in hundredths (thousandths for Raman
/// activities and rotational strengths).
class WindowModes : public gaussian::ModeRows {
 public:
  WindowModes(core::Globals& g, core::MainWindowState& w, DirectReadState& st) : m_g(g), m_w(w), m_st(st) {}

  void section() override {
    m_w.Qgaussian_modes = true;
    m_st.in_coordinates = false;
    m_st.charges.on = false;
  }

  void frequencies(const std::array<double, 3>& v, int printed) override {
    const int64_t count = m_st.modes.count;
    for (int k = 0; k < printed; ++k) {
      const int64_t m = count - 2 + k;
      if (!stored(m)) continue;
      m_w.normal_coords(m, 0, 0) = m;
      m_w.normal_coords(m, 0, 1) = scaled(v[static_cast<size_t>(k)], 100);
      m_w.raman_vcd(m, 0) = m;
      std::string label =
          base::Trim(base::Mid(m_st.previous_line(), static_cast<int64_t>(kColumns[k])));
      m_w.symvib(m) = base::Trim(base::Left(label, 3));
    }
    // The modes belong to this molecule: the display counts them and checks the atoms by these.
    m_w.stored_modes = std::min({count - 3 + printed, kStoredModes, m_w.normal_coords.ubound(1)});
    m_w.stored_mode_atoms = m_g.natoms;
  }

  void values(gaussian::ModeValue which, const std::array<double, 3>& v, int printed) override {
    struct Place {
      int column;  // 0 for normal_coords(m, 0, 2), else the raman_vcd column
      double factor;
    };
    static constexpr Place kPlaces[] = {{0, 100}, {1, 1000}, {2, 100}, {3, 100}, {4, 1000}};
    const Place& p = kPlaces[static_cast<size_t>(which)];
    const int n = std::min(printed, m_st.modes.columns);
    for (int k = 0; k < n; ++k) {
      const int64_t m = m_st.modes.count - 2 + k;
      if (!stored(m)) continue;
      const int64_t value = scaled(v[static_cast<size_t>(k)], p.factor);
      if (p.column == 0)
        m_w.normal_coords(m, 0, 2) = value;
      else
        m_w.raman_vcd(m, p.column) = value;
    }
  }

  void displacements(int64_t a, const std::array<double, 9>& d) override {
    // A molecule larger than the table's atom rows widens them (the values kept).
    if (a > m_w.normal_coords.ubound(2)) {
      const int64_t old_rows = m_w.normal_coords.ubound(2);
      m_w.normal_coords.redim(m_w.normal_coords.ubound(1), std::max(a, m_g.natoms), 2);
      for (int64_t m = 1; m <= std::min(kStoredModes, m_w.normal_coords.ubound(1)); ++m)
        for (int64_t r = old_rows + 1; r <= m_w.normal_coords.ubound(2); ++r)
          for (int c = 0; c < 3; ++c) m_w.normal_coords(m, r, c) = -322;
    }
    for (int k = 0; k < m_st.modes.columns; ++k) {
      const int64_t m = m_st.modes.count - 2 + k;
      if (!stored(m)) continue;
      for (int c = 0; c < 3; ++c)
        m_w.normal_coords(m, a, c) = scaled(d[static_cast<size_t>(3 * k + c)], 100);
    }
  }

 private:
  core::Globals& m_g;
  core::MainWindowState& m_w;
  DirectReadState& m_st;
};

}  // namespace

void frequencies_step(core::Globals& g, core::MainWindowState& w, DirectReadState& st,
                      const gaussian::Line& line) {
  WindowModes rows(g, w, st);
  gaussian::mode_line(st.modes, line, st.min_wavenumber_at_open, g.natoms, rows);
}

}  // namespace vextal::jobs::direct
