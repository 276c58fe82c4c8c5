#pragma once
// File references, the program's data folder, and the streams the program reads and writes.
//
// Paths come in two forms. The platform form is the operating system's own ("/home/u/x.txt").
// The colon form is the one the program builds by concatenation: the platform path with every
// '/' turned into ':' and every ':' inside a name turned into '/', so the two convert both ways
// without loss; a folder's colon form ends with ':'. A colon path that is not absolute
// ("work.out", "Vextal:gvextal.out") lies in the program's data folder.
//
// Texts are bytes: nothing is decoded or converted on reading or writing, so NUL, CR, LF and every
// other control character arrive as they were. Code that shows a text to the user passes it
// through to_utf8_from_latin1_if_invalid() first.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"

namespace vextal::ui {

/// A file could not be read or written as asked (too large, unreadable). The message is meant for
/// the user.
class FileError : public base::Exception {
 public:
  using base::Exception::Exception;
};

/// The largest file (or single line) read into memory: 512 MiB. Larger ones are refused with a
/// FileError rather than exhausting memory.
inline constexpr std::uint64_t kMaxReadBytes = 512ull << 20;

class TextInputStream;
class TextOutputStream;
class BinaryOutputStream;

class FileRef {
 public:
  /// Refers to nothing: Exists() is false and every operation fails.
  FileRef() = default;

  /// From a platform path; a relative one is taken from the current folder. A trailing '/' marks
  /// a folder that need not exist yet.
  static FileRef from_path(std::string_view platform_path);
  /// From a colon path: an absolute one as it stands, a relative one inside the data folder.
  /// "" is the data folder itself; a trailing ':' marks a folder.
  static FileRef beside_program(std::string_view colon_path = "");

  bool valid() const { return !m_path.empty(); }
  /// The last component, without its folder ("" for the root or an invalid reference).
  std::string Name() const;
  /// The platform path, without a trailing separator (except for the root).
  std::string AbsolutePath() const;
  /// The colon form; a folder's ends with ':'.
  std::string ColonPath() const;

  bool Exists() const;
  bool IsFolder() const;
  /// The size in bytes, 0 when it is missing or not a file.
  std::uint64_t Length() const;
  /// The containing folder (itself for the root).
  FileRef Parent() const;
  /// The item called name inside this folder; invalid when name holds a '/' or is "", "." or "..".
  FileRef Child(std::string_view name) const;

  /// Removes a file or an empty folder; false when nothing was removed.
  bool Delete() const;
  /// Makes the folder (and missing parents); true when a folder is there afterwards, also when it
  /// already was (its contents are left alone).
  bool CreateAsFolder() const;
  /// Copies this file onto dest, replacing it only once the copy is complete. A dest that is an
  /// existing folder receives the copy under this file's name. A folder is copied with its
  /// contents, and only to a place where nothing exists yet. False on any failure.
  bool CopyTo(const FileRef& dest) const;

  /// Classic Mac type and creator codes. This platform has nowhere to keep them: setting is
  /// accepted and ignored, and both read back as "????".
  std::string MacType() const { return "????"; }
  std::string MacCreator() const { return "????"; }
  void setMacType(std::string_view) {}
  void setMacCreator(std::string_view) {}

  /// The file opened for reading; nullptr when it is missing, not a plain file (a folder, a
  /// device, a pipe), or unreadable.
  std::unique_ptr<TextInputStream> OpenAsTextFile() const;
  /// A new text file that replaces this one when closed; nullptr when it cannot be made.
  std::unique_ptr<TextOutputStream> CreateTextFile() const;
  /// A new binary file of the registered file type type_name (the name is only a label here);
  /// replaces this one when closed; nullptr when it cannot be made.
  std::unique_ptr<BinaryOutputStream> CreateBinaryFile(std::string_view type_name = "") const;

  bool operator==(const FileRef& other) const { return m_path == other.m_path; }

