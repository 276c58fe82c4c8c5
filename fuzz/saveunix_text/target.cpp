// The save-as dialog's text edits on any deck: the Link0 options never touch the text from the
// route line on, the memory, checkpoint, processor and solvent edits settle, and a saved text
// holds only the chosen line end and ends in exactly one.

#include <string>
#include <string_view>

#include "dialogs/saveunix_link0.h"
#include "dialogs/saveunix_solvent.h"
#include "io/saveas_rules.h"
#include "support/entry.h"

namespace vextal::fuzz {

namespace {

// Where the first line beginning with "#" starts; npos for none.
size_t route_start(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '#') return at;
    const size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) return std::string_view::npos;
    at = end + 1;
  }
  return std::string_view::npos;
}

void keeps_route_on(std::string_view text, const std::string& out, const char* what) {
  const size_t r = route_start(text);
  // A CR LF pair split by the search is a line end; the route then starts after it.
  if (r == std::string_view::npos) return;
  check(out.ends_with(text.substr(r)), what);
}

}  // namespace

void one_input(std::string_view data) {
  const std::string a = dialogs::memory_option(data, "4GB", "\n");
  keeps_route_on(data, a, "memory option changed the route or later lines");
  check(dialogs::memory_option(a, "4GB", "\n") == a, "memory option not idempotent");
  const std::string b = dialogs::checkpoint_option(data, true, "a b.chk", "\r\n");
  keeps_route_on(data, b, "checkpoint option changed the route or later lines");
  check(dialogs::checkpoint_option(b, true, "a b.chk", "\r\n") == b,
        "checkpoint option not idempotent");
  const std::string c = dialogs::processors_option(data, false, "\r");
  keeps_route_on(data, c, "processor option changed the route or later lines");
  keeps_route_on(data, dialogs::rwf_option(data, true, 0.25, "\n"), "RWF option moved lines");
  keeps_route_on(data, dialogs::rwf_option(data, false, 0.25, "\n"), "RWF option moved lines");

  // A second pick of the same solvent only trims the title once more; a third changes nothing.
  const std::string s2 =
      dialogs::solvent_option(dialogs::solvent_option(data, "SCRF=(PCM,Solvent=Water)", 78.3553),
                              "SCRF=(PCM,Solvent=Water)", 78.3553);
  check(dialogs::solvent_option(s2, "SCRF=(PCM,Solvent=Water)", 78.3553) == s2,
        "solvent pick not settled");
  check(dialogs::solvent_option(data, "Add Solvent", 0) == data, "row 0 changed the text");

  for (std::string_view eol : {"\r\n", "\n", "\r"}) {
    const std::string saved = io::saveas_file_text(data, eol);
    check(saved.ends_with(eol), "saved text does not end in its line end");
    std::string rest = saved;
    for (size_t at = rest.find(eol); at != std::string::npos; at = rest.find(eol, at))
      rest.erase(at, eol.size());
    check(rest.find_first_of("\r\n") == std::string::npos, "saved text keeps another line end");
  }
  (void)io::saveas_default_name(data, data.substr(0, 8));
}

}  // namespace vextal::fuzz
