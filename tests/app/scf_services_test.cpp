// The window's SCF results services: matrix copy, time stamp and the report's save dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "app/globals_access.h"
#include "core/globals.h"
#include "scf/mainwindow_scf_services.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

// Checks three services the window gives the SCF code: copying a matrix, stamping the time and
// saving the report. They are called on a bare service object, with no main window; the save
// dialog is answered by a script, and results are read back from the copy, globals() and a
// temporary folder.
TEST(ScfServices, MatdupIsAnIndependentCopy) {
  const MainWindowScfServices s;
  // The bounds are inclusive, so this holds 4 by 6 elements. The value 10 * i + j differs for
  // each, which would expose swapped or shifted indices.
  base::Array2<double> m(3, 5);
  for (int64_t i = 0; i <= 3; ++i)
    for (int64_t j = 0; j <= 5; ++j) m(i, j) = static_cast<double>(10 * i + j);
  base::Array2<double> c = s.matdup(m);
  EXPECT_EQ(c.ubound(1), 3);
  EXPECT_EQ(c.ubound(2), 5);
  for (int64_t i = 0; i <= 3; ++i)
    for (int64_t j = 0; j <= 5; ++j) EXPECT_EQ(c(i, j), m(i, j));
  c(0, 0) = -1;
  EXPECT_EQ(m(0, 0), 0);
}

TEST(ScfServices, TimeStampIsSqlText) {
  const MainWindowScfServices s;
  // Set to the epoch, so a nonzero count later shows that the call also stored the time.
  globals().date_reference = {};
  const std::string stamp = s.date_SQL_now();
  EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d\d-\d\d [0-2]\d:[0-5]\d:[0-5]\d)")))
      << stamp;
  EXPECT_NE(globals().date_reference.time_since_epoch().count(), 0);
}

TEST(ScfServices, ReportSavedCancelledOrRefused) {
  const MainWindowScfServices s;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vextal_scf_report";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "cndo2_results.txt").string();
  // A file left by an earlier run would spoil the check that a cancelled save writes nothing.
  std::filesystem::remove(path);

  ui::script_save_file(std::nullopt);
  s.save_scfoutput("cndo2_results.txt", "report\n");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(test::messages().empty());

  ui::script_save_file(path);
  s.save_scfoutput("cndo2_results.txt", "line one\nline two\n");
  const auto bytes = ui::read_whole_file(ui::FileRef::from_path(path));
  ASSERT_TRUE(bytes.has_value());
  // The service adds one line break to the text it is given, hence two at the end.
  EXPECT_EQ(*bytes, "line one\nline two\n\n");
  EXPECT_TRUE(test::messages().empty());

  // The folder "missing" is never created, so the write fails. The message gives the suggested
  // name, not the chosen path.
  ui::script_save_file((dir / "missing" / "indo_results.txt").string());
  s.save_scfoutput("indo_results.txt", "report\n");
  ASSERT_EQ(test::messages().size(), 1u);
  EXPECT_EQ(test::messages()[0], "The SCF report could not be written to indo_results.txt.");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vextal::app
