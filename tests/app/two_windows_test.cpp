// Two main windows open: the result readers, the SCF run and the save-as dialog act on the window
// they are run in, and leave the other window's title, deck, record and fields as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "dialogs/SaveUnix.h"
#include "fields/set_scaling_factor.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

using test::TestWindow;
namespace fs = std::filesystem;

// What a command run in another window must not change here (the menu bar, and its "load
// window" captions, all windows share).
struct Seen {
  explicit Seen(MainWindow& w)
      : title(w.Title()),
        text(w.TextField().Text()),
        savewindowname(w.state().savewindowname),
        filename_save(w.state().filename_save),
        window_name4(w.state().window_name[4]),
        window_text4(w.state().window_text[4]),
        gtext1(w.state().gtext[1]),
        document(w.Document.valid() ? w.Document.AbsolutePath() : ""),
        fields{w.hof().Text(),        w.statictexthof().Text(), w.EditField1().Text(),
               w.EditField2().Text(), w.Cycle().Text(),         w.Gradient().Text()},
        method_row(w.MethodMenu().ListIndex()),
        gaussian_mode(w.gaussian_mode().Checked()) {}
  std::string title, text, savewindowname, filename_save, window_name4, window_text4, gtext1,
      document;
  std::vector<std::string> fields;
  int64_t method_row;
  bool gaussian_mode;
};

class TwoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    for (MainWindow* w : {&*first, &*second}) {
      test::set_drawing_defaults(*w);
      test::clear_assumed_charge_and_multiplicity(*w);
      w->gaussian_mode().setChecked(false);
    }
    core::Globals& g = globals();
    g.loadelements();
    g.rtrn = "\n";
    g.scale_factor = 1;
    g.min_wavenumber = 0;
    load(*first, "mopac/benzene_cart.mop", "benzene.mop");
    first->hof().setText("-1.0");
    load(*second, "mopac/water_zmat.mop", "water.mop");
    // The first window in front: the one a command would reach if it went to the front window
    // instead of its own.
    first->Show();
    ASSERT_EQ(&default_mainwindow(), &*first);
    folder = ui::program_folder().Child("Vextal");
    folder.CreateAsFolder();
    vextal::test::clear_messages();
  }
  void TearDown() override {
    for (MainWindow* w : {&*first, &*second}) {
      w->new_gaussian_timer().setMode(0);
      w->gaussian_mode().setChecked(false);
      test::clear_assumed_charge_and_multiplicity(*w);
    }
    folder.Child("gvextal.out").Delete();
    if (!saved.empty()) fs::remove(saved);
  }
  static void load(MainWindow& w, const std::string& file, const std::string& title) {
    w.TextField().setText(vextal::test::read_data(file));
    w.cleanup_input_file(0);
    w.setTitle(title);
    w.state().savewindowname = title;
  }

  TestWindow first, second;
  ui::FileRef folder;
  std::string saved;
};

TEST_F(TwoWindows, CommandsInTheSecondLeaveTheFirstAsItWas) {
  const Seen before(*first);
  const auto expect_first_untouched = [&](const char* after) {
    SCOPED_TRACE(after);
    const Seen now(*first);
    EXPECT_EQ(now.title, before.title);
    EXPECT_EQ(now.text, before.text);
    EXPECT_EQ(now.savewindowname, before.savewindowname);
    EXPECT_EQ(now.filename_save, before.filename_save);
    EXPECT_EQ(now.window_name4, before.window_name4);
    EXPECT_EQ(now.window_text4, before.window_text4);
    EXPECT_EQ(now.gtext1, before.gtext1);
    EXPECT_EQ(now.document, before.document);
    EXPECT_EQ(now.fields, before.fields);
    EXPECT_EQ(now.method_row, before.method_row);
    EXPECT_EQ(now.gaussian_mode, before.gaussian_mode);
  };

  // A MOPAC output read.
  ui::script_open_file(vextal::test::data_path("mopac/water_zmat.out"));
  second->grab_last_geom_Action();
  EXPECT_EQ(second->Title(), "water_zmat.out");
  EXPECT_EQ(globals().natoms, 3);
  expect_first_untouched("MOPAC output");

  // The Gaussian output read through its scratch copy, then the direct open.
  fs::copy_file(vextal::test::data_path("gaussian/g16_water_hf_pcm.log"),
                folder.Child("gvextal.out").AbsolutePath(),
                fs::copy_options::overwrite_existing);
  second->state().filename_save = "water_pcm.log";
  EXPECT_TRUE(second->read_gaussian_file("gvextal.out", jobs::GaussianReadMode::Open));
  EXPECT_EQ(second->Title(), "water_pcm.xyz");
  expect_first_untouched("Gaussian read");
  ui::script_modal([](ui::Window& win) { dynamic_cast<fields::set_scaling_factor&>(win).Accept(1).Push(); });
  ui::script_open_file(vextal::test::data_path("gaussian/g16_water_hf_pcm.log"));
  second->open_gaussian_output_directly(0);
  EXPECT_EQ(second->Title(), "g16_water_hf_pcm.xyz");
  EXPECT_EQ(second->statictexthof().Text(), "charge");
  expect_first_untouched("Gaussian direct open");
  vextal::test::clear_messages();  // the end-of-job message
  second->gaussian_mode().setChecked(false);
  second->MethodMenu().setListIndex(0);

  // The SCF run, which keeps the deck and the title in the window's slots.
  load(*second, "mopac/water_zmat.mop", "water.mop");
  second->set_charge(5).setChecked(true);
  second->set_multiplicity(1).setChecked(true);
  ui::script_save_file(std::nullopt);
  second->run_cndo2_Action(0);
  EXPECT_EQ(second->state().window_name[4], "water.mop");
  EXPECT_NE(second->TextField().Text().find("CNDO/2 calculation"), std::string::npos);
  expect_first_untouched("SCF run");

  // Save-as from the second window: its own deck shown, its own title changed.
  load(*second, "mopac/water_zmat.mop", "water.mop");
  const std::string deck = second->TextField().Text();
  saved = (fs::path(::testing::TempDir()) / "two_windows_saved.mop").string();
  std::string shown;
  ui::script_modal([&](ui::Window& win) {
    auto& d = dynamic_cast<dialogs::SaveUnix&>(win);
    shown = d.savefield().Text();
    d.update_window_name().setValue(true);
    ui::script_save_file(saved);
    d.save_unix_Action();
    d.Close();
  });
  second->save_PC_file_Action(0);
  EXPECT_EQ(ui::pending_dialog_scripts(), 0u);
  EXPECT_NE(shown.find("O "), std::string::npos) << shown;  // water's deck, not benzene's
  EXPECT_EQ(shown.find("C "), std::string::npos) << shown;
  EXPECT_TRUE(fs::exists(saved));
  EXPECT_EQ(second->Title(), "two_windows_saved.mop");
  expect_first_untouched("save-as");
  EXPECT_TRUE(vextal::test::messages().empty()) << vextal::test::messages().front();
}

}  // namespace
}  // namespace vextal::app
