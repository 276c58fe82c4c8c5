/*
 * Keeps the tree of menu items, finds items by name, refreshes their enabled state and passes a
 * chosen item to its handler. Items appended under a MenuBar are adopted by it: they enter its
 * name index and get an observer, through which later changes reach the mirrors. During an
 * enabling pass those changes are collected and reported once the pass ends. A choice goes to the
 * handlers of the frontmost window, with quitting as the built-in behaviour of a Quit item that
 * has none there.
 */
#include "ui/menu.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>
#include <unordered_map>
#include <utility>

#include "base/exceptions.h"
#include "base/text.h"
#include "ui/application.h"
#include "ui/dispatch.h"
#include "ui/menu_qt.h"
#include "ui/window.h"

namespace vextal::ui {

namespace {

// Folds A to Z only and leaves other bytes alone. The name index is both filled and searched
// through this function, so the two must keep using the same folding.
std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Child positions from the bar down to item; comparing two of these orders items depth-first.
std::vector<int64_t> tree_path(const MenuItem& item) {
  // The second item of the first menu has the path {0, 1}. Its menu has {0}, which compares less,
  // so a parent comes before its children. The root itself has an empty path.
  std::vector<int64_t> path;
  for (const MenuItem* at = &item; at->Parent(); at = at->Parent()) {
    const MenuItem& parent = *at->Parent();
    // Scanning from the end finds freshly appended items at once.
    for (int64_t i = parent.Count() - 1; i >= 0; --i) {
      if (&parent.Item(i) == at) {
        path.push_back(i);
        break;
      }
    }
  }
  std::reverse(path.begin(), path.end());
  return path;
}

template <class F>
void for_each_below(MenuItem& root, const F& f) {
  // Calls f on a child before going into that child's own children; root itself is not passed to
  // f.
  for (int64_t i = 0; i < root.Count(); ++i) {
    MenuItem& child = root.Item(i);
    f(child);
    for_each_below(child, f);
  }
}

}  // namespace

// ---- MenuItem ----------------------------------------------------------------------------

MenuItem::MenuItem(std::string name, std::string text, int64_t index, Kind kind)
    : m_name(std::move(name)), m_text(std::move(text)), m_index(index), m_kind(kind) {}

MenuItem::~MenuItem() = default;

void MenuItem::changed() {
  // An item has no observer until a bar adopts it, so changes made while a menu is being built go
  // unreported.
  if (m_observer) m_observer(*this);
}

void MenuItem::setText(std::string text) {
  // Setting the value an item already has reports nothing; the setters below for the check mark,
  // enabling, visibility and shortcut do the same.
  if (text == m_text) return;
  m_text = std::move(text);
  changed();
}

void MenuItem::setIndex(int64_t index) { m_index = index; }

void MenuItem::setChecked(bool v) {
  if (v == m_checked) return;
  m_checked = v;
  changed();
}

void MenuItem::setEnabled(bool v) {
  if (v == m_enabled) return;
  m_enabled = v;
  changed();
}

void MenuItem::setVisible(bool v) {
  if (v == m_visible) return;
  m_visible = v;
  changed();
}

void MenuItem::setKeyboardShortcut(std::string s) {
  if (s == m_shortcut) return;
  m_shortcut = std::move(s);
  changed();
}

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> child) {
  if (!child) throw base::NilObjectException("menu item " + m_name + ": Append of no item");
  if (dynamic_cast<MenuBar*>(child.get()))
    throw base::TypeMismatchException("a menu bar cannot be appended to a menu");
  MenuItem& ref = *child;
  // Must be set before adopt(), which works out the item's place by walking the parent links. A
  // child may bring a whole subtree; if the top is not a bar yet, the subtree is indexed when that
  // top is itself appended to one.
  ref.m_parent = this;
  m_children.push_back(std::move(child));
  MenuItem* top = this;
  while (top->m_parent) top = top->m_parent;
  if (auto* bar = dynamic_cast<MenuBar*>(top)) bar->adopt(ref);
  return ref;
}

MenuItem& MenuItem::Item(int64_t i) const {
  if (i < 0 || i >= Count()) {
    throw base::OutOfBounds("menu " + m_name + ": item " + std::to_string(i) + " of " +
                            std::to_string(Count()));
  }
  return *m_children[static_cast<size_t>(i)];
}

MenuItem* MenuItem::Child(std::string_view name) const {
  // Looks at direct children only and returns the first match, unlike MenuBar::find, which covers
  // the whole bar.
  for (const auto& c : m_children) {
    if (base::equals_nocase(c->m_name, name)) return c.get();
  }
  return nullptr;
}

