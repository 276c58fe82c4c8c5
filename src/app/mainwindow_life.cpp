/*
 * Carries a main window through opening, resizing, emptying and closing. The decisions come from
 * lifecycle functions that return plans or edit lists, and the code here feeds them the window's
 * current values, then applies the result through apply_window_edits. Closing a document and
 * closing a window share one save question, built by question_for around two process-wide seams.
 * Opening has to size memory before it asks for the plan, and the atom tiles are cut before the
 * plan's edits run. TextHasChanged links the steps: it is cleared after the program itself
 * rewrites the text, so that counts as no edit of the user's.
 */
#include "app/mainwindow_life.h"

#include <atomic>
#include <optional>
#include <variant>

#include "app/globals_access.h"
#include "app/lifecycle_close.h"
#include "app/lifecycle_edits.h"
#include "app/lifecycle_open.h"
#include "app/lifecycle_options.h"
#include "app/lifecycle_resize.h"
#include "app/lifecycle_windows.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "app/rivuv_instance.h"
#include "app/stand_in_pictures.h"
#include "base/exceptions.h"
#include "dialogs/SaveChanges.h"
#include "core/globals.h"
#include "render/refresh_colors.h"
#include "ui/application.h"
#include "ui/graphics.h"
#include "ui/menu.h"
#include "ui/services.h"
#include "ui/system.h"

