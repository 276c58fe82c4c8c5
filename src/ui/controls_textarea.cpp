/*
 * Keeps a text area's content in two forms: the program's exact bytes in a string and a
 * displayable copy in a Qt editor. Text set by the program goes to the string first and to the
 * editor at once, or later while a hold is open. The user's edits go the other way: they only mark
 * the string stale, and the next read of Text() rebuilds it. Operations on the selection, scroll
 * position or clipboard first lay out a waiting text, so they never act on an outdated document.
 * Edits made by code run under the echo flag, and their TextChange is raised afterwards.
 */
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "ui/controls_qt.h"
#include "ui/controls_text.h"
#include "ui/window.h"

namespace vextal::ui {

namespace {

// The line end a text uses most: CR, LF or CR LF (ties in that order); empty when it has none.
std::string dominant_line_end(std::string_view t) {
  size_t cr = 0, lf = 0, crlf = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r') {
      if (i + 1 < t.size() && t[i + 1] == '\n') {
        ++crlf;
        // Steps over the LF so that a pair counts once: "a\r\nb\nc\n" gives crlf 1 and lf 2, and
        // the answer is LF.
        ++i;
      } else {
        ++cr;
      }
    } else if (t[i] == '\n') {
      ++lf;
    }
  }
  if (cr == 0 && lf == 0 && crlf == 0) return {};
  if (cr >= lf && cr >= crlf) return "\r";
  if (lf >= crlf) return "\n";
  return "\r\n";
}

// The areas with a text set while held and not laid out yet. Never destroyed: areas of windows
// kept in statics may leave it after it would be gone at exit.
std::vector<TextArea::Impl*>& unshown_areas() {
  static auto* const areas = new std::vector<TextArea::Impl*>;
  return *areas;
}

}  // namespace

// The two flags point in opposite directions: stale means the editor is newer than the string,
// unshown that the string is newer than the editor.
struct TextArea::Impl {
  QPlainTextEdit* edit = nullptr;
  // Context object of the textChanged connection. Its destruction disconnects the lambda, which
  // would otherwise keep using the area's pointer if the editor lived longer.
  QObject link;
  bool echo = false;
  bool changed_in_echo = false;  // the document changed while a code call held echo
  // The text as the program sees it; when stale, the user has edited since and it is rebuilt
  // from the widget on the next read.
  mutable std::string text;
  mutable bool stale = false;
  std::string eol = "\n";
  int holds = 0;
  bool unshown = false;  // `text` is not in the widget yet

  // Selected text comes from Qt with Unicode paragraph separators, so both separators become LF
  // before LF becomes eol. With eol CR LF, "a\nb" is returned as "a\r\nb".
  std::string from_widget(QString s) const {
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    std::string u = to_std(s);
    if (eol == "\n") return u;
    std::string out;
    out.reserve(u.size() + u.size() / 16);
    for (char c : u) {
      if (c == '\n') {
        out += eol;
      } else {
        out += c;
      }
    }
    return out;
  }

  // Raises no event itself: setText does that after the call, while applyLayout loads the initial
  // text silently.
  void show(const std::string& t) {
    if (std::string e = dominant_line_end(t); !e.empty()) eol = std::move(e);
    text = t;
    stale = false;
    if (holds > 0) {
      // Several texts set during one hold must leave a single list entry, since lay_out and the
      // destructor rely on the flag to tell whether the area is listed.
      if (!unshown) unshown_areas().push_back(this);
      unshown = true;
      return;
    }
    lay_out();
  }

  void lay_out() {
    if (unshown) {
      unshown = false;
      std::erase(unshown_areas(), this);
    }
    // setPlainText emits textChanged. Without the guard that would count as the user's edit, and
    // the exact bytes in text would be replaced by the editor's converted ones.
    Echo guard(echo);
    edit->setPlainText(to_display_lines(text));
  }

  // Before anything that reads or changes the widget.
  void show_held() {
    if (unshown) lay_out();
  }

  ~Impl() {
    // The list holds plain pointers, so an area destroyed during a hold has to take itself off.
    if (unshown) std::erase(unshown_areas(), this);
  }
};

namespace detail {
// Ends because lay_out removes its area from the list. Open holds are not consulted; a text set
// later under the same hold is listed again.
void show_held_texts() {
  while (!unshown_areas().empty()) unshown_areas().back()->lay_out();
}
}  // namespace detail

TextArea::Hold::Hold(TextArea& area) : m_area(area) { ++m_area.m_impl->holds; }

// Only the end of the outermost hold lays out. The area must outlive its holds, which keep a
// reference to it.
TextArea::Hold::~Hold() {
  if (--m_area.m_impl->holds == 0) m_area.m_impl->show_held();
}

void TextArea::Refresh(bool erase_background) {
  m_impl->show_held();
  TextControl::Refresh(erase_background);
}

TextArea::TextArea(Window& w, std::string name, int64_t index)
    : TextControl(w, ControlKind::TextArea, std::move(name), index),
      m_impl(std::make_unique<Impl>()) {
  m_impl->edit = new QPlainTextEdit(w.content());
  m_impl->edit->setTabChangesFocus(true);
  m_impl->edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QObject::connect(m_impl->edit, &QPlainTextEdit::textChanged, &m_impl->link, [this] {
    if (m_impl->echo) {
      m_impl->changed_in_echo = true;
      return;
    }
    // Set before the handler runs, so a handler that calls Text() gets the new content. Converting
    // on read also spares a rebuild of the whole text at each keystroke.
    m_impl->stale = true;
    raise_user(*this, "TextChange", m_text_change);
  });
  setWidget(m_impl->edit);
}

