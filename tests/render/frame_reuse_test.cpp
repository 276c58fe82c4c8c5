// What a renderer keeps from one frame for the next (depth order, pair lists) and the stages it
// leaves out under later atoms: each frame must be the picture a fresh frame of every atom gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/convert.h"
#include "io/pdb_reader.h"
#include "render/atom_style.h"
#include "render/drawmol_fast.h"
#include "render/drawmolfancy_compare_plan.h"
#include "render/drawmolfancy_default.h"
#include "render/frame_memo.h"
#include "render/frame_pass.h"
#include "render/frame_picture.h"
#include "render/frame_style.h"
#include "render/grayline_painter.h"
#include "render/render_fixture.h"
#include "render/rigid_motion.h"
#include "support/test_data.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"

namespace vextal::render {
namespace {

using test::Scene;

using test::load_pdb;

bool same_picture(const FramePicture& a, const FramePicture& b) {
  return ui::qimage(*a.picture()) == ui::qimage(*b.picture());
}

// Every stage drawn, as the painter did before it could leave any out.
class EveryStage : public GraylinePainter {
 public:
  using GraylinePainter::GraylinePainter;
  AtomCover cover(const PaintedAtom&) const override { return {}; }
};

// Counts the first stages of atoms drawn in full that the pass asks for.
class CountedStages : public GraylinePainter {
 public:
  CountedStages(const GraylineLook& look, base::Array<bool> full)
      : GraylinePainter(look), m_full(std::move(full)) {}
  int64_t stages = 0;
  void first_stage(ui::Graphics& gr, const PaintedAtom& a) override {
    stages += m_full[a.atom];
    GraylinePainter::first_stage(gr, a);
  }

