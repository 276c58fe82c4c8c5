/*
 * Turns four window slots into one text file and back, and proposes a file name for the set.
 * Writing refuses a slot whose text contains a line the reader would take for a mark, since the
 * format has no escaping. Reading goes in two passes: the first cuts the file into blocks at the
 * header and end lines, the second joins each block's lines into a slot's text. Both sides share
 * the same mark tests, which must stay in step for a set to read back unchanged.
 */
#include "edit/window_set.h"

#include <vector>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/trim.h"
#include "edit/slots.h"
#include "io/file_kind.h"

namespace vextal::edit {

namespace {

constexpr std::string_view kTitle = "  Window set (four windows with following attributes):";
constexpr std::string_view kMarker = " <----- Header for start of this window";
constexpr std::string_view kNamePrefix = "SOW  window name = ";

/// `s` without blanks, tabs and line ends at either end.
std::string_view trimmed(std::string_view s) { return base::trimmed(s, " \t\r\n"); }

bool is_header(std::string_view line) {
  // The arrow has no letters: lines without it are passed over cheaply.
  return line.find("<-----") != std::string_view::npos &&
         base::find_nocase(line, kMarker) != std::string_view::npos;
}

bool starts_with_nocase(std::string_view trimmed, std::string_view word) {
  return trimmed.size() >= word.size() && base::equals_nocase(trimmed.substr(0, word.size()), word);
}

// Blanks around the mark and its case do not matter, so a text line such as "  eow " also counts
// as an end and makes the writer refuse.
bool is_end(std::string_view line) { return base::equals_nocase(trimmed(line), "EOW"); }

}  // namespace

WindowSetWrite write_window_set(const WindowSet& set) {
  WindowSetWrite w;
  std::string out = std::string(kTitle) + "\n";
  for (size_t k = 0; k < 4; ++k) {
    const WindowSlot& s = set[k];
    out += "  Window " + std::to_string(k + 1) + " is " +
           (s.filled ? name_on_one_line(s.name) : "empty") + "\n";
  }
  out += "\n";
  for (size_t k = 0; k < 4; ++k) {
    const WindowSlot& s = set[k];
    const std::vector<std::string_view> lines = io::text_lines(s.text);
    for (size_t i = 0; i < lines.size(); ++i) {
      // Returning here leaves ok false and text empty, so a half-built file never reaches the
      // caller.
      if (is_end(lines[i]) || is_header(lines[i])) {
        w.refusal = "Window " + std::to_string(k + 1) +
                    " has a line that reads as the file's own mark (line " + std::to_string(i + 1) +
                    ": \"" + base::Trim(lines[i]) + "\"), so the set was not saved.";
        return w;
      }
    }
    out += std::to_string(k + 1) + std::string(kMarker) + "\n";
    out += std::string(kNamePrefix) + name_on_one_line(s.name) + "\n";
    out.reserve(out.size() + s.text.size() + lines.size() + 64);
    for (std::string_view line : lines) out.append(line).push_back('\n');
    // A text ending in a line end gives one more, empty, line; an empty text one empty line.
    const bool ends_open = !s.text.empty() && (s.text.back() == '\n' || s.text.back() == '\r');
    // The extra line end keeps the round trip exact: "a\n" is written as "a" and an empty line,
    // which the reader joins back to "a\n", while "a" gets no empty line.
    if (s.text.empty() || ends_open) out += "\n";
    out += "EOW\n";
  }
  w.ok = true;
  w.text = std::move(out);
  return w;
}

WindowSetRead read_window_set(std::string_view text, std::string_view file_name) {
  WindowSetRead r;
  std::array<bool, 4> summary_empty{};
  struct Block {
    int64_t slot = 0;
    WindowSlotRead read;
    std::vector<std::string_view> lines;
    bool ended = false;
  };
  // Holds every header met, in file order, even one numbered outside 1 to 4. Such a block still
  // closes the one before it, and its own lines are dropped.
  std::vector<Block> blocks;
  int64_t current = 0;
  bool any_end = false;
  for (std::string_view line : io::text_lines(text)) {
    if (is_header(line)) {
      // The slot number is the one leading the header line, so "3 <----- ..." opens slot 3.
      current = base::itrunc(base::val(line));
      blocks.push_back({});
      blocks.back().slot = current;
      continue;
    }
    if (blocks.empty()) {
      // The summary, read for the slots it calls empty.
      const std::string t = base::Trim(line);
      for (int64_t n = 1; n <= 4; ++n)
        if (base::equals_nocase(t, "Window " + std::to_string(n) + " is empty"))
          summary_empty[static_cast<size_t>(n - 1)] = true;
      continue;
    }
    if (current < 1 || current > 4) continue;
    Block& b = blocks.back();
    // Whatever stands between an end line and the next header belongs to no slot.
    if (b.ended) continue;
    if (is_end(line)) {
      b.ended = any_end = true;
      continue;
    }
    // Only the first SOW line of a block is taken as its name. Later ones are text, so a slot text
    // that itself begins with "SOW" survives, because the writer always puts a name line ahead of
    // it.
    if (!b.read.name && starts_with_nocase(trimmed(line), "SOW")) {
      b.read.name = base::Trim(base::Mid(line, 19));
      continue;
    }
    b.lines.push_back(line);
  }
  bool any_slot = false;
  for (size_t k = 0; k < blocks.size(); ++k) {
    Block& b = blocks[k];
    if (b.slot < 1 || b.slot > 4) continue;
    any_slot = true;
    // A missing end line means a cut-off file only when some other block has one and this is the
    // last block. In a file without any end lines, each block simply runs to the next header or
    // the end of the file.
    if (!b.ended && any_end && k + 1 == blocks.size()) {
      r.note = "The file \"" + std::string(file_name) + "\" ends inside the block of window " +
               std::to_string(b.slot) + ", which was left as it was.";
      continue;
    }
    std::string joined;
    size_t size = b.lines.size();
    for (std::string_view l : b.lines) size += l.size();
    joined.reserve(size);
    for (size_t i = 0; i < b.lines.size(); ++i) {
      if (i > 0) joined.push_back('\n');
      joined.append(b.lines[i]);
    }
    b.read.text = std::move(joined);
    // The summary alone cannot decide, because a window named "empty" gives the same summary line;
    // the slot counts as unfilled only if its text is empty too.
    b.read.filled = !(summary_empty[static_cast<size_t>(b.slot - 1)] && b.read.text.empty());
    // When two blocks carry the same number, the later one replaces the earlier.
    r.slots[static_cast<size_t>(b.slot - 1)] = std::move(b.read);
  }
  if (!any_slot) {
    r.refusal = "The file \"" + std::string(file_name) + "\" holds no window set.";
    return r;
  }
  r.ok = true;
  return r;
}

// Slot 3 or 4 stands in only for a name under 6 characters, and only when it is longer.
// "water1.gjf" and "water2.gjf" give "water", just long enough; "mol_a.gjf" and "mol_b.gjf" share
// only "mol_" and give the default. Case is ignored in comparing, and the result keeps the first
// name's case.
std::string window_set_default_name(const std::array<std::string, 4>& names) {
  std::string a = names[0], b = names[1];
  if (a.size() < names[2].size() && a.size() < 6) a = names[2];
  if (b.size() < names[3].size() && b.size() < 6) b = names[3];
  std::string prefix;
  if (a.size() >= 6 && b.size() >= 6) {
    for (size_t i = 0; i < a.size(); ++i) {
      // The last character of b never joins.
      if (i + 1 >= b.size() || !base::equals_nocase(a.substr(i, 1), b.substr(i, 1))) break;
      prefix += a[i];
    }
  }
  return prefix.size() >= 5 ? prefix : "windowset.bkw";
}

}  // namespace vextal::edit
