#include "io/saveas_rules.h"

#include "base/line_endings.h"
#include "base/text.h"

namespace vextal::io {

namespace {

// Every occurrence of `what` (lower case) removed from name, ignoring case.
void remove_nocase(std::string& name, std::string_view what) {
  std::string lower = base::Lowercase(name);
  for (size_t at = lower.find(what); at != std::string::npos; at = lower.find(what, at)) {
    name.erase(at, what.size());
    lower.erase(at, what.size());
  }
}

}  // namespace

std::string saveas_default_name(std::string_view title, std::string_view file_extension) {
  std::string name = title.size() < 3 ? std::string("molecule") : std::string(title);
  for (std::string_view ext :
       {".xyz", ".in", ".txt", ".dat", ".gij", ".gjf", ".mop", ".pdb", ".cin", ".com"})
    remove_nocase(name, ext);
  if (file_extension.size() > 1) name += "." + base::Trim(std::string(file_extension));
  return name;
}

std::string saveas_file_text(std::string_view text, std::string_view eol) {
  std::string out = base::replace_line_endings(text, eol);
  if (!out.ends_with(eol)) out += eol;
  return out;
}

}  // namespace vextal::io
