/*
 * Lists the pictures the program needs, checks that they loaded at a sufficient size, and builds
 * drawn versions of them as shape recipes. kPictures serves both uses: startup_picture_problem
 * probes each entry, and stand_in_picture looks the name up there before passing the recipe to a
 * painter. The painters here set a background and draw through a Sketch bound to the recipe's
 * shapes. The atom sheet takes its positions from atom_tile_source, so drawing and cutting share
 * one layout.
 */
#include "app/lifecycle_pictures.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/lifecycle_open.h"
#include "app/lifecycle_pictures_draw.h"

namespace vextal::app {

namespace {

using base::rgb;
using pictures::Sketch;

// The second pair of sizes is the minimum accepted at start. Where it is 1 x 1, a loaded picture
// of any non-empty size passes; the palette face, atom sheet and digit strip must reach their full
// size.
constexpr PictureInfo kPictures[] = {
    {"smaller", "smaller.jpg", 32, 32, 1, 1, "zoom-out tool icon"},
    {"Ysmaller", "Ysmaller.jpg", 32, 32, 1, 1, "zoom-out tool icon, highlighted"},
    {"bigger", "bigger.jpg", 32, 32, 1, 1, "zoom-in tool icon"},
    {"Ybigger", "Ybigger.jpg", 32, 32, 1, 1, "zoom-in tool icon, highlighted"},
    {"hand2", "hand2.jpg", 32, 32, 1, 1, "pan tool icon"},
    {"Yhand", "Yhand.jpg", 32, 32, 1, 1, "pan tool icon, highlighted"},
    {"rotate", "rotate.jpg", 32, 32, 1, 1, "z-rotation tool icon"},
    {"Yrotate", "Yrotate.jpg", 32, 32, 1, 1, "z-rotation tool icon, highlighted"},
    {"arrow", "arrow.jpg", 32, 32, 1, 1, "pointer tool icon"},
    {"Yarrow", "Yarrow.jpg", 32, 32, 1, 1, "pointer tool icon, highlighted"},
    {"image_well_splash_5", "image_well_splash_5.jpg", 170, 240, 170, 240,
     "face of the creation palette"},
    {"atomset", "atomset.jpg", kAtomSheetWidth, kAtomSheetHeight, kAtomSheetWidth, kAtomSheetHeight,
     "sheet of twelve atom pictures"},
    {"atomwaste", "atomwaste.jpg", 138, 253, 1, 1, "waste bin"},
    {"pertab", "pertab.jpg", 1500, 950, 1, 1, "periodic table"},
    {"amino_acids", "amino_acids.jpg", 1400, 1000, 1, 1, "amino-acid chart"},
    {"basis_sets_3", "basis_sets_3.jpg", 2787, 1512, 1, 1, "basis-set chart"},
    {"splash2", "splash2.jpg", 2100, 1500, 1, 1, "splash and About screen"},
    {"nums2", "nums2.jpg", 95, 1200, 95, 1200, "odometer digits"},
};

const base::Color kInk = rgb(40, 40, 40);

enum class Glyph { Smaller, Bigger, Hand, Rotate, Arrow };

// A 32 x 32 tool icon: the glyph on gray, or on yellow while its tool is in force.
void tool_icon(PictureRecipe& r, Glyph glyph, bool highlighted) {
  r.background = highlighted ? rgb(255, 226, 110) : rgb(222, 222, 222);
  Sketch s(r.shapes);
  s.frame(0, 0, 32, 32, highlighted ? rgb(180, 120, 0) : rgb(150, 150, 150));
  switch (glyph) {
    case Glyph::Smaller:
    case Glyph::Bigger:
      s.ring(5, 5, 17, 17, kInk, 2);
      s.line(19, 19, 27, 27, kInk, 3);
      // The bar alone makes the minus sign; Bigger adds an upright through it to make a plus. Both
      // shapes sit inside the lens ring.
      s.fill(9, 12, 9, 2, kInk);
      if (glyph == Glyph::Bigger) s.fill(12, 9, 2, 9, kInk);
      break;
    case Glyph::Hand:
      s.fill(10, 14, 13, 12, kInk);
      // Four fingers, 2 pixels wide, start at x 10, 13, 16 and 19. The outer two begin 3 pixels
      // lower, at y 8 instead of 5, and all reach down into the palm, which starts at y 14.
      for (int64_t k = 0; k < 4; ++k)
        s.fill(10 + 3 * k, 5 + (k == 0 || k == 3 ? 3 : 0), 2, 10, kInk);
      s.fill(5, 16, 6, 3, kInk);
      break;
    case Glyph::Rotate:
      s.ring(6, 7, 20, 20, kInk, 2);
      s.polygon({20, 3, 29, 8, 20, 13}, kInk);
      break;
    case Glyph::Arrow:
      s.polygon({10, 4, 10, 25, 15, 20, 19, 28, 22, 27, 18, 19, 25, 19}, kInk);
      break;
  }
}

// The palette face: twelve 20-pixel bands, each cell drawn where the palette's click grid
// looks for it. Columns split at x 35, 70, 105 and 135; bands 0, 1, 8 and 9 split their own way.
struct Cell {
  // The right edge is exclusive: the width is right - left, so neighbours share an edge value
  // without overlapping.
  int64_t left, right;
  const char* label;
};

void palette_face(PictureRecipe& r) {
  r.background = rgb(246, 244, 236);
  Sketch s(r.shapes);
  const int64_t cols[] = {0, 35, 70, 105, 135, 170};
  auto five = [&](std::array<const char*, 5> labels) {
    std::vector<Cell> v;
    for (size_t i = 0; i < 5; ++i) v.push_back({cols[i], cols[i + 1], labels[i]});
    return v;
  };
  // The cells of each band must run from 0 to 170 without a gap, and twelve bands of 20 pixels
  // fill the height of 240. Moving an edge here shifts the drawing away from the click grid, which
  // does not read this table.
  const std::vector<Cell> bands[12] = {
      {{0, 57, "rotate"}, {57, 114, "select 1"}, {114, 170, "move"}},
      {{0, 57, "select+"}, {57, 114, "area"}, {114, 170, "fragment"}},
      five({"-C", "=C", "#C", ">C", ">H"}),
      five({"-N", "=N", "#N", ">N", "-H"}),
      {{0, 35, "-O"}, {35, 70, "=O"}, {70, 135, "trash"}, {135, 170, ">O"}},
      five({"Li", "Be", "P", "S", "Cl"}),
      five({"Al", "Mg", "As", "Se", "Br"}),
      five({"Na", "Zn", "Ga", "Ge", "I"}),
      {{0, 83, "-Z (n1)"}, {83, 170, ">Z (n1)"}},
      {{0, 67, "clear"}, {67, 133, "remove"}, {133, 170, "undo"}},
      five({"select+", "2L", "3P", "4T", "4P"}),
      five({"1", "2B", "3P", "4T", "4P"}),
  };
  for (int64_t band = 0; band < 12; ++band) {
    const int64_t top = band * 20;
    // Element bands are tinted apart from the tool and valence bands.
    const bool elements = band >= 2 && band <= 8;
    for (const Cell& c : bands[band]) {
      s.fill(c.left, top, c.right - c.left, 20, elements ? rgb(226, 236, 250) : rgb(238, 238, 228));
      s.frame(c.left, top, c.right - c.left, 20, rgb(150, 150, 150));
      s.text(c.left, top, c.right - c.left, 20, c.label, 10, kInk, elements);
    }
  }
}

// A shaded ball on white, lit from the upper left; its lightest tone stays below white, which
// the tiles treat as transparent.
void atom_ball(Sketch& s, int64_t left, int64_t top, base::Color c) {
  constexpr int64_t kSteps = 14;
  const int64_t margin = 6, d = kAtomTileSide - 2 * margin;
  for (int64_t k = 0; k < kSteps; ++k) {
    const double t = static_cast<double>(k) / (kSteps - 1);
    auto tone = [t](int v) {
      const double dark = 0.55 * v;
      // The light tone moves a channel three quarters of the way to 245, so even 255 ends at
      // 247.5. A channel of 76 runs from 41.8 in the outermost oval to 202.75 in the innermost.
      const double light = v + (245.0 - v) * 0.75;
      return dark + (light - dark) * t;
    };
    // Ovals go from largest to smallest so that each lighter one lies on top of the darker. With d
    // = 140 the size falls from 140 at k = 0 to 42 at k = 13, where the shift is 98 / 3 = 32,
    // leaving 66 pixels on the right and bottom against 32 on the left and top.
    const int64_t size = d - (d * 7 / 10) * k / (kSteps - 1);
    const int64_t shift = (d - size) / 3;  // the highlight drifts up and left
    s.oval(left + margin + shift, top + margin + shift, size, size,
           rgb(tone(c.red()), tone(c.green()), tone(c.blue())));
  }
}

void atom_sheet(PictureRecipe& r) {
  r.background = rgb(255, 255, 255);
  Sketch s(r.shapes);
  for (int64_t n = 1; n <= 12; ++n) {
    // Tiles are 152 wide but placed 155 and 156 apart, so strips of 3 and 4 pixels between them
    // keep the white background.
    const TileRect t = atom_tile_source(n);
    atom_ball(s, t.left, t.top, atom_tile_color(n));
  }
}

void waste_bin(PictureRecipe& r) {
  r.background = rgb(255, 255, 255);
  Sketch s(r.shapes);
  s.text(0, 4, 138, 30, "trash", 22, kInk, true);
  s.fill(54, 40, 30, 12, rgb(90, 90, 90));
  s.fill(10, 52, 118, 16, rgb(90, 90, 90));
  s.polygon({18, 72, 120, 72, 108, 246, 30, 246}, rgb(160, 160, 160));
  for (int64_t x : {42, 58, 74, 90}) s.line(x, 84, x + (x - 69) / 6, 234, rgb(110, 110, 110), 3);
}

void odometer_digits(PictureRecipe& r) {
  r.background = rgb(16, 16, 16);
  Sketch s(r.shapes);
  for (int64_t cell = 0; cell < 12; ++cell) {
    const int64_t top = cell * 100;
    s.line(0, top, 94, top, rgb(90, 90, 90));
    // The skip comes after the separator line, so cell 10 still has its top edge and keeps its 100
    // pixels; the decimal point therefore stays in cell 11, at y 1100.
    if (cell == 10) continue;  // never shown
    const std::string label = cell < 10 ? std::string(1, static_cast<char>('0' + cell)) : ".";
    s.text(0, top, 95, 100, label, 76, rgb(240, 240, 240), true);
  }
}

}  // namespace

std::span<const PictureInfo> project_pictures() { return kPictures; }

// The match is exact, including case. The result points into a static table, so it stays valid for
// the whole run and must not be freed.
const PictureInfo* find_picture(std::string_view name) {
  for (const PictureInfo& p : kPictures) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// Probes every picture before reporting, so one message names all problems. A picture that did not
// load is listed as missing only, and its size is not looked at. An empty result means that
// nothing is wrong.
std::string startup_picture_problem(const std::function<PictureProbe(const PictureInfo&)>& probe) {
  std::string missing, small;
  for (const PictureInfo& p : kPictures) {
    const PictureProbe got = probe(p);
    if (!got.loaded) {
      missing += (missing.empty() ? "" : ", ") + std::string(p.file);
    } else if (got.width < p.min_width || got.height < p.min_height) {
      small += std::string(p.file) + " is " + std::to_string(got.width) + " x " +
               std::to_string(got.height) + " pixels and needs at least " +
               std::to_string(p.min_width) + " x " + std::to_string(p.min_height) + ". ";
    }
  }
  if (missing.empty() && small.empty()) return {};
  std::string message = "Vextal cannot start: its pictures are incomplete. ";
  if (!missing.empty()) message += "Missing: " + missing + ". ";
  message += small;
  // Each part of the message ends in a full stop and a space; this drops the last space.
  message.pop_back();
  return message;
}

base::Color atom_tile_color(int64_t n) {
  static const base::Color kColors[12] = {
      rgb(127, 76, 76),   rgb(254, 76, 76),    // oxygen
      rgb(0, 76, 76),     rgb(0, 127, 127),    // other elements
      rgb(204, 168, 51),  rgb(254, 193, 102),  // sulfur and halogens
      rgb(76, 76, 153),   rgb(127, 127, 254),  // nitrogen
      rgb(76, 127, 76),   rgb(76, 254, 76),    // hydrogen
      rgb(127, 127, 127), rgb(204, 204, 204),  // carbon
  };
  // Checked before the lookup because the array is indexed from 0 with n - 1; 0 or 13 would read
  // outside it. Odd tiles hold the darker shade of a pair, even ones the lighter.
  if (n < 1 || n > 12) throw std::out_of_range("atom tile " + std::to_string(n) + " of 1..12");
  return kColors[n - 1];
}

PictureRecipe stand_in_picture(std::string_view name) {
  PictureRecipe r;
  r.info = find_picture(name);
  if (!r.info) throw std::invalid_argument("no project picture named " + std::string(name));
  struct Icon {
    std::string_view normal, highlighted;
    Glyph glyph;
  };
  static constexpr Icon kIcons[] = {{"smaller", "Ysmaller", Glyph::Smaller},
                                    {"bigger", "Ybigger", Glyph::Bigger},
                                    {"hand2", "Yhand", Glyph::Hand},
                                    {"rotate", "Yrotate", Glyph::Rotate},
                                    {"arrow", "Yarrow", Glyph::Arrow}};
  for (const Icon& icon : kIcons) {
    if (name == icon.normal || name == icon.highlighted) {
      tool_icon(r, icon.glyph, name == icon.highlighted);
      return r;
    }
  }
  // At most one of these matches, since the names differ. A picture added to kPictures also needs
  // a branch here, or its recipe comes back with info set and nothing drawn.
  if (name == "image_well_splash_5") palette_face(r);
  if (name == "atomset") atom_sheet(r);
  if (name == "atomwaste") waste_bin(r);
  if (name == "pertab") pictures::periodic_table(r);
  if (name == "amino_acids") pictures::amino_acid_chart(r);
  if (name == "basis_sets_3") pictures::basis_set_chart(r);
  if (name == "splash2") pictures::splash(r);
  if (name == "nums2") odometer_digits(r);
  return r;
}

}  // namespace vextal::app
