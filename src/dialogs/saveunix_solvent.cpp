/*
 * Rewrites the SCRF option on the route lines and marks the title with the dielectric constant.
 * solvent_option walks the cut lines, with_option edits each route line, and the last one found
 * decides where the title is.
 */
#include "dialogs/saveunix_solvent.h"

#include "base/convert.h"
#include "base/text.h"
#include "dialogs/saveunix_lines.h"

namespace vextal::dialogs {

namespace {

// The route line with `option` in place of its SCRF option, or after its last word.
std::string with_option(std::string_view route, std::string_view option) {
  std::string l = base::Trim(std::string(route));
  const size_t at = base::Lowercase(l).find("scrf");
  if (at == std::string::npos) return l + " " + std::string(option);
  size_t end;
  if (l.compare(at + 4, 2, "=(") == 0) {
    end = l.find(')', at);
    // An unclosed parenthesis takes the rest of the line with it.
    end = end == std::string::npos ? l.size() : end + 1;
  } else {
    end = l.find_first_of(" \t", at);
    if (end == std::string::npos) end = l.size();
  }
  return l.substr(0, at) + std::string(option) + l.substr(end);
}

}  // namespace

std::string solvent_option(std::string_view text, std::string_view row, double epsilon) {
  if (base::Lowercase(row).find("scrf") == std::string::npos) return std::string(text);
  std::vector<Line> lines = cut(text);
  size_t title = 0;  // 0: no route line edited
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string l = base::Trim(lines[k].text);
    if (l.empty() || l[0] != '#') continue;
    lines[k].text = with_option(l, row);
    // Skips the line after the route: a route at index 1 puts the title at 3. The result is at
    // least 2, which leaves 0 free to mean none.
    title = k + 2;
  }
  if (title > 0 && title < lines.size()) {
    std::string t = lines[title].text;
    const size_t mark = t.find("(solvent eps");
    // Cutting the old mark keeps repeated picks from piling up marks.
    if (mark != std::string::npos) t = base::Trim(t.substr(0, mark));
    lines[title].text = t + " (solvent eps=" + base::str(epsilon) + ")";
  }
  return join(lines);
}

}  // namespace vextal::dialogs
