/*
 * Records interface changes as one flat, ordered list and answers questions about it. The writers
 * only append: nothing is merged or replaced, so two edits of the same property both stay, and the
 * later one wins when the list is applied front to back. The last-value lookups scan the whole
 * list to find that winning edit, while position_of stops at the first match.
 */
#include "app/lifecycle_edits.h"

#include "base/text.h"

namespace vextal::app {

void WindowEdits::text(std::string control, std::string value) {
  m_list.emplace_back(
      ControlEdit{std::move(control), std::nullopt, ControlProperty::Text, 0, std::move(value)});
}

void WindowEdits::set(std::string control, ControlProperty property, int64_t number,
                      std::optional<int64_t> index) {
  m_list.emplace_back(ControlEdit{std::move(control), index, property, number, {}});
}

void WindowEdits::refresh(std::string control) {
  set(std::move(control), ControlProperty::Refresh, 0);
}

void WindowEdits::caption(std::string item, std::string caption, std::optional<int64_t> index) {
  m_list.emplace_back(MenuEdit{std::move(item), index, std::move(caption), std::nullopt});
}

void WindowEdits::check(std::string item, bool checked, std::optional<int64_t> index) {
  m_list.emplace_back(MenuEdit{std::move(item), index, std::nullopt, checked});
}

void WindowEdits::append_item(std::string group, std::string caption) {
  m_list.emplace_back(MenuAppend{std::move(group), std::move(caption)});
}

void WindowEdits::append(const WindowEdits& more) {
  m_list.insert(m_list.end(), more.m_list.begin(), more.m_list.end());
}

// The pointer aims into m_list, so adding another edit may reallocate the vector and leave it
// dangling; read it before appending more. An absent index matches only edits that have none, not
// every member of a control array.
const ControlEdit* WindowEdits::last(std::string_view control, ControlProperty property,
                                     std::optional<int64_t> index) const {
  const ControlEdit* found = nullptr;
  for (const WindowEdit& e : m_list) {
    const auto* c = std::get_if<ControlEdit>(&e);
    if (c && c->property == property && c->index == index && c->control == control) found = c;
  }
  return found;
}

std::optional<std::string> WindowEdits::caption_of(std::string_view item,
                                                   std::optional<int64_t> index) const {
  std::optional<std::string> found;
  for (const WindowEdit& e : m_list) {
    const auto* m = std::get_if<MenuEdit>(&e);
    if (m && m->caption && m->index == index && base::equals_nocase(m->item, item)) {
      found = m->caption;
    }
  }
  return found;
}

std::optional<bool> WindowEdits::checked_of(std::string_view item,
                                            std::optional<int64_t> index) const {
  std::optional<bool> found;
  for (const WindowEdit& e : m_list) {
    const auto* m = std::get_if<MenuEdit>(&e);
    // m->checked tests that a mark was written, not that it is on: an edit that unchecks the item
    // yields an engaged false, while caption-only edits are passed over.
    if (m && m->checked && m->index == index && base::equals_nocase(m->item, item)) {
      found = m->checked;
    }
  }
  return found;
}

// Index and property are ignored here. Control names must match in exact case, menu items and
// groups in any case.
int64_t WindowEdits::position_of(std::string_view name) const {
  for (size_t i = 0; i < m_list.size(); ++i) {
    const WindowEdit& e = m_list[i];
    if (const auto* c = std::get_if<ControlEdit>(&e); c && c->control == name) {
      return static_cast<int64_t>(i);
    }
    if (const auto* m = std::get_if<MenuEdit>(&e); m && base::equals_nocase(m->item, name)) {
      return static_cast<int64_t>(i);
    }
    if (const auto* a = std::get_if<MenuAppend>(&e); a && base::equals_nocase(a->group, name)) {
      return static_cast<int64_t>(i);
    }
  }
  return -1;
}

bool WindowEdits::touches_menu_bar() const {
  for (const WindowEdit& e : m_list) {
    if (!std::holds_alternative<ControlEdit>(e)) return true;
  }
  return false;
}

}  // namespace vextal::app
