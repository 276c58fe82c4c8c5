#pragma once
// What the full-window refresh and the pointer leaving the canvas share: the help chart that
// covers the canvas, dropping the hover's temporary selection, and the level-diagram and
// ribbon drawings that take the canvas in place of the molecule.

#include <cstdint>
#include <functional>
#include <string_view>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::render {

inline constexpr std::string_view kShowPeriodicTable = "show_periodic_table";
inline constexpr std::string_view kPdbShowAmino = "pdb_show_amino";
inline constexpr std::string_view kShowBasisSets = "show_basis_sets";

/// The check marks of the three chart items of the Help menu.
struct HelpChartChecks {
  bool show_periodic_table = false;
  bool pdb_show_amino = false;
  bool show_basis_sets = false;
  bool operator==(const HelpChartChecks&) const = default;
};

enum class HelpChart { none, periodic_table, amino_acids, basis_sets };

/// The chart that takes the canvas: the first checked of the periodic table, the amino acids
/// and the basis sets. The other two items are unchecked in `checks` and Qabout and Qsplash
/// cleared; with none checked nothing changes.
HelpChart take_help_chart(core::MainWindowState& w, HelpChartChecks& checks);

/// The project picture of a chart: "pertab", "amino_acids", "basis_sets_3" (empty for none).
std::string_view help_chart_picture(HelpChart chart);

struct PixelRect {
  int64_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

/// The part of the chart's picture that is stretched over the whole canvas (aspect not kept):
/// the top-left 1500 x 950 pixels of the periodic table whatever its size, the whole picture
/// of the other two.
PixelRect help_chart_source(HelpChart chart, int64_t picture_width, int64_t picture_height);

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
