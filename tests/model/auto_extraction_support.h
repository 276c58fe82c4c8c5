#pragma once
// What the automatic model's tests share: option flags by box number and ATOM records written
// column by column.

#include <cstdio>
#include <initializer_list>
#include <string>

#include "protein/auto_options.h"

namespace vextal::protein::test_support {

inline AutoFlags auto_flags(std::initializer_list<int> on) {
  AutoFlags f{};
  for (const int k : on) f[static_cast<size_t>(k)] = true;
  return f;
}

/// An ATOM record; `name` is columns 13-16 as they stand (" CA ").
inline std::string atom_record(const char* name, const char* resname, int resnum, double x,
                               double y, double z, const char* element, char chain = 'A',
                               const char* segid = "") {
  char buf[100];
  std::snprintf(buf, sizeof buf,
                "ATOM  %5d %-4s %-3s %c%4d    %8.3f%8.3f%8.3f  1.00  0.00      %-4s%2s", 1, name,
                resname, chain, resnum, x, y, z, segid, element);
  return buf;
}

}  // namespace vextal::protein::test_support
