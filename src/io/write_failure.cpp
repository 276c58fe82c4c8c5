/*
 * Sends a text to a chosen file through one stream, with a single message box for any failure.
 */
#include "io/write_failure.h"

#include <memory>

#include "base/platform.h"
#include "ui/files.h"

namespace vextal::io {

std::string write_failure_message(const ui::FileRef& file) {
  return "The file \"" + file.Name() + "\" could not be written.";
}

bool write_text_file(const ui::FileRef& file, std::string_view text) {
  std::unique_ptr<ui::TextOutputStream> out = ui::TextOutputStream::Create(file);
  if (out) {
    out->Write(text);
    // Close decides success; a null stream goes straight to the message.
    if (out->Close()) return true;
  }
  base::msgbox(write_failure_message(file));
  return false;
}

}  // namespace vextal::io
