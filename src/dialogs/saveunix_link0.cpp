/*
 * Edits the "%" lines of a deck through one routine, link0_option, which the four option functions
 * call with their key and new lines. It cuts the text, lets sort_lines drop short lines and find
 * the route, rebuilds the lines into a second list and joins them.
 */
#include "dialogs/saveunix_link0.h"

#include <cmath>
#include <cstdio>

#include "base/line_endings.h"
#include "base/text.h"
#include "dialogs/saveunix_lines.h"

namespace vextal::dialogs {

namespace {

// Matches the key anywhere in the line, so "%nproc" also finds "%NProcShared=4".
bool holds_nocase(std::string_view line, std::string_view key) {
  return base::Lowercase(line).find(base::Lowercase(key)) != std::string::npos;
}

// The lines kept before the route line, and the route line's place (lines.size() for none).
size_t sort_lines(std::vector<Line>& lines) {
  size_t route = lines.size();
  // The "#" must stand in the first column here, whereas route_offset accepts blanks before it.
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].text.empty() && lines[i].text[0] == '#') {
      route = i;
      break;
    }
  if (route == lines.size()) return route;
  std::vector<Line> kept;
  for (size_t i = 0; i < route; ++i)
    if (lines[i].text.size() >= 5) kept.push_back(lines[i]);
  // The route's index moves down by the number of dropped lines; callers must use this value, not
  // the old one.
  const size_t new_route = kept.size();
  kept.insert(kept.end(), lines.begin() + static_cast<std::ptrdiff_t>(route), lines.end());
  lines = std::move(kept);
  return new_route;
}

bool is_link0(const Line& l) { return !l.text.empty() && l.text[0] == '%'; }

}  // namespace

std::string line_end_of(std::string_view text, std::string_view eol) {
  const base::LineEndCounts n = base::count_line_ends(text);
  if (n.cr + n.lf + n.crlf == 0) return std::string(eol);
  return std::string(base::detect_line_ending(text));
}

std::string link0_option(std::string_view text, std::string_view key,
                         const std::vector<std::string>& new_lines, std::string_view eol_view) {
  const std::string eol = line_end_of(text, eol_view);
  std::vector<Line> lines = cut(text);
  size_t route = sort_lines(lines);
  std::vector<Line> out;
  bool found = false;
  // Indexes out rather than lines, because replacements and removals shift the positions.
  size_t last_block = std::string::npos;  // in out
  for (size_t i = 0; i < lines.size(); ++i) {
    // With no route line, route equals lines.size(), so every "%" line counts as part of the
    // block.
    const bool block = i < route && is_link0(lines[i]);
    if (block && holds_nocase(lines[i].text, key)) {
      found = true;
      for (size_t k = 0; k < new_lines.size(); ++k)
        out.push_back({new_lines[k], k + 1 == new_lines.size() ? lines[i].end : eol});
      if (!new_lines.empty()) last_block = out.size() - 1;
      continue;
    }
    out.push_back(lines[i]);
    if (block) last_block = out.size() - 1;
  }
  if (!found && !new_lines.empty()) {
    size_t at = 0;
    if (last_block != std::string::npos) {
      at = last_block + 1;
      // The block's last line may be the text's last line, with no line end yet.
      if (out[last_block].end.empty()) out[last_block].end = eol;
    } else if (route < lines.size()) {
      // The route index fits out as well: nothing was found, so out is still a line-for-line copy
      // of lines.
      at = route;
    }
    std::vector<Line> add;
    for (const std::string& s : new_lines) add.push_back({s, eol});
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), add.begin(), add.end());
  }
  return join(out);
}

std::string memory_option(std::string_view text, std::string_view caption, std::string_view eol) {
  const std::string c = base::Trim(std::string(caption));
  // Compared case-sensitively after trimming; any other caption is written into the line as it is.
  if (c == "none") return link0_option(text, "%mem", {}, eol);
  return link0_option(text, "%mem", {"%mem=" + c}, eol);
}

std::string checkpoint_option(std::string_view text, bool checked, std::string_view name,
                              std::string_view eol) {
  if (!checked) return link0_option(text, "%chk", {}, eol);
  return link0_option(text, "%chk", {"%chk=" + base::ReplaceAll(name, " ", "")}, eol);
}

std::string processors_option(std::string_view text, bool checked, std::string_view eol) {
  if (!checked) return link0_option(text, "%nproc", {}, eol);
  return link0_option(text, "%nproc", {"%nproc=2"}, eol);
}

std::string rwf_option(std::string_view text, bool checked, double r, std::string_view eol) {
  if (checked) {
    char n[16];
    // r = 0.5 gives 49999.5, rounded to "50000"; r = 0.00012 gives "00012". With r below 1 the
    // number never exceeds five digits.
    std::snprintf(n, sizeof n, "%05d", static_cast<int>(std::lround(r * 99999.0)));
    return link0_option(text, "%RWF=", {std::string("%RWF=rwf") + n + ",600GB", "%NoSave"}, eol);
  }
  std::string out = link0_option(text, "%RWF=", {}, eol);
  // Up to two "%NoSave" lines of the block go with the files they kept.
  for (int pass = 0; pass < 2; ++pass) {
    // Cuts afresh on each pass, since an erase shifts the indexes; out is rewritten only when a
    // line goes.
    std::vector<Line> lines = cut(out);
    const size_t route = sort_lines(lines);
    for (size_t i = 0; i < route && i < lines.size(); ++i) {
      if (is_link0(lines[i]) && base::equals_nocase(base::Trim(lines[i].text), "%NoSave")) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        out = join(lines);
        break;
      }
    }
  }
  return out;
}

}  // namespace vextal::dialogs
