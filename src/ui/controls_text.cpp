/*
 * Gives text controls their font handling and builds the label and the single-line edit field on
 * it. Font setters store one attribute and then rebuild the whole font in applyFont. Mouse
 * presses, and key presses in the field, are offered to the program's handler first and reach Qt's
 * own handling when it declines. In the field, m_text is the program's copy: typing updates it
 * through the textChanged slot, while the control's own writes to the widget run under an Echo so
 * that the slot ignores them.
 */
#include "ui/controls_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

#include "ui/controls_qt.h"
#include "ui/window.h"

namespace vextal::ui {

TextControl::~TextControl() = default;

void TextControl::setTextFont(const std::string& family) {
  m_font = family;
  applyFont();
}

void TextControl::setTextSize(float points) {
  m_size = points;
  applyFont();
}

void TextControl::setBold(bool v) {
  m_bold = v;
  applyFont();
}

void TextControl::setItalic(bool v) {
  m_italic = v;
  applyFont();
}

void TextControl::setUnderline(bool v) {
  m_underline = v;
  applyFont();
}

// Starts from the parent's font and not the widget's own, so nothing is left over from an earlier
// call: where control_font finds no family to set, the parent's family shows again. Without a
// widget the attributes are just stored.
void TextControl::applyFont() {
  QWidget* w = widget();
  if (!w) return;
  const QFont base = w->parentWidget() ? w->parentWidget()->font() : QFont();
  w->setFont(control_font(base, m_font, m_size, m_bold, m_italic, m_underline));
}

void TextControl::applyLayout(const LayoutRecord& r) {
  Control::applyLayout(r);
  // Without font keys the control keeps inheriting the window's font.
  if (!r.has("TextFont") && !r.has("TextSize") && !r.has("Bold") && !r.has("Italic") &&
      !r.has("Underline"))
    return;
  // One font key is enough to get here; the attributes without a key keep their current values and
  // go into the font as well.
  m_font = r.getString("TextFont", m_font);
  m_size = static_cast<float>(r.getDouble("TextSize", m_size));
  m_bold = r.getBool("Bold", m_bold);
  m_italic = r.getBool("Italic", m_italic);
  m_underline = r.getBool("Underline", m_underline);
  applyFont();
}

struct Label::Widget : QLabel {
  Widget(Label* o, QWidget* parent) : QLabel(parent), owner(o) {}
  Label* owner;

  void mousePressEvent(QMouseEvent* e) override {
    // The owner is null once the control is destroyed; a press arriving after that gets QLabel's
    // plain handling.
    if (owner && raise_mouse_down(*owner, owner->m_mouse_down, *e)) {
      e->accept();
      return;
    }
    QLabel::mousePressEvent(e);
  }
  // A quick second click is a click of its own to the program.
  void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
};

Label::Label(Window& w, std::string name, int64_t index)
    : TextControl(w, ControlKind::Label, std::move(name), index) {
  auto* label = new Widget(this, w.content());
  // QLabel otherwise guesses the format, and text that looks like HTML would be rendered as
  // markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWidget(label);
}

Label::~Label() {
  if (auto* l = static_cast<Widget*>(widget())) l->owner = nullptr;
}

void Label::setText(const std::string& t) {
  // Keeps the line ends as given; the conversion to LF affects what the label shows.
  m_text = t;
  static_cast<QLabel*>(widget())->setText(to_display_lines(t));
}

void Label::setTextAlign(int64_t a) {
  // Values other than 1 (centre) and 2 (right) are stored as 0 (left). The vertical flag is passed
  // again below because setAlignment replaces both directions.
  m_align = (a == 1 || a == 2) ? a : 0;
  const Qt::Alignment h = m_align == 1   ? Qt::AlignHCenter
                          : m_align == 2 ? Qt::AlignRight
                                         : Qt::AlignLeft;
  static_cast<QLabel*>(widget())->setAlignment(h | Qt::AlignTop);
}

void Label::setTextColor(base::Color c) {
  m_color = c;
  // Changes one role in a copy of the current palette, so the label's other colours stay as they
  // are.
  QPalette p = widget()->palette();
  p.setColor(QPalette::WindowText, to_qcolor(c));
  widget()->setPalette(p);
}

void Label::setMultiline(bool v) {
  m_multiline = v;
  static_cast<QLabel*>(widget())->setWordWrap(v);
}

void Label::applyLayout(const LayoutRecord& r) {
  TextControl::applyLayout(r);
  // Text wins when a layout has both keys; Caption is the fallback.
  if (r.has("Text")) {
    setText(r.getString("Text"));
  } else if (r.has("Caption")) {
    setText(r.getString("Caption"));
  }
  if (r.has("TextAlign")) setTextAlign(r.getInt("TextAlign"));
  if (r.has("TextColor")) setTextColor(r.getColor("TextColor"));
  if (r.has("Multiline")) setMultiline(r.getBool("Multiline"));
}

struct TextField::Impl {
  struct Edit : QLineEdit {
    Edit(TextField* o, QWidget* parent) : QLineEdit(parent), owner(o) {}
    TextField* owner;

