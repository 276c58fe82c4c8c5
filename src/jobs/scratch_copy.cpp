/*
 * Turns a text's line ends into single carriage returns and collects the messages to show
 * meanwhile. The kind of file is judged by counting line feeds and carriage returns in the
 * untouched input; the change is then made on a copy that strip_etx() has already gone over.
 */
#include "jobs/scratch_copy.h"

#include <algorithm>

#include "base/convert.h"

namespace vextal::jobs {

ScratchCopy convert_scratch_copy(std::string_view text) {
  ScratchCopy c;
  // The length is that of the input, before characters are dropped.
  c.log.push_back("file length = " + base::format(static_cast<double>(text.size()), "###,###,000") +
                  " bytes");
  const auto count = [&](char ch) { return std::count(text.begin(), text.end(), ch); };
  const auto lf = count('\n');
  const auto cr = count('\r');
  c.text = strip_etx(text);
  if (lf >= 10 && cr >= 10) {
    c.conversion = LineEndConversion::dos;
    c.log.emplace_back("file will be converted from DOS format to MAC format.");
    // Each CR LF pair keeps its CR, so "a\r\nb" becomes "a\rb".
    std::erase(c.text, '\n');
  } else if (lf >= 10 && cr <= 1) {
    c.conversion = LineEndConversion::unix_lf;
    c.log.emplace_back("file will be converted from UNIX format to MAC format.");
    std::replace(c.text.begin(), c.text.end(), '\n', '\r');
  }
  if (c.conversion == LineEndConversion::none) {
    c.log.emplace_back("The file is already in Macintosh text format.");
    c.log.emplace_back("The file 'work.out' is being created to hold the text file.");
  } else {
    c.log.emplace_back("The file 'work.out' is being created to hold the converted text file.");
  }
  c.log.emplace_back("You can find this file in the same folder as the application.");
  c.log.emplace_back("You can rename this file if you wish to save it.");
  return c;
}

std::string strip_etx(std::string_view text) {
  std::string t(text);
  // Erasing shortens the text, so later offsets move.
  if (std::count(t.begin(), t.end(), '\x03') >= 2) std::erase(t, '\x03');
  return t;
}

}  // namespace vextal::jobs
