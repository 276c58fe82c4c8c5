// Drawing held back on large pictures. A frame of the high-resolution renderers is several times
// larger than the processor's caches, and its thousands of discs, bonds and labels land all over
// it: drawn call by call, most rows a call touches have long left the cache, and the drawing
// waits on memory. Held back, the calls are sorted by the bands of rows they touch and drawn
// band by band, each band wholly, in the order the calls came, so every pixel sees the same
// writes in the same order and ends the same. Every call is drawn by the same code either way,
// moved up to its band's first row (none of them depends on where the picture's top lies).
//
// Anything that reads or writes the pixels otherwise (qimage(), a drawing call not held, the
// painter) draws what is held first, as does clearing a cache a held call points into.

#include <algorithm>
#include <functional>

#include "ui/graphics_impl.h"

namespace vextal::ui {

namespace {

// Pictures from this size on hold drawing back: 4 MB, beyond a core's own cache.
constexpr int64_t kHoldPixels = int64_t{1} << 20;
// A band is about this many bytes, so it and what the calls draw from stay in the cache.
constexpr int64_t kBandBytes = int64_t{256} << 10;
// Lines of the next band fetched after each call at most.
constexpr int64_t kMaxFetchLines = 64;
// Held calls are drawn before there are more than this many.
constexpr size_t kMaxHeld = size_t{1} << 16;

// The Graphics objects holding something back (all drawing is on the GUI thread). Never
// destroyed: pictures kept in statics are destroyed after it at exit and still leave it.
std::vector<Graphics::Impl*>& holders() {
  static auto* const list = new std::vector<Graphics::Impl*>;
  return *list;
}

void forget_holder(Graphics::Impl* g) {
  auto& list = holders();
  list.erase(std::remove(list.begin(), list.end(), g), list.end());
}

}  // namespace

void draw_all_held() {
  // Drawing one leaves the list; copy it first.
  const std::vector<Graphics::Impl*> list = holders();
  for (Graphics::Impl* g : list) g->draw_held();
}

Graphics::Impl::~Impl() {
  if (!held.empty()) forget_holder(this);
}

bool Graphics::Impl::holding() {
  if (!may_hold) return false;
  const QImage& img = image();
  return int64_t{img.width()} * img.height() >= kHoldPixels;
}

bool Graphics::Impl::hold(const HeldDrawing& d, int64_t top, int64_t bottom) {
  if (held.empty()) {
    if (!raster_known) find_raster();
    band_rows = std::max<int64_t>(8, kBandBytes / std::max<int64_t>(1, 4 * pixels.width));
    band_drawings.resize(static_cast<size_t>((pixels.height + band_rows - 1) / band_rows));
  }
  top = std::max<int64_t>(top, 0);
  bottom = std::min(bottom, pixels.height - 1);
  if (top > bottom) return false;  // outside the picture: nothing to draw
  if (held.empty()) holders().push_back(this);
  const auto at = static_cast<uint32_t>(held.size());
  held.push_back(d);
  // (The bands worked out once: the vectors' growth would have them divided again each step.)
  const int64_t first_band = top / band_rows, last_band = bottom / band_rows;
  for (int64_t b = first_band; b <= last_band; ++b)
    band_drawings[static_cast<size_t>(b)].push_back(at);
  if (held.size() >= kMaxHeld) draw_held();
  return true;
}

void Graphics::Impl::draw_held(const std::function<void(int64_t)>& band_done) {
  if (held.empty()) return;
  // The raster is the one the calls were held for: whoever reached the image since drew them.
  for (size_t b = 0; b < band_drawings.size(); ++b) {
    const int64_t y0 = static_cast<int64_t>(b) * band_rows;
    Raster band = pixels;
    band.bits += y0 * pixels.stride;
    band.height = std::min(band_rows, pixels.height - y0);
    if (band_drawings[b].empty()) {
      if (band_done) band_done(y0 + band.height);
      continue;
    }
    // The next band is fetched from memory while this one is drawn, a share after each call,
    // when anything is drawn there: a few calls held must not cost a pass over the picture.
    // It is fetched into the second-level cache only, where it fits: into the first, it would
    // push out what the calls draw from (label glyphs, disc shapes) many times a band.
    const char* next = reinterpret_cast<const char*>(band.bits + band.height * pixels.stride);
    const bool next_drawn = b + 1 < band_drawings.size() && !band_drawings[b + 1].empty();
    const int64_t next_rows =
        next_drawn ? std::clamp<int64_t>(pixels.height - y0 - band.height, 0, band_rows) : 0;
    const char* const next_end = next + next_rows * pixels.stride * 4;
    const auto calls = static_cast<int64_t>(band_drawings[b].size());  // not empty
    const int64_t share = std::min<int64_t>(
        kMaxFetchLines, (next_end - next + 64 * calls - 1) / (64 * calls));
    const std::vector<uint32_t>& calls_here = band_drawings[b];
    for (size_t c = 0; c < calls_here.size(); ++c) {
      for (int64_t k = 0; k < share && next < next_end; ++k, next += 64)
        __builtin_prefetch(next, 1, 2);
      // The held calls of a band lie apart: the one a few ahead is asked for now.
      if (c + 4 < calls_here.size()) __builtin_prefetch(&held[calls_here[c + 4]]);
      const HeldDrawing& d = held[calls_here[c]];
      band.px = d.px;
      switch (d.kind) {
        case HeldDrawing::kRect:
          vextal::ui::fill_rect(band, d.x, d.y - y0, d.x2, d.y2);
          break;
        case HeldDrawing::kLine:
          vextal::ui::stroke_line(band, d.x, d.y - y0, d.x2, d.y2 - y0, d.pen_w, d.pen_h);
          break;
        case HeldDrawing::kOvals:
          d.stack->fill(band, d.x, d.y - y0, held_colours.data() + d.colours);
          break;
        case HeldDrawing::kLabel:
          blend_label(band, std::span(held_glyphs).subspan(d.glyphs, d.glyph_count), d.x,
                      d.y - y0, d.px);
          break;
      }
    }
    for (; next < next_end; next += 64) __builtin_prefetch(next, 1, 2);
    band_drawings[b].clear();
    if (band_done) band_done(y0 + band.height);
  }
  held.clear();
  held_colours.clear();
  held_glyphs.clear();
  forget_holder(this);
}

}  // namespace vextal::ui
