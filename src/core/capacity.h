#pragma once
// The one message every reader gives for a molecule larger than the window's arrays.

#include <cstdint>
#include <string>

namespace vextal::core {

/// "This window holds at most 8000 atoms; the file has 8007." for a capacity of 8000 and a
/// molecule of 8007 atoms.
inline std::string atom_capacity_message(int64_t capacity, int64_t atoms) {
  return "This window holds at most " + std::to_string(capacity) + " atoms; the file has " +
         std::to_string(atoms) + ".";
}

}  // namespace vextal::core
