// File Open's kind test and line-end unifier: the unified text holds no other line end, and the
// kind test answers for any text.

#include <string>
#include <string_view>

#include "io/file_kind.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  for (std::string_view eol : {"\n", "\r"}) {
    const std::string unified = io::unify_line_ends(data, eol);
    check(unified.find(eol == "\n" ? '\r' : '\n') == std::string::npos,
          "unified text keeps another line end");
    (void)io::classify_deck_text(unified, eol);
  }
}

}  // namespace vextal::fuzz
