// The window-set file reader on any bytes: it never throws, and the slots it reads, written as
// a set and read again, come back the same (texts, names, flags). One ambiguity of the layout
// is allowed: a filled slot named "empty" whose text is empty reads back as an empty slot.

#include <string>
#include <string_view>

#include "base/text.h"
#include "edit/window_set.h"
#include "support/entry.h"

namespace vextal::fuzz {

void one_input(std::string_view data) {
  const edit::WindowSetRead r = edit::read_window_set(data, "input");
  if (!r.ok) {
    check(!r.refusal.empty(), "a set refused without a message");
    return;
  }
  edit::WindowSet set;
  for (size_t k = 0; k < 4; ++k)
    if (r.slots[k]) set[k] = {r.slots[k]->text, r.slots[k]->name.value_or(""), r.slots[k]->filled};
  const edit::WindowSetWrite out = edit::write_window_set(set);
  check(out.ok, "a set that was read cannot be written");
  const edit::WindowSetRead again = edit::read_window_set(out.text, "again");
  check(again.ok && again.note.empty(), "a written set does not read back whole");
  for (size_t k = 0; k < 4; ++k) {
    check(again.slots[k].has_value(), "a written slot is missing");
    check(again.slots[k]->text == set[k].text, "a slot's text changed on the round trip");
    check(again.slots[k]->name.value_or("") == set[k].name, "a slot's name changed");
    const bool ambiguous = set[k].text.empty() && base::equals_nocase(set[k].name, "empty");
    check(again.slots[k]->filled == set[k].filled || ambiguous, "a slot's flag changed");
  }
}

}  // namespace vextal::fuzz
