#pragma once
// Locating the real files tests read. A missing file fails the test that asked for it.

#include <string>
#include <string_view>

namespace vextal::test {

/// Absolute path of tests/data/<relative>; fails the running test (and throws) when absent.
std::string data_path(const std::string& relative);
/// The whole file as bytes.
std::string read_data(const std::string& relative);
/// A file's name as the name of a test case: every character but letters and digits is '_'.
std::string case_name_of(std::string_view file);

}  // namespace vextal::test
