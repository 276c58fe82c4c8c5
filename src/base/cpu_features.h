#pragma once
// What the processor offers beyond the build's baseline, asked once a run: the readers and the
// picture kernels choose their wide paths by it.

namespace vextal::base {

/// AVX2 (false where the build is not for x86-64).
bool cpu_has_avx2();
/// AVX-512 with its byte, word and 128/256-bit forms (F, BW, VL).
bool cpu_has_avx512();

}  // namespace vextal::base
