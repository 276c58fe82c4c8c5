#pragma once
// The text work of the file conversion window: the counts and status header of a loaded file,
// the preview of its first lines, the line-end conversion and the eight repairs of the zap
// menu, the marked view of ETX, LF and CR, the list of control-character names, and the bytes a
// save writes.
//
// A text is the file's bytes, never decoded. Its characters are code points when the whole
// text is valid UTF-8 and bytes otherwise (read as Latin-1), as the text area shows it; lengths
// and the first 200 characters count those, so no preview cuts a UTF-8 sequence. Every repair
// only touches ASCII control bytes, so a valid UTF-8 text stays valid.

#include <cstdint>
#include <string>
#include <string_view>

namespace vextal::io {

/// What one pass over a text finds.
struct TextCounts {
  int64_t etx = 0;     ///< chr(3)
  int64_t lf = 0;      ///< chr(10)
  int64_t cr = 0;      ///< chr(13)
  int64_t length = 0;  ///< L, in characters
  bool utf8 = true;    ///< the whole text is valid UTF-8 (characters are code points)
  /// L / 80, fraction dropped: a split preview needs more line ends than this.
  int64_t q() const { return length / 80; }
};
TextCounts count_text(std::string_view text);

/// The preview length a newly loaded text gets: the larger of its numbers of pieces at LF and at
/// CR (an empty text has one piece) when both are below 100, else 100.
int64_t preview_lines_for(const TextCounts& counts);

/// Which handler shows the text; each has its own status header.
enum class ShownBy {
  Open,     ///< with the creator code
  Convert,  ///< no creator code
  Zap,      ///< no creator code; "local endofline ..."
  Gremlins  ///< no creator code, no end-of-line line; the whole view marked
};

/// The window's text-area content for a loaded text: the status header, then `nshowlines`
/// pieces of the text split at LF (when there are more LFs than L/80), else at CR (likewise),
/// else its first 200 characters, every line followed by `rtrn`. Under Gremlins each LF piece
/// is followed by an LF before `rtrn`, and then every chr(3), LF and CR of the whole view
/// becomes "<ETX>", "<LF>" and "<CR>" + `rtrn`. The view is cut for display as shown_for_display
/// does. `creator` is used under Open only.
std::string shown_text(ShownBy by, std::string_view fulltext, const TextCounts& counts,
                       std::string_view filename, std::string_view creator, int64_t nshowlines,
                       std::string_view rtrn);

/// The longest line the text area is given, in characters; a longer one ends
/// " [... N more characters]".
inline constexpr int64_t kShownLineChars = 4000;
/// The most of a text the text area is given, in bytes; the rest is one last line
/// "[... N more characters not shown; Save writes them all]".
inline constexpr int64_t kShownBytes = int64_t{1} << 20;

/// `text` cut so that the text area never hangs on it (lines of kShownLineChars characters, at
/// most kShownBytes of the text); `utf8` tells how characters are counted; the last line's break
/// is `rtrn`.
std::string shown_for_display(std::string_view text, bool utf8, std::string_view rtrn);

/// Every line end (CR LF, lone CR, lone LF) of `text` becomes `rtrn`.
std::string convert_to_environment(std::string_view text, std::string_view rtrn);

/// The repair of zap menu row `row` (0 to 7) on `text`; any other row leaves it as it is.
/// 0, 1, 4: every line end becomes LF, CR, CR LF; 2: chr(1) to chr(9), chr(11) and chr(12)
/// removed; 3: LF ETX becomes CR; 5: LF CR becomes CR; 6: CR LF CR becomes CR; 7: LF LF becomes
/// LF. Rows 3, 5, 6 and 7 make one pass from the left, matches not overlapping and what they
/// wrote not searched again (three LFs under row 7 leave two).
std::string zap_gremlins_text(std::string_view text, int64_t row);

/// The 32 lines "chr(c) =   <c>    == Control X      ABC", c from 0 to 31, each ended by `rtrn`;
/// the line for 13 holds a blank in place of the CR.
std::string gremlin_names(std::string_view rtrn);

/// The bytes Save writes: `fulltext` with one line end of its own kind added when it has line
/// ends and does not end in one; a text holding a NUL byte (a binary file) is written as it is.
std::string text_to_save(std::string_view fulltext);

}  // namespace vextal::io
