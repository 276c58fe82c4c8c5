#pragma once
// The deck cleanup: the one road from the text area's text into the molecule. It decides what
// kind of deck the text is (Gaussian input while the window works in Gaussian mode, else
// Z-matrix or Cartesian by which reader takes it), reads it, writes it back in the normal form
// of its kind, keeps both coordinate texts for the significant-digits slider, and loads the
// deck's keywords into the job panel.
//
// A text that no reader takes (or that both take) changes nothing of the molecule, the job
// panel or the selection: the text area keeps the text, and the messages say why.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup_outcome.h"

namespace vextal::core {

struct Globals;
struct MainWindowState;

/// What a reader of another subsystem reports: whether it took the text, and the message it
/// has for the user (shown whether or not it took the text; empty for none).
struct ReaderVerdict {
  bool ok = false;
  std::string message;
};

/// The Gaussian input reader and writer (Collect_Gaussian_XYZ, XYZ_To_Gaussian). A missing
/// reader refuses every text.
struct GaussianDeckHooks {
  std::function<ReaderVerdict(Globals&, std::string_view)> Collect_Gaussian_XYZ;
  std::function<std::string(Globals&)> XYZ_To_Gaussian;
};

struct CleanupInput {
  /// 0: fresh load (resets the slider and the n fields, loads the keyword line); any other
  /// value re-parses only.
  int64_t mode = 0;
  std::string_view text;       ///< the text area's text
  bool gaussian_mode = false;  ///< check mark of gaussian_mode
  int64_t method_row = 0;      ///< MethodMenu's selected row
  std::string window_title;    ///< the default main window's title (default Gaussian title)
  bool first_three = false;    ///< check mark of internals_by_123ref
  /// The n1 and n2 fields' texts, which bound the positioning options of the Z-matrix
  /// builder; mode 0 uses "1" and "2", the texts it puts there.
  std::string n1_text, n2_text;
  CartesianWriteOptions cartesian;  ///< for XYZ_To_Text (gaussian_mode is not consulted)
  GaussianDeckHooks gaussian;
};

/// The line-end repair: a text that splits into six or more parts at line feeds and six or
/// more at carriage returns (CR+LF line ends) loses every carriage return. n10 and n13 are
/// those two counts before the repair ("" gives 0).
struct LineEndRepair {
  std::string text;
  int64_t n10 = 0, n13 = 0;
  bool repaired = false;
};
LineEndRepair repair_line_ends(std::string_view text);

/// cleanup_input_file. `text` of the outcome is always set: the deck in normal form when a
/// reader took it (text_matches_molecule), else the text exactly as given (a refusal leaves
/// the text area alone; the first message then says what is wrong with which line).
/// Globals::Qmaybearc is cleared first, so the archive hint speaks of this text only.
DeckOutcome cleanup_input_file(Globals& g, MainWindowState& w, const CleanupInput& in);

inline constexpr std::string_view kGaussianRefused =
    "This does not parse as a standard Gaussian cartesian input file.  It may be a valid file, "
    "but this program cannot read it.";
inline constexpr std::string_view kBothFalsePrefix = "Testint and Testxyz both give false!  n10=";
inline constexpr std::string_view kMaybeArchive =
    "Cleanup_input_file thinks this may be a mopac arc file.  If so, please select convert: "
    "*.arc-->*.in";
inline constexpr std::string_view kBothTrue =
    "Program cannot figure out what kind of input file we have";
inline constexpr std::string_view kCannotParse =
    "We cannot parse this file-  please examine it using a text editor";

}  // namespace vextal::core
