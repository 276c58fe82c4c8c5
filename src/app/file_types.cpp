/*
 * Fills the four static slots and hands each description to the platform's registry as soon as it
 * is complete.
 */
#include "app/file_types.h"

namespace vextal::app {

std::optional<FileTypeObject> FileTypes::pTextPlain, FileTypes::pTextRichtext, FileTypes::pText,
    FileTypes::pSpecialAny;

bool FileTypeObject::Register() {
  if (m_registered) return false;
  // The flag is set after this call, so a registration that throws leaves the type unregistered
  // and open to another try.
  ui::register_file_type(type);
  m_registered = true;
  return true;
}

namespace {

void make(std::optional<FileTypeObject>& slot, const char* name, const char* extensions,
          const char* type_code, const char* creator_code) {
  // Replaces whatever the slot held, its registered flag included, so a second Initialize would
  // register the types again.
  slot.emplace();
  FileTypeObject& t = *slot;
  t.type.name = name;
  t.type.extensions = extensions;
  t.type.mac_type = type_code;
  t.type.mac_creator = creator_code;
  t.mime_type.clear();
  t.imported = true;
  t.conforms_to.clear();
  t.Register();
}

}  // namespace

void FileTypes::Initialize() {
  make(pTextPlain, "text/plain", ".ascii;.text;.txt", "TEXT", "ttxt");
  make(pTextRichtext, "text/richtext", ".rtx", "TEXT", "V*ad");
  make(pText, "text", "", "TEXT", "V*ad");
  make(pSpecialAny, "special/any", "", "????", "????");
}

}  // namespace vextal::app
