// The front-to-back window list and the implicit instances, one per window class.

#include <QApplication>
#include <QThread>
#include <algorithm>
#include <typeindex>
#include <utility>

#include "ui/window_qt.h"

namespace vextal::ui {

namespace {

struct Registry {
  std::vector<Window*> front_to_back;  // open windows, hidden ones included
  std::vector<Window*> alive;          // every Window object not yet destroyed
  std::vector<std::pair<std::type_index, Window*>> implicit;
};

Registry& registry() {
  static Registry r;
  return r;
}

void erase(std::vector<Window*>& v, Window* w) {
  v.erase(std::remove(v.begin(), v.end(), w), v.end());
}

}  // namespace

std::vector<Window*> window_list() { return registry().front_to_back; }

Window* frontmost_window() {
  // A dialog that hid itself (its caller still reads it) keeps its place in the list, but it is
  // not where the user works: menus and shortcuts go to the frontmost window on screen.
  const auto& list = registry().front_to_back;
  for (Window* w : list) {
    if (w->Visible()) return w;
  }
  return list.empty() ? nullptr : list.front();
}

namespace detail {

Window* find_implicit(const std::type_info& type) {
  for (const auto& [t, w] : registry().implicit) {
    if (t == std::type_index(type) && !w->closed()) return w;
  }
  return nullptr;
}

void register_implicit(const std::type_info& type, Window* w) {
  auto& entries = registry().implicit;
  w->impl().owned = true;
  for (auto& [t, existing] : entries) {
    if (t == std::type_index(type)) {
      existing = w;
      return;
    }
  }
  entries.emplace_back(std::type_index(type), w);
}

void adopt_window(Window* w) { w->impl().owned = true; }

void list_add(Window* w) {
  Registry& r = registry();
  r.alive.push_back(w);
  r.front_to_back.push_back(w);
}

void list_remove(Window* w) {
  Registry& r = registry();
  erase(r.front_to_back, w);
  std::erase_if(r.implicit, [w](const auto& entry) { return entry.second == w; });
}

void list_forget(Window* w) {
  list_remove(w);
  erase(registry().alive, w);
}

void list_to_front(Window* w) {
  auto& list = registry().front_to_back;
  auto it = std::find(list.begin(), list.end(), w);
  if (it == list.end()) return;  // closed
  std::rotate(list.begin(), it, it + 1);
}

std::vector<Window*> all_windows() { return registry().alive; }

std::size_t live_window_count() { return registry().alive.size(); }

void require_gui_thread(const char* what) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!qobject_cast<QApplication*>(app))
    throw base::Exception(std::string(what) + " needs the GUI application, which is not running");
  if (QThread::currentThread() != app->thread())
    throw base::ThreadAccessException(std::string(what) + " is only allowed on the GUI thread");
}

}  // namespace detail

}  // namespace vextal::ui
