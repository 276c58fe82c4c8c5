/*
 * Puts a combo box, a slider and a progress bar behind controls that keep their own 64-bit state,
 * with the Qt widget as a display of it. A setter stores the new state, pushes it to the widget
 * under an Echo and then calls the change handler directly. A user's action comes the other way,
 * through a Qt signal whose slot stores the value and raises the handler through raise_user.
 * Layouts set the state without raising a change event.
 */
#include "ui/controls_choice.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSlider>
#include <algorithm>

#include "ui/controls_qt.h"
#include "ui/window.h"

namespace vextal::ui {

struct PopupMenu::Impl {
  QComboBox* combo = nullptr;
  QObject link;
  bool echo = false;
};

PopupMenu::PopupMenu(Window& w, std::string name, int64_t index)
    : TextControl(w, ControlKind::PopupMenu, std::move(name), index),
      m_impl(std::make_unique<Impl>()) {
  m_impl->combo = new QComboBox(w.content());
  m_impl->combo->setMaxVisibleItems(30);
  QObject::connect(m_impl->combo, &QComboBox::currentIndexChanged, &m_impl->link, [this](int i) {
    // Drops the control's own changes and rows that m_rows does not hold; -1 passes, since the
    // combo reports it for no selection.
    if (m_impl->echo || i == m_index || i < -1 || i >= RowCount()) return;
    m_index = i;
    raise_user(*this, "Change", m_change);
  });
  setWidget(m_impl->combo);
}

PopupMenu::~PopupMenu() = default;

// Stores and displays a row without raising Change, which lets setListIndex and applyLayout share
// it. Both check the range first; nothing here does.
void PopupMenu::show(int64_t row) {
  m_index = row;
  Echo echo(m_impl->echo);
  m_impl->combo->setCurrentIndex(to_int(row));
}

void PopupMenu::AddRow(const std::string& text) {
  m_rows.push_back(text);
  // The first addItem moves the combo from -1 to 0 by itself. The Echo hides that signal, and the
  // check below puts -1 back.
  Echo echo(m_impl->echo);
  m_impl->combo->addItem(to_qstring(text));
  // A combo box selects the first row added to it; a popup selects nothing by itself.
  if (m_impl->combo->currentIndex() != m_index) m_impl->combo->setCurrentIndex(to_int(m_index));
}

void PopupMenu::DeleteAllRows() {
  m_rows.clear();
  m_index = -1;
  Echo echo(m_impl->echo);
  m_impl->combo->clear();
}

std::string PopupMenu::RowText(int64_t row) const {
  if (row < 0 || row >= RowCount()) return {};
  return m_rows[static_cast<size_t>(row)];
}

void PopupMenu::setListIndex(int64_t row) {
  if (row == m_index || row < -1 || row >= RowCount()) return;
  show(row);
  raise_code(m_change);
}

std::string PopupMenu::Text() const { return RowText(m_index); }

void PopupMenu::applyLayout(const LayoutRecord& r) {
  TextControl::applyLayout(r);
  if (r.has("InitialValue")) {
    // Clears the selection too, so ListIndex must be read afterwards: with two rows, 1 selects the
    // second and 2 is ignored, leaving -1.
    DeleteAllRows();
    for (const std::string& row : split_rows(r.getString("InitialValue"))) AddRow(row);
  }
  if (r.has("ListIndex")) {
    const int64_t row = r.getInt("ListIndex");
    if (row >= -1 && row < RowCount()) show(row);
  }
}

struct Slider::Impl {
  struct Bar : QSlider {
    Bar(Slider* o, QWidget* parent) : QSlider(Qt::Horizontal, parent), owner(o) {}
    Slider* owner;
    void mousePressEvent(QMouseEvent* e) override {
      if (owner && raise_mouse_down(*owner, owner->m_mouse_down, *e)) {
        e->accept();
        return;
      }
      QSlider::mousePressEvent(e);
    }
  };
  Bar* bar = nullptr;
  QObject link;
  bool echo = false;
};

Slider::Slider(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::Slider, std::move(name), index), m_impl(std::make_unique<Impl>()) {
  m_impl->bar = new Impl::Bar(this, w.content());
  show();
  QObject::connect(m_impl->bar, &QSlider::valueChanged, &m_impl->link, [this](int v) {
    if (m_impl->echo) return;
    const int64_t value = std::clamp<int64_t>(v, m_min, m_max);
    if (value == m_value) return;
    m_value = value;
    raise_user(*this, "ValueChanged", m_value_changed);
  });
  setWidget(m_impl->bar);
}

Slider::~Slider() { m_impl->bar->owner = nullptr; }

// The range goes in before the value because QSlider clips a value to its current range. That
// clipping can emit valueChanged, hence the Echo around the whole push.
void Slider::show() {
  Echo echo(m_impl->echo);
  QSlider* b = m_impl->bar;
  b->setRange(to_int(m_min), to_int(m_max));
  b->setValue(to_int(m_value));
  b->setSingleStep(to_int(m_line_step));
  b->setPageStep(to_int(m_page_step));
  b->setTracking(m_live);
}

// Needs m_min <= m_max, as std::clamp does; the range setters restore that before they call this.
void Slider::changeValue(int64_t v) {
  v = std::clamp(v, m_min, m_max);
  if (v == m_value) return;
  m_value = v;
  show();
  raise_code(m_value_changed);
}

void Slider::setMinimum(int64_t v) {
  m_min = v;
  if (m_max < v) m_max = v;
  show();
  changeValue(m_value);
}

// With 0..100 and Value 80, a maximum of 50 first shows the bar clipped to 50 under the Echo;
// m_value is still 80, so changeValue sees a change, stores 50 and raises ValueChanged once.
void Slider::setMaximum(int64_t v) {
  m_max = v;
  if (m_min > v) m_min = v;
  show();
  changeValue(m_value);
}

void Slider::setValue(int64_t v) { changeValue(v); }

void Slider::setLineStep(int64_t v) {
  m_line_step = v;
  show();
}

void Slider::setPageStep(int64_t v) {
  m_page_step = v;
  show();
}

void Slider::setLiveScroll(bool v) {
  m_live = v;
  show();
}

void Slider::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  m_min = r.getInt("Minimum", m_min);
  // The minimum wins over a smaller maximum: 10 and 5 give the range 10..10, and Value becomes 10.
  m_max = std::max(r.getInt("Maximum", m_max), m_min);
  m_value = std::clamp(r.getInt("Value", m_value), m_min, m_max);
  m_line_step = r.getInt("LineStep", m_line_step);
  m_page_step = r.getInt("PageStep", m_page_step);
  m_live = r.getBool("LiveScroll", m_live);
  m_impl->bar->setOrientation(Height() > Width() ? Qt::Vertical : Qt::Horizontal);
  show();
}

