// The Cache structure-file reader.

#include <string_view>

#include "jobs/cache_read.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) { (void)jobs::read_cache_csh(data); }

}  // namespace vextal::fuzz
