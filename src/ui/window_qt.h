#pragma once
// The Qt side of a Window, shared by the window_*.cpp files of the ui layer only.

#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/window.h"

namespace vextal::ui {

// The top-level widget. A click on its close button asks the Window (which may refuse) instead
// of closing the widget behind the program's back.
class FrameWidget : public QMainWindow {
 public:
  explicit FrameWidget(Window& owner) : m_owner(owner) {}
  bool dying = false;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  Window& m_owner;
};

// The content area: the parent of every control's widget, in content coordinates.
class ContentWidget : public QWidget {
 public:
  explicit ContentWidget(Window& owner);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  // Return and Escape that no control took press the Default and Cancel buttons.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Window& m_owner;
};

// Deletes a window the layer owns once control is back in the event loop that was running when
// the window closed, so no handler of the window is still on the stack.
class WindowReaper : public QObject {
 public:
  explicit WindowReaper(Window* w) : m_window(w) {}
  ~WindowReaper() override;
  void cancel() { m_window = nullptr; }

 private:
  Window* m_window;
};

struct Window::Impl {
  explicit Impl(Window& w);
  ~Impl();

  Window& owner;
  FrameWidget* frame = nullptr;  // owned here (deleted in ~Impl)
  ContentWidget* content = nullptr;
  std::string title;
  // The content size as the program knows it, and the size the controls' edge locks were last
  // applied for.
  int64_t width = 300, height = 300;
  int64_t laid_width = 300, laid_height = 300;
  int64_t min_width = 0, min_height = 0;
  int64_t max_width = 32000, max_height = 32000;
  bool resizeable = true;
  bool owned = false;  // the layer deletes the window after Close
  bool building = false;
  bool closing = false;
  std::vector<QEventLoop*> modal_loops;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  QPointer<WindowReaper> reaper;

  /// Sets the content size (clamped to the limits) and fits the frame around it and its menu bar.
  void set_content_size(int64_t w, int64_t h, bool raise_events);
  /// Moves and stretches the controls by their edge locks for the change since the last pass,
  /// then raises Resizing and Resized (when raise_events and the size changed).
  void relayout(bool raise_events);
  /// The frame's size limits from the content limits (fixed when not resizeable).
  void apply_constraints();
  int menu_height(int64_t content_width) const;
  void end_modal_loops();
  void schedule_delete();
};

namespace detail {
// The window list and the registry of implicit instances (window_registry.cpp).
void list_add(Window* w);     // behind every other window
void list_remove(Window* w);  // and its implicit-instance entry
void list_forget(Window* w);  // list_remove, and no longer alive (the destructor)
void list_to_front(Window* w);
/// Every Window object alive, closed ones included (for the application's clean-up).
std::vector<Window*> all_windows();
/// Throws ThreadAccessException off the GUI thread and a plain Exception without a QApplication.
void require_gui_thread(const char* what);
}  // namespace detail

}  // namespace vextal::ui
