// A file File > Open refuses changes nothing: the window's name, the deck, the molecule, the
// job panel and the name Save proposes stay those of the deck opened before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/menu_bar.h"
#include "core/deck_cleanup.h"
#include "core/globals.h"
#include "mainwindow_support.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/controls_text.h"
#include "ui/services.h"

namespace vextal::app {
namespace {

namespace fs = std::filesystem;
using vextal::test::messages;
using test::write_temp;

TEST(RefusedOpen, EmptyBinaryAndAtomlessFilesLeaveTheOpenedDeck) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  ui::script_open_file(vextal::test::data_path("mopac/dvb_cart.mop"));
  Menu().choose(menu_item("FileOpen"));
  ASSERT_EQ(globals().natoms, 20);
  // Everything the refused files must not touch is copied here, after a good deck has filled it,
  // so that a cleared value differs from a kept one.
  const std::string deck = w->TextField().Text();
  const std::string fields[] = {w->EditField1().Text(), w->EditField2().Text(),
                                w->EditField3().Text(), w->EditField4().Text()};
  const std::string method = w->HamiltonianMenu().Text();
  const double x7 = globals().x[7];

  const struct {
    const char* name;
    // A std::string with an explicit length keeps the zero bytes of the binary case; built from a
    // plain literal it would end at the first of them, after 7 of the 20 bytes.
    std::string bytes;
  } cases[] = {
      {"vextal_empty.mop", ""},
      {"vextal_binary.mop", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20)},
      {"vextal_words.mop", "PM7\njust a title\n\nno atoms here at all\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the single message counted below belongs to this file.
    vextal::test::clear_messages();
    ui::script_open_file(write_temp(c.name, c.bytes));
    Menu().choose(menu_item("FileOpen"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_FALSE(messages()[0].empty());
    EXPECT_EQ(w->Title(), "dvb_cart.mop");
    EXPECT_EQ(w->state().savewindowname, "dvb_cart.mop");
    EXPECT_EQ(w->TextField().Text(), deck);
    EXPECT_EQ(globals().natoms, 20);
    // Exact equality is meant: the coordinate has to be left alone, not read again or recomputed.
    EXPECT_EQ(globals().x[7], x7);
    EXPECT_TRUE(globals().Qxyz);
    EXPECT_EQ(w->HamiltonianMenu().Text(), method);
    EXPECT_EQ(w->EditField1().Text(), fields[0]);
    EXPECT_EQ(w->EditField2().Text(), fields[1]);
    EXPECT_EQ(w->EditField4().Text(), fields[3]);
    fs::remove(fs::temp_directory_path() / c.name);
  }
}

TEST(RefusedOpen, OutputsAreNamedByTheirOwnProgram) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  // The MOPAC output's title names Gaussian; its own lines say MOPAC.
  const struct {
    const char* file;
    const char* said;
  } cases[] = {{"mopac/dvb_cart.out", "This appears to be a mopac output file"},
               {"gaussian/g16_water_hf_pcm.log", "This appears to be a Gaussian output file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    vextal::test::clear_messages();
    ui::script_open_file(vextal::test::data_path(c.file));
    Menu().choose(menu_item("FileOpen"));
    ASSERT_EQ(messages().size(), 1u);
    // rfind from position 0 matches only at the start, so the text after the named program is left
    // open.
    EXPECT_EQ(messages()[0].rfind(c.said, 0), 0u) << messages()[0];
  }
}

TEST(RefusedDeck, OneBoxWithTheReasonFirst) {
  test::TestWindow w;
  test::set_drawing_defaults(*w);
  w->TextField().setText(vextal::test::read_data("mopac/water_zmat.mop"));
  // A good water deck is taken in first, giving the three atoms that must still be there after the
  // bad one is refused.
  w->cleanup_input_file(0);
  vextal::test::clear_messages();
  // The word nan stands in the bond length of the first hydrogen, where the second has 0.96.
  w->TextField().setText("PM7\nwater\n\n O 0 1 0 1 0 1\n H nan 1 0 1 0 1\n H 0 1 0.96 1 0 1\n\n");
  Menu().choose(menu_item("Cleanup"));
  ASSERT_EQ(messages().size(), 1u);
  const std::string& box = messages()[0];
  // The general sentence may follow the reason but not open the box.
  EXPECT_EQ(box.rfind(std::string(core::kBothFalsePrefix), 0), std::string::npos) << box;
  // If the general sentence is absent, its find gives npos, the largest value, and the check still
  // holds; if nan is absent, the left side is npos and the check fails.
  EXPECT_LT(box.find("nan"), box.find(std::string(core::kBothFalsePrefix))) << box;
  EXPECT_EQ(globals().natoms, 3);
}

}  // namespace
}  // namespace vextal::app
