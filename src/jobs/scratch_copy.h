#pragma once
// The scratch copy of an output file: its line ends turned into carriage returns (DOS and UNIX
// texts of ten lines or more), stray end-of-text characters dropped, and the log the window
// shows while it copies.

#include <string>
#include <string_view>
#include <vector>

namespace vextal::jobs {

enum class LineEndConversion { none, dos, unix_lf };

struct ScratchCopy {
  /// The text to write, without the line end that follows it in the file.
  std::string text;
  LineEndConversion conversion = LineEndConversion::none;
  /// Log pieces after the first one, each appended to the log as it stands; the window
  /// redraws after the pieces where it pays to (length, conversion, the folder's notice).
  std::vector<std::string> log;
};

inline constexpr std::string_view kTransferring =
    "Transfering the entire file into the buffer (please be patient) ";

ScratchCopy convert_scratch_copy(std::string_view text);

/// The text without its end-of-text characters (code 3) when it holds two or more; a single
/// one stays, and nothing else changes.
std::string strip_etx(std::string_view text);

}  // namespace vextal::jobs
