/*
 * Reads a chosen file whole and reports failures in a message box, so a caller need only test the
 * result or pass on a reader's refusal.
 */
#include "io/read_chosen.h"

#include "base/number_field.h"
#include "base/platform.h"
#include "ui/files.h"

namespace vextal::io {

std::optional<std::string> read_chosen_file(const ui::FileRef& file, ChosenContent content) {
  std::string why;
  std::optional<std::string> text = ui::read_whole_file(file, &why);
  // Binary content is turned into a failed read here, so it takes the same message path below.
  if (text && content == ChosenContent::Text && base::looks_binary(*text)) {
    why = std::string(base::kNotTextFile);
    text.reset();
  }
  if (!text) {
    base::msgbox("The file \"" + file.Name() + "\" could not be read" +
                 (why.empty() ? std::string(".") : ": " + why));
  }
  return text;
}

void tell_refusal(const std::string& message, const std::string& reason,
                  const std::string& file_name) {
  if (!message.empty())
    base::msgbox(message);
  else if (!reason.empty())
    base::msgbox("The file \"" + file_name + "\" was not read: " + reason + ".");
}

}  // namespace vextal::io
