#pragma once
// Reading a text stream one line at a time, in chunks, without holding the whole text.

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace vextal::base {

/// Splits a stream into lines at LF, CR or CR LF (the terminator is never part of a line).
/// A text that does not end with a terminator still gives its last line; an empty text gives
/// one empty line, as a line-at-a-time read of an empty file does. Each byte is searched once,
/// for both terminators together, however long the line.
class LineReader {
 public:
  /// `max_line`: a line longer than this many bytes ends the read (see `too_long`).
  explicit LineReader(std::istream& in, size_t max_line = std::string_view::npos)
      : m_in(&in), m_max_line(max_line) {}
  /// Reads a whole text held in memory (no copy is made; `text` must outlive the reader).
  explicit LineReader(std::string_view text, size_t max_line = std::string_view::npos)
      : m_data(text.data()), m_size(text.size()), m_in(nullptr), m_max_line(max_line) {}

  /// The next line, valid until the next call; false once the text is exhausted.
  bool next(std::string_view& line);
  /// next(), with the end of the line found by `split(line_start, from, end)`: the first LF or CR
  /// in [line_start, end), or `end` when there is none; the bytes before `from` are known to
  /// hold none. A reader that has its own pass over each line's bytes looks for the end in that
  /// pass. When it gives `end`, more is read and it is asked again, from the same line start.
  /// It may give up past the reader's limit (any place further than that from line_start):
  /// the line is too long either way.
  template <typename Split>
  bool next(std::string_view& line, Split&& split);
  /// Lines handed out so far (the line just returned has this number, from 1).
  size_t line_number() const { return m_line_number; }
  /// The read ended at a line longer than the reader's limit (line_number() + 1), unread.
  bool too_long() const { return m_too_long; }

 private:
  bool fill();

  size_t m_searched = 0;  // the end of the bytes from m_pos known to hold no LF or CR

  // A stream's chunks, grown in place (realloc) so a long line is not copied at every
  // doubling; what is held is m_data[m_pos, m_size), the unread end of the text.
  struct Free {
    void operator()(char* p) const;
  };
  std::unique_ptr<char, Free> m_buffer;
  size_t m_capacity = 0;
  const char* m_data = nullptr;  // the text, or the stream's buffer
  size_t m_pos = 0, m_size = 0;
  std::istream* m_in;
  size_t m_max_line;
  bool m_too_long = false;
  size_t m_line_number = 0;
  bool m_pending_cr = false;  // the last line ended in CR: an LF right after it is its pair
  bool m_eof = false;
};

/// The first LF or CR in [p, end), or end.
const char* find_line_end(const char* p, const char* end);

template <typename Split>
bool LineReader::next(std::string_view& line, Split&& split) {
  for (;;) {
    if (m_pending_cr) {
      if (m_pos == m_size && fill()) continue;
      if (m_pos < m_size && m_data[m_pos] == '\n') ++m_pos;
      m_pending_cr = false;
    }
    const char* start = m_data + m_pos;
    const size_t from = m_searched > m_pos ? m_searched : m_pos;
    const auto stop = static_cast<size_t>(split(start, m_data + from, m_data + m_size) - m_data);
    m_searched = stop;
    const size_t size = m_size - m_pos, end = stop - m_pos;
    if (end > m_max_line || (end == size && size > m_max_line)) {
      m_too_long = true;
      return false;
    }
    if (end < size) {
      line = std::string_view(start, end);
      m_pending_cr = m_data[stop] == '\r';
      m_pos = stop + 1;
      ++m_line_number;
      return true;
    }
    if (fill()) continue;
    // A fill that found nothing more may still have moved what is held.
    if (size != 0 || m_line_number == 0) {
      line = std::string_view(m_data + m_pos, size);
      m_pos = m_size;
      ++m_line_number;
      return true;
    }
    return false;
  }
}

}  // namespace vextal::base
