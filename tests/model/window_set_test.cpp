// The window-set file: what is written reads back exactly, the reader's cases on crafted
// files, the writer's refusal, and the proposed file name.

#include "edit/window_set.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/test_data.h"

namespace vextal::edit {
namespace {

using test::read_data;

// Gives the text as the file returns it: CR LF and a lone CR both become one LF. For example
// "a\r\nb\rc" becomes "a\nb\nc".
std::string lf(std::string s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out += '\n';
      // Skips the LF of a CR LF pair, which would otherwise count as a second line end. The length
      // test covers a CR as the last character.
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

TEST(WindowSet, RealDecksComeBackWithLfEnds) {
  // The third deck gets CR in place of LF, to show that a text with CR line ends is saved and
  // comes back with LF.
  std::string cr = read_data("mopac/formaldehyde_zmat.mop");
  for (char& c : cr)
    if (c == '\n') c = '\r';
  const WindowSet set = {WindowSlot{read_data("mopac/benzene_zmat.mop"), " benzene.mop", true},
                         WindowSlot{read_data("gaussian/cclib_dvb_gopt.gjf"), "dvb", true},
                         WindowSlot{cr, "formaldehyde", true}, WindowSlot{"", "unused", false}};
  const WindowSetWrite out = write_window_set(set);
  ASSERT_TRUE(out.ok) << out.refusal;
  const WindowSetRead back = read_window_set(out.text, "set.bkw");
  ASSERT_TRUE(back.ok) << back.refusal;
  EXPECT_TRUE(back.note.empty());
  for (size_t k = 0; k < 4; ++k) {
    ASSERT_TRUE(back.slots[k]) << k;
    EXPECT_EQ(back.slots[k]->text, lf(set[k].text)) << k;
    // The first name was given with a leading blank, which is lost on the way; the other names
    // return unchanged.
    EXPECT_EQ(back.slots[k]->name, k == 0 ? "benzene.mop" : set[k].name) << k;
    EXPECT_EQ(back.slots[k]->filled, k != 3) << k;
  }
  // Texts with and without a final line end, and one of empty lines only.
  for (const std::string text : {"a\nb", "a\nb\n", "\n", "\n\n", "SOW  window name = x\n"}) {
    // The last text looks like the file's own name line but is no danger inside a block, where the
    // real name line has already been read. It has to come back as plain text, unlike the marks
    // the writer refuses.
    const WindowSetRead again =
        read_window_set(write_window_set({WindowSlot{text, "n", true}, {}, {}, {}}).text, "f");
    EXPECT_EQ(again.slots[0]->text, text);
  }
}

TEST(WindowSet, EmptySlotsWriteTheBareLayout) {
  std::string expected = "  Window set (four windows with following attributes):\n";
  for (int n = 1; n <= 4; ++n) expected += "  Window " + std::to_string(n) + " is empty\n";
  expected += "\n";
  // An empty slot still writes a complete block: header, name line, one empty line for the text
  // and the end mark. The reader therefore returns a slot that is present but not filled, with an
  // empty name.
  for (int n = 1; n <= 4; ++n)
    expected +=
        std::to_string(n) + " <----- Header for start of this window\nSOW  window name = \n\nEOW\n";
  const WindowSetWrite out = write_window_set({});
  EXPECT_EQ(out.text, expected);
  const WindowSetRead back = read_window_set(out.text, "f");
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_FALSE(back.slots[k]->filled);
    EXPECT_EQ(back.slots[k]->name, "");
  }
}

TEST(WindowSet, WriterRefusesTextsThatReadAsItsMarks) {
  const WindowSetWrite out =
      write_window_set({WindowSlot{}, WindowSlot{"a\nb\nc\nd\ne\nf\n eow \n", "x", true}, {}, {}});
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.refusal,
            "Window 2 has a line that reads as the file's own mark (line 7: \"eow\"), so the set "
            "was not saved.");
  EXPECT_FALSE(write_window_set(
                   {WindowSlot{"3 <----- HEADER for start of this window", "", true}, {}, {}, {}})
                   .ok);
  // Line breaks in a name are written as blanks.
  const WindowSetWrite named = write_window_set({WindowSlot{"t", "a\nb", true}, {}, {}, {}});
  EXPECT_EQ(read_window_set(named.text, "f").slots[0]->name, "a b");
}

TEST(WindowSet, CraftedFiles) {
  // The bare file name goes in as the second argument because the reader quotes it in its notes
  // and refusals.
  auto read = [](const char* file) {
    return read_window_set(read_data(std::string("windowset/") + file), file);
  };
  {
    // A slot without a block stays disengaged, which differs from a block that is present but
    // empty.
    const WindowSetRead r = read("blocks_2_and_4.bkw");
    EXPECT_FALSE(r.slots[0] || r.slots[2]);
    EXPECT_EQ(r.slots[1]->text, "PM7\ntwo");
    EXPECT_EQ(r.slots[3]->name, "four");
  }
  EXPECT_EQ(read("header_2_9.bkw").slots[1]->name, "point nine");
  {
    const WindowSetRead r = read("headers_7_0_none.bkw");
    EXPECT_EQ(r.slots[0]->text, "kept") << "blocks 7, 0 and none add nothing to slot 1";
    EXPECT_FALSE(r.slots[1] || r.slots[2] || r.slots[3]);
  }
  {
    const WindowSetRead r = read("no_end_lines.bkw");
    EXPECT_TRUE(r.note.empty());
    EXPECT_EQ(r.slots[0]->text, "first");
    EXPECT_EQ(r.slots[2]->text, "third\nlast");
  }
  {
    // When two blocks name the same slot, the later one replaces both the text and the name.
    const WindowSetRead r = read("slot_twice.bkw");
    EXPECT_EQ(r.slots[1]->text, "late text");
    EXPECT_EQ(r.slots[1]->name, "late");
  }
  {
    const WindowSetRead r = read("no_name_line.bkw");
    EXPECT_EQ(r.slots[2]->text, "no name here");
    // Without a name line the name is absent rather than empty, so a caller can tell the two
    // apart.
    EXPECT_FALSE(r.slots[2]->name);
  }
  {
    const WindowSetRead r = read("truncated_in_slot_4.bkw");
    // A cut-off block does not fail the read: the complete blocks are returned, the broken slot
    // stays disengaged and the note names its window.
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.slots[0]->text, "first");
    EXPECT_FALSE(r.slots[3]);
    EXPECT_EQ(r.note,
              "The file \"truncated_in_slot_4.bkw\" ends inside the block of window 4, "
              "which was left as it was.");
  }
  {
    const WindowSetRead r = read("cr_only.bkw");
    EXPECT_EQ(r.slots[0]->text, "a\nb");
    EXPECT_EQ(r.slots[1]->name, "two");
  }
  const WindowSetRead junk = read("binary_junk.bkw");
  // Here nothing usable was found, so the read fails with a refusal instead of a note. An empty
  // file fails too.
  EXPECT_FALSE(junk.ok);
  EXPECT_EQ(junk.refusal, "The file \"binary_junk.bkw\" holds no window set.");
  EXPECT_FALSE(read_window_set("", "e").ok);
}

