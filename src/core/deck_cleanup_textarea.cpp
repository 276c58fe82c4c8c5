#include "core/deck_cleanup_textarea.h"

#include "core/deck_sync.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

MouseEnterResult TextField_MouseEnter(Globals& g, MainWindowState& w, HelpChartMarks marks,
                                      std::string_view current_text, const DeckTextRecord& record,
                                      const CartesianWriteOptions& writer) {
  MouseEnterResult out;
  out.chart = take_help_chart(w, marks);
  if (out.chart != HelpChart::none) {
    out.marks = marks;
    return out;
  }

  if (g.Qupdate_text) {
    UpdateTextInput in;
    in.cartesian = writer;
    in.current_text = current_text;
    in.last_synced_text = record.synced();
    UpdateTextResult up = update_text(g, in);
    // Typed text that cannot be read is left alone quietly: a message box each time the
    // pointer crosses the text area would be worse than none.
    if (up.replace) {
      out.deck.text = std::move(up.text);
      out.deck.text_matches_molecule = true;
      if (up.kind == DeckKind::cartesian) out.deck.cartesian = std::move(up.cartesian);
      if (up.read_typed_text) out.deck.read = std::move(up.typed_read);
    }
  }
  w.Q_draw_faster = false;
  out.deck.redraw = true;
  return out;
}

}  // namespace vextal::core
