// Short labels (atom numbers, element symbols) from coverage masks. Each label is laid out and
// its glyphs drawn by Qt once per font, one at a time, white on black, which leaves each glyph's
// coverage in the pixels; after that the label is blended from those masks in the order Qt
// blends its glyphs, with Qt's own arithmetic for opaque text on opaque pixels, so the pixels
// are the ones Qt would draw. A label whose masks do not give back Qt's pixels on a test
// background (a font Qt draws as outlines, say) keeps being drawn by Qt.

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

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

// Opaque colour src over opaque dst with coverage 1..254.
inline uint32_t blend(uint32_t dst, uint32_t src, uint32_t coverage) {
  const uint32_t s = byte_mul(src, coverage);
  return s + byte_mul(dst, 255 - (s >> 24));
}

}  // namespace

/// One glyph's coverage, its top-left corner at (dx, dy) from the label's origin on the
/// baseline; only the rows' first to last covered pixels are kept.
struct GlyphMask {
  int64_t dx = 0, dy = 0, width = 0, height = 0;
  std::vector<uint8_t> coverage;  // width x height
};

struct LabelMasks {
  bool measured = false;
  double width = 0;
  bool captured = false;
  bool usable = false;
  std::vector<GlyphMask> glyphs;
};

struct LabelFont {
  std::unordered_map<std::string, LabelMasks> labels;
};

namespace {

// GUI thread only, as all drawing. Emptied when it holds too many fonts; the generation tells
// a Graphics that its font's table has gone.
std::map<std::string, LabelFont>& label_fonts() {
  static std::map<std::string, LabelFont> fonts;
  return fonts;
}
uint64_t g_label_generation = 1;

void blend_glyphs(const Raster& r, const std::vector<GlyphMask>& glyphs, int64_t x, int64_t y,
                  uint32_t src) {
  for (const GlyphMask& g : glyphs) {
    const int64_t left = x + g.dx, top = y + g.dy;
    const int64_t c0 = std::max<int64_t>(0, -left), c1 = std::min(g.width, r.width - left);
    const int64_t r0 = std::max<int64_t>(0, -top), r1 = std::min(g.height, r.height - top);
    for (int64_t j = r0; j < r1; ++j) {
      const uint8_t* cov = g.coverage.data() + j * g.width;
      uint32_t* out = r.bits + (top + j) * r.stride + left;
      for (int64_t i = c0; i < c1; ++i) {
        const uint32_t c = cov[i];
        if (c == 0) continue;
        out[i] = c == 255 ? src : blend(out[i], src, c);
      }
    }
  }
}

enum class Crop { empty, kept, cut };

// The covered pixels of a white-on-black picture as a mask relative to (ox, oy).
Crop crop_mask(const QImage& img, int ox, int oy, GlyphMask& m) {
  int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if ((row[x] & 0xFF) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return Crop::empty;
  // A glyph touching the edge may have been cut: the scratch picture was too small for it.
  if (x0 == 0 || y0 == 0 || x1 == img.width() - 1 || y1 == img.height() - 1) return Crop::cut;
  m.dx = x0 - ox;
  m.dy = y0 - oy;
  m.width = x1 - x0 + 1;
  m.height = y1 - y0 + 1;
  m.coverage.resize(static_cast<size_t>(m.width * m.height));
  for (int y = y0; y <= y1; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
    for (int x = x0; x <= x1; ++x)
      m.coverage[static_cast<size_t>((y - y0) * m.width + (x - x0))] =
          static_cast<uint8_t>(row[x] & 0xFF);
  }
  return Crop::kept;
}

void begin_text(QPainter& p, QImage& img, const QFont& font, QColor pen) {
  p.begin(&img);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(pen);
  p.setFont(font);
}

// Masks of each glyph of the label, checked against Qt drawing the whole label on two
// backgrounds in two colours.
void capture(LabelMasks& m, const QString& text, const QFont& font) {
  m.captured = true;
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  const int pad = font.pixelSize() + 8;
  const int w = static_cast<int>(std::ceil(line.naturalTextWidth())) + 2 * pad;
  const int h = static_cast<int>(std::ceil(line.ascent() + line.descent())) + 2 * pad;
  const int ox = pad, oy = pad + static_cast<int>(std::ceil(line.ascent()));
  QImage scratch(w, h, QImage::Format_RGB32);
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
      QGlyphRun one = run;
      one.setGlyphIndexes({indexes[i]});
      one.setPositions({positions[i]});
      scratch.fill(0xFF000000u);
      QPainter p;
      begin_text(p, scratch, font, Qt::white);
      p.drawGlyphRun(QPointF(ox, oy - line.ascent()), one);
      p.end();
      GlyphMask g;
      const Crop crop = crop_mask(scratch, ox, oy, g);
      if (crop == Crop::cut) return;
      if (crop == Crop::kept) m.glyphs.push_back(std::move(g));
    }
  }
  Raster r;
  r.bits = reinterpret_cast<uint32_t*>(scratch.bits());
  r.stride = scratch.bytesPerLine() / 4;
  r.width = w;
  r.height = h;
  const uint32_t checks[][2] = {{0xFFFFFFFFu, 0xFF000000u}, {0xFF285AA0u, 0xFFC83C1Eu}};
  for (const auto& [back, ink] : checks) {
    QImage qt(w, h, QImage::Format_RGB32);
    qt.fill(back);
    QPainter p;
    begin_text(p, qt, font, QColor::fromRgb(ink));
    p.drawText(QPointF(ox, oy), text);
    p.end();
    scratch.fill(back);
    blend_glyphs(r, m.glyphs, ox, oy, ink);
    if (scratch != qt) return;
  }
  m.usable = true;
}

}  // namespace

bool is_label(std::string_view text, int pixel_size) {
  if (text.empty() || text.size() > kMaxLabelLength || pixel_size > kMaxLabelPixelSize)
    return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

LabelMasks& Graphics::Impl::label_masks(std::string_view text) {
  if (!label_font || label_generation != g_label_generation) {
    auto& fonts = label_fonts();
    const QFont& f = current_font();
    std::string key = f.family().toStdString() + '/' + std::to_string(f.pixelSize()) +
                      (f.bold() ? "/bold" : "/plain");
    if (fonts.size() >= kMaxFonts && !fonts.count(key)) {
      fonts.clear();
      ++g_label_generation;
    }
    label_font = &fonts[key];
    label_generation = g_label_generation;
  }
  auto& labels = label_font->labels;
  if (labels.size() >= kMaxLabelsPerFont) labels.clear();
  return labels.try_emplace(std::string(text)).first->second;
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
  if (!m.captured) capture(m, text_to_qstring(text), current_font());
  if (!m.usable) return false;
  blend_glyphs(raster(0), m.glyphs, x, y, pixel_of(fore));
  return true;
}

}  // namespace vextal::ui