namespace vextal::app {

namespace {

// Deck text keeps the platform's line ends until a document says otherwise.
constexpr const char* kPlatformEol = "\n";

// Shared by the windows of the process; atomic, so two constructions can never draw the same
// number.
std::atomic<int64_t> g_windows_made{0};

// A function-local static is built at first use, so a seam can be set during static initialisation
// too. An empty function tests false, which is how the callers fall back to the program's own
// behaviour.
MainWindowLife::AskSave& ask_seam() {
  static MainWindowLife::AskSave ask;
  return ask;
}
MainWindowLife::SaveText& save_seam() {
  static MainWindowLife::SaveText save;
  return save;
}

// Both lambdas hold the window by reference, so the question must not outlive it. The seams are
// looked up when a lambda runs, not when the question is built.
SaveQuestion question_for(MainWindow& w) {
  SaveQuestion q;
  q.ask = [&w]() -> std::string {
    if (const auto& ask = ask_seam()) return ask(w);
    return dialogs::ask_save_changes();
  };
  q.save = [&w](const std::string& name, const std::string& text) {
    if (const auto& save = save_seam()) return save(w, name, text);
    // SaveFile writes the text area, which is where text came from.
    (void)text;
    return w.SaveFile(name);
  };
  return q;
}

// The control's class decides whether the string goes in as text or as a caption. A class outside
// this list throws, so a wrong control name in an edit does not pass silently.
void set_text(ui::Control& c, const std::string& text) {
  if (auto* l = dynamic_cast<ui::Label*>(&c)) return l->setText(text);
  if (auto* f = dynamic_cast<ui::TextField*>(&c)) return f->setText(text);
  if (auto* a = dynamic_cast<ui::TextArea*>(&c)) return a->setText(text);
  if (auto* b = dynamic_cast<ui::PushButton*>(&c)) return b->setCaption(text);
  if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) return k->setCaption(text);
  if (auto* r = dynamic_cast<ui::RadioButton*>(&c)) return r->setCaption(text);
  if (auto* g = dynamic_cast<ui::GroupBox*>(&c)) return g->setCaption(text);
  throw base::TypeMismatchException("control " + c.Name() + " shows no text");
}

// Turns a failed cast into an exception that names the control, where a bare dynamic_cast would
// hand back null.
template <class T>
T& as(ui::Control& c) {
  T* t = dynamic_cast<T*>(&c);
  if (!t) throw base::TypeMismatchException("control " + c.Name() + " is of another kind");
  return *t;
}

// An edit without an index looks up the control under ui::kNoIndex, that is, outside a control
// array. The edit's number field also carries the booleans: 0 is false, anything else true.
void apply_control(MainWindow& w, const ControlEdit& e) {
  ui::Control* c = w.findControl(e.control, e.index.value_or(ui::kNoIndex));
  if (!c) throw base::NilObjectException("no control named " + e.control);
  switch (e.property) {
    case ControlProperty::Text:
      set_text(*c, e.text);
      break;
    case ControlProperty::Visible:
      c->setVisible(e.number != 0);
      break;
    // Radio buttons and check boxes take the number as on or off, so 5 means on; a slider takes it
    // as its position. Any other class throws in as<ui::Slider>.
    case ControlProperty::Value:
      if (auto* r = dynamic_cast<ui::RadioButton*>(c))
        r->setValue(e.number != 0);
      else if (auto* k = dynamic_cast<ui::CheckBox*>(c))
        k->setValue(e.number != 0);
      else
        as<ui::Slider>(*c).setValue(e.number);
      break;
    case ControlProperty::ListIndex:
      as<ui::PopupMenu>(*c).setListIndex(e.number);
      break;
    case ControlProperty::Refresh:
      c->Refresh();
      break;
    case ControlProperty::Left:
      c->setLeft(e.number);
      break;
    case ControlProperty::Top:
      c->setTop(e.number);
      break;
    case ControlProperty::Width:
      c->setWidth(e.number);
      break;
    case ControlProperty::Height:
      c->setHeight(e.number);
      break;
    case ControlProperty::TimerMode:
      as<ui::Timer>(*c).setMode(e.number);
      break;
    case ControlProperty::TimerPeriod:
      as<ui::Timer>(*c).setPeriod(e.number);
      break;
    case ControlProperty::Maximum:
      as<ui::Slider>(*c).setMaximum(e.number);
      break;
  }
}

// Caption and check mark are optional, and an absent one leaves the item's own setting alone. An
// edit with checked = false does clear the mark, because the test is for presence, not for the
// value.
void apply_menu(const MenuEdit& e) {
  ui::MenuItem& item = e.index ? menu_item(e.item, *e.index) : menu_item(e.item);
  if (e.caption) item.setText(*e.caption);
  if (e.checked) item.setChecked(*e.checked);
}

// The member with index 0 is the pattern for the clone, so the group must already hold it.
void apply_append(const MenuAppend& e) {
  ui::MenuBar& bar = Menu();
  ui::MenuItem* first = bar.find(e.group, 0);
  if (!first) throw base::NilObjectException("no menu group named " + e.group);
  // The clone takes the index after the group's last member.
  bar.InstallClone(*first).setText(e.caption);
}

// The folder of the file the frontmost main window holds, "" when it holds none: file dialogs
// start there.
std::string current_document_folder() {
  for (ui::Window* w : ui::window_list()) {
    auto* m = dynamic_cast<MainWindow*>(w);
    if (!m || m->closed() || !m->Visible()) continue;
    // The search ends at the first visible main window even when it holds no file; windows behind
    // it are not consulted.
    if (!m->Document.valid()) return {};
    return m->Document.Parent().AbsolutePath();
  }
  return {};
}

}  // namespace

// Windows of other classes fail the cast and are passed over. Leaving out `except` makes the count
// the same whether or not that window is already in the list.
int64_t open_main_windows(const MainWindow* except) {
  int64_t n = 0;
  for (ui::Window* w : ui::window_list()) {
    auto* m = dynamic_cast<MainWindow*>(w);
    if (m && m != except && !m->closed()) ++n;
  }
  return n;
}

// The increment comes before the read, so the first window gets 1.
MainWindowLife::MainWindowLife() : m_made(++g_windows_made) {}

MainWindow& MainWindowLife::self() { return static_cast<MainWindow&>(*this); }

// Both seams are replaced together and apply to all main windows. A caller that wants to change
// one must pass the other again, or it goes back to the default.
void MainWindowLife::set_save_question(AskSave ask, SaveText save) {
  ask_seam() = std::move(ask);
  save_seam() = std::move(save);
}

