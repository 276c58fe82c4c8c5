/*
 * Builds a proposed file name and a file's text, both by rewriting a copy of what the caller
 * passes.
 */
#include "io/saveas_rules.h"

#include "base/line_endings.h"
#include "base/text.h"

namespace vextal::io {

std::string remove_nocase(std::string name, std::string_view what) {
  const std::string key = base::Lowercase(what);
  std::string lower = base::Lowercase(name);
  for (size_t at = lower.find(key); at != std::string::npos; at = lower.find(key, at)) {
    // Both strings are cut alike so offsets found in lower stay right for name. The search resumes
    // at the cut, so ".x.xyzyz" without ".xyz" leaves ".xyz".
    name.erase(at, key.size());
    lower.erase(at, key.size());
  }
  return name;
}

std::string saveas_default_name(std::string_view title, std::string_view file_extension) {
  std::string name = title.size() < 3 ? std::string("molecule") : std::string(title);
  for (std::string_view ext :
       {".xyz", ".in", ".txt", ".dat", ".gij", ".gjf", ".mop", ".pdb", ".cin", ".com"})
    name = remove_nocase(name, ext);
  if (file_extension.size() > 1) name += "." + base::Trim(std::string(file_extension));
  return name;
}

std::string saveas_file_text(std::string_view text, std::string_view eol) {
  std::string out = base::replace_line_endings(text, eol);
  if (!out.ends_with(eol)) out += eol;
  return out;
}

}  // namespace vextal::io
