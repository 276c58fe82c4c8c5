// The orbital file of the SCF engine, written beside the program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/rivuv_instance.h"
#include "ui/files.h"

namespace vextal::app {
namespace {

// Checks that binary_file_write stores a matrix as raw 8-byte values, and that it returns false
// when the folder is absent or the matrix is smaller than asked. The order matters: leftovers are
// deleted first so that the folder really is absent, and it is created only after that refusal.
TEST(ScfVectorFile, WrittenOnlyIntoAnExistingFolder) {
  const ui::FileRef folder = ui::FileRef::beside_program("data_sets:");
  const ui::FileRef file = ui::FileRef::beside_program("data_sets:alphavectors");
  file.Delete();
  folder.Delete();
  base::Array2<double> m(6, 6);
  for (int64_t i = 0; i <= 6; ++i)
    for (int64_t j = 0; j <= 6; ++j) m(i, j) = static_cast<double>(10 * i + j);
  EXPECT_FALSE(binary_file_write("data_sets:alphavectors", m, 6, 6));
  EXPECT_FALSE(file.Exists());
  ASSERT_TRUE(folder.CreateAsFolder());
  EXPECT_FALSE(binary_file_write("data_sets:alphavectors", m, 7, 6));  // smaller than asked
  ASSERT_TRUE(binary_file_write("data_sets:alphavectors", m, 6, 6));
  const auto bytes = ui::read_whole_file(file);
  ASSERT_TRUE(bytes.has_value());
  // The limits are inclusive: 7 * 7 values of 8 bytes make 392.
  ASSERT_EQ(bytes->size(), 392u);
  // Value (n + 1) u + i is element (u, i), little-endian.
  double v = 0;
  // For u = 3, i = 2 the value number is 7 * 3 + 2 = 23, at byte 184, and m(3, 2) is 32.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes->data()) + 8 * (7 * 3 + 2);
  uint64_t bits = 0;
  for (int k = 7; k >= 0; --k) bits = (bits << 8) | p[k];
  std::memcpy(&v, &bits, sizeof v);
  EXPECT_EQ(v, 32.0);
  EXPECT_TRUE(the_rivuv().binary_file_write != nullptr);
  file.Delete();
  folder.Delete();
}

}  // namespace
}  // namespace vextal::app
