#pragma once
// Canvases and image wells: controls that show pictures.
//
// A canvas keeps a backing picture as large as the control. Drawing through graphics() lands in
// that picture and shows on screen at once, also from inside a long computation that never
// returns to the event loop (the canvas repaints itself synchronously at most every 15 ms and
// catches up on the next pass of the event loop or yield point). An expose only copies the
// backing picture to the screen; the program's Paint handler runs when the program asks for it
// through Refresh.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/control.h"

namespace vextal::ui {

class Graphics;
class Picture;

/// Layout keys AcceptFocus (DoubleBuffer, EraseBackground and Transparent are accepted and
/// ignored). Coordinates of the mouse events are pixels from the canvas's top-left corner.
class Canvas : public Control {
 public:
  Canvas(Window& w, std::string name, int64_t index);
  ~Canvas() override;

  /// The backing picture's graphics. Its state (colour, pen, font) lasts for the life of the
  /// canvas, across resizes too; fetch it again after the canvas was resized.
  Graphics& graphics();
  /// The backing picture, as large as the control (at least 1 x 1). A resize keeps its content
  /// at the top-left and makes the new parts the background (white, or the backdrop).
  Picture& picture();

  /// Drawn into the backing picture as the background, at its own size at the top-left, now and
  /// after every erase. The canvas keeps its own copy; nullptr removes it.
  void setBackdrop(const Picture* p);
  const Picture* Backdrop() const;

  /// Repaints now. With erase_background the backing picture is first cleared to white (then the
  /// backdrop); in either case the Paint handler then runs with graphics().
  void Refresh(bool erase_background = true) override;

  /// The canvas may take the keyboard focus (by a click or SetFocus).
  bool AcceptFocus() const { return m_accept_focus; }
  void setAcceptFocus(bool v);

  void onPaint(std::function<void(Graphics&)> f) { m_paint = std::move(f); }
  /// True grabs the pointer: MouseDrag follows every move while the button is held (points may
  /// lie outside the canvas), then MouseUp once. False sends neither.
  void onMouseDown(std::function<bool(int64_t, int64_t)> f) { m_mouse_down = std::move(f); }
  void onMouseDrag(std::function<void(int64_t, int64_t)> f) { m_mouse_drag = std::move(f); }
  void onMouseUp(std::function<void(int64_t, int64_t)> f) { m_mouse_up = std::move(f); }
  /// Pointer moves over the canvas with no button held.
  void onMouseMove(std::function<void(int64_t, int64_t)> f) { m_mouse_move = std::move(f); }
  /// Key presses while the canvas has the focus (keys as key_text gives them); true consumes.
  void onKeyDown(std::function<bool(const std::string&)> f) { m_key_down = std::move(f); }

  void applyLayout(const LayoutRecord& record) override;

  struct Impl;

 private:
  friend struct Impl;
  std::unique_ptr<Impl> m_impl;
  bool m_accept_focus = false;
  std::function<void(Graphics&)> m_paint;
  std::function<bool(int64_t, int64_t)> m_mouse_down;
  std::function<void(int64_t, int64_t)> m_mouse_drag, m_mouse_up, m_mouse_move;
  std::function<bool(const std::string&)> m_key_down;
};

/// A picture shown scaled to fit the control (keeping its proportions, centred).
class ImageWell : public Control {
 public:
  ImageWell(Window& w, std::string name, int64_t index);
  ~ImageWell() override;

  /// Shows a copy of the picture (later drawing into p does not show until it is set again);
  /// nullptr shows nothing.
  void setImage(const Picture* p);
  /// The well's copy, nullptr when it shows none.
  const Picture* Image() const;

  /// (x, y) from the well's top-left corner; the answer is not needed by the well.
  void onMouseDown(std::function<bool(int64_t, int64_t)> f) { m_mouse_down = std::move(f); }

  struct Impl;

 private:
  friend struct Impl;
  std::unique_ptr<Impl> m_impl;
  std::function<bool(int64_t, int64_t)> m_mouse_down;
};

}  // namespace vextal::ui
