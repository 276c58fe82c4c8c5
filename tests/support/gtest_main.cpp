// main() of every test binary without a GUI.

#include <gtest/gtest.h>

#include "support/process_folder.h"

int main(int argc, char** argv) {
  vextal::test::isolate_process();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
