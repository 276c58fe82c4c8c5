// The route line with its method, basis and frequency scaling factor, and the charge and
// multiplicity line.

#include <array>

#include "base/text.h"
#include "base/numeric.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

namespace {

struct MethodRow {
  std::string_view search;  // lower case
  std::string_view label;   // "" keeps the label
  double factor;
  int flag;  // kHeatOfFormation... bits, kSemiempirical
};

// Routes whose energies give a heat of formation: the full read's rows and the fast pass's.
constexpr int kHofFull = 1, kHofFast = 2, kSemiempirical = 4;

// In table order: a text stands after every shorter one it contains, so the last match wins.
constexpr std::array<MethodRow, 31> kMethods{{
    {"hf/3-21g", "HF/3-21G", 0.9085, 0},
    {"/d95", "HF/D95", 0.8883, 0},
    {"/d95(d)", "HF/D95(d)", 0.9085, 0},
    {"b3lyp/d95", "B3LYP/D95", 0.9085, 0},
    {"b3lyp/3-21g", "B3LYP/3-21G", 0.9614, 0},
    {"hf/3-21g*", "HF/3-21G*", 0.9085, 0},
    {"b3lyp/3-21g*", "B3LYP/3-21G*", 0.9614, 0},
    {"hf/6-31g", "HF/6-31G", 0.8953, 0},
    {"b3lyp/6-31g", "B3LYP/6-31G", 0.9614, kHofFull},
    {"hf/6-31g(d)", "HF/6-31G(d)", 0.8953, 0},
    {"b3lyp/6-31g(d)", "B3LYP/6-31G(d)", 0.9614, kHofFull | kHofFast},
    {"b3lyp/6-311g(d)", "B3LYP/6-311G(d)", 0.9614, kHofFull | kHofFast},
    {"hf/6-311g(d)", "HF/6-311G(d)", 0.8953, 0},
    {"hf/6-31g(d,p)", "HF/6-31G(d,p)", 0.8992, 0},
    {"hf/6-31+g**", "HF/6-31+G**", 0.8992, 0},
    {"rohf/3-21g", "ROHF/3-21G", 0.9085, 0},
    {"rohf/3-21g*", "ROHF/3-21G*", 0.9085, 0},
    {"rohf/6-31g", "ROHF/6-31G", 0.8953, 0},
    {"rohf/6-31g(d)", "ROHF/6-31G(d)", 0.8953, 0},
    {"rohf/6-311g(d)", "ROHF/6-311G(d)", 0.8953, 0},
    {"rohf/6-31g(d,p)", "ROHF/6-31G(d,p)", 0.8992, 0},
    {"rohf/6-31+g**", "ROHF/6-31+G**", 0.8992, 0},
    {"mp2fc", "", 0.9434, 0},
    {"mp2fu", "", 0.9427, 0},
    {"mp4", "", 0.9438, 0},
    {"blyp/3-21g", "BLYP/3-21G", 0.9945, 0},
    {"blyp/3-21g*", "BLYP/3-21G*", 0.9945, 0},
    {"blyp/6-31g", "BLYP/6-31G", 0.9945, 0},
    {"blyp/6-31g(d)", "BLYP/6-31G(d)", 0.9945, 0},
    {"pm3", "pm3", 0.9761, kSemiempirical},
    {"am1", "am1", 0.9532, kSemiempirical},
}};

// The fast pass tests B3LYP/6-311G(d) after the BLYP rows.
constexpr std::array<uint8_t, 31> kFastOrder{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16,
                                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 11, 29, 30};

}  // namespace

void route_step(ReadState& st, const Line& line) {
  if (line.text.substr(0, 2).find('#') == std::string_view::npos) return;
  GaussianOutput& out = st.out;
  out.route_line = std::string(line.text);
  const int hof = st.fast ? kHofFast : kHofFull;
  for (size_t i = 0; i < kMethods.size(); ++i) {
    const MethodRow& row = kMethods[st.fast ? kFastOrder[i] : i];
    if (base::find_nocase(line.text, row.search) == std::string_view::npos) continue;
    out.frequency_scale = row.factor;
    if (!row.label.empty()) out.method_label = std::string(row.label);
    if (row.flag & hof) out.b3lyp_route = true;
    if (row.flag & kSemiempirical) out.semiempirical_route = true;
  }
  if (out.scale_factor < 0.1) out.scale_factor = out.frequency_scale < 0.1 ? 0.9613 : out.frequency_scale;
}

void charge_multiplicity_step(ReadState& st, const Line& line) {
  const size_t c = line.find(Marker::Charge);
  if (c == std::string_view::npos) return;
  const size_t m = line.find(Marker::Multiplicity);
  if (m == std::string_view::npos || m < 9) return;
  // ONIOM prints one line per layer; only the real system's counts.
  if (line.has(Marker::Model) || line.has(Marker::Mid)) return;
  st.out.charge = base::itrunc(number_at(line.text.substr(c + 8)));
  st.out.multiplicity = base::itrunc(number_at(line.text.substr(m + 14)));
}

}  // namespace vextal::jobs::gaussian
