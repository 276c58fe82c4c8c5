#pragma once
// Windows and Qt probes shared by the menu tests.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/layout.h"
#include "ui/menu.h"
#include "ui/window.h"

namespace vextal::ui::test {

/// A window that shows a bar, registers the handlers it is given and runs the enabling hook
/// it is given.
class MenuWindow : public Window {
 public:
  explicit MenuWindow(std::string title, MenuBar* bar = nullptr,
                      std::function<void(MenuHandlers&)> handlers = {})
      : m_title(std::move(title)), m_handlers(std::move(handlers)) {
    build();
    if (bar) setMenuBar(bar);
  }

  std::function<void()> on_enable;
  int passes = 0;

  void Event_EnableMenuItems() override {
    ++passes;
    if (on_enable) on_enable();
  }

 protected:
  LayoutRecord layout() override {
    return {{"Title", m_title}, {"Width", 360}, {"Height", 200}, {"Visible", true}};
  }
  void addMenuHandlers() override {
    if (m_handlers) m_handlers(menuHandlers());
  }

 private:
  std::string m_title;
  std::function<void(MenuHandlers&)> m_handlers;
};

inline MenuItem& add(MenuItem& parent, const std::string& name, const std::string& text,
                     int64_t index = kNoIndex) {
  return parent.Append(std::make_unique<MenuItem>(name, text, index));
}

/// The Qt menu bar a window shows, nullptr when none.
inline QMenuBar* qt_bar(const Window& w) {
  auto* frame = qobject_cast<QMainWindow*>(w.frame());
  return frame ? qobject_cast<QMenuBar*>(frame->menuWidget()) : nullptr;
}

/// The Qt menu of top-level position i.
inline QMenu* qt_menu(const Window& w, int i) {
  QMenuBar* bar = qt_bar(w);
  if (!bar || i < 0 || i >= bar->actions().size()) return nullptr;
  return bar->actions()[i]->menu();
}

/// The action at position i of a Qt menu.
inline QAction* qt_action(QMenu* menu, int i) {
  if (!menu || i < 0 || i >= menu->actions().size()) return nullptr;
  return menu->actions()[i];
}

}  // namespace vextal::ui::test