// ---- MenuBar -----------------------------------------------------------------------------

struct MenuBar::Names {
  // Lower-cased name -> the items of that name, depth-first in the bar.
  std::unordered_map<std::string, std::vector<MenuItem*>> by_name;

  // Returns nullptr for an empty list as well, so callers can use front() and back() without a
  // check.
  const std::vector<MenuItem*>* members(std::string_view name) const {
    auto it = by_name.find(lower_ascii(name));
    return it == by_name.end() || it->second.empty() ? nullptr : &it->second;
  }
};

MenuBar::MenuBar() : MenuItem(""), m_names(std::make_unique<Names>()) {}

// Runs before the names and the children are destroyed, so the items still exist while the mirrors
// are told.
MenuBar::~MenuBar() { detail::mirrors_bar_gone(*this); }

void MenuBar::adopt(MenuItem& subtree) {
  auto index = [this](MenuItem& item) {
    std::vector<MenuItem*>& list = m_names->by_name[lower_ascii(item.Name())];
    if (list.empty()) {
      list.push_back(&item);
    } else {
      const std::vector<int64_t> path = tree_path(item);
      // Items are mostly appended in order, and then one comparison with the last entry is enough.
      // Otherwise the place is searched for: a new {1, 3} goes between {0, 0} and {2, 1}.
      if (tree_path(*list.back()) < path) {
        list.push_back(&item);
      } else {
        auto at = std::upper_bound(
            list.begin(), list.end(), path,
            [](const std::vector<int64_t>& p, const MenuItem* m) { return p < tree_path(*m); });
        list.insert(at, &item);
      }
    }
    // Outside a pass a change is passed on at once. Within one, each item is noted only the first
    // time it changes, so the list has no duplicates.
    item.setObserver([this](MenuItem& changed) {
      if (!m_in_pass) {
        detail::mirrors_item_changed(*this, changed);
      } else if (std::find(m_pass_changed.begin(), m_pass_changed.end(), &changed) ==
                 m_pass_changed.end()) {
        m_pass_changed.push_back(&changed);
      }
    });
  };
  index(subtree);
  for_each_below(subtree, index);
  // Told last, when the whole subtree is already indexed and observed.
  detail::mirrors_item_added(*this, subtree);
}

MenuItem* MenuBar::find(std::string_view name) const {
  const auto* list = m_names->members(name);
  return list ? list->front() : nullptr;
}

MenuItem* MenuBar::find(std::string_view name, int64_t index) const {
  if (const auto* list = m_names->members(name)) {
    // The list is in depth-first order, so if two items share a name and an index the first one in
    // the bar wins.
    for (MenuItem* item : *list) {
      if (item->Index() == index) return item;
    }
  }
  return nullptr;
}

std::vector<MenuItem*> MenuBar::findAll(std::string_view name) const {
  const auto* list = m_names->members(name);
  // A copy, so the caller's list stays as it is when items are added later.
  return list ? *list : std::vector<MenuItem*>{};
}

MenuItem& MenuBar::InstallClone(const MenuItem& item) {
  const auto* list = m_names->members(item.Name());
  if (!list) throw base::NilObjectException("no menu item named " + item.Name() + " to clone");

  const MenuItem* top = &item;
  while (top->Parent()) top = top->Parent();
  const bool in_bar = top == this;

  MenuItem* anchor = nullptr;
  // Starting at -1 makes the first clone index 0 when no item of the name has an index; with 0, 1
  // and 2 present the clone gets 3.
  int64_t highest = -1;
  for (MenuItem* m : *list) {
    if (m->Index() != kNoIndex) highest = std::max(highest, m->Index());
    // For an item of this bar only siblings qualify, and the last one found stays as the anchor.
    // For an item from elsewhere the last item of that name in the bar is taken.
    if (!in_bar || m->Parent() == item.Parent()) anchor = m;
  }
  if (!anchor) anchor = list->back();

  auto clone = std::make_unique<MenuItem>(item.Name(), item.Text(), highest + 1, item.kind());
  clone->setAutoEnable(item.AutoEnable());
  // Starts the clone in the state resetEnabling() would give it, not in the item's current one.
  // The check mark and any children are not carried over.
  clone->setEnabled(item.AutoEnable());
  clone->setVisible(item.Visible());
  clone->setKeyboardShortcut(item.KeyboardShortcut());

  MenuItem& parent = *anchor->m_parent;
  auto pos = std::find_if(parent.m_children.begin(), parent.m_children.end(),
                          [anchor](const auto& c) { return c.get() == anchor; });
  MenuItem& ref = *clone;
  ref.m_parent = &parent;
  parent.m_children.insert(pos + 1, std::move(clone));
  // Needs the parent link and the place among the siblings set above, since both go into the
  // item's path.
  adopt(ref);
  return ref;
}

