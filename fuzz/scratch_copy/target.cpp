// The line-end conversion of a MOPAC output into the scratch copy.

#include <string_view>

#include "jobs/scratch_copy.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) { (void)jobs::convert_scratch_copy(data); }

}  // namespace vextal::fuzz
