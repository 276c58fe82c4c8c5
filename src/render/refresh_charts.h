#pragma once
// What the full-window refresh and the pointer leaving the canvas share: the help chart that
// covers the canvas, dropping the hover's temporary selection, and the level-diagram and
// ribbon drawings that take the canvas in place of the molecule.

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/help_charts.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

inline constexpr std::string_view kShowPeriodicTable = "show_periodic_table";
inline constexpr std::string_view kPdbShowAmino = "pdb_show_amino";
inline constexpr std::string_view kShowBasisSets = "show_basis_sets";

// The charts, their marks and their source rule are the core's (core/help_charts.h).
using HelpChart = core::HelpChart;
using HelpChartChecks = core::HelpChartMarks;
using core::help_chart_picture;
using core::take_help_chart;

/// While Q_none_selected: every atom 1..natoms unselected (and Qselected false). The hover's
/// highlight of a pointer visit goes, while a selection made on the canvas stays.
void drop_hover_selection(core::Globals& g, const core::MainWindowState& w);

/// The drawings that replace the molecule. Empty functions are skipped.
struct DisplayServices {
  std::function<void()> drawlevels;  ///< its result is not needed here
  std::function<void()> protein_mode_analysis;
  std::function<void()> select_ribbons;  ///< Globals.select_ribbons
  std::function<void(int64_t)> drawribbons;
};

/// The level diagram while Qshow_levels; else in ribbon mode the protein-mode analysis (when
/// `mode_analysis_checked`, display_protein_mode_analysis) or the rebuilt ribbons drawn with
/// drawribbons(1). Returns whether one of them took the canvas.
bool draw_levels_or_ribbons(const core::Globals& g, const core::MainWindowState& w,
                            bool mode_analysis_checked, const DisplayServices& s);

}  // namespace vextal::render