void MenuBar::resetEnabling() {
  for_each_below(*this, [](MenuItem& item) { item.setEnabled(item.AutoEnable()); });
}

void MenuBar::runEnablingPass() {
  // A pass may ask for a menu refresh itself; running it again from inside would never end.
  if (m_in_pass) return;
  m_in_pass = true;
  // As a destructor this also runs when the pass throws, so the flag cannot stay set and block
  // later passes. The list is swapped out and the flag cleared before reporting, so a change made
  // meanwhile is reported directly.
  struct Done {
    MenuBar& bar;
    ~Done() {
      bar.m_in_pass = false;
      std::vector<MenuItem*> changed;
      changed.swap(bar.m_pass_changed);
      for (MenuItem* item : changed) detail::mirrors_item_changed(bar, *item);
    }
  } done{*this};

  // Items start from their AutoEnable value, then the window and lastly the application adjust
  // them. An item switched off here and on again by a handler is reported once, in its final
  // state.
  resetEnabling();
  std::exception_ptr failure;
  if (Window* w = frontmost_window()) {
    try {
      w->Event_EnableMenuItems();
    } catch (...) {
      // Held back so that the application still gets its turn; it is rethrown afterwards.
      failure = std::current_exception();
    }
  }
  if (Application* app = App()) app->Event_EnableMenuItems();
  if (failure) std::rethrow_exception(failure);
}

bool MenuBar::choose(MenuItem& item) {
  Window* w = frontmost_window();
  if (w && w->menuHandlers().has(item.Name())) {
    const std::string where = "menu " + item.Name();
    return guarded_bool(
        where.c_str(), [&] { return w->menuHandlers().dispatch(item); }, false);
  }
  // Quitting is the Quit item's own behaviour; a registered handler replaces it.
  if (item.kind() == Kind::Quit) {
    if (Application* app = App()) {
      guarded("quit", [app] { app->Quit(0); });
    } else {
      // Without an Application object, Qt's event loop is told to end directly.
      QCoreApplication::quit();
    }
  }
  return false;
}

// ---- MenuHandlers ------------------------------------------------------------------------

// The enabling pass asks for every item of the bar on each deck change: rows are found by
// their folded name, not by comparing every row.
const MenuHandlers::Row* MenuHandlers::find(std::string_view name) const {
  const auto it = m_by_name.find(base::Lowercase(name));
  return it == m_by_name.end() ? nullptr : &m_rows[it->second];
}

MenuHandlers::Row* MenuHandlers::find(std::string_view name) {
  return const_cast<Row*>(std::as_const(*this).find(name));
}

void MenuHandlers::add(std::string name, std::function<bool()> handler) {
  // A name has one row and one kind of handler: adding again replaces the handler in place and
  // clears the other kind, so the row's position in m_by_name stays right.
  if (Row* r = find(name)) {
    r->plain = std::move(handler);
    r->indexed = nullptr;
    return;
  }
  // Must come before the push_back, while m_rows.size() is still the new row's position and name
  // has not been moved from. Positions are stored because pointers would go stale when the vector
  // grows.
  m_by_name.emplace(base::Lowercase(name), m_rows.size());
  m_rows.push_back(Row{std::move(name), std::move(handler), nullptr});
}

void MenuHandlers::addIndexed(std::string name, std::function<bool(int64_t)> handler) {
  if (Row* r = find(name)) {
    r->plain = nullptr;
    r->indexed = std::move(handler);
    return;
  }
  m_by_name.emplace(base::Lowercase(name), m_rows.size());
  m_rows.push_back(Row{std::move(name), nullptr, std::move(handler)});
}

bool MenuHandlers::has(std::string_view name) const { return find(name) != nullptr; }

bool MenuHandlers::dispatch(const MenuItem& item) const {
  const Row* r = find(item.Name());
  if (!r) return false;
  // An indexed handler serves all items of the name and tells them apart by the index, which is
  // kNoIndex for an item outside a control array.
  if (r->indexed) return r->indexed(item.Index());
  if (r->plain) return r->plain();
  return false;
}

}  // namespace vextal::ui