 private:
  std::string m_path;     // absolute, lexically normal, no trailing '/' except for the root
  bool m_folder = false;  // named as a folder (trailing separator) when it was made
};

/// The program's data folder ("beside the program"): $VEXTAL_DATA_DIR when that is set and not
/// empty, else the per-user application data folder. Made on first use; if it cannot be made, the
/// reference is still returned and writes into it fail.
FileRef program_folder();

/// Converts between the two path forms (see the top of this file). Neither touches the disk.
std::string colon_to_platform(std::string_view colon_path);
std::string platform_to_colon(std::string_view platform_path);

/// The whole file as bytes; nullopt (and *why set, when given) when it is missing, unreadable or
/// larger than kMaxReadBytes.
std::optional<std::string> read_whole_file(const FileRef& f, std::string* why = nullptr);

/// Reads a file front to back. ReadLine() strips one terminator: LF, CR or CR LF.
class TextInputStream {
 public:
  ~TextInputStream();
  TextInputStream(const TextInputStream&) = delete;
  TextInputStream& operator=(const TextInputStream&) = delete;

  /// nullptr when the file is missing, not a plain file, or cannot be opened.
  static std::unique_ptr<TextInputStream> Open(const FileRef& f);

  /// The next line without its terminator; "" at the end. A line longer than kMaxReadBytes throws
  /// FileError.
  std::string ReadLine();
  /// Everything not read yet; throws FileError when that is more than kMaxReadBytes.
  std::string ReadAll();
  /// True when no byte is left.
  bool Eof() const;
  /// Releases the file; later reads give "" and Eof() is true.
  void Close();

 private:
  TextInputStream();
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

/// Writes a text file that replaces the old one only when complete: the bytes go to a temporary
/// file in the same folder, which Close() flushes to disk and renames over the target. A failed
/// write or rename leaves the old file as it was. Destroying an open stream closes it, unless
/// an exception is unwinding past it: then the new content is dropped and the old file kept.
class TextOutputStream {
 public:
  ~TextOutputStream();
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  /// nullptr when the temporary file cannot be made (no such folder, not writable, a folder in
  /// the way).
  static std::unique_ptr<TextOutputStream> Create(const FileRef& f);

  void Write(std::string_view text);
  /// text followed by Delimiter().
  void WriteLine(std::string_view text);
  /// The line ending WriteLine() appends: "\n" unless set.
  const std::string& Delimiter() const { return m_delimiter; }
  void setDelimiter(std::string d) { m_delimiter = std::move(d); }
  /// Puts the new file in place. True when it holds everything written; false (old file kept)
  /// when any write, the flush or the rename failed. Later calls give the same answer.
  bool Close();

 private:
  TextOutputStream();
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  std::string m_delimiter = "\n";
};

/// A binary file, replaced as completely as TextOutputStream does. Numbers are written as
/// 8-byte IEEE doubles, least significant byte first, in every file.
class BinaryOutputStream {
 public:
  ~BinaryOutputStream();
  BinaryOutputStream(const BinaryOutputStream&) = delete;
  BinaryOutputStream& operator=(const BinaryOutputStream&) = delete;

  static std::unique_ptr<BinaryOutputStream> Create(const FileRef& f);

  void WriteDouble(double v);
  void WriteBytes(std::string_view bytes);
  bool Close();

 private:
  BinaryOutputStream();
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

/// A file type as the open and save dialogs know it. Extensions are written ".a;.b" as one text.
struct FileType {
  std::string name;         // "text/plain"
  std::string extensions;   // ".ascii;.text;.txt", "" for none
  std::string mac_type;     // "TEXT"
  std::string mac_creator;  // "ttxt"
};

/// Registers a type for the dialogs' filters (a second type of the same name replaces the first).
void register_file_type(const FileType& type);
const std::vector<FileType>& registered_file_types();
/// The name filters a dialog offers for a filter text: entries separated by ';', each matching a
/// registered type by name or by type code (case counts). Gives lines such as
/// "text/plain (*.ascii *.text *.txt)", and "All files (*)" last whenever an entry matched
/// nothing, or matched a type without extensions.
std::vector<std::string> dialog_name_filters(std::string_view filter);

/// bytes unchanged when they are valid UTF-8 (base::is_valid_utf8); else each byte read as Latin-1 and written as UTF-8,
/// so any file's text can be shown. For display only: the result is not the file's bytes.
std::string to_utf8_from_latin1_if_invalid(std::string_view bytes);

}  // namespace vextal::ui
