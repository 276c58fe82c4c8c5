// The keyword line builder: the panel read into the MOPAC keyword line, the MNDO-CI options or
// the Gaussian route, and the charge and multiplicity of the Create menu.

#include <algorithm>
#include <vector>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "base/text.h"
#include "core/globals.h"
#include "jobs/charge_multiplicity.h"
#include "jobs/gaussian_route.h"
#include "jobs/keyword_line.h"
#include "jobs/mainwindow_jobpanel.h"
#include "ui/services.h"
#include "verivu/keyword_lines.h"
#include "verivu/mainwindow_verivu.h"

namespace vextal::app {

namespace {

constexpr std::string_view kPlatformEol = "\n";

// Gives at least one line: an empty text yields one empty line, and "a\nb\n" yields "a", "b" and
// an empty third.
std::vector<std::string> deck_lines(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t from = 0;;) {
    const size_t at = text.find(kPlatformEol, from);
    lines.emplace_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return lines;
    from = at + kPlatformEol.size();
  }
}

// The job value of EditField1..4: while ribbon mode holds residue lists in the fields, the
// texts they had before.
std::string job_field(MainWindow& w, size_t i) {
  // i runs from 1 to 4 like the field names, while the saved texts count from 0, so field 2 is
  // saved_job_fields[1]. The null entry below keeps the field array in step with i.
  const core::MainWindowState& s = w.state();
  if (globals().Qribbon_mode && s.Qjob_fields_saved) return s.saved_job_fields[i - 1];
  ui::TextField* fields[] = {nullptr, &w.EditField1(), &w.EditField2(), &w.EditField3(),
                             &w.EditField4()};
  return fields[i]->Text();
}

}  // namespace

// Gathers the check marks and field texts, lets the jobs function decide, then writes back just
// the fields it gave a text for.
void assign_charge_and_multiplicity(MainWindow& w) {
  jobs::ChargeMarks m;
  m.method_text = w.MethodMenu().Text();
  m.gaussian_mode = w.gaussian_mode().Checked();
  // The charge is taken from the item's text, so an unchecked item leaves its entry at the
  // default; for the multiplicity the check state alone is passed.
  for (int64_t i = 1; i <= 5; ++i)
    if (w.set_charge(i).Checked()) m.charge_items[static_cast<size_t>(i)] = w.set_charge(i).Text();
  for (int64_t i = 1; i <= 3; ++i)
    m.multiplicity_items[static_cast<size_t>(i)] = w.set_multiplicity(i).Checked();
  m.field1 = job_field(w, 1);
  m.field2 = job_field(w, 2);
  m.field3 = job_field(w, 3);
  m.field4 = job_field(w, 4);
  const jobs::FieldWrites writes = jobs::assign_charge_and_multiplicity(globals(), w.state(), m);
  ui::TextField* fields[] = {nullptr, &w.EditField1(), &w.EditField2(), &w.EditField3(),
                             &w.EditField4()};
  core::MainWindowState& st = w.state();
  for (size_t i = 1; i <= 4; ++i) {
    if (!writes[i]) continue;
    // Writes go where job_field reads. In ribbon mode that is the saved copy, so the residue lists
    // showing in the fields are not overwritten.
    if (globals().Qribbon_mode && st.Qjob_fields_saved)
      st.saved_job_fields[i - 1] = *writes[i];
    else
      fields[i]->setText(*writes[i]);
  }
}

void MainWindowJobPanel::build_mopac_line() {
  MainWindow& w = self();
  core::Globals& g = globals();
  // Must come before the fields are read, since it may write the charge or other texts that the
  // lines below pick up.
  assign_charge_and_multiplicity(w);
  jobs::MopacPanel p;
  p.hamiltonian = w.HamiltonianMenu().Text();
  p.optimizer = w.OptionMenu1().Text();
  p.keywords = w.OptionMenu2().Text();
  // The same fields mean different things per program: field 1 is the gradient here but the charge
  // in build_gaussian_route, and field 2 is the time here but the multiplicity there.
  p.gradient = job_field(w, 1);
  p.time = job_field(w, 2);
  p.charge = job_field(w, 3);
  p.others = job_field(w, 4);
  // Blanks are collapsed last, so that those around the orbital window are covered too.
  g.firstline = jobs::collapse_blanks(
      jobs::with_orbital_window(jobs::mopac_keyword_line(p, g.Qint), w.state().fcwindow));
}

