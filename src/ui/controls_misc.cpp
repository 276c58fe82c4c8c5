/*
 * Builds the decorations: a captioned frame, a line, a filled box and an etched separator. Group
 * boxes and rectangles are numbered as they are made and pushed below their sibling widgets, while
 * lines and separators keep their normal place in the stack. Line and Rectangle paint themselves:
 * applyLayout stores colours and sizes in the control and asks for a repaint, and paintEvent reads
 * them back through the widget's owner pointer, which the control's destructor clears.
 */
#include "ui/controls_misc.h"

#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/controls_qt.h"
#include "ui/window.h"

namespace vextal::ui {

namespace {

// Group boxes and rectangles lie behind every other control and let the mouse through to what
// is over them; among themselves the one made later lies above (a group box on a rectangle).
const char* const kBackdropOrder = "vextal_backdrop_order";

// Each lower() puts a widget beneath its siblings, so the last one lowered ends at the bottom.
// Orders 1, 2 and 3 are lowered as 3, 2, 1, which leaves 1 lowest and 3 on top of the backdrops,
// still under the other controls.
void restack_backdrops(QWidget* parent) {
  // Gathered before any lowering, because lower() also reorders the parent's list of children.
  std::vector<QWidget*> backs;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w->property(kBackdropOrder).isValid()) backs.push_back(w);
  }
  std::sort(backs.begin(), backs.end(), [](QWidget* a, QWidget* b) {
    return a->property(kBackdropOrder).toULongLong() > b->property(kBackdropOrder).toULongLong();
  });
  for (QWidget* w : backs) w->lower();  // the earliest made goes lowest
}

// The widget must already have its parent, whose children are restacked here. The counter is
// shared by all windows, but just the relative order within one parent matters.
void make_backdrop_widget(QWidget* w) {
  static qulonglong next = 0;
  w->setProperty(kBackdropOrder, ++next);
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  restack_backdrops(w->parentWidget());
}

}  // namespace

GroupBox::GroupBox(Window& w, std::string name, int64_t index)
    : TextControl(w, ControlKind::GroupBox, std::move(name), index) {
  auto* box = new QGroupBox(w.content());
  make_backdrop_widget(box);
  setWidget(box);
}

GroupBox::~GroupBox() = default;

void GroupBox::setCaption(const std::string& c) {
  // Keeps the caption as given; the doubled ampersands go to the widget's title alone.
  m_caption = c;
  static_cast<QGroupBox*>(widget())->setTitle(caption_text(c));
}

void GroupBox::applyLayout(const LayoutRecord& r) {
  TextControl::applyLayout(r);
  if (r.has("Caption")) setCaption(r.getString("Caption"));
}

struct Line::Widget : QWidget {
  Widget(Line* o, QWidget* parent) : QWidget(parent), owner(o) {}
  Line* owner;
  void paintEvent(QPaintEvent*) override {
    // A pen of width 0 would still draw a one-pixel line in Qt, so a width of 0 has to stop here.
    if (!owner || owner->m_width <= 0) return;
    QPainter p(this);
    QPen pen(to_qcolor(owner->m_color));
    pen.setWidth(to_int(owner->m_width));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    const int64_t l = owner->Left(), t = owner->Top();
    // The end points are in window coordinates and the painter's in the widget's. For width 3 from
    // (10, 20) to (50, 20) the box is 43 by 3 at (10, 20), half is 1, and the line runs from (1,
    // 1) to (41, 1), centred in the box with room for the square caps.
    const int64_t half = (owner->m_width - 1) / 2;
    p.drawLine(to_int(owner->m_x1 - l + half), to_int(owner->m_y1 - t + half),
               to_int(owner->m_x2 - l + half), to_int(owner->m_y2 - t + half));
  }
};

Line::Line(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::Line, std::move(name), index) {
  auto* line = new Widget(this, w.content());
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  setWidget(line);
}

Line::~Line() {
  if (auto* l = static_cast<Widget*>(widget())) l->owner = nullptr;
}

void Line::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  m_color = r.getColor("BorderColor", m_color);
  m_width = std::clamp<int64_t>(r.getInt("BorderWidth", m_width), 0, 100);
  // One of the four keys is enough to place the line again; the others keep their values. The
  // width is read before this because the box includes the pen's thickness.
  if (r.has("X1") || r.has("Y1") || r.has("X2") || r.has("Y2")) {
    m_x1 = r.getInt("X1", m_x1);
    m_y1 = r.getInt("Y1", m_y1);
    m_x2 = r.getInt("X2", m_x2);
    m_y2 = r.getInt("Y2", m_y2);
    // At least 1, so a level or upright line of width 0 still gets a box that is not empty.
    const int64_t pen = std::max<int64_t>(m_width, 1);
    setLeft(std::min(m_x1, m_x2));
    setTop(std::min(m_y1, m_y2));
    setWidth(std::max(m_x1, m_x2) - std::min(m_x1, m_x2) + pen);
    setHeight(std::max(m_y1, m_y2) - std::min(m_y1, m_y2) + pen);
  }
  widget()->update();
}

struct Rectangle::Widget : QWidget {
  Widget(Rectangle* o, QWidget* parent) : QWidget(parent), owner(o) {}
  Rectangle* owner;
  void paintEvent(QPaintEvent*) override {
    if (!owner) return;
    QPainter p(this);
    p.fillRect(rect(), to_qcolor(owner->m_fill));
    // Limited to the shorter side, so the bars stay inside the box: in a 10 by 4 box a border of 6
    // becomes 4 and covers the whole fill.
    const int b = to_int(std::min<int64_t>(owner->m_border_width, std::min(width(), height())));
    if (b <= 0) return;
    const QColor c = to_qcolor(owner->m_border);
    p.fillRect(0, 0, width(), b, c);
    p.fillRect(0, height() - b, width(), b, c);
    p.fillRect(0, 0, b, height(), c);
    p.fillRect(width() - b, 0, b, height(), c);
  }
};

Rectangle::Rectangle(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::Rectangle, std::move(name), index) {
  auto* box = new Widget(this, w.content());
  make_backdrop_widget(box);
  setWidget(box);
}

Rectangle::~Rectangle() {
  if (auto* b = static_cast<Widget*>(widget())) b->owner = nullptr;
}

void Rectangle::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  m_fill = r.getColor("FillColor", m_fill);
  m_border = r.getColor("BorderColor", m_border);
  m_border_width = std::clamp<int64_t>(r.getInt("BorderWidth", m_border_width), 0, 1000);
  widget()->update();
}

Separator::Separator(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::Separator, std::move(name), index) {
  auto* line = new QFrame(w.content());
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  setWidget(line);
}

Separator::~Separator() = default;

void Separator::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  // Chosen after the base class has read the layout; a square control stays horizontal.
  static_cast<QFrame*>(widget())->setFrameShape(Height() > Width() ? QFrame::VLine : QFrame::HLine);
}

}  // namespace vextal::ui
