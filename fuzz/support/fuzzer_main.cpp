// libFuzzer's entry: hands each generated input to the target.
#include <cstddef>
#include <cstdint>

#include "support/entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vextal::fuzz::one_input({reinterpret_cast<const char*>(data), size});
  return 0;
}
