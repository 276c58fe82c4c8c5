/*
 * Checks the font list and the clipboard of the machine the tests run on, so the font checks rest
 * on properties of the list and not on fixed names.
 */
#include "ui/system.h"

#include <gtest/gtest.h>

#include <set>

namespace vextal::ui {
namespace {

TEST(System, InstalledFontsAreListedOnceEach) {
  const auto fonts = installed_fonts();
  ASSERT_FALSE(fonts.empty());
  // A set drops duplicates, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(std::set<std::string>(fonts.begin(), fonts.end()).size(), fonts.size());
  for (const auto& f : fonts) EXPECT_FALSE(f.empty());
}

TEST(System, ClipboardTextRoundTrip) {
  if (!has_clipboard()) GTEST_SKIP() << "this platform offers no clipboard";
  const std::string text = "C  0.000  1.000\r\n\xc3\x85ngstr\xc3\xb6m \xc2\xb1 0.1";
  set_clipboard_text(text);
  EXPECT_EQ(clipboard_text(), text);
  set_clipboard_text("\xc5");  // Latin-1 goes on as its character
  EXPECT_EQ(clipboard_text(), "\xc3\x85");
}

}  // namespace
}  // namespace vextal::ui
