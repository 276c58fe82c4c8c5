// Text and binary streams. Reading goes through a plain buffered std::ifstream (bytes only, one
// pass); writing through QSaveFile, which writes a temporary file beside the target, syncs it and
// renames it over the target on commit, so an interrupted or failed save never leaves half a file.

#include <QFile>
#include <QSaveFile>
#include <bit>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ui/files.h"

namespace vextal::ui {

namespace {

// Sizes in MiB, rounded up, so a file just over the limit does not read as the limit itself.
std::string too_large(const std::string& name, std::uint64_t bytes) {
  return "The file \"" + name + "\" is too large to read (" +
         std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB; the limit is " +
         std::to_string(kMaxReadBytes >> 20) + " MiB).";
}

constexpr std::size_t kChunk = 1 << 16;

}  // namespace

struct TextInputStream::Impl {
  std::ifstream in;
  std::string name;
  std::vector<char> buf = std::vector<char>(kChunk);
  std::size_t pos = 0;
  std::size_t len = 0;

  // Makes sure a byte is buffered; false at the end of the file.
  bool fill() {
    if (pos < len) return true;
    if (!in.is_open() || !in) return false;
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    len = static_cast<std::size_t>(in.gcount());
    pos = 0;
    return len > 0;
  }
};

TextInputStream::TextInputStream() : m_impl(std::make_unique<Impl>()) {}
TextInputStream::~TextInputStream() = default;

std::unique_ptr<TextInputStream> TextInputStream::Open(const FileRef& f) {
  // Only plain files: opening a pipe would wait for a writer, and a device may never end.
  std::error_code ec;
  if (!f.valid() || !std::filesystem::is_regular_file(f.AbsolutePath(), ec)) return nullptr;
  std::unique_ptr<TextInputStream> s(new TextInputStream());
  s->m_impl->in.open(f.AbsolutePath(), std::ios::binary);
  if (!s->m_impl->in.is_open()) return nullptr;
  s->m_impl->name = f.Name();
  return s;
}

std::string TextInputStream::ReadLine() {
  Impl& d = *m_impl;
  std::string line;
  while (d.fill()) {
    const char* begin = d.buf.data() + d.pos;
    const char* end = d.buf.data() + d.len;
    const char* stop = begin;
    while (stop != end && *stop != '\n' && *stop != '\r') ++stop;
    const auto run = static_cast<std::size_t>(stop - begin);
    if (line.size() + run > kMaxReadBytes) throw FileError(too_large(d.name, line.size() + run));
    line.append(begin, run);
    d.pos += run;
    if (stop == end) continue;
    const char terminator = *stop;
    ++d.pos;
    if (terminator == '\r' && d.fill() && d.buf[d.pos] == '\n') ++d.pos;
    break;
  }
  return line;
}

std::string TextInputStream::ReadAll() {
  Impl& d = *m_impl;
  std::string out;
  if (d.pos < d.len) out.assign(d.buf.data() + d.pos, d.len - d.pos);
  d.pos = d.len = 0;
  if (!d.in.is_open() || !d.in) return out;
  // A size known up front is refused before anything is read; devices and pipes that report none
  // are stopped once they pass the limit.
  const auto here = d.in.tellg();
  if (here >= 0 && d.in.seekg(0, std::ios::end)) {
    const auto last = d.in.tellg();
    if (last >= here) {
      const auto rest = static_cast<std::uint64_t>(last - here) + out.size();
      if (rest > kMaxReadBytes) throw FileError(too_large(d.name, rest));
      out.reserve(static_cast<std::size_t>(rest));
    }
    d.in.clear();
    d.in.seekg(here);
  }
  d.in.clear();
  while (d.in) {
    d.in.read(d.buf.data(), static_cast<std::streamsize>(d.buf.size()));
    const auto n = static_cast<std::size_t>(d.in.gcount());
    if (n == 0) break;
    if (out.size() + n > kMaxReadBytes) throw FileError(too_large(d.name, out.size() + n));
    out.append(d.buf.data(), n);
  }
  return out;
}

bool TextInputStream::Eof() const { return !m_impl->fill(); }

void TextInputStream::Close() {
  m_impl->in.close();
  m_impl->pos = m_impl->len = 0;
}

namespace {

// The part both output streams share: a QSaveFile, the first failure, and the commit.
struct SafeWriter {
  std::string path;
  QSaveFile file;
  bool failed = false;
  bool closed = false;
  bool result = false;
  int exceptions_at_open = std::uncaught_exceptions();

