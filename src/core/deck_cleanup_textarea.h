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

namespace vextal::core {

struct Globals;
struct MainWindowState;

enum class HelpChart { none, periodic_table, amino_acids, basis_sets };

/// Check marks of show_periodic_table, pdb_show_amino and show_basis_sets.
struct HelpChartMarks {
  bool periodic_table = false, amino_acids = false, basis_sets = false;
  bool operator==(const HelpChartMarks&) const = default;
};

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

struct ChartRect {
  int64_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ChartRect&) const = default;
};
/// The source rectangle of a chart picture of the given size: the periodic table always its
/// 1500 by 950 corner, the other charts the whole picture.
ChartRect chart_source(HelpChart chart, int64_t picture_width, int64_t picture_height);

}  // namespace vextal::core
