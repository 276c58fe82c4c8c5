/*
 * Shows the help charts on the main canvas and keeps the ticks of their menu items in step. Each
 * menu action passes its chart to one shared command, which reads the ticks, lets the core rule
 * decide what to show, writes the ticks back and draws. The menu items themselves hold the ticks
 * between commands.
 */
#include <memory>
#include <string>

#include "app/mainwindow.h"
#include "app/mainwindow_menu_roles.h"
#include "app/stand_in_pictures.h"
#include "base/exceptions.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::app {

core::HelpChartMarks MainWindowMenuRoles::help_chart_marks() const {
  const MainWindow& w = self();
  return {w.show_periodic_table().Checked(), w.pdb_show_amino().Checked(),
          w.show_basis_sets().Checked()};
}

void MainWindowMenuRoles::set_help_chart_marks(const core::HelpChartMarks& marks) {
  MainWindow& w = self();
  w.show_periodic_table().setChecked(marks.show_periodic_table);
  w.pdb_show_amino().setChecked(marks.pdb_show_amino);
  w.show_basis_sets().setChecked(marks.show_basis_sets);
}

void MainWindowMenuRoles::draw_help_chart(core::HelpChart chart) {
  // With no chart to show, the canvas is left as it is; no clearing or redrawing is done here.
  if (chart == core::HelpChart::none) return;
  const std::string_view name = core::help_chart_picture(chart);
  const std::shared_ptr<const ui::Picture> picture = project_picture(name);
  if (!picture) throw base::Exception("the picture " + std::string(name) + " could not be made");
  const core::ChartRect src = core::chart_source(chart, picture->Width(), picture->Height());
  MainWindow& w = self();
  // A chart over the About screen brings the panel back first: the chart ends the splash, so
  // no click would restore the layout after it.
  w.restore_layout_under_splash();
  // The source part is stretched over the whole canvas, each direction scaled on its own, so a 550
  // by 450 canvas is filled whatever the chart's proportions.
  w.Canvas1().graphics().DrawPicture(
      *picture, 0, 0, static_cast<double>(w.Canvas1().Width()),
      static_cast<double>(w.Canvas1().Height()), static_cast<double>(src.left),
      static_cast<double>(src.top), static_cast<double>(src.width),
      static_cast<double>(src.height));
}

bool MainWindowMenuRoles::chart_command(core::HelpChart chart) {
  core::HelpChartMarks marks = help_chart_marks();
  const core::HelpChart shown = core::help_chart_command(chart, self().state(), marks);
  // The ticks are written before the drawing, which throws when the picture cannot be made.
  set_help_chart_marks(marks);
  draw_help_chart(shown);
  return false;
}

bool MainWindowMenuRoles::pdb_show_amino_Action() {
  return chart_command(core::HelpChart::amino_acids);
}

bool MainWindowMenuRoles::show_periodic_table_Action() {
  return chart_command(core::HelpChart::periodic_table);
}

bool MainWindowMenuRoles::show_basis_sets_Action() {
  return chart_command(core::HelpChart::basis_sets);
}

}  // namespace vextal::app