// Edits take effect one at a time, so a later one sees what earlier ones did. If one throws, those
// before it stay applied and the rest are not reached.
void MainWindowLife::apply_window_edits(const WindowEdits& edits) {
  MainWindow& w = self();
  for (const WindowEdit& e : edits.list()) {
    if (const auto* c = std::get_if<ControlEdit>(&e))
      apply_control(w, *c);
    else if (const auto* m = std::get_if<MenuEdit>(&e))
      apply_menu(*m);
    else
      apply_append(std::get<MenuAppend>(e));
  }
}

void MainWindowLife::reset_defaults(SharedState shared) {
  MainWindow& w = self();
  // A dihedral tool in use ends with the old molecule: its hold on atoms 1 to 3 would move
  // every rebuild of the next one.
  w.end_dihedral_tool();
  // The text area is read here, before the edits are applied and can replace its contents.
  const WindowEdits edits =
      app::reset_defaults(globals(), w.state(), w.TextField().Text(), kPlatformEol, shared);
  apply_window_edits(edits);
  w.forget_unread_text();
  w.state().TextHasChanged = false;
}

void MainWindowLife::clearoptions() {
  MainWindow& w = self();
  const OptionReset r = app::clearoptions(globals(), w.state());
  apply_window_edits(r.edits);
  if (r.left_creation_mode) w.leave_creation_mode();
}

// Goes straight to the save half of the question, so the user is not asked whether to save.
bool MainWindowLife::save_deck(const std::string& suggested_name) {
  MainWindow& w = static_cast<MainWindow&>(*this);
  return question_for(w).save(suggested_name, w.TextField().Text());
}

bool MainWindowLife::FileClose_Action() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  const Settled settled = settle_changes(s.TextHasChanged, w.Title(), w.TextField().Text(),
                                         globals().rtrn, question_for(w));
  // Cleared before the proceed test, so a deck that was written counts as saved whichever way that
  // test goes.
  if (settled.saved) s.TextHasChanged = false;
  if (!settled.proceed) return true;
  w.TextField().setText("");
  w.TextField().Refresh();
  // cleargraphics returns at once when Qdata is false, so it runs before file_close_reset is
  // handed the state.
  w.cleargraphics();
  apply_window_edits(file_close_reset(globals(), s));
  s.TextHasChanged = false;
  return false;
}

bool MainWindowLife::FileQuit_Action() {
  // The windows are collected first because closing them can change the window list during the
  // walk.
  std::vector<MainWindow*> mains;
  for (ui::Window* win : ui::window_list()) {
    auto* m = dynamic_cast<MainWindow*>(win);
    if (m && !m->closed()) mains.push_back(m);
  }
  close_windows_in_turn(static_cast<int64_t>(mains.size()),
                        [&](int64_t i) { return mains[static_cast<size_t>(i)]->Close(); });
  return true;
}

bool MainWindowLife::settle_before_close() {
  MainWindow& w = self();
  core::MainWindowState& s = w.state();
  // Timer1 is stopped before the question, so it does not go on redrawing while the user decides.
  w.Timer1().setMode(0);
  const Settled settled = settle_changes(s.TextHasChanged, w.Title(), w.TextField().Text(),
                                         globals().rtrn, question_for(w));
  if (settled.saved) s.TextHasChanged = false;
  return !settled.proceed;
}

