// Whole frames of the ball-and-stick renderer, pixel for pixel as the renderer drew them before
// its atom walk was made faster: fog, selections, pi colours, a highlight, hidden and dummy
// atoms, forced bonds, heaps of coincident atoms, small atoms, the vibration bond colour and
// frames that follow a turn. Each frame is known by a hash of its pixels (the caption rows at
// the top and bottom left out, as text depends on the fonts at hand).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ios>

#include "render/drawmolfancy_default.h"
#include "render/frame_picture.h"
#include "render/render_fixture.h"
#include "ui/picture.h"

namespace vextal::render {
namespace {

using test::Scene;

uint64_t pixel_hash(const FramePicture& f) {
  const ui::Picture& p = *f.picture();
  uint64_t h = 14695981039346656037ull;
  for (int64_t y = 32; y < p.Height() - 40; ++y)
    for (int64_t x = 0; x < p.Width(); ++x) {
      h ^= p.Pixel(x, y).value();
      h *= 1099511628211ull;
    }
  return h;
}

Scene crambin() {
  Scene sc;
  test::load_pdb(sc, "pdb/1crn_crambin.pdb");
  sc.w.Qhide.redim(sc.g.natoms);
  sc.g.selected.redim(sc.g.natoms);
  sc.g.verivu_pi_atoms.redim(sc.g.natoms);
  sc.w.forced_singles.redim(sc.g.natoms, sc.g.natoms);
  sc.w.forced_doubles.redim(sc.g.natoms, sc.g.natoms);
  sc.w.forced_nobond.redim(sc.g.natoms, sc.g.natoms);
  return sc;
}

// Benzene with heaps of hydrogens on its carbons and a heap of carbons on a bond.
Scene heaps() {
  Scene sc;
  const double pi = std::acos(-1.0);
  for (int k = 0; k < 6; ++k)
    sc.add({"C", 1.39 * std::cos(k * pi / 3), 1.39 * std::sin(k * pi / 3), 0.1 * k});
  for (int k = 0; k < 6; ++k)
    sc.add({"H", 2.48 * std::cos(k * pi / 3), 2.48 * std::sin(k * pi / 3), -0.1 * k});
  for (int i = 0; i < 30; ++i)
    sc.add({i % 3 == 0 ? "D" : "H", sc.g.x[1 + i % 6], sc.g.y[1 + i % 6], 0});
  for (int i = 0; i < 10; ++i) sc.add({"C", 0.7, 0.6, 0.2});
  return sc;
}

TEST(DefaultRenderer, WholeFramesKeepTheirPixels) {
  struct Case {
    const char* what;
    std::function<Scene()> scene;
    int turns;  // frames drawn before the one compared, each a degree further about y
    uint64_t hash;
  };
  const Case cases[] = {
      {"crambin", crambin, 0, 0x458f69799c1d2c09ull},
      {"crambin in fog, with selections, pi atoms, a highlight, hidden and dummy atoms",
       [] {
         Scene sc = crambin();
         sc.s.foggy_atoms = true;
         sc.w.hilighter = 20;
         for (int64_t i = 3; i <= sc.g.natoms; i += 7) sc.g.selected[i] = true;
         for (int64_t i = 5; i <= sc.g.natoms; i += 5) sc.g.verivu_pi_atoms[i] = true;
         for (int64_t i = 11; i <= sc.g.natoms; i += 40) sc.w.Qhide[i] = true;
         sc.g.atom[20] = "X";
         sc.g.atom[30] = "xx";
         return sc;
       },
       0, 0x7c7f1742058b270eull},
      {"crambin in high-resolution fog with forced bonds",
       [] {
         Scene sc = crambin();
         sc.s.foggy_atoms = true;
         sc.s.high_resolution = true;
         sc.w.forced_singles.set(1, 9, true);
         sc.w.forced_doubles.set(2, 3, true);
         sc.w.forced_doubles.set(40, 12, true);
         sc.w.forced_nobond.set(5, 6, true);
         return sc;
       },
       0, 0x12f272dfceea15feull},
      {"crambin after four turns", crambin, 4, 0x166f203dfb0186c6ull},
      {"crambin in fog after three turns",
       [] {
         Scene sc = crambin();
         sc.s.foggy_atoms = true;
         return sc;
       },
       3, 0xcffcdd1b3fa23db2ull},
      {"heaps", heaps, 0, 0xb6e303c048ec756aull},
      {"heaps of small atoms with the vibration bond colour",
       [] {
         Scene sc = heaps();
         sc.w.Qsmallatoms = true;
         sc.w.Qshowvibrations = true;
         return sc;
       },
       0, 0x5cec38da477a85c2ull},
      {"heaps with selected hydrogens in the carbons' colour",
       [] {
         Scene sc = heaps();
         sc.g.selected.redim(sc.g.natoms);
         for (int64_t i = 7; i <= sc.g.natoms; i += 2) sc.g.selected[i] = true;
         sc.g.H_selected = sc.g.carbon_color;
         return sc;
       },
       0, 0xcf7f6069789d3aa4ull},
  };
  for (const Case& c : cases) {
    Scene sc = c.scene();
    FramePicture frame;
    drawmolfancy_default(sc.g, sc.w, sc.s, frame);
    for (int t = 0; t < c.turns; ++t) {
      sc.g.rotate(0, 1, 0, sc.w);
      drawmolfancy_default(sc.g, sc.w, sc.s, frame);
    }
    ASSERT_NE(frame.picture(), nullptr) << c.what;
    EXPECT_EQ(pixel_hash(frame), c.hash) << c.what << ": 0x" << std::hex << pixel_hash(frame);
  }
}

}  // namespace
}  // namespace vextal::render
