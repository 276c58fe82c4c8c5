#include "ui/window.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <functional>

#include "base/text.h"
#include "ui/controls_text.h"
#include "ui/dispatch.h"
#include "ui/event_loop.h"
#include "ui/menu.h"
#include "ui/services.h"
#include "ui/timer.h"
#include "ui/window_qt.h"

namespace vextal::ui {

namespace {

// Qt shows "[*]" in a title only while the window is modified; doubled, it shows as written.
QString shown_title(const std::string& title) {
  return QString::fromStdString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

Qt::WindowFlags frame_flags(int64_t frame, bool close_button) {
  // Frame 1 (movable modal) and 7 (sheet) are dialogs; every other kind is a document window.
  const bool dialog = frame == 1 || frame == 7;
  Qt::WindowFlags f = dialog ? Qt::Dialog : Qt::Window;
  if (!close_button) {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!dialog) f |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  }
  return f;
}

// Tab moves through the controls by their tab index; a control's group (the controls naming it
// as their parent) takes its place, in the group's own order.
void apply_tab_order(const std::vector<std::unique_ptr<Control>>& controls) {
  std::vector<const Control*> order;
  std::vector<std::string> expanded;  // the members of a control array share one group
  std::function<void(const std::string&)> place = [&](const std::string& parent) {
    if (std::any_of(expanded.begin(), expanded.end(),
                    [&](const std::string& e) { return base::equals_nocase(e, parent); }))
      return;
    expanded.push_back(parent);
    std::vector<const Control*> group;
    for (const auto& c : controls) {
      const bool top = parent.empty();
      const std::string& p = c->tabParent();
      const bool belongs =
          top ? p.empty() ||
                    std::none_of(controls.begin(), controls.end(),
                                 [&](const auto& o) { return base::equals_nocase(o->Name(), p); })
              : base::equals_nocase(p, parent) && !base::equals_nocase(c->Name(), parent);
      if (belongs) group.push_back(c.get());
    }
    std::stable_sort(group.begin(), group.end(), [](const Control* a, const Control* b) {
      return a->TabIndex() < b->TabIndex();
    });
    for (const Control* c : group) {
      order.push_back(c);
      place(c->Name());
    }
  };
  place("");
  QWidget* previous = nullptr;
  for (const Control* c : order) {
    QWidget* w = c->widget();
    if (!w) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

}  // namespace

Window::Window() {
  detail::require_gui_thread("A window");
  detail::install_input_tracking();
  m_impl = std::make_unique<Impl>(*this);
  detail::list_add(this);
}

Window::~Window() {
  // From here on no handler runs: a focus change while the widgets go would reach a subclass
  // that no longer exists.
  m_impl->frame->dying = true;
  *m_impl->alive = false;
  m_impl->end_modal_loops();
  if (m_impl->reaper) m_impl->reaper->cancel();
  detail::list_forget(this);
  if (m_menubar) {
    try {
      detail::attach_menubar(*this, nullptr);
    } catch (...) {
      // The bar's mirror goes with the frame anyway.
    }
  }
  m_controls.clear();  // controls and their widgets before the frame
}

void Window::require_gui_thread() const { detail::require_gui_thread("A control"); }

void Window::build() {
  detail::require_gui_thread("A window");
  if (m_built || m_impl->building) return;
  m_impl->building = true;
  try {
    const LayoutRecord record = layout();
    Impl& d = *m_impl;
    setTitle(record.getString("Title", d.title));
    d.frame->setWindowFlags(
        frame_flags(record.getInt("Frame", 0), record.getBool("CloseButton", true)));
    if (record.getBool("HasBackColor", false)) {
      const base::Color c = record.getColor("BackColor", base::Color(0xFFFFFF));
      QPalette pal = d.content->palette();
      pal.setColor(QPalette::Window, QColor(c.red(), c.green(), c.blue()));
      d.content->setPalette(pal);
      d.content->setAutoFillBackground(true);
    }
    d.min_width = record.getInt("MinWidth", d.min_width);
    d.min_height = record.getInt("MinHeight", d.min_height);
    d.max_width = record.getInt("MaxWidth", d.max_width);
    d.max_height = record.getInt("MaxHeight", d.max_height);
    d.resizeable = record.getBool("Resizeable", d.resizeable);
    d.set_content_size(record.getInt("Width", d.width), record.getInt("Height", d.height), false);
    // The controls are placed for this size: edge locks count from here.
    d.laid_width = d.width;
    d.laid_height = d.height;

    createControls();
    apply_tab_order(m_controls);
    addMenuHandlers();
    // By index: an Open handler may add controls of its own.
    for (std::size_t i = 0; i < m_controls.size(); ++i) m_controls[i]->raiseOpen();
    m_built = true;
    d.building = false;
    guarded("Open", [this] { Event_Open(); });
    if (record.getBool("Visible", true) && !m_closed) Show();
  } catch (...) {
    // A window that failed to build is gone, like a closed one.
    m_impl->building = false;
    m_closed = true;
    m_impl->frame->hide();
    detail::list_remove(this);
    release_live_parts();
    m_impl->schedule_delete();
    throw;
  }
}

void Window::adopt(std::unique_ptr<Control> c, const LayoutRecord& record) {
  detail::require_gui_thread("A control");
  if (!c) throw base::NilObjectException("no control to add");
  if (findControl(c->Name(), c->Index())) {
    std::string what = "there is already a control named " + c->Name();
    if (c->Index() != kNoIndex) what += " with index " + std::to_string(c->Index());
    throw base::Exception(what);
  }
  Control& ref = *c;
  m_controls.push_back(std::move(c));
  ref.applyLayout(record);
}

Control* Window::findControl(std::string_view name, int64_t index) const {
  for (const auto& c : m_controls) {
    if (c->Index() == index && base::equals_nocase(c->Name(), name)) return c.get();
  }
  return nullptr;
}

std::string Window::Title() const { return m_impl->title; }

void Window::setTitle(const std::string& t) {
  m_impl->title = t;
  m_impl->frame->setWindowTitle(shown_title(t));
}

int64_t Window::Width() const { return m_impl->width; }
int64_t Window::Height() const { return m_impl->height; }
void Window::setWidth(int64_t w) { m_impl->set_content_size(w, m_impl->height, true); }
void Window::setHeight(int64_t h) { m_impl->set_content_size(m_impl->width, h, true); }

int64_t Window::MinWidth() const { return m_impl->min_width; }
int64_t Window::MinHeight() const { return m_impl->min_height; }
int64_t Window::MaxWidth() const { return m_impl->max_width; }
int64_t Window::MaxHeight() const { return m_impl->max_height; }

void Window::setMinWidth(int64_t v) {
  m_impl->min_width = v;
  m_impl->set_content_size(m_impl->width, m_impl->height, true);
}

void Window::setMinHeight(int64_t v) {
  m_impl->min_height = v;
  m_impl->set_content_size(m_impl->width, m_impl->height, true);
}

void Window::setMaxWidth(int64_t v) {
  m_impl->max_width = v;
  m_impl->set_content_size(m_impl->width, m_impl->height, true);
}

void Window::setMaxHeight(int64_t v) {
  m_impl->max_height = v;
  m_impl->set_content_size(m_impl->width, m_impl->height, true);
}

bool Window::Resizeable() const { return m_impl->resizeable; }

void Window::setResizeable(bool v) {
  m_impl->resizeable = v;
  m_impl->apply_constraints();
}

bool Window::Visible() const { return m_impl->frame->isVisible(); }

void Window::setVisible(bool v) {
  if (v)
    Show();
  else
    Hide();
}

void Window::Show() {
  detail::require_gui_thread("A window");
  if (m_closed) return;
  QWidget* f = m_impl->frame;
  if (f->isMinimized())
    f->showNormal();
  else
    f->show();
  // The offscreen platform has no stacking order to change and says so on every call.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) f->raise();
  f->activateWindow();
  detail::list_to_front(this);
}

void Window::ShowModal() {
  detail::require_gui_thread("A window");
  if (m_closed) return;
  detail::show_held_texts();
  Impl& d = *m_impl;
  const std::shared_ptr<bool> alive = d.alive;
  QMainWindow* f = d.frame;
  // Taken before anything is shown: a refused showing leaves the window as it was.
  const std::function<void(Window&)> scripted = detail::take_modal_script(Title());
  if (f->windowModality() != Qt::ApplicationModal) {
    // Modality only takes effect when the frame is shown again.
    if (f->isVisible()) f->hide();
    f->setWindowModality(Qt::ApplicationModal);
  }
  if (scripted) {
    Show();
    try {
      scripted(*this);
    } catch (...) {
      if (*alive && !m_closed) Hide();
      if (*alive) f->setWindowModality(Qt::NonModal);
      throw;
    }
    if (!*alive) return;
    if (f->isVisible()) {
      detail::report_scripting_fault("the scripted action left the modal window \"" + Title() +
                                     "\" open");
      Hide();
    }
    f->setWindowModality(Qt::NonModal);
    return;
  }
  QEventLoop loop;
  d.modal_loops.push_back(&loop);
  Show();
  if (f->isVisible()) loop.exec(QEventLoop::DialogExec);
  if (!*alive) return;  // destroyed while shown
  std::erase(d.modal_loops, &loop);
  if (!f->isVisible()) f->setWindowModality(Qt::NonModal);
}

void Window::Hide() {
  m_impl->frame->hide();
  m_impl->end_modal_loops();
}

bool Window::Close() {
  detail::require_gui_thread("A window");
  Impl& d = *m_impl;
  if (m_closed || d.closing) return true;
  // When the question itself fails the window stays: closing could lose the user's work.
  if (guarded_bool(
          "CancelClose", [this] { return Event_CancelClose(false); }, true))
    return false;
  d.closing = true;
  guarded("Close", [this] { Event_Close(); });
  m_closed = true;
  d.closing = false;
  d.frame->hide();
  d.end_modal_loops();
  detail::list_remove(this);
  release_live_parts();
  d.schedule_delete();
  return true;
}

void Window::release_live_parts() {
  // Every later menu change would still visit the mirror, and a timer would still wake up, until
  // the event loop gets round to deleting the window: a long session opens and closes many.
  if (m_menubar) detail::attach_menubar(*this, nullptr);
  m_menubar = nullptr;
  for (const auto& c : m_controls) {
    if (auto* t = dynamic_cast<Timer*>(c.get())) t->setMode(0);
  }
}

void Window::Refresh() {
  detail::show_held_texts();
  m_impl->frame->repaint();
}

void Window::UpdateNow() {
  detail::show_held_texts();
  m_impl->frame->repaint();
}

void Window::setMenuBar(MenuBar* bar) {
  m_menubar = bar;
  detail::attach_menubar(*this, bar);
  // The bar takes its room from the frame, never from the content area.
  m_impl->set_content_size(m_impl->width, m_impl->height, false);
}

MenuHandlers& Window::menuHandlers() {
  if (!m_handlers) m_handlers = std::make_unique<MenuHandlers>();
  return *m_handlers;
}

QWidget* Window::content() const { return m_impl->content; }
QWidget* Window::frame() const { return m_impl->frame; }

}  // namespace vextal::ui
