/*
 * Keeps named values in a vector in the order they were added and reads them back as the type the
 * caller asks for. Keys are matched by a linear scan that ignores case. The typed reads go through
 * find() and then try the alternatives of the variant they can convert, falling back to the
 * caller's default.
 */
#include "ui/layout.h"

#include <algorithm>
#include <cctype>

#include "base/numeric.h"

namespace vextal::ui {

namespace {

bool same_key(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

LayoutRecord& LayoutRecord::set(std::string key, LayoutValue value) {
  for (LayoutEntry& e : m_entries) {
    if (same_key(e.key, key)) {
      e.value = std::move(value);
      return *this;
    }
  }
  // LayoutEntry has no constructor taking a LayoutValue, so false only fills the place until the
  // next line.
  LayoutEntry entry(std::move(key), false);
  entry.value = std::move(value);
  m_entries.push_back(std::move(entry));
  return *this;
}

bool LayoutRecord::has(std::string_view key) const { return find(key) != nullptr; }

const LayoutValue* LayoutRecord::find(std::string_view key) const {
  // A record written with a key twice means the later one, as set() would have left it.
  for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
    if (same_key(it->key, key)) return &it->value;
  }
  return nullptr;
}

bool LayoutRecord::getBool(std::string_view key, bool def) const {
  const LayoutValue* v = find(key);
  if (!v) return def;
  if (auto b = std::get_if<bool>(v)) return *b;
  if (auto i = std::get_if<int64_t>(v)) return *i != 0;
  // Not truncated first, so 0.5 reads as true here although getInt gives 0 for it.
  if (auto d = std::get_if<double>(v)) return *d != 0.0;
  return def;
}

int64_t LayoutRecord::getInt(std::string_view key, int64_t def) const {
  const LayoutValue* v = find(key);
  if (!v) return def;
  if (auto i = std::get_if<int64_t>(v)) return *i;
  if (auto d = std::get_if<double>(v)) return base::itrunc(*d);
  if (auto b = std::get_if<bool>(v)) return *b ? 1 : 0;
  return def;
}

double LayoutRecord::getDouble(std::string_view key, double def) const {
  const LayoutValue* v = find(key);
  if (!v) return def;
  if (auto d = std::get_if<double>(v)) return *d;
  if (auto i = std::get_if<int64_t>(v)) return static_cast<double>(*i);
  if (auto b = std::get_if<bool>(v)) return *b ? 1.0 : 0.0;
  return def;
}

std::string LayoutRecord::getString(std::string_view key, const std::string& def) const {
  const LayoutValue* v = find(key);
  if (!v) return def;
  // Numbers are not turned into text: a key holding 20 gives the default.
  if (auto s = std::get_if<std::string>(v)) return *s;
  return def;
}

base::Color LayoutRecord::getColor(std::string_view key, base::Color def) const {
  const LayoutValue* v = find(key);
  if (!v) return def;
  if (auto c = std::get_if<base::Color>(v)) return *c;
  // A colour may also be written as its plain 0xRRGGBB number.
  if (auto i = std::get_if<int64_t>(v)) {
    // Checked before the cast, which would otherwise wrap a negative number into some unsigned
    // one; -1 and 0x1000000 both give the default.
    if (*i >= 0 && *i <= 0xFFFFFF) return base::Color(static_cast<uint32_t>(*i));
  }
  return def;
}

}  // namespace vextal::ui
