#include "io/convert_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/line_endings.h"
#include "base/platform.h"
#include "base/text.h"

namespace vextal::io {

namespace {

constexpr std::string_view kRule =
    "===============================================================";

// A byte that begins a UTF-8 character (anything but a continuation byte).
bool is_lead(unsigned char b) { return (b & 0xC0) != 0x80; }

int64_t count_leads(std::string_view s) {
  int64_t n = 0;
  for (const char c : s) n += is_lead(static_cast<unsigned char>(c)) ? 1 : 0;
  return n;
}

// Builds what the text area is given from the text a handler means to show, marking ETX, LF
// and CR on the way when asked, and cutting it so that no line holds more than
// kShownLineChars characters and no more than kShownBytes of it are taken. Past that budget
// the rest is only counted, so a huge text costs one quick pass.
class Display {
 public:
  Display(bool utf8, bool mark, std::string_view rtrn) : m_utf8(utf8), m_mark(mark), m_rtrn(rtrn) {}

  void add(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
      if (m_stopped) {
        m_rest += chars_of(s.substr(i));
        return;
      }
      const char c = s[i];
      if (m_mark && (c == '\x03' || c == '\n' || c == '\r')) {
        put_plain(c == '\x03' ? "<ETX>" : c == '\n' ? "<LF>" : "<CR>");
        if (c == '\r') put_plain(m_rtrn);
      } else {
        put(c);
      }
    }
  }

  std::string finish() {
    end_line();
    if (m_stopped) {
      if (!m_out.empty() && m_out.back() != '\n' && m_out.back() != '\r') m_out += m_rtrn;
      m_out += "[... " + std::to_string(m_rest) + " more characters not shown; Save writes them all]";
    }
    return std::move(m_out);
  }

 private:
  void put_plain(std::string_view s) {
    for (const char c : s) put(c);
  }

  void put(char c) {
    const bool start = !m_utf8 || is_lead(static_cast<unsigned char>(c));
    if (start && m_consumed >= kShownBytes) m_stopped = true;
    if (m_stopped) {
      if (start) ++m_rest;
      return;
    }
    ++m_consumed;
    if (c == '\r' || c == '\n') {
      end_line();
      m_out += c;
      return;
    }
    if (start) ++m_line;
    if (m_line > kShownLineChars) {
      if (start) ++m_dropped;
      return;
    }
    m_out += c;
  }

  void end_line() {
    if (m_dropped > 0) m_out += " [... " + std::to_string(m_dropped) + " more characters]";
    m_line = 0;
    m_dropped = 0;
  }

  // Characters the view of s would have held: each marker counts its own characters.
  int64_t chars_of(std::string_view s) const {
    int64_t n = m_utf8 ? count_leads(s) : static_cast<int64_t>(s.size());
    if (!m_mark) return n;
    const int64_t marked_cr = 3 + static_cast<int64_t>(m_rtrn.size());
    for (const char c : s) {
      if (c == '\x03') n += 4;
      if (c == '\n') n += 3;
      if (c == '\r') n += marked_cr;
    }
    return n;
  }

  const bool m_utf8, m_mark;
  const std::string_view m_rtrn;
  std::string m_out;
  int64_t m_consumed = 0;  // bytes of the view taken so far
  int64_t m_line = 0;      // characters of the current line
  int64_t m_dropped = 0;   // characters of the current line past the limit
  bool m_stopped = false;  // the budget is spent: the rest is counted
  int64_t m_rest = 0;      // characters not shown past the budget
};

std::string eol_line(bool local, std::string_view rtrn) {
  const auto code = [&](size_t i) { return std::to_string(static_cast<unsigned char>(rtrn[i])); };
  std::string line = local ? "local endofline for this computer is chr(" :
                             "endofline for this computer is chr(";
  line += rtrn.empty() ? std::string("0") : code(0);
  line += ")";
  if (rtrn.size() > 1) line += " + chr(" + code(rtrn.size() - 1) + ")";
  return line;
}

std::string first_chars(std::string_view text, int64_t n, bool utf8) {
  if (utf8) return base::Left_chars(text, n);
  return std::string(text.substr(0, static_cast<size_t>(n)));
}

// One pass from the left: each occurrence of `from` becomes `to`; matches do not overlap and
// what was written is not searched again.
std::string replace_each(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text.substr(start, at - start)).append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

// The control codes row 2 of the zap menu removes: chr(1) to chr(9), chr(11) and chr(12).
constexpr std::array<bool, 256> kRemovedByZap = [] {
  std::array<bool, 256> removed{};
  for (const int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}) removed[static_cast<size_t>(c)] = true;
  return removed;
}();