    void mousePressEvent(QMouseEvent* e) override {
      if (owner && raise_mouse_down(*owner, owner->m_mouse_down, *e)) {
        e->accept();
        return;
      }
      QLineEdit::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
      // With a handler bound, the second click counts as a press of its own, and Qt's selection of
      // a word on a double click does not happen even if the handler declines. Without one, Qt's
      // behaviour stays.
      if (owner && owner->m_mouse_down) {
        mousePressEvent(e);
        return;
      }
      QLineEdit::mouseDoubleClickEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
      // A consumed key never reaches QLineEdit, so it changes no text and causes no TextChange.
      if (owner && raise_key_down(*owner, owner->m_key_down, *e)) {
        e->accept();
        return;
      }
      QLineEdit::keyPressEvent(e);
    }
  };

  Edit* edit = nullptr;
  QObject link;  // context of the signal connections, so none outlives the control
  bool echo = false;
};

TextField::TextField(Window& w, std::string name, int64_t index)
    : TextControl(w, ControlKind::TextField, std::move(name), index),
      m_impl(std::make_unique<Impl>()) {
  m_impl->edit = new Impl::Edit(this, w.content());
  QObject::connect(m_impl->edit, &QLineEdit::textChanged, &m_impl->link, [this](const QString& s) {
    if (m_impl->echo) return;
    std::string t = to_std(s);
    if (t == m_text) return;
    // Stored before the handler runs, so the handler finds the new text in the control.
    m_text = std::move(t);
    raise_user(*this, "TextChange", m_text_change);
  });
  setWidget(m_impl->edit);
}

TextField::~TextField() { m_impl->edit->owner = nullptr; }

void TextField::setText(const std::string& t) {
  if (t == m_text) return;
  m_text = t;
  {
    Echo echo(m_impl->echo);
    m_impl->edit->setText(to_qstring(t));
  }
  raise_code(m_text_change);
}

void TextField::setTextColor(base::Color c) {
  m_text_color = c;
  QPalette p = m_impl->edit->palette();
  p.setColor(QPalette::Text, to_qcolor(c));
  m_impl->edit->setPalette(p);
}

void TextField::setBackColor(base::Color c) {
  m_back_color = c;
  QPalette p = m_impl->edit->palette();
  p.setColor(QPalette::Base, to_qcolor(c));
  m_impl->edit->setPalette(p);
}

void TextField::setAlignment(int64_t a) {
  // The numbers differ from the label's: here 2 is centre and 3 is right, while 0 and 1 both show
  // as left. Others, such as 5, are stored as 0.
  m_alignment = (a >= 0 && a <= 3) ? a : 0;
  const Qt::Alignment h = m_alignment == 2   ? Qt::AlignHCenter
                          : m_alignment == 3 ? Qt::AlignRight
                                             : Qt::AlignLeft;
  m_impl->edit->setAlignment(h | Qt::AlignVCenter);
}

bool TextField::ReadOnly() const { return m_impl->edit->isReadOnly(); }
void TextField::SelectAll() { m_impl->edit->selectAll(); }
void TextField::setReadOnly(bool v) { m_impl->edit->setReadOnly(v); }

void TextField::applyLayout(const LayoutRecord& r) {
  TextControl::applyLayout(r);
  if (r.has("Text")) {
    // Writes the text directly and not through setText, which would raise TextChange.
    m_text = r.getString("Text");
    Echo echo(m_impl->echo);
    m_impl->edit->setText(to_qstring(m_text));
  }
  if (r.has("TextColor")) setTextColor(r.getColor("TextColor"));
  if (r.has("BackColor")) setBackColor(r.getColor("BackColor"));
  if (r.has("Alignment")) setAlignment(r.getInt("Alignment"));
  if (r.has("ReadOnly")) setReadOnly(r.getBool("ReadOnly"));
  if (r.has("Password")) {
    m_impl->edit->setEchoMode(r.getBool("Password") ? QLineEdit::Password : QLineEdit::Normal);
  }
  if (r.has("LimitText")) {
    // With Text "abcdef" and a limit of 3 the field shows "abc" while m_text stays whole; if the
    // user then deletes the c, the slot stores "ab". A limit of 0 or less restores QLineEdit's
    // default of 32767.
    const int64_t limit = r.getInt("LimitText");
    Echo echo(m_impl->echo);  // a shorter limit cuts the shown text, not the program's
    m_impl->edit->setMaxLength(limit > 0 ? to_int(limit) : 32767);
  }
  if (r.has("CueText")) m_impl->edit->setPlaceholderText(to_qstring(r.getString("CueText")));
}

}  // namespace vextal::ui
