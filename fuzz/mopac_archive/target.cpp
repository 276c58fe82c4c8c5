// The MOPAC archive reader for its entries and n1 texts, and the archive-to-deck conversion.

#include <string_view>

#include "jobs/mopac_archive_read.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (int64_t index : {0, 1, 2})
    for (std::string_view n1 : {"0", "1", "3", "-1"})
      (void)jobs::read_mopac_archive(data, index, n1, "\n");
  (void)jobs::convert_arc_text(data, "\n");
  (void)jobs::convert_arc_text(data, "\r");
}

}  // namespace vextal::fuzz
