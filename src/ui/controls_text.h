#pragma once
// Controls that show text: labels, single-line text fields and multi-line text areas, and the
// font properties they share with buttons, popups and group boxes.
//
// A control keeps the program's text byte for byte as the value of Text(): what Qt shows is a
// copy (line ends and invalid UTF-8 made displayable), so text the program wrote reads back
// exactly as it was written.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/color.h"
#include "ui/control.h"

namespace vextal::ui {

/// A control with a font of its own. Layout keys TextFont, TextSize, Bold, Italic, Underline.
class TextControl : public Control {
 public:
  ~TextControl() override;

  /// A family name as the program writes it ("System" is the platform's default; "Monaco" and
  /// "Courier" give the platform's monospaced face; an uninstalled family keeps the default).
  const std::string& TextFont() const { return m_font; }
  void setTextFont(const std::string& family);
  /// Points; 0 is the platform's default size.
  float TextSize() const { return m_size; }
  void setTextSize(float points);
  bool Bold() const { return m_bold; }
  void setBold(bool v);
  bool Italic() const { return m_italic; }
  void setItalic(bool v);
  bool Underline() const { return m_underline; }
  void setUnderline(bool v);

  void applyLayout(const LayoutRecord& record) override;

 protected:
  using Control::Control;
  void applyFont();

 private:
  std::string m_font = "System";
  float m_size = 0;
  bool m_bold = false, m_italic = false, m_underline = false;
};

/// Static text. Layout keys Text (or Caption), TextAlign, TextColor, Multiline.
class Label : public TextControl {
 public:
  Label(Window& w, std::string name, int64_t index);
  ~Label() override;

  const std::string& Text() const { return m_text; }
  void setText(const std::string& t);
  /// 0 left, 1 centred, 2 right; other values read as 0.
  int64_t TextAlign() const { return m_align; }
  void setTextAlign(int64_t a);
  base::Color TextColor() const { return m_color; }
  void setTextColor(base::Color c);
  /// Wraps long text at word breaks.
  bool Multiline() const { return m_multiline; }
  void setMultiline(bool v);

  /// (x, y) from the label's top-left corner.
  void onMouseDown(std::function<bool(int64_t, int64_t)> f) { m_mouse_down = std::move(f); }

  void applyLayout(const LayoutRecord& record) override;

  struct Widget;

 private:
  friend struct Widget;
  std::string m_text;
  int64_t m_align = 0;
  base::Color m_color;
  bool m_multiline = false;
  std::function<bool(int64_t, int64_t)> m_mouse_down;
};

/// A single-line editable field. Layout keys Text, TextColor, BackColor, Alignment, ReadOnly,
/// Password, LimitText, CueText.
class TextField : public TextControl {
 public:
  TextField(Window& w, std::string name, int64_t index);
  ~TextField() override;

  const std::string& Text() const { return m_text; }
  /// Raises TextChange when the text differs from the current one.
  void setText(const std::string& t);
  base::Color TextColor() const { return m_text_color; }
  void setTextColor(base::Color c);
  /// White unless set.
  base::Color BackColor() const { return m_back_color; }
  void setBackColor(base::Color c);
  /// 0 default (left), 1 left, 2 centred, 3 right.
  int64_t Alignment() const { return m_alignment; }
  void setAlignment(int64_t a);
  bool ReadOnly() const;
  void setReadOnly(bool v);
  /// Selects the whole text, as Select All does where the user types.
  void SelectAll();

  /// After every change of the text, typed or set by the program; never for an unchanged text.
  void onTextChange(std::function<void()> f) { m_text_change = std::move(f); }
  /// (x, y) from the field's top-left corner; true consumes the click (no caret, no focus).
  void onMouseDown(std::function<bool(int64_t, int64_t)> f) { m_mouse_down = std::move(f); }
  /// The key as key_text gives it (arrows are characters 28..31); true consumes it.
  void onKeyDown(std::function<bool(const std::string&)> f) { m_key_down = std::move(f); }

  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  friend struct Impl;
  std::unique_ptr<Impl> m_impl;
  std::string m_text;
  base::Color m_text_color;
  base::Color m_back_color{0xFFFFFF};
  int64_t m_alignment = 0;
  std::function<void()> m_text_change;
  std::function<bool(int64_t, int64_t)> m_mouse_down;
  std::function<bool(const std::string&)> m_key_down;
};

/// A multi-line plain-text area with a vertical scroll bar.
///
/// Text() is the program's text exactly as last set (CR, LF and CR LF kept) until the user edits
/// the area; from then on it is the area's content with each line end written as the line end
/// the program's last text used most (CR, LF or CR LF; LF when it held none). Selection
/// positions count characters, a line end as one. Layout keys Text, ReadOnly,
/// ScrollbarHorizontal (false wraps long lines).
class TextArea : public TextControl {
 public:
  TextArea(Window& w, std::string name, int64_t index);
  ~TextArea() override;

  const std::string& Text() const;
  /// Replaces the whole text; raises TextChange when it differs from the current one.
  void setText(const std::string& t);
  /// Adds text at the end (raising TextChange when t is not empty).
  void AppendText(const std::string& t);

  /// The number of the first visible line, from 0. Setting a line past the end scrolls to the
  /// end; a negative one to the top.
  int64_t ScrollPosition() const;
  void setScrollPosition(int64_t line);

  int64_t SelStart() const;
  void setSelStart(int64_t pos);
  int64_t SelLength() const;
  void setSelLength(int64_t len);
  std::string SelText() const;
  /// Replaces the selection (raising TextChange when that changes the text).
  void setSelText(const std::string& t);

  bool ReadOnly() const;
  void setReadOnly(bool v);

  /// The colour of the whole text (layout key TextColor); black unless set.
  base::Color TextColor() const { return m_text_color; }
  void setTextColor(base::Color c);

  /// Selects the whole text, as Select All does where the user types.
  void SelectAll();
  /// Whether the user's editing since the program last set the whole text can be taken back.
  bool CanUndo() const;
  /// Takes back the last editing step (raising TextChange when that changes the text).
  void Undo();

  /// The selection to the system clipboard.
  void Copy();
  /// The selection to the system clipboard and out of the text (raising TextChange when that
  /// changes the text).
  void Cut();
  /// The clipboard's text in place of the selection (raising TextChange when that changes the
  /// text).
  void Paste();

  /// After every change: typed, cut, pasted or set by the program; never for an unchanged text.
  void onTextChange(std::function<void()> f) { m_text_change = std::move(f); }

  /// While one is alive, a text the program sets is the area's text at once (Text(), TextChange)
  /// but is laid out only when it is needed: when the last hold ends, or before a refresh, a
  /// scroll, a selection, the clipboard, an event-loop turn or a modal window. For a command that
  /// sets a text and replaces it before anyone can see it. Holds nest.
  class Hold {
   public:
    explicit Hold(TextArea& area);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    TextArea& m_area;
  };

  void Refresh(bool erase_background = true) override;
  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  friend struct Impl;
  void editedByCode();
  std::unique_ptr<Impl> m_impl;
  std::function<void()> m_text_change;
  base::Color m_text_color;
};

namespace detail {
/// Lays out every held text area's text (see TextArea::Hold): the window is about to paint.
void show_held_texts();
}  // namespace detail

}  // namespace vextal::ui
