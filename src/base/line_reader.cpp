#include "base/line_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vextal::base {

// Most lines are short: the first 16 bytes are tried alone, then 32 at a time.
const char* find_line_end(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  const auto ends_in = [&](const char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr));
  };
  if (end - p >= 16) {
    if (const auto m = static_cast<unsigned>(_mm_movemask_epi8(ends_in(p))))
      return p + std::countr_zero(m);
    p += 16;
  }
  for (; end - p >= 32; p += 32) {
    const auto a = static_cast<unsigned>(_mm_movemask_epi8(ends_in(p)));
    const auto b = static_cast<unsigned>(_mm_movemask_epi8(ends_in(p + 16)));
    if (const unsigned m = a | b << 16) return p + std::countr_zero(m);
  }
  for (; end - p >= 16; p += 16)
    if (const auto m = static_cast<unsigned>(_mm_movemask_epi8(ends_in(p))))
      return p + std::countr_zero(m);
#endif
  for (; p < end; ++p)
    if (*p == '\n' || *p == '\r') return p;
  return end;
}

void LineReader::Free::operator()(char* p) const { std::free(p); }

bool LineReader::fill() {
  if (!m_in || m_eof) return false;
  // What is kept moves to the front, and the searches with it. A line longer than the buffer
  // doubles it, and the chunks grow with it, so a line of any length costs a few copies of
  // itself.
  const size_t kept = m_size - m_pos;
  m_searched = m_searched > m_pos ? m_searched - m_pos : 0;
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

bool LineReader::next(std::string_view& line) {
  return next(line, [](const char*, const char* from, const char* end) { return find_line_end(from, end); });
}

}  // namespace vextal::base
