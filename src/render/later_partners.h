#pragma once

// The partner lists of the pair searches: the partners of each site, and the later partners of
// each place, laid out by site or place.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vextal::render {

/// Fills `start` and `near` so that site k's partners are near[start[k] .. start[k + 1]): the
/// site itself first, then the other site of each pair it is in, in the pairs' order.
inline void lay_out_site_partners(size_t sites,
                                  const std::vector<std::pair<int32_t, int32_t>>& pairs,
                                  std::vector<int32_t>& start, std::vector<int32_t>& near) {
  start.assign(sites + 1, 0);
  for (size_t k = 0; k < sites; ++k) ++start[k + 1];  // the site itself
  for (const auto& [a, b] : pairs) {
    ++start[static_cast<size_t>(a) + 1];
    ++start[static_cast<size_t>(b) + 1];
  }
  for (size_t k = 0; k < sites; ++k) start[k + 1] += start[k];
  near.resize(static_cast<size_t>(start.back()));
  std::vector<int32_t> fill(start.begin(), start.end() - 1);
  for (size_t k = 0; k < sites; ++k) near[static_cast<size_t>(fill[k]++)] = static_cast<int32_t>(k);
  for (const auto& [a, b] : pairs) {
    near[static_cast<size_t>(fill[static_cast<size_t>(a)]++)] = b;
    near[static_cast<size_t>(fill[static_cast<size_t>(b)]++)] = a;
  }
}

/// Fills `start` (`starts` entries) and `partners` so that place p's later partners are
/// partners[start[p] .. start[p + 1]), each run ascending. `each_partner(take)` calls
/// take(place, partner) for every pair; it is called twice (to count, then to fill) and must hand
/// the same pairs both times.
template <typename EachPartner>
void lay_out_later_partners(size_t starts, EachPartner&& each_partner, std::vector<int64_t>& start,
                            std::vector<int64_t>& partners) {
  start.assign(starts, 0);
  each_partner([&](int64_t place, int64_t) { ++start[static_cast<size_t>(place) + 1]; });
  for (size_t k = 0; k + 1 < start.size(); ++k) start[k + 1] += start[k];
  partners.resize(static_cast<size_t>(start.back()));
  std::vector<int64_t> fill(start.begin(), start.end() - 1);
  each_partner([&](int64_t place, int64_t partner) {
    partners[static_cast<size_t>(fill[static_cast<size_t>(place)]++)] = partner;
  });
  // Most runs hold a few partners: those are sorted in place by insertion.
  for (size_t k = 0; k + 1 < start.size(); ++k) {
    const auto first = partners.begin() + start[k], last = partners.begin() + start[k + 1];
    if (last - first > 16) {
      std::sort(first, last);
      continue;
    }
    for (auto i = first + (first != last); i < last; ++i)
      for (auto j = i; j > first && *j < *(j - 1); --j) std::iter_swap(j, j - 1);
  }
}

}  // namespace vextal::render
