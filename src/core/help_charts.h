#pragma once
// The three reference charts of the Help menu (periodic table, amino acids, basis sets). A
// checked chart item says its chart covers the canvas; at most one is checked. The pictures
// are drawn straight onto the canvas and kept nowhere, so the next drawing of the molecule
// covers them until a chart routine draws them again.

#include <cstdint>
#include <string_view>

namespace vextal::core {

struct MainWindowState;

enum class HelpChart { none, periodic_table, amino_acids, basis_sets };

/// Check marks of show_periodic_table, pdb_show_amino and show_basis_sets.
struct HelpChartMarks {
  bool show_periodic_table = false;
  bool pdb_show_amino = false;
  bool show_basis_sets = false;
  bool operator==(const HelpChartMarks&) const = default;
  bool any() const { return show_periodic_table || pdb_show_amino || show_basis_sets; }
};

/// The marks with only `chart` set (none: all clear).
HelpChartMarks only_mark(HelpChart chart);

/// The chart that takes the canvas again: the first checked of the periodic table, the amino
/// acids and the basis sets. Its mark stays alone, Qabout and Qsplash are cleared; with none
/// checked nothing changes and none is returned.
HelpChart take_help_chart(MainWindowState& w, HelpChartMarks& marks);

/// A chart command of the Help menu for `chart`. Chosen while its mark is set: the mark goes and
/// nothing is drawn (none returned; the picture stays until the molecule is drawn). Otherwise its
/// mark is left alone of the three, Qabout and Qsplash are cleared, and `chart` is to be drawn.
HelpChart help_chart_command(HelpChart chart, MainWindowState& w, HelpChartMarks& marks);

/// The project picture of a chart: "pertab", "amino_acids", "basis_sets_3" (empty for none).
std::string_view help_chart_picture(HelpChart chart);

struct ChartRect {
  int64_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ChartRect&) const = default;
};

/// The part of a chart picture of the given size that is stretched over the whole canvas
/// (aspect not kept): the periodic table always its top-left 1500 x 950 pixels, the other
/// charts the whole picture, whatever its size.
ChartRect chart_source(HelpChart chart, int64_t picture_width, int64_t picture_height);

}  // namespace vextal::core
