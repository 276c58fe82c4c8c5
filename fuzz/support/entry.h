#pragma once
// The one function every fuzz target defines. Both drivers call it: the libFuzzer main
// (fuzzer_main.cpp, built with `make fuzz`) and the corpus replay (replay_main.cpp, a ctest
// test of the normal suite). An input that shows a fault calls fuzz_fault, which names it and
// aborts, so libFuzzer keeps the input and the replay fails.

#include <string_view>

namespace vextal::fuzz {

/// Runs one input through the target's reader and checks what the reader promises.
void one_input(std::string_view data);

/// Reports a broken promise for the input at hand and aborts.
[[noreturn]] void fuzz_fault(std::string_view what);

/// fuzz_fault(what) unless ok.
inline void check(bool ok, std::string_view what) {
  if (!ok) fuzz_fault(what);
}

}  // namespace vextal::fuzz
