/*
 * Scales one picture into a Qt widget and hands mouse presses to the control's handler. The nested
 * View reads the picture through its owner at each paint, so setImage only swaps the picture and
 * schedules a repaint.
 */
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "ui/controls_canvas.h"
#include "ui/controls_qt.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"
#include "ui/window.h"

namespace vextal::ui {

struct ImageWell::Impl {
  struct View : QWidget {
    View(ImageWell* o, QWidget* parent) : QWidget(parent), owner(o) {}
    ImageWell* owner;

    void paintEvent(QPaintEvent*) override {
      if (!owner || !owner->m_impl->image) return;
      const QImage& image = qimage(*owner->m_impl->image);
      // A 200 x 100 picture in a 100 x 100 well fits as 100 x 50, drawn at (0, 25). A 1000 x 1
      // picture there rounds to height 0 and is skipped.
      const QSize fit = image.size().scaled(size(), Qt::KeepAspectRatio);
      if (fit.isEmpty()) return;
      QPainter p(this);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(QRect(QPoint((width() - fit.width()) / 2, (height() - fit.height()) / 2), fit),
                  image);
    }
    void mousePressEvent(QMouseEvent* e) override {
      e->accept();
      if (!owner) return;
      raise_mouse_down(*owner, owner->m_mouse_down, *e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
  };

  View* view = nullptr;
  std::unique_ptr<Picture> image;
};

ImageWell::ImageWell(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::ImageWell, std::move(name), index), m_impl(std::make_unique<Impl>()) {
  m_impl->view = new Impl::View(this, w.content());
  setWidget(m_impl->view);
}

// Control's destructor deletes the view only after m_impl is gone, so events reaching the view in
// between must find no owner.
ImageWell::~ImageWell() { m_impl->view->owner = nullptr; }

void ImageWell::setImage(const Picture* p) {
  m_impl->image = p ? picture_from_qimage(qimage(*p)) : nullptr;
  m_impl->view->update();
}

const Picture* ImageWell::Image() const { return m_impl->image.get(); }

}  // namespace vextal::ui
