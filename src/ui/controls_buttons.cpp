/*
 * Wraps Qt's buttons as controls and turns clicks and toggles into Action, Up and Down handlers.
 * User input arrives through Qt signals and goes out by raise_user, while calls from the program
 * go out by raise_code. Check boxes and radio buttons hold their value in m_value as well as in
 * the widget; the signal handlers ignore a toggle that matches m_value or comes while echo is set,
 * so a change made by the program is not reported again as the user's.
 */
#include "ui/controls_buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/controls_qt.h"
#include "ui/window.h"

namespace vextal::ui {

struct PushButton::Impl {
  QPushButton* button = nullptr;
  // The context object of the connection: it dies with Impl, which disconnects the lambda before
  // Control's destructor deletes the button. The lambda captures this and must not run after that
  // point.
  QObject link;
};

PushButton::PushButton(Window& w, std::string name, int64_t index)
    : TextControl(w, ControlKind::PushButton, std::move(name), index),
      m_impl(std::make_unique<Impl>()) {
  m_impl->button = new QPushButton(w.content());
  // Inside a dialog Qt would otherwise let the button answer Return by itself, whatever m_default
  // says.
  m_impl->button->setAutoDefault(false);
  QObject::connect(m_impl->button, &QPushButton::clicked, &m_impl->link,
                   [this] { raise_user(*this, "Action", m_action); });
  setWidget(m_impl->button);
}

PushButton::~PushButton() = default;

void PushButton::setCaption(const std::string& c) {
  m_caption = c;
  m_impl->button->setText(caption_text(c));
}

// Goes to the handler without touching the Qt button, unlike pressFromKey, whose click() does
// nothing on a disabled button.
void PushButton::Push() { raise_code(m_action); }

void PushButton::pressFromKey() { m_impl->button->click(); }

void PushButton::applyLayout(const LayoutRecord& r) {
  TextControl::applyLayout(r);
  if (r.has("Caption")) setCaption(r.getString("Caption"));
  if (r.has("Default")) m_default = r.getBool("Default");
  if (r.has("Cancel")) m_cancel = r.getBool("Cancel");
}

struct CheckBox::Impl {
  QCheckBox* box = nullptr;
  QObject link;
  bool echo = false;
};

CheckBox::CheckBox(Window& w, std::string name, int64_t index)
    : TextControl(w, ControlKind::CheckBox, std::move(name), index),
      m_impl(std::make_unique<Impl>()) {
  m_impl->box = new QCheckBox(w.content());
  // toggled, not clicked: the keyboard's space bar changes the box too.
  QObject::connect(m_impl->box, &QCheckBox::toggled, &m_impl->link, [this](bool on) {
    if (m_impl->echo || on == m_value) return;
    m_value = on;
    raise_user(*this, "Action", m_action);
  });
  setWidget(m_impl->box);
}

CheckBox::~CheckBox() = default;

void CheckBox::setCaption(const std::string& c) {
  m_caption = c;
  m_impl->box->setText(caption_text(c));
}

void CheckBox::setValue(bool v) {
  if (v == m_value) return;
  m_value = v;
  {
    // The inner block ends the Echo before Action runs, so the handler is not called within its
    // scope.
    Echo echo(m_impl->echo);
    m_impl->box->setChecked(v);
  }
  raise_code(m_action);
}

void CheckBox::setState(int64_t s) {
  if (s == 0 || s == 1) setValue(s == 1);
}

void CheckBox::applyLayout(const LayoutRecord& r) {
  TextControl::applyLayout(r);
  if (r.has("Caption")) setCaption(r.getString("Caption"));
  if (r.has("State")) {
    const int64_t s = r.getInt("State");
    // Written directly rather than through setValue, which would raise Action. Value is read after
    // State and wins: State 1 with Value false leaves the box unchecked.
    if (s == 0 || s == 1) m_value = s == 1;
  }
  if (r.has("Value")) m_value = r.getBool("Value");
  Echo echo(m_impl->echo);
  m_impl->box->setChecked(m_value);
}

struct RadioButton::Impl {
  // Qt's own exclusivity would forbid a group with nothing chosen, so it is off and the control
  // clears the partners itself; a click on the chosen button leaves it chosen.
  struct Button : QRadioButton {
    using QRadioButton::QRadioButton;
    void nextCheckState() override {
      if (!isChecked()) setChecked(true);
    }
  };
  Button* button = nullptr;
  QObject link;
  bool echo = false;
};

namespace {

// Ignores case, so "Box1" and "BOX1" name the same group; two empty names match as well.
bool same_group(const std::string& a, const std::string& b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

RadioButton::RadioButton(Window& w, std::string name, int64_t index)
    : TextControl(w, ControlKind::RadioButton, std::move(name), index),
      m_impl(std::make_unique<Impl>()) {
  m_impl->button = new Impl::Button(w.content());
  m_impl->button->setAutoExclusive(false);
  QObject::connect(m_impl->button, &QRadioButton::toggled, &m_impl->link, [this](bool on) {
    if (m_impl->echo || on == m_value) return;
    m_value = on;
    if (!on) return;
    // The partners are cleared before Action, so the handler already sees this button as the only
    // one chosen in its group.
    clearPartners();
    raise_user(*this, "Action", m_action);
  });
  setWidget(m_impl->button);
}

RadioButton::~RadioButton() = default;

void RadioButton::setCaption(const std::string& c) {
  m_caption = c;
  m_impl->button->setText(caption_text(c));
}

void RadioButton::show(bool v) {
  // Set before the widget changes, so the toggled handler finds nothing new and neither clears
  // partners nor raises Action.
  m_value = v;
  Echo echo(m_impl->echo);
  m_impl->button->setChecked(v);
}

// Walks all the window's controls and clears the chosen radio buttons of the same group through
// show, which raises nothing.
void RadioButton::clearPartners() {
  for (const auto& c : window().controls()) {
    auto* r = dynamic_cast<RadioButton*>(c.get());
    if (r && r != this && r->m_value && same_group(r->m_parent, m_parent)) r->show(false);
  }
}

void RadioButton::setValue(bool v) {
  if (v == m_value) return;
  show(v);
  if (!v) return;
  clearPartners();
  raise_code(m_action);
}

void RadioButton::applyLayout(const LayoutRecord& r) {
  TextControl::applyLayout(r);
  if (r.has("Caption")) setCaption(r.getString("Caption"));
  // The group must be known before Value is applied, because clearPartners compares m_parent. If
  // two buttons of one group are both laid out with Value true, the one applied later stays
  // chosen.
  if (r.has("InitialParent")) m_parent = r.getString("InitialParent");
  if (r.has("Value")) {
    show(r.getBool("Value"));
    if (m_value) clearPartners();
  }
}

struct UpDownArrows::Impl {
  QWidget* box = nullptr;
  QToolButton* up = nullptr;
  QToolButton* down = nullptr;
  QObject link;
};

UpDownArrows::UpDownArrows(Window& w, std::string name, int64_t index)
    : Control(w, ControlKind::UpDownArrows, std::move(name), index),
      m_impl(std::make_unique<Impl>()) {
  m_impl->box = new QWidget(w.content());
  auto* column = new QVBoxLayout(m_impl->box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Up comes first in the list and so lands on top. With auto-repeat, Qt emits clicked again and
  // again while an arrow is held, and the handler runs each time.
  for (QToolButton** b : {&m_impl->up, &m_impl->down}) {
    *b = new QToolButton(m_impl->box);
    (*b)->setArrowType(b == &m_impl->up ? Qt::UpArrow : Qt::DownArrow);
    (*b)->setAutoRepeat(true);
    (*b)->setFocusPolicy(Qt::NoFocus);
    (*b)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(*b);
  }
  QObject::connect(m_impl->up, &QToolButton::clicked, &m_impl->link,
                   [this] { raise_user(*this, "Up", m_up); });
  QObject::connect(m_impl->down, &QToolButton::clicked, &m_impl->link,
                   [this] { raise_user(*this, "Down", m_down); });
  m_impl->box->setFocusPolicy(Qt::NoFocus);
  setWidget(m_impl->box);
}

UpDownArrows::~UpDownArrows() = default;

void UpDownArrows::PressUp() { raise_code(m_up); }
void UpDownArrows::PressDown() { raise_code(m_down); }

void UpDownArrows::setAcceptFocus(bool v) {
  m_accept_focus = v;
  // Only the surrounding box changes its policy; the two arrows keep NoFocus.
  m_impl->box->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void UpDownArrows::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  if (r.has("AcceptFocus")) setAcceptFocus(r.getBool("AcceptFocus"));
}

}  // namespace vextal::ui
