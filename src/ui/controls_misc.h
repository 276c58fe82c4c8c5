#pragma once
// Controls that only decorate: group boxes, lines, rectangles and separators. Group boxes and
// rectangles lie behind the controls placed over them; none of these takes the mouse.

#include <cstdint>
#include <string>

#include "base/color.h"
#include "ui/controls_text.h"

namespace vextal::ui {

/// A framed box with a caption. Layout key Caption.
class GroupBox : public TextControl {
 public:
  GroupBox(Window& w, std::string name, int64_t index);
  ~GroupBox() override;

  const std::string& Caption() const { return m_caption; }
  void setCaption(const std::string& c);

  void applyLayout(const LayoutRecord& record) override;

 private:
  std::string m_caption;
};

/// A straight line between two points of the window's content area. Layout keys X1, Y1, X2, Y2
/// (these place the control; Left, Top, Width and Height follow from them), BorderColor
/// (black unless set), BorderWidth (1).
class Line : public Control {
 public:
  Line(Window& w, std::string name, int64_t index);
  ~Line() override;

  int64_t X1() const { return m_x1; }
  int64_t Y1() const { return m_y1; }
  int64_t X2() const { return m_x2; }
  int64_t Y2() const { return m_y2; }
  base::Color BorderColor() const { return m_color; }
  int64_t BorderWidth() const { return m_width; }

  void applyLayout(const LayoutRecord& record) override;

  struct Widget;

 private:
  friend struct Widget;
  int64_t m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
  base::Color m_color;
  int64_t m_width = 1;
};

/// A plain box. Layout keys FillColor (white), BorderColor (black), BorderWidth (1; 0 draws no
/// border).
class Rectangle : public Control {
 public:
  Rectangle(Window& w, std::string name, int64_t index);
  ~Rectangle() override;

  base::Color FillColor() const { return m_fill; }
  base::Color BorderColor() const { return m_border; }
  int64_t BorderWidth() const { return m_border_width; }

  void applyLayout(const LayoutRecord& record) override;

  struct Widget;

 private:
  friend struct Widget;
  base::Color m_fill{0xFFFFFF};
  base::Color m_border;
  int64_t m_border_width = 1;
};

/// An etched line across the control, horizontal unless the control is taller than wide.
class Separator : public Control {
 public:
  Separator(Window& w, std::string name, int64_t index);
  ~Separator() override;

  void applyLayout(const LayoutRecord& record) override;
};

}  // namespace vextal::ui
