// Short labels (atom numbers, element symbols) from coverage masks. Each label is laid out by Qt
// once per font; each of its glyphs, at its offset from whole pixels, is drawn by Qt once, alone,
// white on black, which leaves the glyph's coverage in the pixels. After that the label is
// blended from those masks glyph by glyph, as Qt blends them, with Qt's own arithmetic for
// opaque text on opaque pixels, so the pixels are the ones Qt would draw. A label whose masks do
// not give back Qt's pixels on a test background (a font Qt draws as outlines, say) keeps being
// drawn by Qt.

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/numeric.h"
#include "base/short_text_table.h"
#include "ui/graphics_impl.h"

namespace vextal::ui {

namespace {

// Qt draws larger glyphs as outlines rather than from its glyph cache.
constexpr int kMaxLabelPixelSize = 64;
constexpr size_t kMaxLabelLength = 12;
constexpr size_t kMaxLabelsPerFont = 4096;
constexpr size_t kMaxFonts = 64;

// Qt's x * a / 255 on each byte of x.
inline uint32_t byte_mul(uint32_t x, uint32_t a) {
  uint32_t t = (x & 0xFF00FFu) * a;
  t = (t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8;
  t &= 0xFF00FFu;
  x = ((x >> 8) & 0xFF00FFu) * a;
  x = x + ((x >> 8) & 0xFF00FFu) + 0x800080u;
  x &= 0xFF00FF00u;
  return x | t;
}

}  // namespace

/// One glyph's coverage at one sub-pixel offset, its top-left corner at (dx, dy) from the
/// whole-pixel point it is drawn at.
struct GlyphMask {
  bool usable = false;
  int64_t dx = 0, dy = 0, width = 0, height = 0;
  /// height rows of stride = width + kCoveragePadding bytes, the padding zeros.
  int64_t stride = 0;
  std::vector<uint8_t> coverage;
  /// Each row's covered pixels as runs, wholly covered or not; row j's runs are
  /// runs[row_start[j]] up to runs[row_start[j + 1]].
  struct Run {
    int64_t from, to;  // columns, to excluded
    bool solid;
  };
  std::vector<Run> runs;
  std::vector<size_t> row_start;
  std::vector<CoveredColumns> covered;  // by row
};

struct LabelMasks {
  bool measured = false;
  double width = 0;
  bool captured = false;
  bool usable = false;
  std::vector<PlacedGlyph> glyphs;
  int64_t left = 0, top = 0, right = 0, bottom = 0;  // the box of all glyphs from the origin
};

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

static_assert(kMaxLabelLength <= base::ShortText::kMaxSize);

struct LabelFont {
  std::unordered_map<std::string, LabelMasks, TextHash, std::equal_to<>> labels;
  // The same labels by their packed text: a look-up reads one slot, seldom two.
  base::ShortTextTable<LabelMasks*> by_key;
  // By glyph index and the glyph's offset from whole pixels in 1/64 pixel, x and y.
  std::unordered_map<uint64_t, GlyphMask> glyphs;
};

namespace {

// GUI thread only, as all drawing. Emptied when it holds too many fonts; the generation tells
// a Graphics that its font's table has gone.
std::map<std::string, LabelFont>& label_fonts() {
  static std::map<std::string, LabelFont> fonts;
  return fonts;
}
uint64_t g_label_generation = 1;
uint64_t g_labels_left_to_qt = 0;

// The ink's share at each coverage, byte_mul(src, c), worked out once per colour: blending is
// then one product per pixel, with the same result.
struct Ink {
  uint32_t src = 0;
  uint32_t share[256] = {};
  explicit Ink(uint32_t colour) : src(colour) {
    for (uint32_t c = 0; c < 256; ++c) share[c] = byte_mul(colour, c);
  }
  uint32_t over(uint32_t dst, uint32_t coverage) const {
    const uint32_t s = share[coverage];
    return s + byte_mul(dst, 255 - (s >> 24));
  }
};

const Ink& ink_for(uint32_t colour) {
  static std::optional<Ink> last;
  if (!last || last->src != colour) last.emplace(colour);
  return *last;
}

void blend_glyph(const Raster& r, const GlyphMask& g, int64_t x, int64_t y, uint32_t src) {
  const int64_t left = x + g.dx, top = y + g.dy;
  const int64_t c0 = std::max<int64_t>(0, -left), c1 = std::min(g.width, r.width - left);
  const int64_t r0 = std::max<int64_t>(0, -top), r1 = std::min(g.height, r.height - top);
  if (c0 >= c1 || r0 >= r1) return;
  if (blend_wide(r.bits + (top + r0) * r.stride + left + c0, r.stride,
                 g.coverage.data() + r0 * g.stride + c0, g.stride, g.covered.data() + r0, c0,
                 r.width - left, r1 - r0, src))
    return;
  const Ink& ink = ink_for(src);
  for (int64_t j = r0; j < r1; ++j) {
    const uint8_t* cov = g.coverage.data() + j * g.stride;
    uint32_t* out = r.bits + (top + j) * r.stride + std::max<int64_t>(left, 0);
    const int64_t shift = std::min<int64_t>(left, 0);  // columns of the mask left of the picture
    for (size_t k = g.row_start[static_cast<size_t>(j)];
         k < g.row_start[static_cast<size_t>(j) + 1]; ++k) {
      const int64_t from = std::max(g.runs[k].from, c0), to = std::min(g.runs[k].to, c1);
      if (g.runs[k].solid) {
        for (int64_t i = from; i < to; ++i) out[i + shift] = src;
      } else {
        for (int64_t i = from; i < to; ++i) out[i + shift] = ink.over(out[i + shift], cov[i]);
      }
    }
  }
}

}  // namespace

void blend_label(const Raster& r, std::span<const PlacedGlyph> glyphs, int64_t x, int64_t y,
                 uint32_t src) {
  for (const PlacedGlyph& g : glyphs) blend_glyph(r, *g.mask, x + g.x, y, src);
}

namespace {

Raster raster_of(QImage& img) {
  Raster r;
  r.bits = reinterpret_cast<uint32_t*>(img.bits());
  r.stride = img.bytesPerLine() / 4;
  r.width = img.width();
  r.height = img.height();
  return r;
}

// The covered pixels of a white-on-black picture as a mask relative to (ox, oy); unusable when
// the glyph reaches the picture's edge and may have been cut.
void crop_mask(QImage& img, int64_t ox, int64_t oy, GlyphMask& m) {
  const Raster r = raster_of(img);
  int64_t x0 = r.width, y0 = r.height, x1 = -1, y1 = -1;
  for (int64_t y = 0; y < r.height; ++y) {
    const uint32_t* row = r.bits + y * r.stride;
    for (int64_t x = 0; x < r.width; ++x) {
      if ((row[x] & 0xFF) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  m.usable = x1 < 0 || (x0 > 0 && y0 > 0 && x1 < r.width - 1 && y1 < r.height - 1);
  if (x1 < 0 || !m.usable) return;
  m.dx = x0 - ox;
  m.dy = y0 - oy;
  m.width = x1 - x0 + 1;
  m.height = y1 - y0 + 1;
  m.stride = m.width + static_cast<int64_t>(kCoveragePadding);
  m.coverage.assign(static_cast<size_t>(m.stride * m.height), 0);
  for (int64_t y = y0; y <= y1; ++y) {
    const uint32_t* row = r.bits + y * r.stride;
    uint8_t* cov = m.coverage.data() + (y - y0) * m.stride;
    for (int64_t x = x0; x <= x1; ++x) cov[x - x0] = static_cast<uint8_t>(row[x] & 0xFF);
    m.row_start.push_back(m.runs.size());
    for (int64_t i = 0; i < m.width;) {
      if (cov[i] == 0) {
        ++i;
        continue;
      }
      const bool solid = cov[i] == 255;
      int64_t end = i + 1;
      while (end < m.width && cov[end] != 0 && (cov[end] == 255) == solid) ++end;
      m.runs.push_back({i, end, solid});
      i = end;
    }
    const size_t first = m.row_start.back();
    m.covered.push_back(first == m.runs.size()
                            ? CoveredColumns{}
                            : CoveredColumns{static_cast<int32_t>(m.runs[first].from),
                                             static_cast<int32_t>(m.runs.back().to)});
  }
  m.row_start.push_back(m.runs.size());
}

void begin_text(QPainter& p, QImage& img, const QFont& font, QColor pen) {
  p.begin(&img);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(pen);
  p.setFont(font);
}

int64_t sixty_fourths(double v) { return base::itrunc(std::round(v * 64)); }

// The mask of one glyph at a fraction (fx, fy) of a pixel off whole pixels, drawn alone.
const GlyphMask& glyph_mask(LabelFont& table, const QGlyphRun& run, quint32 index, double fx,
                            double fy, const QFont& font) {
  const uint64_t key = (uint64_t{index} << 24) | static_cast<uint64_t>(sixty_fourths(fx) << 16) |
                       static_cast<uint64_t>(sixty_fourths(fy) & 0xFFFF);
  auto [it, fresh] = table.glyphs.try_emplace(key);
  if (!fresh) return it->second;
  const int size = std::max(font.pixelSize(), 1);
  const int side = 3 * size + 16;
  const int ox = size + 8, oy = 2 * size + 8;
  QImage scratch(side, side, QImage::Format_RGB32);
  scratch.fill(0xFF000000u);
  QGlyphRun one = run;
  one.setGlyphIndexes({index});
  one.setPositions({QPointF(fx, fy)});
  QPainter p;
  begin_text(p, scratch, font, Qt::white);
  p.drawGlyphRun(QPointF(ox, oy), one);
  p.end();
  crop_mask(scratch, ox, oy, it->second);
  return it->second;
}

// The label's glyphs from the glyph masks, checked against Qt drawing the whole label in colour
// on a coloured background.
void capture(LabelFont& table, LabelMasks& m, const QString& text, const QFont& font) {
  m.captured = true;
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  const double ascent = line.ascent();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
      const double gx = positions[i].x(), gy = positions[i].y() - ascent;
      const double whole = std::floor(gx);
      const GlyphMask& g = glyph_mask(table, run, indexes[i], gx - whole, gy, font);
      if (!g.usable) return;
      if (g.width == 0) continue;
      const int64_t at = base::itrunc(whole);
      if (m.glyphs.empty()) {
        m.left = at + g.dx;
        m.top = g.dy;
        m.right = at + g.dx + g.width;
        m.bottom = g.dy + g.height;
      }
      m.left = std::min(m.left, at + g.dx);
      m.top = std::min(m.top, g.dy);
      m.right = std::max(m.right, at + g.dx + g.width);
      m.bottom = std::max(m.bottom, g.dy + g.height);
      m.glyphs.push_back({&g, at});
    }
  }
  const int pad = font.pixelSize() / 4 + 4;
  const int w = static_cast<int>(std::ceil(line.naturalTextWidth())) + 2 * pad;
  const int h = static_cast<int>(std::ceil(ascent + line.descent())) + 2 * pad;
  const int ox = pad, oy = pad + static_cast<int>(std::ceil(ascent));
  // Two pictures kept for the check, grown when a label needs more room.
  static QImage qt, ours;
  if (qt.width() < w || qt.height() < h) {
    qt = QImage(std::max(w, qt.width()), std::max(h, qt.height()), QImage::Format_RGB32);
    ours = QImage(qt.width(), qt.height(), QImage::Format_RGB32);
  }
  constexpr uint32_t kBack = 0xFF285AA0u, kInk = 0xFFC83C1Eu;
  const Raster check = raster_of(qt), mine = raster_of(ours);
  for (int64_t j = 0; j < h; ++j) {
    std::fill_n(check.bits + j * check.stride, w, kBack);
    std::fill_n(mine.bits + j * mine.stride, w, kBack);
  }
  QPainter p;
  begin_text(p, qt, font, QColor::fromRgb(kInk));
  p.setClipRect(0, 0, w, h);
  p.drawText(QPointF(ox, oy), text);
  p.end();
  Raster box = mine;
  box.width = w;
  box.height = h;
  blend_label(box, m.glyphs, ox, oy, kInk);
  m.usable = true;
  for (int64_t j = 0; j < h && m.usable; ++j)
    m.usable = std::equal(check.bits + j * check.stride, check.bits + j * check.stride + w,
                          mine.bits + j * mine.stride);
  if (!m.usable) ++g_labels_left_to_qt;
}

}  // namespace

uint64_t labels_left_to_qt() { return g_labels_left_to_qt; }

bool is_label(std::string_view text, int pixel_size) {
  if (text.empty() || text.size() > kMaxLabelLength || pixel_size > kMaxLabelPixelSize)
    return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

LabelMasks& Graphics::Impl::label_masks(std::string_view text) {
  // A label is measured, then drawn: the second look-up is the first one's.
  if (last_label && label_generation == g_label_generation && text == last_label_text)
    return *last_label;
  last_label = nullptr;
  if (!label_font || label_generation != g_label_generation) {
    auto& fonts = label_fonts();
    const QFont& f = current_font();
    std::string key = f.family().toStdString() + '/' + std::to_string(f.pixelSize()) +
                      (f.bold() ? "/bold" : "/plain");
    if (fonts.size() >= kMaxFonts && !fonts.count(key)) {
      draw_all_held();  // it may point into the tables
      fonts.clear();
      ++g_label_generation;
    }
    label_font = &fonts[key];
    label_generation = g_label_generation;
  }
  auto& labels = label_font->labels;
  // (Callers pass labels only, is_label; any longer text is looked up in the map alone.)
  const bool keyed = text.size() <= kMaxLabelLength;
  const base::ShortText key = keyed ? base::ShortText::of(text) : base::ShortText{};
  LabelMasks* found = nullptr;
  if (!keyed) {
    if (auto it = labels.find(text); it != labels.end()) found = &it->second;
  } else {
    found = label_font->by_key.find(key);
  }
  if (!found) {
    if (labels.size() >= kMaxLabelsPerFont) {
      draw_all_held();
      labels.clear();
      label_font->by_key.clear();
      label_font->glyphs.clear();
      ++g_label_generation;  // other Graphics may keep a label of this font
      label_generation = g_label_generation;
    }
    found = &labels.try_emplace(std::string(text)).first->second;
    if (keyed) label_font->by_key.find_or_add(key, found);
  }
  last_label = found;
  last_label_text.assign(text);
  return *found;
}

double Graphics::Impl::label_width(std::string_view text) {
  LabelMasks& m = label_masks(text);
  if (!m.measured) {
    m.width = current_metrics().horizontalAdvance(text_to_qstring(text));
    m.measured = true;
  }
  return m.width;
}

bool Graphics::Impl::draw_label(std::string_view text, int64_t x, int64_t y) {
  LabelMasks& m = label_masks(text);
  if (!m.captured) capture(*label_font, m, text_to_qstring(text), current_font());
  if (!m.usable) return false;
  if (holding()) {
    // The glyphs are copied: read back band by band, in another order than they came, the
    // labels' own tables would each be a wait on memory.
    const size_t first = held_glyphs.size();
    held_glyphs.insert(held_glyphs.end(), m.glyphs.begin(), m.glyphs.end());
    if (m.glyphs.empty() || !hold({.kind = HeldDrawing::kLabel, .px = pixel_of(fore), .x = x,
                                   .y = y, .glyphs = first, .glyph_count = m.glyphs.size()},
                                  y + m.top, y + m.bottom - 1))
      held_glyphs.resize(first);
    return true;
  }
  blend_label(raster(0), m.glyphs, x, y, pixel_of(fore));
  return true;
}

}  // namespace vextal::ui
