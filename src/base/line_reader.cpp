#include "base/line_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vextal::base {

void LineReader::Free::operator()(char* p) const { std::free(p); }

bool LineReader::fill() {
  if (!m_in || m_eof) return false;
  // What is kept moves to the front, and the searches with it. A line longer than the buffer
  // doubles it, and the chunks grow with it, so a line of any length costs a few copies of
  // itself.
  const size_t kept = m_size - m_pos;
  for (Search* s : {&m_lf, &m_cr}) {
    s->at = s->at != std::string_view::npos && s->at >= m_pos ? s->at - m_pos : std::string_view::npos;
    s->searched = s->searched > m_pos ? s->searched - m_pos : 0;
  }
  if (kept && m_pos != 0) std::memmove(m_buffer.get(), m_buffer.get() + m_pos, kept);
  m_pos = 0;
  m_size = kept;
  constexpr size_t kChunk = size_t{1} << 16;
  const size_t chunk = std::max(kChunk, kept);
  if (kept + chunk > m_capacity) {
    const size_t capacity = std::max(2 * m_capacity, kept + chunk);
    char* grown = static_cast<char*>(std::realloc(m_buffer.get(), capacity));
    if (!grown) throw std::bad_alloc();
    (void)m_buffer.release();
    m_buffer.reset(grown);
    m_capacity = capacity;
  }
  m_data = m_buffer.get();
  m_in->read(m_buffer.get() + kept, static_cast<std::streamsize>(chunk));
  const auto got = static_cast<size_t>(m_in->gcount());
  if (got == 0) m_eof = true;
  m_size = kept + got;
  return got > 0;
}

size_t LineReader::find(Search& s, char c) {
  if (s.at != std::string_view::npos && s.at >= m_pos) return s.at;
  const size_t from = std::max(s.searched, m_pos);
  if (from < m_size) {
    if (const void* p = std::memchr(m_data + from, c, m_size - from)) {
      s.at = s.searched = static_cast<size_t>(static_cast<const char*>(p) - m_data);
      return s.at;
    }
  }
  s.searched = m_size;
  s.at = std::string_view::npos;
  return m_size;
}

bool LineReader::next(std::string_view& line) {
  for (;;) {
    if (m_pending_cr) {
      if (m_pos == m_size && fill()) continue;
      if (m_pos < m_size && m_data[m_pos] == '\n') ++m_pos;
      m_pending_cr = false;
    }
    // Two vectorised searches beat one search for either character. Each goes on to the end of
    // what is held and keeps its answer, so a text of LF lines is searched for CR once per
    // chunk, not once per line.
    const size_t stop = std::min(find(m_lf, '\n'), find(m_cr, '\r'));
    const size_t size = m_size - m_pos, end = stop - m_pos;
    if (end > m_max_line || (end == size && size > m_max_line)) {
      m_too_long = true;
      return false;
    }
    if (end < size) {
      line = std::string_view(m_data + m_pos, end);
      m_pending_cr = m_data[stop] == '\r';
      m_pos = stop + 1;
      ++m_line_number;
      return true;
    }
    if (fill()) continue;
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
