#pragma once
// The methods and basis sets a Gaussian route line is recognised by, with their frequency
// scaling factors, shared by the output readers.

#include <array>
#include <cstdint>
#include <string_view>

namespace vextal::jobs {

struct GaussianMethodRow {
  std::string_view search;  ///< lower case
  std::string_view label;   ///< "" keeps the label
  double factor;
  bool b3lyp_family;   ///< the buffered reader's B3LYP 6-31G family (its header form)
  bool semiempirical;  ///< its energies are semi-empirical ones
  bool hof_direct;     ///< the direct open derives a heat of formation for it
  bool b3lyp_fast;     ///< the fast monitoring pass's B3LYP family (its header form)
};

/// In table order: a text stands after every shorter one it contains, so the last match wins.
inline constexpr std::array<GaussianMethodRow, 31> kGaussianMethods{{
    {"hf/3-21g", "HF/3-21G", 0.9085, false, false, false, false},
    {"/d95", "HF/D95", 0.8883, false, false, false, false},
    {"/d95(d)", "HF/D95(d)", 0.9085, false, false, false, false},
    {"b3lyp/d95", "B3LYP/D95", 0.9085, false, false, false, false},
    {"b3lyp/3-21g", "B3LYP/3-21G", 0.9614, false, false, false, false},
    {"hf/3-21g*", "HF/3-21G*", 0.9085, false, false, false, false},
    {"b3lyp/3-21g*", "B3LYP/3-21G*", 0.9614, false, false, false, false},
    {"hf/6-31g", "HF/6-31G", 0.8953, false, false, false, false},
    {"b3lyp/6-31g", "B3LYP/6-31G", 0.9614, true, false, false, false},
    {"hf/6-31g(d)", "HF/6-31G(d)", 0.8953, false, false, true, false},
    {"b3lyp/6-31g(d)", "B3LYP/6-31G(d)", 0.9614, true, false, true, true},
    {"b3lyp/6-311g(d)", "B3LYP/6-311G(d)", 0.9614, true, false, true, true},
    {"hf/6-311g(d)", "HF/6-311G(d)", 0.8953, false, false, false, false},
    {"hf/6-31g(d,p)", "HF/6-31G(d,p)", 0.8992, false, false, false, false},
    {"hf/6-31+g**", "HF/6-31+G**", 0.8992, false, false, false, false},
    {"rohf/3-21g", "ROHF/3-21G", 0.9085, false, false, false, false},
    {"rohf/3-21g*", "ROHF/3-21G*", 0.9085, false, false, false, false},
    {"rohf/6-31g", "ROHF/6-31G", 0.8953, false, false, false, false},
    {"rohf/6-31g(d)", "ROHF/6-31G(d)", 0.8953, false, false, false, false},
    {"rohf/6-311g(d)", "ROHF/6-311G(d)", 0.8953, false, false, false, false},
    {"rohf/6-31g(d,p)", "ROHF/6-31G(d,p)", 0.8992, false, false, false, false},
    {"rohf/6-31+g**", "ROHF/6-31+G**", 0.8992, false, false, false, false},
    {"mp2fc", "", 0.9434, false, false, false, false},
    {"mp2fu", "", 0.9427, false, false, false, false},
    {"mp4", "", 0.9438, false, false, false, false},
    {"blyp/3-21g", "BLYP/3-21G", 0.9945, false, false, false, false},
    {"blyp/3-21g*", "BLYP/3-21G*", 0.9945, false, false, false, false},
    {"blyp/6-31g", "BLYP/6-31G", 0.9945, false, false, false, false},
    {"blyp/6-31g(d)", "BLYP/6-31G(d)", 0.9945, false, false, false, false},
    {"pm3", "pm3", 0.9761, false, true, false, false},
    {"am1", "am1", 0.9532, false, true, false, false},
}};

/// The order the fast monitoring pass tests the rows in: B3LYP/6-311G(d) after the BLYP rows.
inline constexpr std::array<uint8_t, 31> kGaussianFastOrder{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                             12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                                             23, 24, 25, 26, 27, 28, 11, 29, 30};

/// The factor a read assigns when the user left it open (below 0.1) and no row matched.
inline constexpr double kDefaultFrequencyScale = 0.9613;

}  // namespace vextal::jobs