void MainWindowLife::open_steps() {
  MainWindow& w = self();
  ui::set_dialog_start_folder(current_document_folder);
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  // This window is left out of the count, so the first one to open sees 0 others.
  const WindowKind kind = opening_kind(open_main_windows(&w));
  const bool first = kind == WindowKind::First;
  ui::Application* app = ui::App();

  if (first) {
    const std::string problem = project_picture_problem();
    if (!problem.empty()) {
      ui::MsgBox(problem);
      if (app) app->Quit(1);
      return;
    }
  }
  // A failed sizing ends the opening before any plan is made. The program quits with code 1 only
  // when this is the first window; a later one leaves the others running.
  const core::SizingResult sized = scf::setmemory(4, g, s, the_rivuv());
  if (!sized.ok) {
    ui::MsgBox(sized.message);
    if (first && app) app->Quit(1);
    return;
  }

  OpeningInput in;
  in.kind = kind;
  in.platform_eol = kPlatformEol;
  in.current_text = w.TextField().Text();
  // The Font menu is filled below, where a refill recaptions the items it finds.
  const OpeningPlan plan = open_window(g, s, in);
  if (plan.set_atom_colors) render::set_atom_colors(g, s.Qgrayscale);

  const ui::Picture& sheet = atomset();
  w.atoms.clear();
  // Thirteen slots let tile n sit at index n: tile 12 needs index 12, and slot 0 stays empty.
  w.atoms.resize(13);
  for (int64_t n = 1; n <= 12; ++n) {
    const TileRect r = atom_tile_source(n);
    auto tile = std::make_unique<ui::Picture>(kAtomTileSide, kAtomTileSide);
    tile->graphics().DrawPicture(sheet, 0, 0, kAtomTileSide, kAtomTileSide,
                                 static_cast<double>(r.left), static_cast<double>(r.top),
                                 kAtomTileSide, kAtomTileSide);
    tile->setTransparent(1);
    w.atoms[static_cast<size_t>(n)] = std::move(tile);
  }

  apply_window_edits(plan.edits);
  // The popup rows chosen above ran their change handlers, which ask for a refresh; the
  // opening ends with none pending.
  s.irefresh = 0;
  // The menu bar is shared by the windows, so the first one fills the Font menu for those that
  // follow.
  if (first) s.number_of_font_menu_items = fill_font_menu(Menu(), ui::installed_fonts());
  s.TextHasChanged = false;
}

// The sizes are read before the edits, so the plan rests on one consistent set of measures even
// though applying it may move or resize the controls.
void MainWindowLife::resized_steps() {
  MainWindow& w = self();
  ResizeInput in;
  in.window_width = w.Width();
  in.window_height = w.Height();
  in.textarea_top = w.TextField().Top();
  in.canvas_width = w.Canvas1().Width();
  in.canvas_height = w.Canvas1().Height();
  const ResizePlan plan = resize_plan(w.state(), in);
  apply_window_edits(plan.edits);
  if (plan.paint_splash) w.paint_splash(0, 0, plan.splash_width, plan.splash_height);
}

void MainWindowLife::resizing_steps() {
  MainWindow& w = self();
  const core::MainWindowState& s = w.state();
  if (s.Qdata && !s.Qabout) return;  // the molecule is redrawn once the size settles
  w.draw_splash_picture();
}

}  // namespace vextal::app

namespace vextal::app {

// The hook captures nothing and finds the default window each time it is called, so it stays
// usable after the window that installed it has closed.
void MainWindow::Event_Open() {
  open_steps();
  // The ribbon model reads the lists and marks of the default window.
  globals().services.select_ribbons = [] { default_mainwindow().select_ribbons(); };
}
void MainWindow::Event_Resized() { resized_steps(); }
void MainWindow::Event_Resizing() { resizing_steps(); }

void MainWindow::Event_MouseMove(int64_t x, int64_t y) {
  (void)x;
  (void)y;
  mark_data_on_mouse_move(globals(), state());
}

bool MainWindow::Event_CancelClose(bool app_quitting) {
  (void)app_quitting;  // every window is asked about its own edits, quitting or not
  return settle_before_close();
}

// Passes itself as the exception, so the count covers just the windows that remain.
void MainWindow::Event_Close() {
  if (!quit_after_close(open_main_windows(this))) return;
  if (ui::Application* app = ui::App()) app->Quit(0);
}

// The two vectors grow in step, so the index chosen from entries also picks the window in mains.
// When no choice comes back, the implicit instance is used, so the caller gets a window in either
// case.
MainWindow& default_mainwindow() {
  std::vector<MainWindow*> mains;
  std::vector<WindowListEntry> entries;
  for (ui::Window* w : ui::window_list()) {
    auto* m = dynamic_cast<MainWindow*>(w);
    if (!m || m->closed()) continue;
    mains.push_back(m);
    entries.push_back({true, m->Visible(), m->made_order()});
  }
  if (const std::optional<size_t> i = default_window_choice(entries)) return *mains[*i];
  return ui::implicit_instance<MainWindow>();
}

}  // namespace vextal::app
