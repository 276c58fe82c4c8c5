/*
 * Runs the full refresh of a window in a fixed order: command line, busy panel, then either a help
 * chart, which ends it, or the molecule or splash, the deck text and the final drawing. The
 * painting is done by callbacks, and empty ones are skipped.
 */
#include "render/refresh_window.h"

#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::render {

namespace {

void call(const std::function<void()>& f) {
  if (f) f();
}

// Puts hof back on every way out of the refresh, a failing step included.
class HofRestore {
 public:
  // Holds a reference to the services, which must outlive this object, but owns its copy of the
  // text.
  HofRestore(const RefreshServices& s, std::string text) : m_s(s), m_text(std::move(text)) {}
  ~HofRestore() {
    if (!m_s.restore_hof) return;
    try {
      m_s.restore_hof(m_text);
    } catch (...) {
      // A destructor must not throw; the failure that brought us here is the one to report.
    }
  }
  HofRestore(const HofRestore&) = delete;
  HofRestore& operator=(const HofRestore&) = delete;

 private:
  const RefreshServices& m_s;
  std::string m_text;
};

}  // namespace

// A text containing the busy message, in upper or lower case, is dropped, so a leftover message is
// not put back as a result.
std::string hof_text_after_refresh(std::string_view kept) {
  if (base::find_nocase(kept, kBusyText) != std::string_view::npos) return {};
  return std::string(kept);
}

RefreshOutcome redraw_everything(core::Globals& g, core::MainWindowState& w, const RefreshInput& in,
                                 const RefreshServices& s) {
  RefreshOutcome out;
  out.charts = in.charts;
  if (w.Qmouse_inside) return out;
  out.ran = true;

  if (base::equals_nocase(in.method_text, "verivu")) call(s.verivu_setcomlines);
  call(s.update_command_line);
  // Must exist before the busy panel is shown, so that the chart's early return also puts the text
  // back.
  const HofRestore restore(s, hof_text_after_refresh(in.hof_text));
  call(s.show_busy_panel);

  out.chart = take_help_chart(w, out.charts);
  if (out.chart != HelpChart::none) {
    if (s.draw_chart) s.draw_chart(out.chart);
    return out;
  }

  call(w.Qdata ? s.drawmolfancy : s.draw_splash);
  if (g.Qupdate_text && !in.deck_edited) {
    call(s.update_text);
    out.deck_regenerated = true;
  }
  drop_hover_selection(g, w);
  // The second drawmolfancy shows the molecule without the highlight that was just dropped.
  if (!draw_levels_or_ribbons(g, w, in.display_protein_mode_analysis, s) && w.Qdata)
    call(s.drawmolfancy);
  return out;
}

}  // namespace vextal::render
