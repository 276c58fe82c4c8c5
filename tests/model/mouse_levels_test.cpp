/*
 * Polls the arrow keys of the level diagram against a small model of it and checks the orbital
 * window from nfc_start to nfc_end. Qarrow_up tells which end left and right move, and the poll
 * returns a text for the last key handled. Each held key redraws, and the redraw, not the poll,
 * brings the ends back into range.
 */
#include "interact/mouse_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/main_window_state.h"

namespace vextal::interact {
namespace {

// 10 occupied and 5 virtual orbitals; the redraw keeps the lower end among the occupied and
// the upper end among the virtual ones, as the diagram does.
struct Diagram {
  core::MainWindowState w;
  int redraws = 0;
  // The lambda holds this, so a Diagram must be used in place; a copy's lambda would still change
  // the original.
  std::function<void()> drawlevels = [this] {
    ++redraws;
    if (w.nfc_start < 1 || w.nfc_start > 15) w.nfc_start = std::max<int64_t>(1, 10 - 8);
    w.nfc_end = std::clamp<int64_t>(w.nfc_end, 11, 15);
    w.nfc_start = std::min<int64_t>(w.nfc_start, 10);
  };
  Diagram() {
    w.Qshow_levels = true;
    w.nfc_start = 5;
    w.nfc_end = 12;
  }
};

struct KeyCase {
  const char* name;
  // Listed as left, right, down, up.
  LevelArrowKeys keys;
  bool arrow_up_before;
  const char* n3;
  int redraws;
  int64_t start, end;
  bool arrow_up_after;
};

TEST(LevelArrows, EachHeldKeyActsInOrderWithItsOwnRedraw) {
  const KeyCase cases[] = {
      {"left moves the lower end on a fresh window",
       {true, false, false, false},
       false,
       "3L",
       1,
       4,
       12,
       false},
      {"right on the upper end", {false, true, false, false}, true, "3R", 1, 5, 13, true},
      {"left then up", {true, false, false, true}, false, "3U", 2, 4, 12, true},
      {"left and right cancel", {true, true, false, false}, true, "3R", 2, 5, 12, true},
      {"down and up: up wins", {false, false, true, true}, false, "3U", 2, 5, 12, true},
      {"no key", {}, true, nullptr, 0, 5, 12, true},
  };
  for (const KeyCase& k : cases) {
    SCOPED_TRACE(k.name);
    Diagram d;
    d.w.Qarrow_up = k.arrow_up_before;
    // In "left then up", left moves the lower end from 5 to 4; had up acted first, the upper end
    // would have gone from 12 to 11.
    const std::optional<std::string> n3 = level_arrow_poll(d.w, k.keys, d.drawlevels);
    EXPECT_EQ(n3.has_value(), k.n3 != nullptr);
    // A null n3 stands for no key and must not be compared with a string.
    if (k.n3) {
      EXPECT_EQ(*n3, k.n3);
    }
    EXPECT_EQ(d.redraws, k.redraws);
    EXPECT_EQ(d.w.nfc_start, k.start);
    EXPECT_EQ(d.w.nfc_end, k.end);
    EXPECT_EQ(d.w.Qarrow_up, k.arrow_up_after);
  }
}

TEST(LevelArrows, NothingWithoutTheDiagramAndTheRangeIsTheDiagramsBusiness) {
  Diagram d;
  d.w.Qshow_levels = false;
  EXPECT_FALSE(level_arrow_poll(d.w, {true, true, true, true}, d.drawlevels));
  EXPECT_EQ(d.redraws, 0);
  EXPECT_EQ(d.w.nfc_start, 5);

  Diagram low;
  low.w.nfc_start = 1;
  level_arrow_poll(low.w, {true, false, false, false}, low.drawlevels);
  EXPECT_EQ(low.w.nfc_start, 2) << "0 goes back to the default lower end";
}

}  // namespace
}  // namespace vextal::interact
