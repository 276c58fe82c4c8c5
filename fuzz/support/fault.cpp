/*
 * Writes the fault to stderr, then aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "support/entry.h"

namespace vextal::fuzz {

void fuzz_fault(std::string_view what) {
  // The precision bounds the read: a string_view may lack a NUL.
  std::fprintf(stderr, "fuzz fault: %.*s\n", static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace vextal::fuzz
