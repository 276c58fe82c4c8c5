/*
 * Paints a fragment as shaded balls and sticks, relying on paint order instead of a depth test to
 * hide what lies behind. draw_fragment sizes an off-screen picture to the canvas, has
 * draw_fragment_picture fill it, and copies it over once it is complete. The pixel positions and
 * sizes come from fragment_frame, and the bonds are passed in, so they must have been found for
 * the same fragment with the same numbering. The frame is handed back so that the caller knows
 * where each atom was drawn.
 */
#include "render/fragment_picture.h"

#include <string>

#include "base/color.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "render/atom_style.h"
#include "render/draw_settings.h"
#include "render/frame_picture.h"
#include "render/frame_setup.h"
#include "scf/fragment_set.h"
#include "ui/controls_canvas.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::render {

namespace {

constexpr int64_t kShadeStep = 4;

double d(int64_t v) { return static_cast<double>(v); }

bool numbered(const std::string& label) {
  return base::equals_nocase(label, "C") || base::equals_nocase(label, "N") ||
         base::equals_nocase(label, "O");
}

void draw_label(ui::Graphics& gr, const FragmentFrame& fr, const std::string& label, int64_t i,
                int64_t P, int64_t Q, bool number_heavies) {
  gr.setForeColor(base::rgb(0, 0, 0));
  if (hydrogen_like(label)) return;
  if (numbered(label)) {
    // Numbers from 100 on get smaller text and sit slightly higher, as they have a third digit to
    // fit on the disc.
    const bool small = i <= 99;
    gr.setTextSize(static_cast<float>((small ? 10 : 9) * fr.f));
    if (!number_heavies) return;
    const std::string text = std::to_string(i);
    // Half the text's width is taken off so that the number is centred on the atom.
    const int64_t x = P - base::itrunc(gr.StringWidth(text) * 0.5);
    gr.DrawString(text, d(x), d(Q + (small ? fr.S / 5 : fr.S / 6)));
    return;
  }
  gr.setTextSize(static_cast<float>(12 * fr.f));
  gr.DrawString(label, d(P - fr.S / 4), d(Q + fr.S / 6));
}

}  // namespace

FragmentFrame draw_fragment_picture(ui::Picture& pic, bool reused, const core::Globals& g,
                                    const scf::CurrentFragment& c, const FragmentBonds& bonds,
                                    const std::vector<bool>& selected, const FragmentLook& look) {
  FragmentFrame fr = fragment_frame(c, pic.Width(), pic.Height(), g.edge, g.xyscale);
  DrawSettings s;
  s.use_old_renderer = look.use_old_renderer;
  begin_frame(pic, reused, g, s, 0);
  ui::Graphics& gr = pic.graphics();

  // The inverse of order: with order 3, 1, 2 atom 3 has rank 1, atom 1 rank 2 and atom 2 rank 3.
  std::vector<int64_t> rank(static_cast<size_t>(fr.n) + 1, 0);
  for (int64_t j = 1; j <= fr.n; ++j) rank[static_cast<size_t>(fr.order[j])] = j;
  for (int64_t j = 1; j <= fr.n; ++j) {
    const int64_t i = fr.order[j];
    const size_t ui = static_cast<size_t>(i);
    if (!fr.drawn[ui]) continue;
    const int64_t P = fr.px[ui], Q = fr.py[ui];
    // A selection list shorter than the fragment leaves the remaining atoms unselected.
    const bool sel = ui < selected.size() && selected[ui];
    const ElementLook e = element_look(g, c.atomf[i], sel);
    const int64_t disc = e.hydrogen ? fr.SH : fr.S;
    set_pen(gr, 0);
    draw_shaded_rings(gr, halo_rings(disc), P, Q, e.color, kShadeStep, 0);
    gr.setForeColor(base::rgb(0, 0, 0));
    if (ui < bonds.of.size())
      for (const FragmentBonds::Partner& p : bonds.of[ui]) {
        const size_t m = static_cast<size_t>(p.other);
        // Each bond is listed under both its atoms, so it is drawn only from the one that comes
        // first. The nearer atom is painted later and covers its end of the line.
        if (rank[m] <= j || !fr.drawn[m]) continue;
        if (p.lines == BondLines::Thin || p.lines == BondLines::ThinThenThick)
          draw_bond_line(gr, fr.W1, P, Q, fr.px[m], fr.py[m]);
        if (p.lines == BondLines::Thick || p.lines == BondLines::ThinThenThick)
          draw_bond_line(gr, fr.W2, P, Q, fr.px[m], fr.py[m]);
      }
    // The body follows the bonds so that it covers where they start at the atom's centre.
    set_pen(gr, 2);
    draw_shaded_rings(gr, body_rings(disc), P, Q, e.color, kShadeStep, 0);
    draw_label(gr, fr, c.atomf[i], i, P, Q, look.number_heavies);
    base::platform().yield_point();
  }
  return fr;
}

FragmentFrame draw_fragment(ui::Canvas& canvas, FramePicture& frame, const core::Globals& g,
                            const scf::CurrentFragment& c, const FragmentBonds& bonds,
                            const std::vector<bool>& selected, const FragmentLook& look) {
  const int64_t W = canvas.Width(), H = canvas.Height();
  // The empty frame has n = 0, and the picture kept in frame is not touched.
  if (W <= 0 || H <= 0) return {};
  ui::Picture& pic = frame.prepare(W, H);
  FragmentFrame fr = draw_fragment_picture(pic, frame.reused(), g, c, bonds, selected, look);
  canvas.graphics().DrawPicture(pic, 0, 0);
  return fr;
}

}  // namespace vextal::render
