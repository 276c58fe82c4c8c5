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
/// one empty line, as a line-at-a-time read of an empty file does. Each byte is searched once
/// for each terminator, however long the line and whichever terminator the text uses.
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
  /// Lines handed out so far (the line just returned has this number, from 1).
  size_t line_number() const { return m_line_number; }
  /// The read ended at a line longer than the reader's limit (line_number() + 1), unread.
  bool too_long() const { return m_too_long; }

 private:
  bool fill();

  // Where the next LF or CR lies, as an offset from m_data: `at` (npos when none is known, or
  // when it was consumed: before m_pos), and `searched`, the end of the bytes known to hold none.
  struct Search {
    size_t at = std::string_view::npos;
    size_t searched = 0;
  };
  /// Where the next `c` lies (m_size when there is none in what is held), searching only the
  /// bytes not searched before.
  size_t find(Search& s, char c);
  Search m_lf, m_cr;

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

}  // namespace vextal::base
