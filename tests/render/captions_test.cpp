/*
 * Checks the text the renderer puts on a picture: numbers in fixed-width fields, boolean words,
 * atom labels and the captions above and below the molecule. The number tests read the shared
 * message list, so they clear it before each request. The caption tests build a Scene, set
 * switches and texts in its state, and compare the plan that caption_plan returns without drawing
 * a picture. A plan's fields are optional, and an unset one means that nothing was chosen for it.
 */
#include "render/captions.h"

#include <gtest/gtest.h>

#include <string>

#include "render/number_format.h"
#include "render/render_fixture.h"
#include "support/ui_scripts.h"

namespace vextal::render {
namespace {

using test::Scene;

// The text is padded on the left to one character more than the width: 123.456 with width 7 and 2
// decimals gives two blanks and "123.46", 8 characters. Width 0 is accepted and simply leaves the
// number unpadded.
TEST(Fformat, RightAlignedInWidthPlusOne) {
  struct Case {
    double value;
    int64_t width, decimals;
    std::string text;
  };
  for (const Case& c :
       {Case{123.456, 7, 2, "  123.46"}, Case{-2.5, 4, 1, " -2.5"}, Case{3.14159, 6, 2, "   3.14"},
        Case{0.6, 3, 0, "   1"}, Case{1234.5, 18, 8, "      1234.50000000"},
        // Too wide for its field: written in full, never cut.
        Case{123456.789, 5, 2, "123456.79"}, Case{-98765.4, 3, 1, "-98765.4"},
        Case{3.14159, 0, 2, "3.14"}}) {
    // Messages pile up between calls, so without this the emptiness check could fail on an earlier
    // request.
    test::clear_messages();
    EXPECT_EQ(fformat(c.value, c.width, c.decimals), c.text) << c.value;
    EXPECT_TRUE(test::messages().empty());
  }
}

// Widths outside 0 to 18 and decimals outside 0 to 8 give "N/A" and one message. Decimals are
// tested first: width 30 with 9 decimals breaks both limits but reports only the decimals.
TEST(Fformat, BadRequestsShowAMessageAndGiveNA) {
  struct Case {
    int64_t width, decimals;
    std::string message;
  };
  for (const Case& c :
       {Case{19, 2, "failed format due to request for 19 character width (max=18)"},
        Case{-1, 2, "failed format due to request for -1 character width (max=18)"},
        Case{7, 9, "failed format due to request for 9 numbers to right of decimal (max=8)"},
        Case{30, 9, "failed format due to request for 9 numbers to right of decimal (max=8)"},
        Case{7, -1, "failed format due to request for -1 numbers to right of decimal (max=8)"}}) {
    test::clear_messages();
    EXPECT_EQ(fformat(1.5, c.width, c.decimals), "N/A");
    EXPECT_EQ(test::messages(), std::vector<std::string>{c.message});
  }
}

TEST(ShowBoolean, Words) {
  EXPECT_EQ(show_boolean(true), "true");
  EXPECT_EQ(show_boolean(false), "false");
}

// Font sizes are multiples of L = 1.3: 10 L = 13 for numbers up to 99, 9 L = 11.7 from 100, 8 L =
// 10.4 on hydrogens and 12 L = 15.6 for a symbol. Size and text are independent: "H" with only the
// heavies switch gets a size but no text. A number wins over a symbol when both heavies and
// identify are on.
TEST(AtomLabels, NumbersAndMarks) {
  const AtomSizes sizes = atom_sizes(50, false, 0.5, 0.8, false);  // D 24, L 1.3
  struct Case {
    int64_t atom;
    const char* symbol;
    bool identify, heavies, hydrogens;
    bool black;
    float size;        // 0: none set
    const char* text;  // nullptr: none drawn
    bool centred;
    int64_t dx, dy;
  };
  for (const Case& c : {
           Case{99, "C", false, true, false, true, 13.0f, "99", true, 0, 4},
           Case{100, "c", false, true, false, true, 11.7f, "100", true, 0, 4},
           Case{5, "H", false, true, false, true, 13.0f, nullptr, false, 0, 0},
           Case{5, "h", false, true, true, true, 10.4f, "5", true, 0, 3},
           Case{5, "D", false, false, true, false, 0, nullptr, false, 0, 0},
           Case{5, "Cl", false, true, true, true, 13.0f, "5", true, 0, 4},
           Case{7, "Cl", true, false, false, true, 15.6f, "Cl", false, -6, 4},
           Case{7, "o", true, true, true, true, 13.0f, "7", true, 0, 4},
           Case{7, "N", true, false, false, true, 13.0f, nullptr, false, 0, 0},
           Case{7, "d", true, true, true, true, 0, nullptr, false, 0, 0},
       }) {
    const AtomLabel l = atom_label(c.atom, c.symbol, sizes, c.identify, c.heavies, c.hydrogens);
    SCOPED_TRACE(std::string(c.symbol) + " " + std::to_string(c.atom));
    EXPECT_EQ(l.set_black, c.black);
    if (c.size == 0) {
      EXPECT_FALSE(l.size);
    } else {
      ASSERT_TRUE(l.size);
      EXPECT_NEAR(*l.size, c.size, 1e-4);
    }
    if (!c.text) {
      EXPECT_FALSE(l.text);
      // There is no text to look into here, so the position checks below must be skipped.
      continue;
    }
    ASSERT_TRUE(l.text);
    EXPECT_EQ(l.text->text, c.text);
    EXPECT_EQ(l.text->centred, c.centred);
    if (!c.centred) {
      EXPECT_EQ(l.text->dx, c.dx);
    }
    EXPECT_EQ(l.text->dy, c.dy);
  }
}

TEST(Captions, SizeCaptionByDefault) {
  Scene sc;
  CaptionPlan p = caption_plan(sc.g, sc.w, sc.s);
  EXPECT_FALSE(p.color);
  EXPECT_EQ(p.size, 14.0f);
  EXPECT_FALSE(p.top);
  EXPECT_EQ(p.bottom, "atom size = 50, single width = 20, double width = 35, mag = 1");
  // The magnification is printed with only the digits it needs: 1 and then 0.82.
  sc.w.image_magnification = 0.82;
  EXPECT_EQ(caption_plan(sc.g, sc.w, sc.s).bottom,
            "atom size = 50, single width = 20, double width = 35, mag = 0.82");
}

// The font shrinks at 30 and again at 50 characters. The two lengths are not added up: 49 and 49
// still give 12, while 50 and 1 give 10. A second message of four characters is enough by itself.
TEST(Captions, MessageSizesByLength) {
  struct Case {
    size_t first, second;
    float size;
  };
  for (const Case& c :
       {Case{29, 10, 14}, Case{30, 10, 12}, Case{49, 49, 12}, Case{50, 1, 10}, Case{0, 4, 14}}) {
    Scene sc;
    sc.w.important_message[1] = std::string(c.first, 'a');
    sc.w.important_message[2] = std::string(c.second, 'b');
    const CaptionPlan p = caption_plan(sc.g, sc.w, sc.s);
    EXPECT_EQ(p.size, c.size) << c.first << " " << c.second;
    EXPECT_EQ(p.color, base::rgb(60, 0, 0));
    EXPECT_EQ(p.top, sc.w.important_message[1]);
    EXPECT_EQ(p.bottom, sc.w.important_message[2]);
  }
}

// The switches pile up step by step, so each check depends on the state left by those before it.
// With no message long enough to count, the internals texts win over the vibrations.
TEST(Captions, PrecedenceOfTheGroups) {
  Scene sc;
  for (int64_t k = 1; k <= 6; ++k) sc.w.gtext[k] = "g" + std::to_string(k);
  sc.w.important_message[1] = "abc";  // three characters do not count
  sc.w.Qshowvibrations = true;
  sc.w.Qshowinternals = true;
  CaptionPlan p = caption_plan(sc.g, sc.w, sc.s);
  EXPECT_EQ(p.top, "g1g2g3");
  EXPECT_EQ(p.bottom, "g4g5g6");
  sc.w.Qshowonthefly = true;
  EXPECT_EQ(caption_plan(sc.g, sc.w, sc.s).size, 16.0f);

  // A deleted message still holds the group: only the other one is drawn.
  sc.w.important_message[1] = "a deleted message";
  sc.w.Qclearmessage[1] = true;
  sc.w.important_message[2] = "shown";
  p = caption_plan(sc.g, sc.w, sc.s);
  EXPECT_FALSE(p.top);
  EXPECT_EQ(p.bottom, "shown");

  // With vibrations shown, only a first message counts.
  sc.w.important_message[1] = "";
  sc.w.important_message[2] = "eleven char";
  sc.w.Qshowinternals = sc.w.Qshowonthefly = false;
  EXPECT_EQ(caption_plan(sc.g, sc.w, sc.s).top->substr(0, 10), "Mode Sym =");

  // With the renumber switch on, only the first text is shown, at the bottom and without a colour.
  sc.w.Qshowvibrations = false;
  sc.w.important_message[2] = "";
  sc.s.renumber_n1_via_mouse = true;
  sc.w.Qcontour_mos = true;
  p = caption_plan(sc.g, sc.w, sc.s);
  EXPECT_EQ(p.bottom, "g1");
  EXPECT_FALSE(p.color);

  // Once renumbering is off, the contour switch alone leaves the plan empty, without even the
  // default size caption.
  sc.s.renumber_n1_via_mouse = false;
  p = caption_plan(sc.g, sc.w, sc.s);
  EXPECT_FALSE(p.size);
  EXPECT_FALSE(p.top);
  EXPECT_FALSE(p.bottom);
}

// The mode number picks the symmetry label, while the counter picks the row of the Raman and VCD
// table. The scaled frequency is 1234.5 * 0.9 = 1111.05.
TEST(Captions, VibrationTexts) {
  Scene sc;
  sc.w.Qshowvibrations = true;
  sc.w.showmode_vibration_number = 3;
  sc.w.showmode_counter = 2;
  sc.w.showmode_freq = 1234.5;
  sc.w.showmode_fosc = 12.3;
  sc.w.symvib[3] = "A1";
  sc.g.scale_factor = 0.9;
  CaptionPlan p = caption_plan(sc.g, sc.w, sc.s);
  EXPECT_EQ(p.top,
            "Mode Sym = A1,   Frequency (mode= 3)=  1234.50 cm^-1 (scaled =   1111.05 cm^-1)");
  EXPECT_EQ(p.bottom, "IR intensity (mode= 3)=    12.30 KM/Mole");

  // The table holds whole units that are divided for display: 2500 / 1000 = 2.5 and 75 / 100 =
  // 0.75.
  sc.w.raman_vcd(2, 1) = 2500;
  sc.w.raman_vcd(2, 2) = 75;
  EXPECT_EQ(caption_plan(sc.g, sc.w, sc.s).bottom,
            "IR intensity =    12.30 KM/Mole, Raman = 2.5 A^4/amu (depol =0.75)");

  // Filling columns 3 and 4 adds the VCD part, with column 4 divided by 1000: -1234 becomes
  // -1.234.
  sc.w.raman_vcd(2, 3) = 1;
  sc.w.raman_vcd(2, 4) = -1234;
  EXPECT_EQ(caption_plan(sc.g, sc.w, sc.s).bottom,
            "IR intensity=    12.30 KM/Mole, Raman= 2.5 A^4/amu (0.75), VCD rot. str. = -1.234 "
            "10^-44 esu^2-cm^2");

  // Beyond the tables: no symmetry label and no Raman data, never an out-of-range read.
  sc.w.showmode_vibration_number = 5000;
  sc.w.showmode_counter = -7;
  p = caption_plan(sc.g, sc.w, sc.s);
  EXPECT_EQ(p.top->substr(0, 13), "Mode Sym = , ");
  EXPECT_EQ(p.bottom, "IR intensity (mode= 5000)=    12.30 KM/Mole");
}

}  // namespace
}  // namespace vextal::render
