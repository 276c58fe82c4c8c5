/*
 * Turns platform and colon paths into FileRef values, carries out file operations on them, and
 * chooses the data folder and the file dialogs' filters. Paths are normalised in from_path, which
 * leaves an absolute path with no trailing slash plus a flag for a known folder. An empty path
 * stands for no file, and the operations answer it with false, zero or an empty value. Disk
 * queries mostly take an error_code, so a failure becomes such an answer instead of an exception.
 * The registered file types are the source for the dialog filters.
 */
#include "ui/files.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "base/text.h"

namespace vextal::ui {

namespace fs = std::filesystem;

namespace {

// Exchanging both characters makes this its own inverse, so it serves both directions: "a/b:c"
// becomes "a:b/c", and back again.
std::string swap_separators(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c == '/')
      c = ':';
    else if (c == ':')
      c = '/';
  }
  return out;
}

// A temporary name next to target, unlikely to meet anything already there.
fs::path temporary_beside(const fs::path& target) {
  static std::mt19937_64 engine{std::random_device{}()};
  // The name stays in the target's own folder because a rename cannot cross file systems.
  return target.parent_path() /
         ("." + target.filename().string() + ".part-" + std::to_string(engine() % 1000000000));
}

bool is_folder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace

std::string colon_to_platform(std::string_view colon_path) { return swap_separators(colon_path); }

std::string platform_to_colon(std::string_view platform_path) {
  return swap_separators(platform_path);
}

FileRef FileRef::from_path(std::string_view platform_path) {
  FileRef r;
  if (platform_path.empty()) return r;
  fs::path p{std::string(platform_path)};
  std::error_code ec;
  // Relative paths are resolved against the current working directory, not the program's folder.
  if (p.is_relative()) {
    p = fs::absolute(p, ec);
    if (ec) return r;
  }
  // Works on the text alone, without the disk: "/a/b/../c/" becomes "/a/c/", and below that "/a/c"
  // with the folder flag set. Symbolic links are not followed.
  p = p.lexically_normal();
  std::string s = p.string();
  if (s.size() > 1 && s.back() == '/') {
    r.m_folder = true;
    s.pop_back();
  }
  r.m_path = s;
  if (s == "/") r.m_folder = true;
  return r;
}

FileRef FileRef::beside_program(std::string_view colon_path) {
  if (colon_path.empty()) return program_folder();
  const std::string p = colon_to_platform(colon_path);
  // A leading colon has become a leading slash, so ":a:b" is the absolute "/a/b", while "a:b" is
  // looked up in the program's folder.
  if (fs::path(p).is_absolute()) return from_path(p);
  return from_path(program_folder().AbsolutePath() + "/" + p);
}

std::string FileRef::Name() const {
  if (m_path.empty() || m_path == "/") return "";
  return fs::path(m_path).filename().string();
}

std::string FileRef::AbsolutePath() const { return m_path; }

std::string FileRef::ColonPath() const {
  if (m_path.empty()) return "";
  std::string s = platform_to_colon(m_path);
  // The flag covers folders not created yet, the disk those named without a trailing slash. The
  // folder "/a/b" gives ":a:b:", and the root stays a single colon.
  if ((m_folder || is_folder(m_path)) && s.back() != ':') s += ':';
  return s;
}

bool FileRef::Exists() const {
  std::error_code ec;
  return !m_path.empty() && fs::exists(m_path, ec);
}

// Asks the disk and ignores m_folder, so a folder that does not exist yet answers false.
bool FileRef::IsFolder() const { return is_folder(m_path); }

std::uint64_t FileRef::Length() const {
  std::error_code ec;
  if (m_path.empty() || !fs::is_regular_file(m_path, ec)) return 0;
  const auto n = fs::file_size(m_path, ec);
  return ec ? 0 : static_cast<std::uint64_t>(n);
}

FileRef FileRef::Parent() const {
  if (m_path.empty()) return {};
  // The parent of the root is the root again, so a loop that walks upwards needs its own stop.
  FileRef r = from_path(fs::path(m_path).parent_path().string());
  r.m_folder = true;
  return r;
}

FileRef FileRef::Child(std::string_view name) const {
  // Accepts one plain name only, so the result is a direct entry of this path and never a level
  // above or further down.
  if (m_path.empty() || name.empty() || name == "." || name == ".." ||
      name.find('/') != std::string_view::npos)
    return {};
  return from_path((fs::path(m_path) / std::string(name)).string());
}

bool FileRef::Delete() const {
  std::error_code ec;
  // Removes a file or an empty folder. A folder with content, or a path that does not exist, gives
  // false.
  return !m_path.empty() && fs::remove(m_path, ec) && !ec;
}

