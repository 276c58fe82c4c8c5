#include "base/line_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vextal::base {

void LineReader::Free::operator()(char* p) const { std::free(p); }

bool LineReader::fill() {
  if (!m_in || m_eof) return false;
  // What is kept moves to the front; the searches count from the start of m_text, which stays
  // the start of what is kept. A line longer than the buffer doubles it, and the chunks grow
  // with it, so a line of any length costs a few copies of itself.
  const size_t kept = m_text.size();
  if (kept && m_text.data() != m_buffer.get()) std::memmove(m_buffer.get(), m_text.data(), kept);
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
  m_in->read(m_buffer.get() + kept, static_cast<std::streamsize>(chunk));
  const auto got = static_cast<size_t>(m_in->gcount());
  if (got == 0) m_eof = true;
  m_text = std::string_view(m_buffer.get(), kept + got);
  return got > 0;
}

size_t LineReader::find(char c, size_t limit) {
  Search& s = c == '\n' ? m_lf : m_cr;
  if (s.at != std::string_view::npos) return s.at;
  limit = std::min(limit, m_text.size());
  if (s.searched < limit) {
    if (const void* p = std::memchr(m_text.data() + s.searched, c, limit - s.searched)) {
      s.at = static_cast<size_t>(static_cast<const char*>(p) - m_text.data());
      s.searched = s.at;
      return s.at;
    }
    s.searched = limit;
  }
  return m_text.size();
}

void LineReader::consume(size_t n) {
  m_text.remove_prefix(n);
  for (Search* s : {&m_lf, &m_cr}) {
    if (s->at != std::string_view::npos && s->at < n) s->at = std::string_view::npos;
    if (s->at != std::string_view::npos) s->at -= n;
    s->searched = s->searched > n ? s->searched - n : 0;
  }
}

bool LineReader::next(std::string_view& line) {
  for (;;) {
    if (m_pending_cr) {
      if (m_text.empty() && fill()) continue;
      if (!m_text.empty() && m_text.front() == '\n') consume(1);
      m_pending_cr = false;
    }
    // Two vectorised searches beat one search for either character. Each goes on to the end of
    // what is held and keeps its answer, so a text of LF lines is searched for CR once per
    // chunk, not once per line.
    const size_t size = m_text.size();
    const size_t lf = find('\n', size);
    const size_t end = std::min(lf, find('\r', size));
    if (end > m_max_line || (end == size && size > m_max_line)) {
      m_too_long = true;
      return false;
    }
    if (end < size) {
      line = m_text.substr(0, end);
      m_pending_cr = m_text[end] == '\r';
      consume(end + 1);
      ++m_line_number;
      return true;
    }
    if (fill()) continue;
    if (!m_text.empty() || m_line_number == 0) {
      line = m_text;
      consume(m_text.size());
      ++m_line_number;
      return true;
    }
    return false;
  }
}

}  // namespace vextal::base