// The name of each control character, from code 0 to 31.
constexpr std::array<std::string_view, 32> kControlNames = {
    "Control @      NUL", "Control A      SOH", "Control B      STX", "Control C      ETX",
    "Control D      EOT", "Control E      ENQ", "Control F      ACK", "Control G      BEL",
    "Control H       BS", "Control I       HT", "Control J       LF", "Control K       VT",
    "Control L       FF", "Control M       CR", "Control N       SO", "Control O       SI",
    "Control P      DLE", "Control Q      DC1", "Control R      DC2", "Control S      DC3",
    "Control T      DC4", "Control U      NAK", "Control V      SYN", "Control W      ETB",
    "Control X      CAN", "Control Y       EM", "Control Z      SUB", "Control [      ESC",
    "Control \\       FS", "Control ]       GS", "Control ^       RS", "Control _       US"};

}  // namespace

TextCounts count_text(std::string_view text) {
  TextCounts n;
  unsigned high = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    n.etx += c == 3;
    n.lf += c == 10;
    n.cr += c == 13;
    high |= c;
  }
  n.utf8 = (high & 0x80) == 0 || base::is_valid_utf8(text);
  n.length = (high & 0x80) != 0 && n.utf8 ? count_leads(text) : static_cast<int64_t>(text.size());
  return n;
}

int64_t preview_lines_for(const TextCounts& counts) {
  const int64_t p10 = counts.lf + 1, p13 = counts.cr + 1;
  return p10 < 100 && p13 < 100 ? std::max(p10, p13) : 100;
}

std::string shown_text(ShownBy by, std::string_view fulltext, const TextCounts& counts,
                       std::string_view filename, std::string_view creator, int64_t nshowlines,
                       std::string_view rtrn) {
  const bool gremlins = by == ShownBy::Gremlins;
  Display d(counts.utf8, gremlins, rtrn);
  d.add("filename = ");
  d.add(filename);
  if (by == ShownBy::Open) {
    d.add(", creater code = ");
    d.add(creator);
  }
  d.add(", file length = " + std::to_string(counts.length) + " characters");
  d.add(rtrn);
  if (!gremlins) {
    d.add(eol_line(by == ShownBy::Zap, rtrn));
    d.add(rtrn);
  }
  d.add("N{chr(3)} = " + std::to_string(counts.etx) + ", N{chr(10)} = " +
        std::to_string(counts.lf) + ", N{chr(13)} = " + std::to_string(counts.cr));
  d.add(rtrn);
  d.add(kRule);
  d.add(rtrn);

  const int64_t q = counts.q();
  const char sep = counts.lf > q ? '\n' : counts.cr > q ? '\r' : '\0';
  if (sep == '\0') {
    d.add(first_chars(fulltext, 200, counts.utf8));
    d.add(rtrn);
    return d.finish();
  }
  size_t pos = 0;  // start of the next piece; past the end once the last piece is taken
  for (int64_t i = 1; i <= nshowlines; ++i) {
    if (pos <= fulltext.size()) {
      const size_t end = std::min(fulltext.find(sep, pos), fulltext.size());
      d.add(fulltext.substr(pos, end - pos));
      pos = end + 1;
    }
    if (gremlins && sep == '\n') d.add("\n");
    d.add(rtrn);
    base::platform().yield_point();
  }
  return d.finish();
}

std::string shown_for_display(std::string_view text, bool utf8, std::string_view rtrn) {
  Display d(utf8, false, rtrn);
  d.add(text);
  return d.finish();
}

std::string convert_to_environment(std::string_view text, std::string_view rtrn) {
  return base::replace_line_endings(text, rtrn);
}

std::string zap_gremlins_text(std::string_view text, int64_t row) {
  switch (row) {
    case 0:
      return base::replace_line_endings(text, "\n");
    case 1:
      return base::replace_line_endings(text, "\r");
    case 2: {
      // The eleven removals commute, so one pass gives what a pass per code would. The copy
      // is branch-free: every byte is written and only the kept ones advance the end.
      std::string out(text.size(), '\0');
      const char* src = text.data();
      const char* const stop = src + text.size();
      char* dst = out.data();
      for (; src != stop; ++src) {
        const auto c = static_cast<unsigned char>(*src);
        *dst = *src;
        dst += kRemovedByZap[c] ? 0 : 1;
      }
      out.resize(static_cast<size_t>(dst - out.data()));
      return out;
    }
    case 3:
      return replace_each(text, "\n\x03", "\r");
    case 4:
      return base::replace_line_endings(text, "\r\n");
    case 5:
      return replace_each(text, "\n\r", "\r");
    case 6:
      return replace_each(text, "\r\n\r", "\r");
    case 7:
      return replace_each(text, "\n\n", "\n");
    default:
      return std::string(text);
  }
}

std::string gremlin_names(std::string_view rtrn) {
  std::string out;
  for (int c = 0; c < 32; ++c) {
    out += "chr(" + std::to_string(c);
    if (c == 13) {
      out += ") =        == ";
    } else {
      out += ") =   ";
      out += static_cast<char>(c);
      out += "    == ";
    }
    out += kControlNames[static_cast<size_t>(c)];
    out += rtrn;
  }
  return out;
}

std::string text_to_save(std::string_view fulltext) {
  if (fulltext.find('\0') != std::string_view::npos) return std::string(fulltext);
  return base::with_final_line_end(fulltext, "");
}

}  // namespace vextal::io
