#pragma once
// A window ready to read Gaussian outputs: drawing defaults, the element tables, "\n" line ends,
// a scaling factor of 1 and the "Vextal" folder of the data folder, where `place` puts a data
// file as the scratch copy "gvextal.out".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"

namespace vextal::app::test {

class GaussianOutputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    set_drawing_defaults(*w);
    globals().loadelements();
    globals().rtrn = "\n";
    globals().scale_factor = 1;
    globals().min_wavenumber = 0;
    w->gaussian_mode().setChecked(false);
    w->use_fast_monitoring().setChecked(false);
    w->state().filename_save.clear();
    w->state().n_standard_orientation = 0;
    w->state().n_input_orientation = 0;
    w->setTitle("Untitled");
    folder = ui::program_folder().Child("Vextal");
    folder.CreateAsFolder();
    vextal::test::clear_messages();
  }
  void TearDown() override {
    w->gaussian_mode().setChecked(false);
    w->use_fast_monitoring().setChecked(false);
    w->new_gaussian_timer().setMode(0);
    w->state().TextHasChanged = false;
    folder.Child("gvextal.out").Delete();
  }
  /// The copy the open and monitor commands make: data file `name` as "gvextal.out".
  void place(const std::string& name, const std::string& chosen = "") {
    std::filesystem::copy_file(vextal::test::data_path("gaussian/" + name),
                               folder.Child("gvextal.out").AbsolutePath(),
                               std::filesystem::copy_options::overwrite_existing);
    w->state().filename_save = chosen;
  }
  const std::vector<std::string>& messages() const { return vextal::test::messages(); }

  TestWindow w;
  ui::FileRef folder;
};

}  // namespace vextal::app::test
