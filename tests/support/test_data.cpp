/*
 * Finds test files under the folder compiled in as VEXTAL_TEST_DATA_DIR, reads them whole and
 * turns file names into test case names. read_data goes through data_path, so a missing file
 * throws before a stream is opened.
 */
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vextal::test {

std::string data_path(const std::string& relative) {
  const std::filesystem::path p = std::filesystem::path(VEXTAL_TEST_DATA_DIR) / relative;
  if (!std::filesystem::exists(p)) {
    ADD_FAILURE() << "missing test data file: " << p.string();
    throw std::runtime_error("missing test data file: " + p.string());
  }
  return p.string();
}

std::string read_data(const std::string& relative) {
  std::ifstream in(data_path(relative), std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

std::string case_name_of(std::string_view file) {
  std::string n(file);
  // The cast below matters because isalnum is undefined for negative char values. "a-1.out"
  // becomes "a_1_out".
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

}  // namespace vextal::test
