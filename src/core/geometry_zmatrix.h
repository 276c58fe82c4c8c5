#pragma once
// What the Z-matrix builder reads of the window: the menu check mark of "Base internals on
// first three atoms only", the window's creation mode and its two n1-n2 options, and the texts
// of the n1 and n2 fields, which bound the atoms those options affect.

#include <cstdint>
#include <string>

namespace vextal::core {

struct MainWindowState;

struct ZmatOptions {
  bool first_three = false;    ///< internals_by_123ref is checked
  bool creation_mode = false;  ///< MainWindowState::Qcreation_mode
  bool sequential = false;     ///< MainWindowState::Qn1n2sequential
  bool planar = false;         ///< MainWindowState::Qn1n2planar
  std::string n1_text, n2_text;

  /// The window's flags with the check mark and the two field texts.
  static ZmatOptions from_window(const MainWindowState& w, bool first_three, std::string n1_text,
                                 std::string n2_text);

  /// Atoms first..last that the n1-n2 options affect: first = max(4, n1), last = max(first,
  /// n2), each field read as a number and truncated toward zero.
  int64_t range_first() const;
  int64_t range_last() const;
  bool in_range(int64_t i) const { return i >= range_first() && i <= range_last(); }
};

}  // namespace vextal::core
