/*
 * Checks the swappable platform services, the report that names a method after an exception, and
 * the conversion of doubles to whole numbers. Calls go through platform(), which yields the
 * default recording platform until set_platform installs another; nullptr brings the default back.
 * The default object is shared, so the fixture empties its messages before and after each of its
 * tests and undoes any swap. Otherwise one test could see another's messages, or a pointer to a
 * local platform that no longer exists.
 */
#include "base/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "base/array.h"
#include "base/exceptions.h"
#include "base/numeric.h"

namespace vextal::base {
namespace {

// A handler for std::exception, like the one in the report test below, catches the library's
// exceptions only while this chain of bases holds.
static_assert(std::is_base_of_v<std::exception, Exception>);
static_assert(std::is_base_of_v<Exception, OutOfBounds>);
static_assert(std::is_base_of_v<Exception, NilObjectException>);
static_assert(std::is_base_of_v<Exception, TypeMismatchException>);
static_assert(std::is_base_of_v<Exception, ThreadAccessException>);

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { default_platform().messages.clear(); }
  void TearDown() override {
    set_platform(nullptr);
    default_platform().messages.clear();
  }
};

TEST_F(PlatformTest, DefaultRecordsMessagesAndAnswersNothingPressed) {
  Platform& p = platform();
  EXPECT_EQ(&p, &default_platform());
  msgbox("first");
  p.msgbox("second");
  EXPECT_EQ(default_platform().messages, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(p.esc_pressed());
  EXPECT_FALSE(p.mouse_down());
  EXPECT_FALSE(p.key_held(123));
  EXPECT_FALSE(p.shift_held() || p.option_held() || p.control_held());
  // Two reads in a row may give the same time, so the clock is only required not to run backwards.
  const double t0 = p.microseconds();
  EXPECT_LE(t0, p.microseconds());
  for (int i = 0; i < 100; ++i) {
    const double r = p.random01();
    ASSERT_TRUE(r >= 0.0 && r < 1.0) << r;
  }
  const std::string now = p.now_sql();  // "YYYY-MM-DD HH:MM:SS"
  const std::string shape = "dddd-dd-dd dd:dd:dd";
  ASSERT_EQ(now.size(), shape.size()) << now;
  // A 'd' in the shape accepts any digit and other characters must match exactly, so the layout is
  // checked but not the ranges: a month of 99 would pass.
  for (size_t i = 0; i < shape.size(); ++i)
    EXPECT_TRUE(shape[i] == 'd' ? now[i] >= '0' && now[i] <= '9' : now[i] == shape[i]) << now;
}

TEST_F(PlatformTest, SetPlatformSwapsTheServices) {
  RecordingPlatform mine;
  mine.escape = true;
  mine.keys = {126};
  set_platform(&mine);
  EXPECT_EQ(&platform(), &mine);
  msgbox("to mine");
  EXPECT_EQ(mine.messages, std::vector<std::string>{"to mine"});
  EXPECT_TRUE(default_platform().messages.empty());
  EXPECT_TRUE(platform().esc_pressed());
  platform().clear_escape();
  EXPECT_FALSE(platform().esc_pressed());
  EXPECT_TRUE(platform().key_held(126));
  EXPECT_FALSE(platform().key_held(125));
  set_platform(nullptr);
  EXPECT_EQ(&platform(), &default_platform());
}

TEST_F(PlatformTest, ReportExceptionInNamesTheMethod) {
  try {
    Array<int> a(1);
    a[2] = 0;
  } catch (const std::exception&) {
    // The report is made only inside the handler, so if index 2 did not throw, the message list
    // would stay empty and the comparison below would fail.
    report_exception_in("drawmolfancy");
  }
  EXPECT_EQ(default_platform().messages,
            std::vector<std::string>{"Exception in method drawmolfancy"});
}

TEST(Numeric, TruncationTowardZero) {
  const struct {
    double v;
    int64_t expected;
  } cases[] = {
      {-238.59, -238},
      {238.59, 238},
      {-0.9, 0},
      {0.9, 0},
      {std::nan(""), 0},
      {1e19, INT64_MAX},
      {-1e19, INT64_MIN},
      {HUGE_VAL, INT64_MAX},
      {-HUGE_VAL, INT64_MIN},
      {-9223372036854775808.0, INT64_MIN},
      {9223372036854774784.0, 9223372036854774784},  // the largest double below 2^63
  };
  // Values out of range go to the nearest limit and not-a-number gives 0, where a plain cast would
  // be undefined. Doubles just below 2^63 lie 1024 apart, so 2^63 - 1024 is the last one converted
  // exactly at the top, while -2^63 fits as it is.
  for (const auto& c : cases) EXPECT_EQ(itrunc(c.v), c.expected) << c.v;
}

}  // namespace
}  // namespace vextal::base
