// The file conversion window's text work on any bytes: the header counts are the byte counts,
// a second conversion changes nothing, the line-end repairs leave only their own line end, the
// control-code removal leaves none of its codes, and no view gives the text area a line longer
// than its limit or more than its budget, also for a text grown past that budget.

#include <algorithm>
#include <string>
#include <string_view>

#include "io/convert_file.h"
#include "support/entry.h"

namespace vextal::fuzz {

namespace {

// The longest note a cut line ends with.
constexpr size_t kNoteChars = 40;

void check_display(const std::string& shown, bool utf8, const char* what) {
  // The budget, one note per cut line in it and the closing line.
  const auto budget = static_cast<size_t>(io::kShownBytes);
  check(shown.size() <= budget + (budget / io::kShownLineChars + 2) * 2 * kNoteChars, what);
  int64_t line = 0;
  for (const char ch : shown) {
    if (ch == '\r' || ch == '\n') {
      line = 0;
    } else if (!utf8 || (static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
      ++line;
      check(line <= io::kShownLineChars + static_cast<int64_t>(kNoteChars), what);
    }
  }
}

void check_views(std::string_view text) {
  const io::TextCounts c = io::count_text(text);
  const int64_t lines = io::preview_lines_for(c);
  check(lines >= 1 && lines <= 100, "preview length out of 1..100");
  for (const io::ShownBy by :
       {io::ShownBy::Open, io::ShownBy::Convert, io::ShownBy::Zap, io::ShownBy::Gremlins})
    check_display(io::shown_text(by, text, c, "f", "????", lines, "\n"), c.utf8,
                  "a view exceeds the display limits");
  check_display(io::shown_for_display(text, c.utf8, "\n"), c.utf8,
                "the full text exceeds the display limits");
}

}  // namespace

void one_input(std::string_view data) {
  const io::TextCounts c = io::count_text(data);
  check(c.etx == std::count(data.begin(), data.end(), '\x03') &&
            c.lf == std::count(data.begin(), data.end(), '\n') &&
            c.cr == std::count(data.begin(), data.end(), '\r'),
        "header counts differ from the byte counts");
  check(c.length <= static_cast<int64_t>(data.size()), "more characters than bytes");

  const std::string converted = io::convert_to_environment(data, "\n");
  check(io::convert_to_environment(converted, "\n") == converted,
        "a second conversion changed the text");

  const std::string unix_text = io::zap_gremlins_text(data, 0);
  check(unix_text.find('\r') == std::string::npos, "row 0 left a CR");
  const std::string dos = io::zap_gremlins_text(data, 4);
  for (size_t i = 0; i < dos.size(); ++i) {
    if (dos[i] == '\r') check(i + 1 < dos.size() && dos[i + 1] == '\n', "row 4 left a lone CR");
    if (dos[i] == '\n') check(i > 0 && dos[i - 1] == '\r', "row 4 left a lone LF");
  }
  const std::string zapped = io::zap_gremlins_text(data, 2);
  check(std::none_of(zapped.begin(), zapped.end(),
                     [](char ch) {
                       const auto b = static_cast<unsigned char>(ch);
                       return (b >= 1 && b <= 9) || b == 11 || b == 12;
                     }),
        "row 2 left one of its codes");
  for (const int64_t row : {3, 5, 6, 7})
    check(io::zap_gremlins_text(data, row).size() <= data.size(), "a substitution grew the text");
  if (c.utf8)
    check(io::count_text(zapped).utf8 && io::count_text(dos).utf8, "a repair broke UTF-8");

  const std::string saved = io::text_to_save(data);
  check(saved.starts_with(data) && saved.size() <= data.size() + 2, "save changed the text");

  check_views(data);
  // Grown past the line limit, and for large inputs (the real files of seeds/) past the whole
  // budget, in lines as long as the input makes them; the rest stay quick to fuzz.
  if (!data.empty()) {
    const size_t grown = data.size() > 30000 ? static_cast<size_t>(io::kShownBytes)
                                             : static_cast<size_t>(3 * io::kShownLineChars);
    std::string big;
    while (big.size() <= grown) big.append(data);
    check_views(big);
  }
  (void)io::gremlin_names("\n");
}

}  // namespace vextal::fuzz
