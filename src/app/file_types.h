#pragma once
// The program's four file types, registered with the platform at start-up. Nothing reads them
// afterwards: open and save commands name them in their dialogs' filter texts ("????",
// "special/any", "text", "TEXT").

#include <optional>
#include <string>

#include "ui/files.h"

namespace vextal::app {

/// One file type as the program describes it. The MIME type, the conforms-to list and the
/// uniform type identifier stay empty; the platform's registry keeps only the name, the
/// extensions and the two codes.
struct FileTypeObject {
  ui::FileType type;
  std::string mime_type;
  std::string conforms_to;
  std::string uniform_type_identifier;
  bool imported = false;

  /// Registers the type with the platform the first time; later calls do nothing and return
  /// false.
  bool Register();
  bool registered() const { return m_registered; }

 private:
  bool m_registered = false;
};

struct FileTypes {
  /// Empty until Initialize runs.
  static std::optional<FileTypeObject> pTextPlain, pTextRichtext, pText, pSpecialAny;

  /// Makes and registers the four types in the order above; run once, before the application
  /// object exists.
  static void Initialize();
};

}  // namespace vextal::app
