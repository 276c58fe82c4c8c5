#include "base/line_reader.h"

#include <cstring>

namespace vextal::base {

bool LineReader::fill() {
  if (!m_in || m_eof) return false;
  m_buffer.erase(0, m_buffer.size() - m_text.size());
  const size_t old = m_buffer.size();
  constexpr size_t kChunk = size_t{1} << 16;
  m_buffer.resize(old + kChunk);
  m_in->read(m_buffer.data() + old, static_cast<std::streamsize>(kChunk));
  const auto got = static_cast<size_t>(m_in->gcount());
  m_buffer.resize(old + got);
  if (got == 0) m_eof = true;
  m_text = m_buffer;
  return got > 0;
}

bool LineReader::next(std::string_view& line) {
  for (;;) {
    if (m_pending_cr) {
      if (m_text.empty() && fill()) continue;
      if (!m_text.empty() && m_text.front() == '\n') m_text.remove_prefix(1);
      m_pending_cr = false;
    }
    // Two vectorised searches beat one search for either character.
    const size_t size = m_text.size();
    const char* lf = size ? static_cast<const char*>(std::memchr(m_text.data(), '\n', size)) : nullptr;
    size_t end = lf ? static_cast<size_t>(lf - m_text.data()) : size;
    if (const void* cr = end ? std::memchr(m_text.data(), '\r', end) : nullptr)
      end = static_cast<size_t>(static_cast<const char*>(cr) - m_text.data());
    if (end < size) {
      line = m_text.substr(0, end);
      m_pending_cr = m_text[end] == '\r';
      m_text.remove_prefix(end + 1);
      ++m_line_number;
      return true;
    }
    if (fill()) continue;
    if (!m_text.empty() || m_line_number == 0) {
      line = m_text;
      m_text = {};
      ++m_line_number;
      return true;
    }
    return false;
  }
}

}  // namespace vextal::base