ProgressBar::ProgressBar(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::ProgressBar, std::move(name), index) {
  auto* bar = new QProgressBar(w.content());
  bar->setTextVisible(false);
  setWidget(bar);
  show();
}

ProgressBar::~ProgressBar() = default;

void ProgressBar::show() {
  auto* bar = static_cast<QProgressBar*>(widget());
  if (m_max == 0) {
    bar->setRange(0, 0);
    return;
  }
  const int64_t top = std::max<int64_t>(m_max, 1);
  // QProgressBar takes int and ignores values outside its range; scale and clamp instead.
  constexpr int64_t kSteps = 1'000'000;
  const int64_t shown = std::clamp<int64_t>(m_value, 0, top);
  bar->setRange(0, static_cast<int>(std::min(top, kSteps)));
  // Above a million steps the bar shows a fraction: 1,000,000 of 4,000,000 becomes step 250,000.
  // Dividing first, in double, avoids the overflow that shown * kSteps could cause in 64 bits.
  bar->setValue(top <= kSteps ? static_cast<int>(shown)
                              : static_cast<int>(static_cast<double>(shown) / top * kSteps));
}

void ProgressBar::setMaximum(int64_t v) {
  m_max = v;
  show();
}

void ProgressBar::setValue(int64_t v) {
  m_value = v;
  show();
}

void ProgressBar::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  m_max = r.getInt("Maximum", m_max);
  m_value = r.getInt("Value", m_value);
  show();
}

}  // namespace vextal::ui