 private:
  base::Array<bool> m_full;
};

using Renderer = std::function<void(Scene&, FramePicture&)>;

void grayline(Scene& sc, FramePicture& pic) {
  GraylinePainter painter(kGraylineLook);
  painter.set_frame(sc.g, sc.w, compare_highlights(sc.g, sc.w, 1, 120, false), false);
  draw_frame_pass(sc.g, sc.w, sc.s, kGrayline, painter, pic);
}

// The renderers that keep what a frame found for the next.
const std::pair<const char*, Renderer> renderers[] = {
    {"default", [](Scene& sc, FramePicture& p) { drawmolfancy_default(sc.g, sc.w, sc.s, p); }},
    {"lines", [](Scene& sc, FramePicture& p) { drawmol_fast_frame(sc.g, sc.w, sc.s, p); }},
    {"gray-line", grayline}};

TEST(FrameReuse, RedrawAfterAChangeEqualsAFreshFrame) {
  const std::pair<const char*, std::function<void(Scene&)>> changes[] = {
      {"nothing", [](Scene&) {}},
      {"a turn", [](Scene& sc) { sc.g.rotate(0, 30, 0, sc.w); }},
      // Atom 2 (CA) leaves its bonds; carbon 3 becomes a hydrogen with other rules.
      {"one atom moved", [](Scene& sc) { sc.g.x[2] += 0.7; }},
      {"a symbol", [](Scene& sc) { sc.g.atom[3] = "H"; }},
      {"an atom hidden", [](Scene& sc) { sc.w.Qhide[5] = true; }},
      {"a forced bond", [](Scene& sc) { sc.w.forced_nobond.set(1, 2, true); }},
      {"the last atom gone", [](Scene& sc) { --sc.g.natoms; }}};
  for (const auto& [name, draw] : renderers)
    for (const auto& [what, change] : changes) {
      Scene sc;
      load_pdb(sc, "pdb/1crn_crambin.pdb");
      sc.w.Qhide.redim(sc.g.natoms);
      sc.w.forced_nobond.redim(sc.g.natoms, sc.g.natoms);
      sc.w.Qn1n2_gray_line = true;
      sc.s.draw_fully = false;
      FramePicture kept, fresh;
      draw(sc, kept);
      change(sc);
      draw(sc, kept);
      draw(sc, fresh);
      EXPECT_TRUE(same_picture(kept, fresh)) << name << " after " << what;
    }
}

TEST(FrameReuse, StagesLeftOutUnderLaterDiscsGiveThePictureOfEveryStage) {
  struct Case {
    const char* file;
    const FrameStyle* style;
    const GraylineLook* look;
    double n1, n2;
    bool small, hides;
  };
  const Case cases[] = {
      {"pdb/1crn_crambin.pdb", &kGrayline, &kGraylineLook, 1, 327, false, true},
      {"pdb/1crn_crambin.pdb", &kGrayline, &kGraylineLook, 1, 200, true, false},
      {"pdb/1crn_crambin.pdb", &kGraylineHq, &kGraylineHqLook, 1, 327, false, true},
      {"pdb/1crn_crambin.pdb", &kGraylineHq, &kGraylineHqLook, 100, 327, true, false},
      // Hydrogens' smaller discs among the oxygens'.
      {"pdb/water_box_648.pdb", &kGraylineHq, &kGraylineHqLook, 1, 648, false, true},
      {"pdb/2src_kinase_atp_analog.pdb", &kGrayline, &kGraylineLook, 1, 3915, false, true},
      {"pdb/2src_kinase_atp_analog.pdb", &kGraylineHq, &kGraylineHqLook, 1, 3915, false, true}};
  for (const Case& c : cases) {
    Scene sc;
    load_pdb(sc, c.file);
    sc.w.Qn1n2_gray_line = true;
    sc.w.Qsmallatoms = c.small;
    sc.s.canvas_width = 300;
    sc.s.canvas_height = 220;
    const base::Array<bool> full = compare_highlights(sc.g, sc.w, c.n1, c.n2, false);
    CountedStages painter(*c.look, full);
    painter.set_frame(sc.g, sc.w, full, false);
    EveryStage every(*c.look);
    every.set_frame(sc.g, sc.w, full, false);
    FramePicture a, b;
    draw_frame_pass(sc.g, sc.w, sc.s, *c.style, painter, a);
    draw_frame_pass(sc.g, sc.w, sc.s, *c.style, every, b);
    EXPECT_TRUE(same_picture(a, b)) << c.file << " scale " << c.style->scale << " atoms " << c.n1
                                    << "-" << c.n2 << (c.small ? ", small" : "");
    // Dense enough that discs hide others whole.
    int64_t in_full = 0;
    for (int64_t i = 1; i <= sc.g.natoms; ++i) in_full += full[i];
    if (c.hides) {
      EXPECT_LT(painter.stages, in_full) << c.file << " scale " << c.style->scale;
    }
  }
}

TEST(FrameReuse, FramesWhileTurningEqualFreshFrames) {
  // Small turns as a drag gives them, one that is no turn (a mirror, which keeps every
  // distance), and a turn with one atom nudged less than the pairs' margin; whether the pairs
  // of the last search are followed rather than searched anew.
  struct Step {
    const char* what;
    std::function<void(Scene&)> change;
    bool follows;
  };
  const Step steps[] = {
      {"a degree about y", [](Scene& sc) { sc.g.rotate(0, 1, 0, sc.w); }, true},
      {"about all three", [](Scene& sc) { sc.g.rotate(0.5, 1, 2, sc.w); }, true},
      {"a degree about y again", [](Scene& sc) { sc.g.rotate(0, 1, 0, sc.w); }, true},
      {"a mirror",
       [](Scene& sc) {
         for (int64_t i = 1; i <= sc.g.natoms; ++i) sc.g.x[i] = -sc.g.x[i];
       },
       false},
      {"a turn and a nudge",
       [](Scene& sc) {
         sc.g.rotate(0, 1, 0, sc.w);
         sc.g.y[9] += 0.004;
       },
       false},
      {"a half turn", [](Scene& sc) { sc.g.rotate(180, 0, 0, sc.w); }, true}};
  for (const auto& [name, draw] : renderers) {
    Scene sc;
    load_pdb(sc, "pdb/1crn_crambin.pdb");
    sc.w.Qn1n2_gray_line = true;
    sc.s.draw_fully = false;
    FramePicture kept;
    draw(sc, kept);
    for (const Step& step : steps) {
      const int64_t searches = kept.memo().searches();
      step.change(sc);
      draw(sc, kept);
      EXPECT_EQ(kept.memo().searches() == searches, step.follows) << name << " after " << step.what;
      FramePicture fresh;
      draw(sc, fresh);
      EXPECT_TRUE(same_picture(kept, fresh)) << name << " after " << step.what;
    }
  }
}

TEST(FrameReuse, DepthOrderAfterATurnIsTheOrderOfANewSort) {
  // Each row follows the one before in one memo; ties and NaN take the full sort's rules.
  const std::vector<std::vector<double>> depths = {
      {0.5, -1, 2, 3, 0.25}, {0.6, -1.2, 1.9, 3.1, 0.2}, {3, 2, 1, 0, -1},     {1, 1, 0, 2, 2},
      {1, 1, 0, 2, 3},       {NAN, 0.1, -0.1, 0.0, 5},   {0.0, -0.0, 1, 2, 3}, {4, 3, 2, 1, 0.5}};
  FrameMemo memo;
  Scene sc({{"C", 0, 0, 0}, {"C", 0, 0, 0}, {"C", 0, 0, 0}, {"C", 0, 0, 0}, {"C", 0, 0, 0}});
  for (size_t row = 0; row < depths.size(); ++row) {
    for (size_t i = 0; i < depths[row].size(); ++i)
      sc.g.z[static_cast<int64_t>(i) + 1] = depths[row][i];
    EXPECT_EQ(memo.order(sc.g), drawing_order(sc.g.z, sc.g.natoms)) << "row " << row;
  }
}

TEST(FrameReuse, RigidMotionIsCheckedAtomByAtom) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    bool rigid;
  };
  const Case cases[] = {
      {"a turn", [](Scene& sc) { sc.g.rotate(10, 20, 30, sc.w); }, true},
      {"a shift and a turn",
       [](Scene& sc) {
         for (int64_t i = 1; i <= sc.g.natoms; ++i) sc.g.x[i] += 3;
         sc.g.rotate(0, 1, 0, sc.w);
       },
       true},
      {"an atom within the tolerance", [](Scene& sc) { sc.g.z[3] += 1e-9; }, true},
      {"an atom moved", [](Scene& sc) { sc.g.z[3] += 1e-4; }, false},
      {"a mirror",
       [](Scene& sc) {
         sc.g.z[1] = -sc.g.z[1], sc.g.z[2] = -sc.g.z[2], sc.g.z[3] = -sc.g.z[3],
         sc.g.z[4] = -sc.g.z[4];
       },
       false},
      {"a stretch",
       [](Scene& sc) {
         for (int64_t i = 1; i <= 5; ++i) sc.g.x[i] *= 1.001;
       },
       false},
      {"an atom placed again", [](Scene& sc) { sc.g.x[5] = 1; }, false},
      {"an atom gone", [](Scene& sc) { --sc.g.natoms; }, false}};
  for (const Case& c : cases) {
    Scene sc({{"C", 0, 0, 0},
              {"C", 1.5, 0, 0},
              {"O", 0, 1.2, 0.3},
              {"N", 0.2, 0.1, 1.4},
              {"C", NAN, 0, 0}});
    RigidReference ref;
    EXPECT_FALSE(ref.moved_rigidly(sc.g, 1e-6)) << "nothing kept";
    ref.take(sc.g);
    c.change(sc);
    EXPECT_EQ(ref.moved_rigidly(sc.g, 1e-6), c.rigid) << c.what;
  }
  // Atoms on one line fix no turn.
  Scene line({{"C", 0, 0, 0}, {"C", 1, 0, 0}, {"C", 2, 0, 0}});
  RigidReference ref;
  ref.take(line.g);
  EXPECT_FALSE(ref.moved_rigidly(line.g, 1e-6));
}

}  // namespace
}  // namespace vextal::render
