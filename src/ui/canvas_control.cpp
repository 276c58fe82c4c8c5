/*
 * Implements a canvas control that draws into a backing picture, which a Qt widget copies to the
 * screen. A drawing call on the picture's graphics fires the change hook, and Impl::drawn then
 * repaints at once or schedules an update; Refresh instead silences the hook, lets the Paint
 * handler draw and repaints once. sync_size fits the picture to the widget before it is painted or
 * handed out. Mouse and key events go on to the program's handlers, with grabbed linking a press
 * to its drags and its release.
 */
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>

#include "ui/controls_canvas.h"
#include "ui/controls_qt.h"
#include "ui/event_loop.h"
#include "ui/graphics.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"
#include "ui/window.h"

namespace vextal::ui {

namespace {

using Clock = std::chrono::steady_clock;
// Drawing shows at once, but a burst of small drawing calls repaints at most this often.
constexpr auto kRepaintInterval = std::chrono::milliseconds(15);
// sync_size limits the picture to this side length; paintEvent fills what lies beyond it with
// white.
constexpr int kMaxSide = 32767;

}  // namespace

struct Canvas::Impl {
  struct View : QWidget {
    View(Canvas* o, QWidget* parent) : QWidget(parent), owner(o) {}
    // The Canvas destructor sets this to null, and the event handlers test it, since the widget
    // can still receive events after its canvas is gone.
    Canvas* owner;

    void paintEvent(QPaintEvent*) override {
      if (!owner) return;
      Impl& d = *owner->m_impl;
      d.sync_size();
      d.dirty = false;
      d.last_paint = detail::pacing_now();
      QPainter p(this);
      const QImage& image = qimage(*d.picture);
      p.drawImage(0, 0, image);
      if (image.width() < width()) p.fillRect(image.width(), 0, width(), height(), Qt::white);
      if (image.height() < height()) p.fillRect(0, image.height(), width(), height(), Qt::white);
    }
    void resizeEvent(QResizeEvent*) override {
      if (owner) owner->m_impl->sync_size();
    }

    void mousePressEvent(QMouseEvent* e) override {
      if (!owner) return;
      Impl& d = *owner->m_impl;
      e->accept();
      if (d.grabbed) return;  // another button while one is held
      // Drags and the release are reported only if raise_mouse_down returned true for the press.
      d.grabbed = raise_mouse_down(*owner, owner->m_mouse_down, *e);
    }
    // A quick second click is a click of its own to the program.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseMoveEvent(QMouseEvent* e) override {
      if (!owner) return;
      Impl& d = *owner->m_impl;
      const QPoint p = e->position().toPoint();
      if (e->buttons() != Qt::NoButton) {
        if (d.grabbed)
          raise_user(*owner, "MouseDrag", owner->m_mouse_drag, int64_t{p.x()}, int64_t{p.y()});
        return;
      }
      // The release went elsewhere (a modal box opened by the press took it): end the drag
      // before reporting plain moves.
      if (d.grabbed) release(p);
      // The owner is tested again because the MouseUp handler just called may have destroyed the
      // canvas.
      if (owner)
        raise_user(*owner, "MouseMove", owner->m_mouse_move, int64_t{p.x()}, int64_t{p.y()});
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
      if (!owner) return;
      // Qt's buttons() no longer includes the button just released, so with two held the drag ends
      // when the last one goes up.
      if (owner->m_impl->grabbed && e->buttons() == Qt::NoButton) release(e->position().toPoint());
    }
    void release(QPoint p) {
      // The flag is cleared before the handler runs, so events processed inside the handler cannot
      // report the same release twice.
      owner->m_impl->grabbed = false;
      raise_user(*owner, "MouseUp", owner->m_mouse_up, int64_t{p.x()}, int64_t{p.y()});
    }
    void keyPressEvent(QKeyEvent* e) override {
      if (owner && raise_key_down(*owner, owner->m_key_down, *e)) {
        e->accept();
        return;
      }
      QWidget::keyPressEvent(e);
    }
  };

  View* view = nullptr;
  std::unique_ptr<Picture> picture;
  std::unique_ptr<Picture> backdrop;
  Clock::time_point last_paint{};
  bool dirty = false;
  bool quiet = false;  // an erase or a Paint handler is redrawing: show the result when done
  bool grabbed = false;