TextArea::~TextArea() = default;

const std::string& TextArea::Text() const {
  if (m_impl->stale) {
    m_impl->text = m_impl->from_widget(m_impl->edit->toPlainText());
    m_impl->stale = false;
  }
  return m_impl->text;
}

void TextArea::setText(const std::string& t) {
  // Compares through Text(), not the stored string, so that edits by the user since the last read
  // are taken into account.
  if (t == Text()) return;
  m_impl->show(t);
  raise_code(m_text_change);
}

void TextArea::AppendText(const std::string& t) {
  if (!t.empty()) setText(Text() + t);
}

int64_t TextArea::ScrollPosition() const {
  m_impl->show_held();
  return m_impl->edit->verticalScrollBar()->value();
}

void TextArea::setScrollPosition(int64_t line) {
  m_impl->show_held();
  QScrollBar* bar = m_impl->edit->verticalScrollBar();
  bar->setValue(std::clamp(to_int(line), 0, bar->maximum()));
}

int64_t TextArea::SelStart() const {
  m_impl->show_held();
  return m_impl->edit->textCursor().selectionStart();
}

void TextArea::setSelStart(int64_t pos) {
  m_impl->show_held();
  QTextCursor c = m_impl->edit->textCursor();
  // Qt counts the final paragraph separator too: "abc" has a characterCount of 4, and its last
  // caret position is 3.
  const int end = m_impl->edit->document()->characterCount() - 1;
  // Collapses any selection, so a program sets SelStart first and SelLength second.
  c.setPosition(std::clamp(to_int(pos), 0, std::max(end, 0)));
  m_impl->edit->setTextCursor(c);
}

int64_t TextArea::SelLength() const {
  m_impl->show_held();
  const QTextCursor c = m_impl->edit->textCursor();
  return c.selectionEnd() - c.selectionStart();
}

void TextArea::setSelLength(int64_t len) {
  m_impl->show_held();
  QTextCursor c = m_impl->edit->textCursor();
  const int start = c.selectionStart();
  const int end = m_impl->edit->document()->characterCount() - 1;
  c.setPosition(start);
  // The anchor stays at start while the caret moves. In "hello" with start 2 and len 10, 12 is
  // clamped to 5 and "llo" is selected. A negative len selects nothing.
  c.setPosition(std::clamp(start + to_int(std::max<int64_t>(len, 0)), start, std::max(end, start)),
                QTextCursor::KeepAnchor);
  m_impl->edit->setTextCursor(c);
}

std::string TextArea::SelText() const {
  m_impl->show_held();
  return m_impl->from_widget(m_impl->edit->textCursor().selectedText());
}

// Second half of every edit by code: the caller clears changed_in_echo, edits under echo, then
// calls this once the guard is gone.
void TextArea::editedByCode() {
  if (!m_impl->changed_in_echo) return;
  m_impl->stale = true;
  raise_code(m_text_change);
}

void TextArea::setSelText(const std::string& t) {
  m_impl->show_held();
  // Must follow show_held, because laying out a waiting text sets this flag as well and would be
  // mistaken for a change made by the edit below.
  m_impl->changed_in_echo = false;
  {
    Echo echo(m_impl->echo);
    QTextCursor c = m_impl->edit->textCursor();
    c.insertText(to_display_lines(t));
    // textCursor() returned a copy, so the caret's place after the inserted text has to be handed
    // back to the editor.
    m_impl->edit->setTextCursor(c);
  }
  editedByCode();
}

bool TextArea::ReadOnly() const { return m_impl->edit->isReadOnly(); }
void TextArea::setReadOnly(bool v) { m_impl->edit->setReadOnly(v); }

void TextArea::Copy() {
  m_impl->show_held();
  m_impl->edit->copy();
}

void TextArea::SelectAll() {
  m_impl->show_held();
  m_impl->edit->selectAll();
}

bool TextArea::CanUndo() const {
  m_impl->show_held();
  // setPlainText clears Qt's undo history, so there is nothing to undo right after the program's
  // text is laid out.
  return m_impl->edit->document()->isUndoAvailable();
}

void TextArea::Undo() {
  m_impl->show_held();
  m_impl->changed_in_echo = false;
  {
    Echo echo(m_impl->echo);
    m_impl->edit->undo();
  }
  editedByCode();
}

void TextArea::Cut() {
  m_impl->show_held();
  m_impl->changed_in_echo = false;
  {
    Echo echo(m_impl->echo);
    m_impl->edit->cut();
  }
  editedByCode();
}

void TextArea::Paste() {
  m_impl->show_held();
  m_impl->changed_in_echo = false;
  {
    Echo echo(m_impl->echo);
    m_impl->edit->paste();
  }
  editedByCode();
}

void TextArea::setTextColor(base::Color c) {
  m_text_color = c;
  QPalette p = m_impl->edit->palette();
  p.setColor(QPalette::Text, to_qcolor(c));
  m_impl->edit->setPalette(p);
}

void TextArea::applyLayout(const LayoutRecord& r) {
  TextControl::applyLayout(r);
  if (r.has("TextColor")) setTextColor(r.getColor("TextColor"));
  if (r.has("Text")) m_impl->show(r.getString("Text"));
  if (r.has("ReadOnly")) setReadOnly(r.getBool("ReadOnly"));
  if (r.has("ScrollbarHorizontal")) {
    const bool bar = r.getBool("ScrollbarHorizontal");
    m_impl->edit->setLineWrapMode(bar ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  }
}

}  // namespace vextal::ui
