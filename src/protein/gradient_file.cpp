/*
 * Decides what the window should store and show for the gradient text and returns it, leaving the
 * widgets to the caller. Only gradient_notice changes state; the other functions work from their
 * arguments alone. The switch button's caption is the record of which text is on display, so it
 * must be kept in step with the text area.
 */
#include "protein/gradient_file.h"

#include "base/line_endings.h"
#include "base/text.h"
#include "core/main_window_state.h"

namespace vextal::protein {

namespace {

constexpr int64_t kNoticeFlag = 5;
constexpr int64_t kVisibleBeyond = 100;

}  // namespace

std::optional<std::string> gradient_notice(core::MainWindowState& w) {
  if (w.Qwarning.ubound() < kNoticeFlag) w.Qwarning.redim(kNoticeFlag);
  if (w.Qwarning[kNoticeFlag]) return std::nullopt;
  w.Qwarning[kNoticeFlag] = true;
  return std::string(kGradientNotice);
}

GradientLoadOutcome gradient_load(const std::optional<std::string>& bytes, bool reader_told,
                                  std::string_view flip_caption, std::string_view eol) {
  GradientLoadOutcome out;
  if (bytes) {
    std::string text = *bytes;
    text += eol;
    text += eol;
    out.stored = base::replace_line_endings(text, eol);
    out.Qgradient = true;
    out.flip_visible = true;
    out.show_vibrations = true;
    return out;
  }
  if (!reader_told) out.message = std::string(kGradientNotLoaded);
  // The button offers the gradient text only while the main text shows, so a caption without that
  // offer means the gradient text is on display and must give way.
  out.back_to_main = base::find_nocase(flip_caption, "Show Gradient") == std::string_view::npos;
  return out;
}

FlipOutcome flip_gradient(std::string_view caption, std::string_view main_text,
                          std::string_view gradient_text, std::string_view eol) {
  const bool to_gradient = base::find_nocase(caption, "Show Gradient") != std::string_view::npos;
  FlipOutcome out;
  out.text = std::string(to_gradient ? gradient_text : main_text);
  for (int i = 0; i < 3; ++i) out.text += eol;
  out.caption = std::string(to_gradient ? kShowOriginalCaption : kShowGradientCaption);
  return out;
}

bool flip_gradient_visible(std::string_view gradient_text) {
  return base::Len_chars(gradient_text) > kVisibleBeyond;
}

}  // namespace vextal::protein