TEST(WindowSet, DefaultName) {
  struct Case {
    std::array<std::string, 4> names;
    const char* expected;
  };
  // The names need not all agree: "abc" does not spoil the stem of the two cyclohexane names. Case
  // is ignored in the comparison, and the result is spelled as in the first name. The stem stays
  // one character short of the shorter name, so two times "glycine" gives "glycin", while "water"
  // with "waterdimer" leaves four letters. Four are too few, as "prop" shows, and the fixed name
  // is used; five, as in "ethan", are enough.
  for (const Case& c : {Case{{"ethane1", "ethane2", "", ""}, "ethane"},
                        Case{{"glycine", "glycine", "", ""}, "glycin"},
                        Case{{"WaterDimer", "watertrimer", "", ""}, "Water"},
                        Case{{"abc", "cyclohexaneB", "cyclohexaneA", ""}, "cyclohexane"},
                        Case{{"propA1", "propB1", "", ""}, "windowset.bkw"},
                        Case{{"water", "waterdimer", "", ""}, "windowset.bkw"},
                        Case{{"ethanol", "ab", "", "ethanal"}, "ethan"}})
    EXPECT_EQ(window_set_default_name(c.names), c.expected) << c.names[0] << "/" << c.names[1];
}

}  // namespace
}  // namespace vextal::edit