bool FileRef::CreateAsFolder() const {
  if (m_path.empty()) return false;
  std::error_code ec;
  fs::create_directories(m_path, ec);
  // The disk decides the answer, so a folder that was already there counts as success.
  return is_folder(m_path);
}

bool FileRef::CopyTo(const FileRef& dest) const {
  if (!Exists() || !dest.valid()) return false;
  fs::path target = dest.m_path;
  // A file copied onto a folder goes inside it: "/x/a.txt" to "/y" is written as "/y/a.txt". A
  // folder gets no such step, and its target must not exist, so two folders are never merged.
  if (dest.IsFolder() && !IsFolder()) target /= Name();
  std::error_code ec;
  if (IsFolder()) {
    if (fs::exists(target, ec)) return false;
    fs::copy(m_path, target, fs::copy_options::recursive, ec);
    return !ec;
  }
  if (fs::is_directory(target, ec)) return false;
  // The copy is completed under a temporary name and then renamed over the target, so a failed
  // copy leaves an existing file as it was.
  const fs::path tmp = temporary_beside(target);
  if (!fs::copy_file(m_path, tmp, ec) || ec) {
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    return false;
  }
  return true;
}

FileRef program_folder() {
  std::string dir;
  if (const char* env = std::getenv("VEXTAL_DATA_DIR"); env && *env) {
    dir = env;
  } else if (!QCoreApplication::applicationName().isEmpty()) {
    dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  }
  if (dir.empty()) {
    dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    dir = dir.empty() ? fs::temp_directory_path().string() + "/Vextal" : dir + "/Vextal";
  }
  // The added slash makes from_path set the folder flag even if creating the folder fails.
  FileRef f = FileRef::from_path(dir + "/");
  f.CreateAsFolder();
  return f;
}

std::optional<std::string> read_whole_file(const FileRef& f, std::string* why) {
  // Fills why on failure only, and accepts a null pointer.
  auto fail = [&](const std::string& message) -> std::optional<std::string> {
    if (why) *why = message;
    return std::nullopt;
  };
  auto in = f.OpenAsTextFile();
  if (!in) return fail("The file \"" + f.Name() + "\" could not be opened.");
  try {
    return in->ReadAll();
  } catch (const FileError& e) {
    return fail(e.what());
  }
}

namespace {
std::vector<FileType>& type_registry() {
  static std::vector<FileType> types;
  return types;
}
}  // namespace

void register_file_type(const FileType& type) {
  auto& types = type_registry();
  auto it = std::find_if(types.begin(), types.end(),
                         [&](const FileType& t) { return t.name == type.name; });
  // A type registered again under its name keeps its place, which also fixes its place among the
  // filters an entry matches.
  if (it != types.end())
    *it = type;
  else
    types.push_back(type);
}

const std::vector<FileType>& registered_file_types() { return type_registry(); }

std::vector<std::string> dialog_name_filters(std::string_view filter) {
  std::vector<std::string> out;
  bool any = false;
  std::size_t start = 0;
  // With <=, an empty filter or a trailing ';' still yields one empty entry. It matches no type
  // and so brings in "All files (*)".
  while (start <= filter.size()) {
    std::size_t end = filter.find(';', start);
    if (end == std::string_view::npos) end = filter.size();
    const std::string_view entry = filter.substr(start, end - start);
    start = end + 1;
    bool matched = false;
    for (const FileType& t : registered_file_types()) {
      // The loop goes on after a match, since several types may share one mac_type. A type with
      // extensions ".txt;.text" gives the patterns "*.txt *.text".
      if (entry.empty() || (entry != t.name && entry != t.mac_type)) continue;
      matched = true;
      std::string patterns;
      std::size_t p = 0;
      while (p < t.extensions.size()) {
        std::size_t q = t.extensions.find(';', p);
        if (q == std::string::npos) q = t.extensions.size();
        const std::string ext = t.extensions.substr(p, q - p);
        if (!ext.empty()) patterns += (patterns.empty() ? "*" : " *") + ext;
        p = q + 1;
      }
      if (patterns.empty()) {
        any = true;
        continue;
      }
      const std::string line = t.name + " (" + patterns + ")";
      if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(line);
    }
    if (!matched) any = true;
  }
  if (any || out.empty()) out.push_back("All files (*)");
  return out;
}

std::string to_utf8_from_latin1_if_invalid(std::string_view bytes) {
  // One invalid sequence makes the whole input count as Latin-1, including any parts that were
  // valid UTF-8.
  if (base::is_valid_utf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      // Latin-1 codes equal the first 256 Unicode code points, so two bytes suffice: 0xE9 becomes
      // 0xC3 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace vextal::ui
