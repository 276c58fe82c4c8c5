// Harmonic frequencies, their intensities and the normal-mode displacement tables.

#include <algorithm>

#include "base/numeric.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

namespace {

// Far beyond any molecule the program holds (3 x 8000 atoms); a text with more frequency rows
// than this is no output.
constexpr int64_t kMaxModes = 30000;

/// The up to three values after the "--" of a row.
std::array<double, 3> group_values(const Line& line, size_t marker_end, int& count) {
  std::array<double, 3> v{};
  const auto f = fields(line.text.substr(std::min(marker_end, line.text.size())));
  count = static_cast<int>(std::min<size_t>(f.size(), 3));
  for (int i = 0; i < count; ++i)
    v[static_cast<size_t>(i)] = finite_at(f[static_cast<size_t>(i)], line.number, "the value");
  return v;
}

GaussianMode* mode_at(ReadState& st, int64_t m) {
  if (m < 1 || m > kMaxModes) return nullptr;
  auto& modes = st.out.modes;
  if (static_cast<int64_t>(modes.size()) < m) modes.resize(static_cast<size_t>(m));
  return &modes[static_cast<size_t>(m - 1)];
}

}  // namespace

void frequencies_step(ReadState& st, const Line& line) {
  GaussianOutput& out = st.out;
  if (line.has(Marker::Harmonic)) {
    out.harmonic_frequencies = true;
    st.frequencies_on = true;
    st.charges_on = false;
    st.reading_table = st.reading_held = false;
  } else if (!st.frequencies_on) {
    return;
  }
  // freq=hpmodes prints "Frequencies ---" groups of five first; the standard table after them
  // gives the modes.
  size_t at = line.find(Marker::Frequencies);
  if (at != std::string_view::npos && line.find(Marker::HpFrequencies) != at) {
    int count = 0;
    const auto f = group_values(line, at + 14, count);
    st.group_columns = count;
    if (st.mode_count >= 1 && st.options.wavenumber_cutoff > f[0])
      st.mode_count = 3;
    else
      st.mode_count += 3;
    for (int j = 0; j < 3; ++j) {
      const int64_t m = st.mode_count - 2 + j;
      if (GaussianMode* mode = mode_at(st, m)) {
        *mode = GaussianMode{};
        mode->number = m;
        mode->frequency = f[static_cast<size_t>(j)];
        mode->present = j < count;
      }
    }
    st.displacements_on = false;
  }
  struct Row {
    Marker marker;
    double GaussianMode::*value;
  };
  static constexpr Row kRows[] = {{Marker::IrInten, &GaussianMode::ir},
                                  {Marker::RamanActiv, &GaussianMode::raman},
                                  {Marker::Depolar, &GaussianMode::depolar},
                                  {Marker::DipStr, &GaussianMode::dip_str},
                                  {Marker::RotStr, &GaussianMode::rot_str}};
  for (const Row& row : kRows) {
    at = line.find(row.marker);
    if (at == std::string_view::npos) continue;
    int count = 0;
    const auto v = group_values(line, at + kMarkerTexts[static_cast<size_t>(row.marker)].size(), count);
    for (int j = 0; j < 3; ++j)
      if (st.mode_count >= 1)
        if (GaussianMode* mode = mode_at(st, st.mode_count - 2 + j)) mode->*row.value = v[static_cast<size_t>(j)];
  }
  if (st.displacements_on) {
    const auto f = fields(line.text);
    if (st.group_columns < 1 || f.size() != 2 + 3 * static_cast<size_t>(st.group_columns)) {
      st.displacements_on = false;
    } else {
      const auto atom = base::itrunc(number_at(f[0]));
      const auto natoms = static_cast<int64_t>(st.last_natoms());
      if (atom >= 1 && atom <= natoms && st.mode_count >= 1) {
        for (int j = 0; j < st.group_columns; ++j) {
          GaussianMode* mode = mode_at(st, st.mode_count - 2 + j);
          if (!mode) continue;
          // Grown to the rows printed, so text with many groups and few rows stays small.
          if (static_cast<int64_t>(mode->displacement.size()) < atom)
            mode->displacement.resize(static_cast<size_t>(atom));
          auto& d = mode->displacement[static_cast<size_t>(atom - 1)];
          for (size_t c = 0; c < 3; ++c)
            d[c] = finite_at(f[2 + 3 * static_cast<size_t>(j) + c], line.number, "the displacement");
        }
      }
    }
  }
  if (line.has(Marker::AtomAn1) || line.has(Marker::AtomAn2))
    st.displacements_on = true;
}

/// The modes kept: up to the last group's, without the empty columns of a short last group.
void finish_modes(ReadState& st) {
  auto& modes = st.out.modes;
  if (static_cast<int64_t>(modes.size()) > st.mode_count) modes.resize(static_cast<size_t>(std::max<int64_t>(st.mode_count, 0)));
  while (!modes.empty() && !modes.back().present) modes.pop_back();
}

}  // namespace vextal::jobs::gaussian
