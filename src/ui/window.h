#pragma once
// Windows built from layout records. A subclass gives its window record (layout()), makes its
// controls (createControls()) and registers its menu handlers (addMenuHandlers()); build() runs
// those in order, then every control's Open event, then the window's Event_Open. Controls are
// found by name (ignoring case) and, for control arrays, name plus index.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/exceptions.h"
#include "ui/control.h"
#include "ui/layout.h"

class QWidget;

namespace vextal::ui {

class MenuBar;
class MenuHandlers;

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Builds the window: layout() (the window record: Title, Width, Height, MinWidth, MinHeight,
  /// MaxWidth, MaxHeight, Resizeable, Visible, Frame, CloseButton...), createControls(),
  /// addMenuHandlers(), the controls' Open events, Event_Open(). A record with Visible true shows
  /// the window (not modal) during the build. Must run on the GUI thread.
  void build();
  bool built() const { return m_built; }

  /// Makes a control of class T from its record and registers it under name (and index).
  template <class T>
  T& add(std::string name, const LayoutRecord& record, int64_t index = kNoIndex) {
    require_gui_thread();  // before T makes its widget
    auto owned = std::make_unique<T>(*this, std::move(name), index);
    T& ref = *owned;
    adopt(std::move(owned), record);
    return ref;
  }

  /// The control of that name (and index), nullptr when there is none.
  Control* findControl(std::string_view name, int64_t index = kNoIndex) const;
  /// The control of that name and class; throws NilObjectException when absent and
  /// TypeMismatchException when it is of another class.
  template <class T>
  T& control(std::string_view name, int64_t index = kNoIndex) const {
    Control* c = findControl(name, index);
    if (!c) throw base::NilObjectException("no control named " + std::string(name));
    T* t = dynamic_cast<T*>(c);
    if (!t)
      throw base::TypeMismatchException("control " + std::string(name) + " is not a " +
                                        typeid(T).name());
    return *t;
  }
  const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }

  std::string Title() const;
  void setTitle(const std::string& t);
  /// The content area, without frame and menu bar.
  int64_t Width() const;
  int64_t Height() const;
  void setWidth(int64_t w);
  void setHeight(int64_t h);
  int64_t MinWidth() const;
  int64_t MinHeight() const;
  void setMinWidth(int64_t v);
  void setMinHeight(int64_t v);
  int64_t MaxWidth() const;
  int64_t MaxHeight() const;
  void setMaxWidth(int64_t v);
  void setMaxHeight(int64_t v);
  bool Resizeable() const;
  void setResizeable(bool v);
  bool Visible() const;
  void setVisible(bool v);

  void Show();
  /// Shows the window modally; returns when it is hidden or closed. Timers of every window keep
  /// ticking meanwhile.
  void ShowModal();
  void Hide();
  /// Closes the window (asking Event_CancelClose first); a closed window is gone: it leaves the
  /// window list and its implicit instance, its menu bar mirror goes and its timers stop at once,
  /// and it is destroyed once control returns to the event loop. Returns false when
  /// Event_CancelClose kept it open.
  bool Close();
  bool closed() const { return m_closed; }
  /// Immediate repaint of the whole window.
  void Refresh();
  void UpdateNow();

  /// The shared menu bar shown on this window (nullptr for none, the usual for dialogs).
  void setMenuBar(MenuBar* bar);
  MenuBar* menuBar() const { return m_menubar; }
  /// This window's menu handlers, by item name.
  MenuHandlers& menuHandlers();

  // Events; subclasses override what they handle.
  virtual void Event_Open() {}
  /// True keeps the window open.
  virtual bool Event_CancelClose(bool app_quitting) {
    (void)app_quitting;
    return false;
  }
  virtual void Event_Close() {}
  virtual void Event_Resizing() {}
  /// Raised after the edge locks have moved the controls.
  virtual void Event_Resized() {}
  virtual void Event_MouseMove(int64_t x, int64_t y) {
    (void)x;
    (void)y;
  }
  virtual void Event_EnableMenuItems() {}

  // For the ui layer's own .cpp files.
  QWidget* content() const;  // the content area, parent of every control's widget
  QWidget* frame() const;    // the top-level widget (a QMainWindow)
  struct Impl;
  Impl& impl() const { return *m_impl; }

 protected:
  virtual LayoutRecord layout() = 0;
  virtual void createControls() {}
  virtual void addMenuHandlers() {}

 private:
  void adopt(std::unique_ptr<Control> c, const LayoutRecord& record);
  void require_gui_thread() const;
  // What a closed window must not keep alive until it is destroyed: its menu mirror, its timers.
  void release_live_parts();

  std::unique_ptr<Impl> m_impl;
  std::vector<std::unique_ptr<Control>> m_controls;
  std::unique_ptr<MenuHandlers> m_handlers;
  MenuBar* m_menubar = nullptr;
  bool m_built = false;
  bool m_closed = false;
};

/// The windows front to back (index 0 frontmost), hidden ones included, closed ones gone.
std::vector<Window*> window_list();
/// The frontmost shown window (where menu commands and shortcuts go); with none shown, the
/// front of the list; nullptr when there is no window.
Window* frontmost_window();

/// The one implicit instance of a window class: the open one (hidden ones too), else a new one
/// made and built now (from `args`, which an open one ignores). A closed window is gone, so the
/// next call builds a fresh one.
template <class T, class... Args>
T& implicit_instance(Args&&... args);

namespace detail {
Window* find_implicit(const std::type_info& type);
void register_implicit(const std::type_info& type, Window* w);
/// Hands a window made with new over to the layer, which deletes it after it closes.
void adopt_window(Window* w);
/// Window objects not yet destroyed, closed ones the event loop has still to delete included.
std::size_t live_window_count();
}  // namespace detail

/// Makes and builds a further window of class T owned by the layer (nobody keeps a reference;
/// it is destroyed after it closes), e.g. the main window File > New opens.
template <class T, class... Args>
T& make_window(Args&&... args) {
  T* w = new T(std::forward<Args>(args)...);
  detail::adopt_window(w);
  w->build();
  return *w;
}

template <class T, class... Args>
T& implicit_instance(Args&&... args) {
  if (Window* w = detail::find_implicit(typeid(T))) return static_cast<T&>(*w);
  T* w = new T(std::forward<Args>(args)...);  // owned by the window list; destroyed after it closes
  detail::register_implicit(typeid(T), w);
  w->build();
  return *w;
}

}  // namespace vextal::ui