void MainWindowJobPanel::build_gaussian_route() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  jobs::GaussianPanel p;
  p.method = w.HamiltonianMenu().Text();
  p.basis = w.SystemMenu().Text();
  p.job = w.OptionMenu1().Text();
  p.extra = w.OptionMenu2().Text();
  p.charge = job_field(w, 1);
  p.multiplicity = job_field(w, 2);
  p.opt3 = job_field(w, 3);
  p.opt4 = job_field(w, 4);
  p.n1 = w.n1_input().Text();
  p.n2 = w.n2_input().Text();
  p.add_redundant = g.Qaddredundant;
  // Runs even when the deck's route is kept: the charge and multiplicity below are still stored,
  // and only the route text is held back.
  const jobs::GaussianRoute r = jobs::gaussian_route(g, p);
  if (r.n2_text) w.n2_input().setText(*r.n2_text);
  if (r.s1) s.s1 = *r.s1;
  // Globals and the window state each hold a copy, and both must change together or later readers
  // would disagree.
  g.charge = r.charge;
  s.molecule_charge = r.charge;
  g.multiplicity = r.multiplicity;
  s.molecule_multiplicity = r.multiplicity;
  // For a job that is not ONIOM the two layer charges keep their earlier values.
  if (r.oniom) {
    g.oniom_high_charge = r.oniom_high_charge;
    g.oniom_low_charge = r.oniom_low_charge;
  }
  // The deck carries Gaussian_job_line: the orbital window chosen on the level diagram must
  // reach it, not only the copy in firstline.
  if (m_route_from_deck) return;
  // This copy keeps the route's own blanks; only firstline gets the collapsed form.
  g.Gaussian_job_line = jobs::with_orbital_window(r.route, s.fcwindow);
  g.firstline = jobs::collapse_blanks(jobs::with_orbital_window(r.route, s.fcwindow));
}

void MainWindowJobPanel::build_verivu_lines(std::vector<std::string>& lines) {
  MainWindow& w = self();
  core::Globals& g = globals();
  jobs::store_verivu_options(g, w.HamiltonianMenu().Text(), w.OptionMenu1().ListIndex(),
                             w.OptionMenu2().ListIndex(), w.EditField1().Text(),
                             w.EditField2().Text(), w.EditField3().Text(), w.EditField4().Text());
  // Needs the options stored just above; the two lines read below are taken from the globals after
  // this call.
  verivu_setcomlines(&w);
  // The two MNDO-CI lines stand in the deck's first two lines for the list-window notice.
  lines.resize(std::max<size_t>(lines.size(), 2));
  lines[0] = g.verivu_firstline;
  lines[1] = g.verivu_secondline;
  // The orbital window goes into firstline alone; lines[0] keeps the line without it.
  g.firstline = verivu::collapse_after_hamiltonian(
      base::Trim(jobs::with_orbital_window(g.verivu_firstline, w.state().fcwindow)), 3);
}

void MainWindowJobPanel::update_command_line() {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  // Split before the deck is regenerated, so the notice below judges the text as it stood, apart
  // from the two lines the MNDO-CI branch puts in.
  std::vector<std::string> lines = deck_lines(w.TextField().Text());
  // Cleared before the builders run, so that the value of an earlier job does not carry over.
  g.epsilon_solvent = 0;
  // The Gaussian mode check decides before the popup's text does, and a program that is neither
  // Gaussian nor verivu is built as MOPAC.
  if (w.gaussian_mode().Checked()) {
    build_gaussian_route();
  } else if (base::equals_nocase(w.MethodMenu().Text(), "verivu")) {
    build_verivu_lines(lines);
  } else {
    build_mopac_line();
  }
  g.Qupdated = true;
  if (const auto notice = jobs::listwindow_notice(g, g.firstline, lines, w.SystemMenu().Text());
      notice && !s.Qwarning[3]) {
    // One flag per window: the notice is worked out on each run but shown once.
    s.Qwarning[3] = true;
    ui::MsgBox(*notice);
  }
  // Last, because the deck must be written from the keyword line just built.
  if (g.Qupdate_text) w.update_text();
}

bool MainWindowJobPanel::UpdateCommands_Action() {
  update_command_line();
  return true;
}

}  // namespace vextal::app
