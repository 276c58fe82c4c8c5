// Short texts as keys: texts that differ only in length stay apart, and the table keeps what
// it was given through its growth.

#include "base/short_text_table.h"

#include <gtest/gtest.h>

#include <string>

namespace vextal::base {
namespace {

TEST(ShortTextTable, KeysOfEveryLengthStayApartThroughGrowth) {
  ShortTextTable<int64_t> table;
  EXPECT_EQ(table.find(ShortText::of("ALA")), 0);  // nothing kept yet
  // Texts that are one another's prefixes, trailing blanks and zero bytes, up to 15 bytes.
  const std::string texts[] = {"", "A", "A ", std::string("A\0", 2), "ALA A   1", "ALA A   1 ",
                               "123456789012345"};
  int64_t value = 1;
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    EXPECT_EQ(table.find_or_add(ShortText::of(t), value), std::make_pair(value, true));
    ++value;
  }
  for (int64_t n = 0; n < 5000; ++n) table.find_or_add(ShortText::of(std::to_string(n) + "x"), 100 + n);
  value = 1;
  for (const std::string& t : texts) {
    EXPECT_EQ(table.find(ShortText::of(t)), value);
    EXPECT_EQ(table.find_or_add(ShortText::of(t), 999), std::make_pair(value, false));
    ++value;
  }
  for (int64_t n = 0; n < 5000; ++n) ASSERT_EQ(table.find(ShortText::of(std::to_string(n) + "x")), 100 + n);
  table.clear();
  EXPECT_EQ(table.find(ShortText::of("A")), 0);
}

}  // namespace
}  // namespace vextal::base
