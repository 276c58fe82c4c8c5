// Harmonic frequencies, their intensities and the normal-mode displacement tables.

#include <algorithm>

#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

namespace {

// Far beyond any molecule the program holds (3 x 8000 atoms); a text with more frequency rows
// than this is no output.
constexpr int64_t kMaxModes = 30000;

GaussianMode* mode_at(ReadState& st, int64_t m) {
  if (m < 1 || m > kMaxModes) return nullptr;
  auto& modes = st.out.modes;
  if (static_cast<int64_t>(modes.size()) < m) modes.resize(static_cast<size_t>(m));
  return &modes[static_cast<size_t>(m - 1)];
}

/// The rows applied to the modes of the output.
class OutputModes : public ModeRows {
 public:
  explicit OutputModes(ReadState& st) : m_st(st) {}
  void section() override {
    m_st.out.harmonic_frequencies = true;
    m_st.charges.on = false;
    m_st.reading_table = m_st.reading_held = false;
  }
  void frequencies(const std::array<double, 3>& v, int printed) override {
    for (int j = 0; j < 3; ++j) {
      const int64_t m = m_st.modes.count - 2 + j;
      if (GaussianMode* mode = mode_at(m_st, m)) {
        *mode = GaussianMode{};
        mode->number = m;
        mode->frequency = v[static_cast<size_t>(j)];
        mode->present = j < printed;
      }
    }
  }
  void values(ModeValue which, const std::array<double, 3>& v, int) override {
    static constexpr double GaussianMode::*kField[] = {&GaussianMode::ir, &GaussianMode::raman,
                                                       &GaussianMode::depolar, &GaussianMode::dip_str,
                                                       &GaussianMode::rot_str};
    for (int j = 0; j < 3; ++j)
      if (GaussianMode* mode = mode_at(m_st, m_st.modes.count - 2 + j))
        mode->*kField[static_cast<size_t>(which)] = v[static_cast<size_t>(j)];
  }
  void displacements(int64_t atom, const std::array<double, 9>& d) override {
    for (int j = 0; j < m_st.modes.columns; ++j) {
      GaussianMode* mode = mode_at(m_st, m_st.modes.count - 2 + j);
      if (!mode) continue;
      // Grown to the rows printed, so text with many groups and few rows stays small.
      if (static_cast<int64_t>(mode->displacement.size()) < atom) mode->displacement.resize(static_cast<size_t>(atom));
      auto& row = mode->displacement[static_cast<size_t>(atom - 1)];
      for (size_t c = 0; c < 3; ++c) row[c] = d[3 * static_cast<size_t>(j) + c];
    }
  }

 private:
  ReadState& m_st;
};

}  // namespace

void frequencies_step(ReadState& st, const Line& line) {
  OutputModes rows(st);
  mode_line(st.modes, line, st.options.wavenumber_cutoff, static_cast<int64_t>(st.last_natoms()), rows);
}

/// The modes kept: up to the last group's, without the empty columns of a short last group.
void finish_modes(ReadState& st) {
  auto& modes = st.out.modes;
  if (static_cast<int64_t>(modes.size()) > st.modes.count) modes.resize(static_cast<size_t>(std::max<int64_t>(st.modes.count, 0)));
  while (!modes.empty() && !modes.back().present) modes.pop_back();
}

}  // namespace vextal::jobs::gaussian
