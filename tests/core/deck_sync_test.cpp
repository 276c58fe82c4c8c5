// Keeping the deck text and the molecule in step: the writer the mode asks for, typed text
// read before it is replaced, and the re-read of an edited Z-matrix.

#include "core/deck_sync.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/deck_cartesian_write.h"
#include "core/deck_zmatrix_write.h"
#include "deck_support.h"

namespace vextal::core {
namespace {

using test::Deck;
using test::deck_of;

// Water as a Z-matrix, its Cartesian coordinates not yet built.
Deck water() {
  Deck d{{"O", 0, 0, 0}, {"H", 0, 0, 0}, {"H", 0, 0, 0}};
  d.g.r43[2] = d.g.r43[3] = 0.96;
  d.g.a432[3] = 104.5;
  d.g.n3[2] = d.g.n3[3] = 1;
  d.g.n2[3] = 2;
  d.g.Qint = true;
  return d;
}

UpdateTextInput plain_input(bool gaussian_mode = false) {
  UpdateTextInput in;
  in.cartesian.gaussian_mode = gaussian_mode;
  in.cartesian.gaussian_writer = [](Globals&) { return std::string("#P gaussian deck\n"); };
  return in;
}

TEST(DeckSync, WriterFollowsTheMode) {
  struct Case {
    bool gaussian, qxyz, qint;
    DeckKind kind;
  };
  const Case cases[] = {{true, true, false, DeckKind::gaussian},
                        {true, false, true, DeckKind::gaussian},
                        {false, true, true, DeckKind::cartesian},
                        {false, false, true, DeckKind::zmatrix},
                        {false, false, false, DeckKind::zmatrix}};
  for (const Case& c : cases) {
    Deck d = water();
    d.g.Qxyz = c.qxyz;
    d.g.Qint = c.qint;
    const UpdateTextResult r = update_text(d.g, plain_input(c.gaussian));
    EXPECT_TRUE(r.replace);
    EXPECT_EQ(r.kind, c.kind);
    Deck same = water();
    const std::string expected = c.kind == DeckKind::gaussian    ? "#P gaussian deck\n"
                                 : c.kind == DeckKind::cartesian ? XYZ_To_Text(same.g).text
                                                                 : Internal_To_Text(same.g);
    EXPECT_EQ(r.text, expected);
  }
}

TEST(DeckSync, TypedTextIsReadBeforeItIsReplaced) {
  Deck d{{"O", 0, 0, 0}, {"H", 0.96, 0, 0}};
  d.g.Qxyz = true;
  const std::string written = XYZ_To_Text(d.g).text;
  UpdateTextInput in = plain_input();
  in.last_synced_text = written;

  // Unchanged text: the arrays are written out.
  d.g.x[2] = 1.0;
  in.current_text = written;
  UpdateTextResult r = update_text(d.g, in);
  EXPECT_TRUE(r.replace);
  EXPECT_FALSE(r.read_typed_text);
  EXPECT_NE(r.text.find("1.00000000"), std::string::npos);

  // An atom typed into the text is read first, so it survives the rewrite.
  const std::string typed = written + " H  -0.24 1 0.93 1 0 1\n";
  in.current_text = typed;
  r = update_text(d.g, in);
  EXPECT_TRUE(r.replace);
  EXPECT_TRUE(r.read_typed_text);
  EXPECT_EQ(d.g.natoms, 3);
  EXPECT_NE(r.text.find("H3"), std::string::npos);

  // Text that is no deck of the current kind is left alone, and so is the molecule.
  in.current_text = "half a deck\n C 1 1";
  r = update_text(d.g, in);
  EXPECT_FALSE(r.replace);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(d.g.natoms, 3);

  // Typed Gaussian input cannot be read here: it stays as typed.
  r = update_text(d.g, [&] {
    UpdateTextInput g_in = plain_input(true);
    g_in.last_synced_text = written;
    g_in.current_text = typed;
    return g_in;
  }());
  EXPECT_FALSE(r.replace);
}

TEST(DeckSync, TypedZmatrixRebuildsTheCoordinates) {
  Deck d = water();
  const std::string written = Internal_To_Text(d.g);
  std::string typed = written;
  typed.replace(typed.find(".9600000"), 8, "1.2000000");  // atom 2's bond
  UpdateTextInput in = plain_input();
  in.last_synced_text = written;
  in.current_text = typed;
  const UpdateTextResult r = update_text(d.g, in);
  ASSERT_TRUE(r.replace) << r.message;
  EXPECT_TRUE(r.read_typed_text);
  EXPECT_NEAR(d.g.r43[2], 1.2, 1e-12);
  EXPECT_NEAR(std::hypot(d.g.x[2], d.g.y[2], d.g.z[2]), 1.2, 1e-9);
  EXPECT_NE(r.text.find("1.2000000"), std::string::npos);
}

TEST(DeckSync, ScantextReadsOnlyZmatrixDecks) {
  Deck d = water();
  const std::string text = Internal_To_Text(d.g);
  ScanTextResult r = scantext(d.g, text);
  EXPECT_TRUE(r.read);
  EXPECT_TRUE(r.message.empty());
  EXPECT_NEAR(std::hypot(d.g.x[3], d.g.y[3], d.g.z[3]), 0.96, 1e-9);

  // A refused text leaves the molecule as it was and switches the re-reading off.
  const double x3 = d.g.x[3];
  std::string bad = text;
  bad.replace(bad.find("    1    2    0"), 15, "    1    7    0");
  r = scantext(d.g, bad);
  EXPECT_FALSE(r.read);
  EXPECT_EQ(r.message,
            "Line 6 (atom 3) names angle atom 7, but it can only refer to atoms 1 to 2.\n"
            "Please run cleanup on this file");
  EXPECT_FALSE(d.g.Qint);
  EXPECT_EQ(d.g.n2[3], 2);
  EXPECT_EQ(d.g.x[3], x3);

  // With Qint off nothing is read or said, whatever the text.
  r = scantext(d.g, "no deck at all");
  EXPECT_FALSE(r.read);
  EXPECT_TRUE(r.message.empty());
  EXPECT_EQ(d.g.natoms, 3);
}

}  // namespace
}  // namespace vextal::core
