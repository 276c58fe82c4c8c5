#pragma once
// The residue selection window's second PDB text, the same protein after a run elsewhere (the
// gradient file): loading it, switching the text area between the two texts, and the rule
// that hangs on it (when its switch button shows).

#include <optional>
#include <string>
#include <string_view>

namespace vextal::core {
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::protein {

inline constexpr std::string_view kGradientNotice =
    "This push button opens and extracts the residues selected in the boxes.  These coordinates "
    "will be compared to those from the main file and when there has been a shift, a psuedo "
    "virational mode will be generated that can be observed in the same fashion as modes. A "
    "dipole moment vector will also be created showing the RMS shift of all atoms.  Display by "
    "turning on dipole moment.  You must select the residues that you want to be displayed and "
    "for which possible gradient (or coord shift) data are available.  You can verify overlap by "
    "pressing the the Analyze Gradients button.  The background will be green when both "
    "residues are identical, and red when they have moved.";
inline constexpr std::string_view kGradientNotLoaded =
    "User did not select a file, or file was not found.";
inline constexpr std::string_view kAnalyzeGradientsCaption = "Analyze Gradients";
inline constexpr std::string_view kShowGradientCaption = "Show Gradient PDB File";
inline constexpr std::string_view kShowOriginalCaption = "Show Original PDB File";

/// The notice of the gradient button, once per run: its text the first time (setting
/// w.Qwarning(5)), nothing after.
std::optional<std::string> gradient_notice(core::MainWindowState& w);

/// What a load leaves in the window.
struct GradientLoadOutcome {
  std::string stored;  ///< the new gradient text (empty after a failure)
  bool Qgradient = false;
  bool flip_visible = false;
  bool show_vibrations = false;  ///< turn the main window's mode display on
  std::string message;           ///< to show, empty when none (the reader told already)
  /// The text area showed the gradient text: show the main text again, and the switch button
  /// reads kShowGradientCaption.
  bool back_to_main = false;
};

/// A load with `bytes` the file read (nullopt: cancelled, or the reader refused it and
/// `reader_told` says it showed its own message). `flip_caption` is the switch button's caption
/// now. Success stores the bytes and two line ends, every line end made `eol`.
GradientLoadOutcome gradient_load(const std::optional<std::string>& bytes, bool reader_told,
                                  std::string_view flip_caption, std::string_view eol);

/// A press of the switch button: the gradient text when its caption holds "Show Gradient" (any
/// case), else the main text, each with three `eol` after it, and the caption that follows.
struct FlipOutcome {
  std::string text;
  std::string caption;
};
FlipOutcome flip_gradient(std::string_view caption, std::string_view main_text,
                          std::string_view gradient_text, std::string_view eol);

/// The switch button shows while the gradient text has more than 100 characters.
bool flip_gradient_visible(std::string_view gradient_text);

}  // namespace vextal::protein
