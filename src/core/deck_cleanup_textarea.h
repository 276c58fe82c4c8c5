#pragma once
// The events of the molecule text area (TextField). The mouse entering it either draws the
// help chart that is switched on over the canvas, or brings the deck text up to date with the
// molecule and redraws; text typed since the deck was last written or read is read first, or
// left alone when it cannot be read, never overwritten unread. The focus, open and text-change
// events are single assignments the window makes itself:
//   GotFocus: Globals::Qcopy_from_textfield = true; LostFocus: = false;
//   Open: Globals::originaltext = the text; TextChange: MainWindowState::TextHasChanged = true.

#include <cstdint>
#include <string_view>

#include "core/deck_cartesian_write.h"
#include "core/deck_cleanup_outcome.h"
#include "core/deck_cleanup_state.h"
#include "core/help_charts.h"

namespace vextal::core {

struct Globals;
struct MainWindowState;

struct MouseEnterResult {
  /// The chart to draw straight onto the default window's Canvas1, stretched from
  /// chart_source() to (0, 0, canvas width, canvas height); none: the deck case.
  HelpChart chart = HelpChart::none;
  /// The check marks afterwards: at most the drawn chart's.
  HelpChartMarks marks;
  /// The deck case: the text to put back (when the deck was brought up to date), what the
  /// Cartesian writer asks besides, and the redraw (Q_draw_faster is already false).
  DeckOutcome deck;
};

/// TextField_MouseEnter. The periodic table wins over the amino acids, they over the basis
/// sets. While Globals::Qupdate_text is false the deck case only redraws.
MouseEnterResult TextField_MouseEnter(Globals& g, MainWindowState& w, HelpChartMarks marks,
                                      std::string_view current_text, const DeckTextRecord& record,
                                      const CartesianWriteOptions& writer);

}  // namespace vextal::core
