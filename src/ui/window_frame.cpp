// The Qt widgets behind a Window: the frame, the content area, and fitting one around the other.

#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "ui/controls_buttons.h"
#include "ui/dispatch.h"
#include "ui/window_qt.h"

namespace vextal::ui {

namespace {

// Qt's own ceiling for widget sizes.
constexpr int64_t kMaxPixels = 16777215;

int to_int(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, kMaxPixels)); }

}  // namespace

void FrameWidget::closeEvent(QCloseEvent* e) {
  e->ignore();  // the Window hides the frame itself once it agrees to close
  if (!dying) guarded("Close", [this] { m_owner.Close(); });
}

void FrameWidget::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !dying)
    detail::list_to_front(&m_owner);
  QMainWindow::changeEvent(e);
}

void FrameWidget::hideEvent(QHideEvent* e) {
  // Hidden by the program, not minimised by the user: a modal showing ends.
  if (!e->spontaneous() && !dying) m_owner.impl().end_modal_loops();
  QMainWindow::hideEvent(e);
}

ContentWidget::ContentWidget(Window& owner) : m_owner(owner) { setMouseTracking(true); }

void ContentWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Window::Impl& impl = m_owner.impl();
  if (impl.frame->dying) return;
  impl.width = e->size().width();
  impl.height = e->size().height();
  impl.relayout(true);
}

void ContentWidget::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() == Qt::NoButton) {
    const QPoint p = e->position().toPoint();
    guarded("MouseMove", [&] { m_owner.Event_MouseMove(p.x(), p.y()); });
  }
  QWidget::mouseMoveEvent(e);
}

void ContentWidget::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
    // F10 opens the menu bar from the keyboard, its first menu showing, as on other desktops.
    if (auto* bar = qobject_cast<QMenuBar*>(m_owner.impl().frame->menuWidget())) {
      for (QAction* a : bar->actions()) {
        if (!a->menu() || !a->isVisible() || !a->isEnabled()) continue;
        e->accept();
        bar->setActiveAction(a);
        return;
      }
    }
  }
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const bool escape = e->key() == Qt::Key_Escape;
  if ((enter || escape) && e->modifiers() == Qt::NoModifier) {
    // The first such button in the order of creation; a second one with the same setting is
    // never pressed by the key.
    for (const auto& c : m_owner.controls()) {
      auto* b = dynamic_cast<PushButton*>(c.get());
      if (!b || !b->Enabled() || !b->Visible()) continue;
      if (enter ? b->Default() : b->Cancel()) {
        e->accept();
        b->pressFromKey();
        return;
      }
    }
  }
  QWidget::keyPressEvent(e);
}

WindowReaper::~WindowReaper() {
  Window* w = m_window;
  m_window = nullptr;
  delete w;
}

Window::Impl::Impl(Window& w) : owner(w) {
  frame = new FrameWidget(w);
  content = new ContentWidget(w);
  frame->setCentralWidget(content);
  frame->setAttribute(Qt::WA_DeleteOnClose, false);
  frame->resize(static_cast<int>(width), static_cast<int>(height));
}

Window::Impl::~Impl() {
  frame->dying = true;
  delete frame;
}

int Window::Impl::menu_height(int64_t content_width) const {
  // The height the frame's layout gives its menu bar at that width (a narrow bar wraps).
  QWidget* bar = frame->menuWidget();
  if (!bar || bar->isWindow()) return 0;
  // A bar just put on a shown frame is hidden until Qt shows it a moment later; only one the
  // program hid takes no room.
  if (bar->isHidden() && bar->testAttribute(Qt::WA_WState_ExplicitShowHide)) return 0;
  const int w = std::max(to_int(content_width), bar->minimumWidth());
  int h = bar->hasHeightForWidth() ? bar->heightForWidth(w) : -1;
  if (h < 0) h = bar->sizeHint().height();
  const int lo = bar->minimumHeight() > 0 ? bar->minimumHeight() : bar->minimumSizeHint().height();
  return std::clamp(h, std::max(lo, 0), std::max(bar->maximumHeight(), std::max(lo, 0)));
}

void Window::Impl::apply_constraints() {
  if (!resizeable) {
    frame->setFixedSize(to_int(width), to_int(height) + menu_height(width));
    return;
  }
  // A narrow frame may wrap the menu bar onto more lines: the limits count that in.
  frame->setMinimumSize(to_int(min_width),
                        to_int(min_height) + menu_height(std::max<int64_t>(min_width, 1)));
  frame->setMaximumSize(to_int(max_width), to_int(max_height + menu_height(max_width)));
}

void Window::Impl::set_content_size(int64_t w, int64_t h, bool raise_events) {
  const int64_t lo_w = std::max<int64_t>(min_width, 1), lo_h = std::max<int64_t>(min_height, 1);
  width = std::clamp(w, lo_w, std::max(lo_w, std::min(max_width, kMaxPixels)));
  height = std::clamp(h, lo_h, std::max(lo_h, std::min(max_height, kMaxPixels)));
  apply_constraints();
  frame->resize(to_int(width), to_int(height) + menu_height(width));
  relayout(raise_events);
}

void Window::Impl::relayout(bool raise_events) {
  const int64_t dw = width - laid_width, dh = height - laid_height;
  if (dw == 0 && dh == 0) return;
  laid_width = width;
  laid_height = height;
  for (const auto& c : owner.controls()) {
    if (c->LockRight()) {
      if (c->LockLeft())
        c->setWidth(c->Width() + dw);
      else
        c->setLeft(c->Left() + dw);
    }
    if (c->LockBottom()) {
      if (c->LockTop())
        c->setHeight(c->Height() + dh);
      else
        c->setTop(c->Top() + dh);
    }
  }
  if (!raise_events || !owner.built()) return;
  guarded("Resizing", [this] { owner.Event_Resizing(); });
  guarded("Resized", [this] { owner.Event_Resized(); });
}

void Window::Impl::end_modal_loops() {
  for (QEventLoop* loop : modal_loops) loop->quit();
}

void Window::Impl::schedule_delete() {
  if (!owned || reaper) return;
  reaper = new WindowReaper(&owner);
  reaper->deleteLater();
}

}  // namespace vextal::ui
