// The Qt side of the menu model: one QMenuBar per window, all showing the one shared MenuBar.
// The model owns every state; an action is only ever set from its item, never read back, so Qt
// cannot toggle a check mark or move an item on its own.

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/dispatch.h"
#include "ui/menu.h"
#include "ui/menu_qt.h"
#include "ui/window.h"

namespace vextal::ui {

namespace {

struct Mirror {
  MenuBar* bar = nullptr;
  Window* window = nullptr;
  QPointer<QMainWindow> frame;
  QPointer<QMenuBar> qbar;
  // Every item's action; for an item shown as a menu, that menu's menuAction().
  std::unordered_map<const MenuItem*, QPointer<QAction>> actions;
  std::unordered_map<const MenuItem*, QPointer<QMenu>> menus;
};

std::vector<std::unique_ptr<Mirror>>& all_mirrors() {
  static std::vector<std::unique_ptr<Mirror>> mirrors;
  return mirrors;
}

// Caption as Qt must see it: "&" doubled so it shows literally and makes no mnemonic; a tab
// would start Qt's shortcut column, so it shows as a blank.
QString shown_caption(const std::string& text) {
  QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  s.replace(QLatin1Char('&'), QLatin1String("&&"));
  s.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return s;
}

bool is_top(const Mirror& m, const MenuItem& item) { return item.Parent() == m.bar; }

void sync(const Mirror& m, const MenuItem& item, QAction* action) {
  if (!action) return;
  const bool top = is_top(m, item);
  const bool menu = m.menus.count(&item) != 0;
  QString text = shown_caption(item.Text());
  if (!top && !menu) {
    // The shortcut only shows after a tab; the key filter does the routing, so Qt holds no
    // shortcut that could fire a second time.
    if (auto combo = detail::parse_shortcut(item.KeyboardShortcut())) {
      text += QLatin1Char('\t') + QKeySequence(*combo).toString(QKeySequence::NativeText);
    }
    action->setSeparator(item.IsSeparator());
  }
  // Some styles draw a separator's text beside its line.
  if (item.IsSeparator() && !top && !menu) text.clear();
  action->setText(text);
  action->setVisible(item.Visible());
  // A disabled title could not open, so the pass that might enable it again would never run.
  action->setEnabled(top || item.Enabled());
  const bool checkable = !top && item.Checked();
  action->setCheckable(checkable);
  if (checkable) action->setChecked(true);
  // Without NoRole, Qt's heuristics would move "About..." or "Preferences" on some platforms.
  QAction::MenuRole role = QAction::NoRole;
  if (item.kind() == MenuItem::Kind::Quit) role = QAction::QuitRole;
  if (item.kind() == MenuItem::Kind::App) role = QAction::ApplicationSpecificRole;
  action->setMenuRole(role);
}

void run_pass(MenuBar* bar) {
  guarded("menu enabling", [bar] { bar->runEnablingPass(); });
}

QMenu* make_menu(Mirror& m, MenuItem& item, QWidget* parent) {
  auto* menu = new QMenu(parent);
  MenuBar* bar = m.bar;
  QObject::connect(menu, &QMenu::aboutToShow, menu, [bar] { run_pass(bar); });
  m.menus[&item] = menu;
  m.actions[&item] = menu->menuAction();
  return menu;
}

void add_item(Mirror& m, MenuItem& item, QMenu* parent, QAction* before);

void add_children(Mirror& m, MenuItem& item, QMenu* menu) {
  for (int64_t i = 0; i < item.Count(); ++i) add_item(m, item.Item(i), menu, nullptr);
}

void add_leaf(Mirror& m, MenuItem& item, QMenu* parent, QAction* before) {
  auto* action = new QAction(parent);
  MenuBar* bar = m.bar;
  MenuItem* it = &item;
  QPointer<QAction> guard(action);
  QObject::connect(action, &QAction::triggered, action, [bar, it, guard] {
    // Qt has just toggled a checkable action; the model's mark stands until a handler sets it.
    if (guard) {
      guard->setCheckable(it->Checked());
      if (it->Checked()) guard->setChecked(true);
    }
    bar->choose(*it);
  });
  parent->insertAction(before, action);
  m.actions[&item] = action;
  sync(m, item, action);
}

void add_item(Mirror& m, MenuItem& item, QMenu* parent, QAction* before) {
  if (item.Count() == 0) {
    add_leaf(m, item, parent, before);
    return;
  }
  QMenu* sub = make_menu(m, item, parent);
  parent->insertMenu(before, sub);
  sync(m, item, sub->menuAction());
  add_children(m, item, sub);
}

void add_top(Mirror& m, MenuItem& item, QAction* before) {
  QMenu* menu = make_menu(m, item, m.qbar);
  m.qbar->insertMenu(before, menu);
  sync(m, item, menu->menuAction());
  add_children(m, item, menu);
}

// The action of the sibling after item, nullptr when item is the last one shown.
QAction* action_after(const Mirror& m, const MenuItem& item) {
  const MenuItem& parent = *item.Parent();
  for (int64_t i = 0; i + 1 < parent.Count(); ++i) {
    if (&parent.Item(i) != &item) continue;
    for (int64_t j = i + 1; j < parent.Count(); ++j) {
      auto it = m.actions.find(&parent.Item(j));
      if (it != m.actions.end() && it->second) return it->second;
    }
    break;
  }
  return nullptr;
}

void forget_subtree(Mirror& m, const MenuItem& item) {
  m.actions.erase(&item);
  m.menus.erase(&item);
  for (int64_t i = 0; i < item.Count(); ++i) forget_subtree(m, item.Item(i));
}

// An item that was a plain action has gained children: it becomes a submenu in place.
void promote(Mirror& m, MenuItem& item) {
  QPointer<QAction> old = m.actions[&item];
  auto holder = m.menus.find(item.Parent());
  if (holder == m.menus.end() || !holder->second) return;
  QMenu* container = holder->second;
  forget_subtree(m, item);
  QMenu* sub = make_menu(m, item, container);
  container->insertMenu(old, sub);
  sync(m, item, sub->menuAction());
  add_children(m, item, sub);
  if (old) {
    container->removeAction(old);
    // The old action may be the one whose handler appended the child.
    old->disconnect();
    old->deleteLater();
  }
}

void add_to_mirror(Mirror& m, MenuItem& item) {
  if (!m.qbar || m.actions.count(&item)) return;
  MenuItem* parent = item.Parent();
  if (parent == m.bar) {
    add_top(m, item, action_after(m, item));
    return;
  }
  auto menu = m.menus.find(parent);
  if (menu != m.menus.end() && menu->second) {
    add_item(m, item, menu->second, action_after(m, item));
  } else if (m.actions.count(parent)) {
    promote(m, *parent);
  }
}

void detach(std::unique_ptr<Mirror> m) {
  for (auto& [item, action] : m->actions) {
    if (action) action->disconnect();
  }
  for (auto& [item, menu] : m->menus) {
    if (menu) menu->disconnect();
  }
  if (!QCoreApplication::instance()) return;
  if (m->frame && m->qbar && m->frame->menuWidget() == m->qbar) m->frame->setMenuBar(nullptr);
  if (m->qbar) {
    m->qbar->disconnect();
    m->qbar->hide();
    m->qbar->deleteLater();
  }
}

std::unique_ptr<Mirror> take_mirror(const Window* window) {
  auto& all = all_mirrors();
  auto it =
      std::find_if(all.begin(), all.end(), [window](const auto& m) { return m->window == window; });
  if (it == all.end()) return nullptr;
  std::unique_ptr<Mirror> m = std::move(*it);
  all.erase(it);
  return m;
}

}  // namespace

namespace detail {

std::size_t mirror_count() { return all_mirrors().size(); }

void mirrors_item_changed(MenuBar& bar, MenuItem& item) {
  for (const auto& m : all_mirrors()) {
    if (m->bar != &bar) continue;
    auto it = m->actions.find(&item);
    if (it != m->actions.end()) sync(*m, item, it->second);
  }
}

void mirrors_item_added(MenuBar& bar, MenuItem& item) {
  for (const auto& m : all_mirrors()) {
    if (m->bar == &bar) add_to_mirror(*m, item);
  }
}

void mirrors_bar_gone(MenuBar& bar) {
  std::vector<Window*> showing;
  for (const auto& m : all_mirrors()) {
    if (m->bar == &bar) showing.push_back(m->window);
  }
  if (!QCoreApplication::instance()) {
    // Past the end of the application nothing of Qt may be touched; the records just go.
    std::erase_if(all_mirrors(), [&bar](const auto& m) { return m->bar == &bar; });
    return;
  }
  // Through the window, so that it no longer names the bar either.
  for (Window* w : showing) {
    try {
      w->setMenuBar(nullptr);
    } catch (...) {
      if (auto m = take_mirror(w)) detach(std::move(m));
    }
  }
}

void attach_menubar(Window& window, MenuBar* bar) {
  if (auto old = take_mirror(&window)) detach(std::move(old));
  if (!bar) return;
  auto* frame = qobject_cast<QMainWindow*>(window.frame());
  if (!frame) return;

  auto m = std::make_unique<Mirror>();
  m->bar = bar;
  m->window = &window;
  m->frame = frame;
  auto* qbar = new QMenuBar(frame);
  m->qbar = qbar;
  for (int64_t i = 0; i < bar->Count(); ++i) add_top(*m, bar->Item(i), nullptr);

  Mirror* raw = m.get();
  QObject::connect(qbar, &QObject::destroyed, [raw] {
    auto& all = all_mirrors();
    all.erase(
        std::remove_if(all.begin(), all.end(), [raw](const auto& p) { return p.get() == raw; }),
        all.end());
  });
  all_mirrors().push_back(std::move(m));
  frame->setMenuBar(qbar);
  install_menu_key_filter();
}

}  // namespace detail

}  // namespace vextal::ui
