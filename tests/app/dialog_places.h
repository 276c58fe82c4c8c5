#pragma once
// The places, tab order and texts of a dialog's controls, in the order they were made.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/controls.h"
#include "ui/window.h"

namespace vextal::app::test {

/// index -1 for a plain control; text is a button's or group box's caption, a label's text.
struct Place {
  const char* name;
  int64_t index, left, top, width, height, tab;
  const char* text;
};

inline void expect_places(const ui::Window& d, const std::vector<Place>& want) {
  ASSERT_EQ(d.controls().size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const Place& p = want[i];
    const ui::Control& c = *d.controls()[i];
    EXPECT_EQ(c.Name(), p.name) << i;
    EXPECT_EQ(c.Index(), p.index < 0 ? ui::kNoIndex : p.index) << p.name;
    EXPECT_EQ(c.Left(), p.left) << p.name;
    EXPECT_EQ(c.Top(), p.top) << p.name;
    EXPECT_EQ(c.Width(), p.width) << p.name;
    EXPECT_EQ(c.Height(), p.height) << p.name;
    EXPECT_EQ(c.TabIndex(), p.tab) << p.name;
    if (const auto* b = dynamic_cast<const ui::PushButton*>(&c)) {
      EXPECT_EQ(b->Caption(), p.text) << p.name;
      EXPECT_FALSE(b->Default()) << p.name;
      EXPECT_FALSE(b->Cancel()) << p.name;
    } else if (const auto* l = dynamic_cast<const ui::Label*>(&c)) {
      EXPECT_EQ(l->Text(), p.text) << p.name;
    } else if (const auto* r = dynamic_cast<const ui::RadioButton*>(&c)) {
      EXPECT_EQ(r->Caption(), p.text) << p.name;
    } else if (const auto* g = dynamic_cast<const ui::GroupBox*>(&c)) {
      EXPECT_EQ(g->Caption(), p.text) << p.name;
    }
  }
}

}  // namespace vextal::app::test
