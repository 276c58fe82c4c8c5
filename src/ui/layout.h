#pragma once
// Layout records: the ordered name/value lists a window or a control is built from. Keys compare
// without regard to case; keys the layer has no use for (DataSource, AutoDeactivate, TextUnit...)
// are accepted and ignored.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/color.h"

namespace vextal::ui {

/// Index of a control that is not a member of a control array.
inline constexpr int64_t kNoIndex = std::numeric_limits<int32_t>::min();

using LayoutValue = std::variant<bool, int64_t, double, std::string, base::Color>;

struct LayoutEntry {
  std::string key;
  LayoutValue value;
  // Lets records be written as {"Left", 20}, {"Caption", "OK"}, {"Visible", true}.
  LayoutEntry(std::string k, bool v) : key(std::move(k)), value(v) {}
  LayoutEntry(std::string k, int v) : key(std::move(k)), value(int64_t{v}) {}
  LayoutEntry(std::string k, int64_t v) : key(std::move(k)), value(v) {}
  LayoutEntry(std::string k, double v) : key(std::move(k)), value(v) {}
  LayoutEntry(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
  LayoutEntry(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  LayoutEntry(std::string k, base::Color v) : key(std::move(k)), value(v) {}
};

class LayoutRecord {
 public:
  LayoutRecord() = default;
  LayoutRecord(std::initializer_list<LayoutEntry> entries) : m_entries(entries) {}

  /// Sets a key (replacing an earlier value of the same key) and returns the record.
  LayoutRecord& set(std::string key, LayoutValue value);
  bool has(std::string_view key) const;
  /// The value of a key, nullptr when absent.
  const LayoutValue* find(std::string_view key) const;

  /// Typed reads with a default for absent keys. Numbers convert between integer and double
  /// (toward zero); a bool reads as 0/1; anything else gives the default.
  bool getBool(std::string_view key, bool def = false) const;
  int64_t getInt(std::string_view key, int64_t def = 0) const;
  double getDouble(std::string_view key, double def = 0.0) const;
  std::string getString(std::string_view key, const std::string& def = "") const;
  base::Color getColor(std::string_view key, base::Color def = base::Color{}) const;

  const std::vector<LayoutEntry>& entries() const { return m_entries; }

 private:
  std::vector<LayoutEntry> m_entries;
};

}  // namespace vextal::ui