  explicit SafeWriter(const std::string& p) : path(p), file(QFile::decodeName(p.c_str())) {}

  bool open() {
    // A folder in the way would otherwise only fail at the rename, after all the writing.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    return file.open(QIODevice::WriteOnly);
  }
  void write(const char* data, std::size_t n) {
    if (closed || failed || n == 0) return;
    const auto wrote = file.write(data, static_cast<qint64>(n));
    if (wrote != static_cast<qint64>(n)) failed = true;
  }
  bool close() {
    if (closed) return result;
    closed = true;
    if (failed) {
      file.cancelWriting();
      file.commit();  // drops the temporary file
      result = false;
    } else {
      result = file.commit();
    }
    return result;
  }
  // Destroyed while open: keep the new content unless an exception cut the writing short.
  void finish() {
    if (closed) return;
    if (std::uncaught_exceptions() > exceptions_at_open) failed = true;
    close();
  }
};

}  // namespace

struct TextOutputStream::Impl {
  explicit Impl(const std::string& path) : writer(path) {}
  SafeWriter writer;
};

TextOutputStream::TextOutputStream() = default;
TextOutputStream::~TextOutputStream() {
  if (m_impl) m_impl->writer.finish();
}

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FileRef& f) {
  if (!f.valid()) return nullptr;
  std::unique_ptr<TextOutputStream> s(new TextOutputStream());
  s->m_impl = std::make_unique<Impl>(f.AbsolutePath());
  if (!s->m_impl->writer.open()) {
    s->m_impl.reset();
    return nullptr;
  }
  return s;
}

void TextOutputStream::Write(std::string_view text) {
  m_impl->writer.write(text.data(), text.size());
}

void TextOutputStream::WriteLine(std::string_view text) {
  Write(text);
  Write(m_delimiter);
}

bool TextOutputStream::Close() { return m_impl->writer.close(); }

struct BinaryOutputStream::Impl {
  explicit Impl(const std::string& path) : writer(path) {}
  SafeWriter writer;
};

BinaryOutputStream::BinaryOutputStream() = default;
BinaryOutputStream::~BinaryOutputStream() {
  if (m_impl) m_impl->writer.finish();
}

std::unique_ptr<BinaryOutputStream> BinaryOutputStream::Create(const FileRef& f) {
  if (!f.valid()) return nullptr;
  std::unique_ptr<BinaryOutputStream> s(new BinaryOutputStream());
  s->m_impl = std::make_unique<Impl>(f.AbsolutePath());
  if (!s->m_impl->writer.open()) {
    s->m_impl.reset();
    return nullptr;
  }
  return s;
}

void BinaryOutputStream::WriteDouble(double v) {
  auto bits = std::bit_cast<std::uint64_t>(v);
  char bytes[8];
  for (char& b : bytes) {
    b = static_cast<char>(bits & 0xFF);
    bits >>= 8;
  }
  m_impl->writer.write(bytes, sizeof bytes);
}

void BinaryOutputStream::WriteBytes(std::string_view bytes) {
  m_impl->writer.write(bytes.data(), bytes.size());
}

bool BinaryOutputStream::Close() { return m_impl->writer.close(); }

std::unique_ptr<TextInputStream> FileRef::OpenAsTextFile() const {
  return TextInputStream::Open(*this);
}

std::unique_ptr<TextOutputStream> FileRef::CreateTextFile() const {
  return TextOutputStream::Create(*this);
}

std::unique_ptr<BinaryOutputStream> FileRef::CreateBinaryFile(std::string_view) const {
  return BinaryOutputStream::Create(*this);
}

}  // namespace vextal::ui