  // For drawing calls at 0, 5 and 10 ms the first repaints at once, the second schedules an update
  // and the third finds dirty set and does nothing. A clock reading earlier than last_paint counts
  // as a full interval, so painting cannot stall.
  void drawn() {
    if (quiet) return;
    const Clock::time_point now = detail::pacing_now();
    if (now < last_paint || now - last_paint >= kRepaintInterval) {
      view->repaint();
      // A hidden canvas paints nothing; its next expose shows the picture anyway.
      last_paint = detail::pacing_now();
      dirty = false;
    } else if (!dirty) {
      dirty = true;
      view->update();
    }
  }

  // Source and target use the same coordinates, so a strip drawn alone lines up with the rest of
  // the backdrop. Empty or negative sizes are ignored, which sync_size relies on when the widget
  // shrinks.
  void draw_backdrop(int64_t x, int64_t y, int64_t w, int64_t h) {
    if (!backdrop || w <= 0 || h <= 0) return;
    picture->graphics().DrawPicture(*backdrop, x, y, w, h, x, y, w, h);
  }

  void erase() {
    Graphics& g = picture->graphics();
    g.ClearRect(0, 0, picture->Width(), picture->Height());
    draw_backdrop(0, 0, picture->Width(), picture->Height());
  }

  // Keeps the backing picture the size of the widget; new parts get the background.
  void sync_size() {
    const int64_t w = std::clamp(view->width(), 1, kMaxSide);
    const int64_t h = std::clamp(view->height(), 1, kMaxSide);
    const int64_t old_w = picture->Width(), old_h = picture->Height();
    if (w == old_w && h == old_h) return;
    resize_picture(*picture, w, h);
    // Without this, drawing the strips would reach drawn and could start a repaint from inside
    // paintEvent.
    Echo hush(quiet);
    // Growing from 100 x 80 to 150 x 100 draws a right strip of 50 x 100 and a bottom strip of 100
    // x 20, which do not overlap.
    draw_backdrop(old_w, 0, w - old_w, h);
    draw_backdrop(0, old_h, std::min(w, old_w), h - old_h);
  }
};

Canvas::Canvas(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::Canvas, std::move(name), index), m_impl(std::make_unique<Impl>()) {
  m_impl->picture = std::make_unique<Picture>(1, 1);
  m_impl->view = new Impl::View(this, w.content());
  m_impl->view->setMouseTracking(true);
  m_impl->view->setFocusPolicy(Qt::NoFocus);
  // The view paints every pixel itself from the picture.
  m_impl->view->setAttribute(Qt::WA_OpaquePaintEvent);
  // The hook captures this canvas, so the destructor has to clear it.
  set_change_hook(m_impl->picture->graphics(), [this] { m_impl->drawn(); });
  setWidget(m_impl->view);
}

Canvas::~Canvas() {
  m_impl->view->owner = nullptr;
  set_change_hook(m_impl->picture->graphics(), {});
}

Graphics& Canvas::graphics() { return picture().graphics(); }

// The size is brought up to date first, so a caller that draws right after a resize has the full
// area.
Picture& Canvas::picture() {
  m_impl->sync_size();
  return *m_impl->picture;
}

// The canvas keeps a Picture of its own, and the transparency setting is carried over separately.
// A new backdrop is drawn over what the picture already shows. Null drops the backdrop but leaves
// the pixels until the next erase.
void Canvas::setBackdrop(const Picture* p) {
  m_impl->backdrop = p ? picture_from_qimage(qimage(*p)) : nullptr;
  if (m_impl->backdrop) {
    m_impl->backdrop->setTransparent(p->Transparent());
    m_impl->sync_size();
    {
      Echo hush(m_impl->quiet);
      m_impl->draw_backdrop(0, 0, m_impl->picture->Width(), m_impl->picture->Height());
    }
    m_impl->view->update();
  }
}

const Picture* Canvas::Backdrop() const { return m_impl->backdrop.get(); }

void Canvas::Refresh(bool erase_background) {
  m_impl->sync_size();
  {
    // The scope ends before the repaint below, so the erase and the handler's drawing appear
    // together in one step.
    Echo hush(m_impl->quiet);
    if (erase_background) m_impl->erase();
    try {
      raise_code(m_paint, std::ref(m_impl->picture->graphics()));
    } catch (...) {
      m_impl->view->update();  // what was drawn before the failure still shows
      throw;
    }
  }
  m_impl->view->repaint();
  m_impl->last_paint = detail::pacing_now();
  m_impl->dirty = false;
}

void Canvas::setAcceptFocus(bool v) {
  m_accept_focus = v;
  m_impl->view->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  if (r.has("AcceptFocus")) setAcceptFocus(r.getBool("AcceptFocus"));
  // The base layout may have resized the widget, so the picture follows at once.
  m_impl->sync_size();
}

}  // namespace vextal::ui
