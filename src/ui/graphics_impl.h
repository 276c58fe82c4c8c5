#pragma once
// Private to picture_*.cpp and graphics_*.cpp: what a Picture and its Graphics hold.
//
// Lines, rectangles, ovals and polygons are rasterised here straight into the 32-bit pixels,
// which keeps them exact and fast; text, the caution sign and rotated text go through one
// QPainter that stays open on the picture between calls and is ended whenever someone reads the
// pixels (qimage()).

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::ui {

struct Picture::Impl {
  QImage image;  // Format_RGB32, 0xFFRRGGBB
  int depth = 32;
  int transparent = 0;
  double dpi_x = 72;
  double dpi_y = 72;
  std::unique_ptr<Graphics> graphics;  // after image: destroyed first, ending its painter
};

Picture::Impl& picture_impl(Picture& p);
const Picture::Impl& picture_impl(const Picture& p);

/// Pixel of the image for a colour.
inline uint32_t pixel_of(base::Color c) { return 0xFF000000u | (c.value() & 0xFFFFFFu); }

/// Transparent pictures leave out pixels with every channel at 240 or more (JPEG halos).
inline bool is_near_white(uint32_t px) {
  return ((px >> 16) & 0xFF) >= 240 && ((px >> 8) & 0xFF) >= 240 && (px & 0xFF) >= 240;
}

/// Coordinates beyond this are pulled in before any arithmetic, so sums cannot overflow; such
/// points are far outside any picture anyway.
inline constexpr int64_t kFarCoordinate = int64_t{1} << 40;
inline int64_t clamp_coordinate(double v) {
  return std::clamp(base::itrunc(v), -kFarCoordinate, kFarCoordinate);
}

/// Direct access to the pixels of one image for the span fillers.
struct Raster {
  uint32_t* bits = nullptr;
  int64_t stride = 0;  // in pixels
  int64_t width = 0;
  int64_t height = 0;
  uint32_t px = 0;
  /// Columns xa..xb of row y, clipped.
  void span(int64_t y, int64_t xa, int64_t xb) const {
    if (y < 0 || y >= height) return;
    if (xa < 0) xa = 0;
    if (xb >= width) xb = width - 1;
    uint32_t* row = bits + y * stride;
    for (int64_t x = xa; x <= xb; ++x) row[x] = px;
  }
};

struct LabelFont;
struct LabelMasks;
struct GlyphMask;

/// One glyph of a label from its mask, whole pixels right of the label's origin.
struct PlacedGlyph {
  const GlyphMask* mask;
  int64_t x;
};

/// Columns x..x+w-1, rows y..y+h-1 of r in r.px.
void fill_rect(const Raster& r, int64_t x, int64_t y, int64_t w, int64_t h);
/// The pw x ph pen (both 1 to kFarCoordinate) swept from (x1, y1) to (x2, y2) in r.px.
void stroke_line(const Raster& r, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t pw,
                 int64_t ph);
/// Blends a label's glyphs with their baseline's left end at (x, y) in colour px.
void blend_label(const Raster& r, std::span<const PlacedGlyph> glyphs, int64_t x, int64_t y,
                 uint32_t px);
/// Does the drawing every Graphics still holds back, before caches it may point into go.
void draw_all_held();

/// The kept rasterisation of a stack of ovals (see Graphics::Impl::oval_stack).
struct OvalStack {
  struct Row {
    int64_t lo, hi;  // first and last covered column
    bool gaps;       // pixels between them no oval covers
  };
  static constexpr uint8_t kNoOval = 255;
  int64_t left = 0, top = 0, width = 0, height = 0;
  size_t ovals = 0;
  std::vector<uint8_t> index;
  std::vector<Row> rows;
  /// The stack with its box's corner at (x, y), oval k in colour pal[k].
  void fill(const Raster& r, int64_t x, int64_t y, const uint32_t* pal) const;
};

/// Whether the kernels below are used where the processor has them (on at first; tests turn
/// them off to compare them with the plain loops).
void use_wide_kernels(bool on);

/// OvalStack::fill with vector instructions of the processor, when it has them and the stack
/// is of at most 32 ovals; false when not drawn (graphics_wide.cpp).
bool fill_wide(const OvalStack& st, const Raster& r, int64_t x, int64_t y, const uint32_t* pal);

/// Zero bytes after each row of a glyph mask's coverage, for blend_wide.
constexpr size_t kCoveragePadding = 8;

/// The columns of one row of a glyph mask that have any coverage, to excluded (none: equal).
struct CoveredColumns {
  int32_t from = 0, to = 0;
};

/// Blends rows of coverages (cov_stride apart) in colour ink over the pixels (rows stride apart)
/// as opaque text is blended: of row j, columns covered[j] from column c0 on and left of
/// column limit (the picture's edge), px and cov pointing at column c0 of the first row. Each
/// coverage row has kCoveragePadding zeros after its end, and the pixels they fall on, within
/// the limit, may be read and written back unchanged. False when the processor lacks the
/// instructions.
bool blend_wide(uint32_t* px, int64_t stride, const uint8_t* cov, int64_t cov_stride,
                const CoveredColumns* covered, int64_t c0, int64_t limit, int64_t rows,
                uint32_t ink);

/// The first pixels (a multiple of 8) of n canvas pixels, each the rounded mean of a 4 x 4 block
/// of the four source rows in from their start; how many were done (0 without the instructions).
/// The four rows next (the same columns of the next canvas row's blocks), when not null, are
/// fetched into the cache meanwhile.
int64_t reduce4_wide(const uint32_t* const in[4], const uint32_t* const next[4], uint32_t* dest,
                     int64_t n);

/// One drawing call held back on a large picture: it is drawn band of rows by band of rows
/// with everything else held, so each band is drawn while it sits in the cache.
struct HeldDrawing {
  enum Kind : uint8_t { kRect, kLine, kOvals, kLabel };
  Kind kind = kRect;
  uint32_t px = 0;
  int64_t x = 0, y = 0;  // the rectangle's corner, the line's first end, the stack's or label's
  int64_t x2 = 0, y2 = 0;  // the rectangle's width and height, the line's second end
  int64_t pen_w = 0, pen_h = 0;
  const OvalStack* stack = nullptr;
  size_t colours = 0;  // a stack's first colour in held_colours
  size_t glyphs = 0, glyph_count = 0;  // a label's glyphs in held_glyphs
};

/// Text DrawString may take from the label cache: a short line of printable ASCII at a pixel
/// size Qt draws from its glyph cache.
bool is_label(std::string_view text, int pixel_size);
/// How many labels so far turned out not to come out of their masks as Qt draws them.
uint64_t labels_left_to_qt();

struct Graphics::Impl {
  explicit Impl(Picture& p) : owner(p) {}

  Picture& owner;
  base::Color fore;
  int64_t pen_w = 1;
  int64_t pen_h = 1;
  std::string font_name = "System";
  float text_size = 0;
  bool bold = false;
  bool old_renderer = false;
  std::function<void()> hook;

  QPainter painter;
  bool painter_state_stale = true;  // pen colour or font changed since the painter last saw them
  std::optional<QFont> font;        // built from font_name, text_size and bold when first needed
  std::optional<QFontMetricsF> metrics;

  // Scratch space kept between calls so drawing does not allocate.
  std::vector<double> crossings;
  std::vector<double> corners;  // a polygon's corners, pulled in
  struct Tap {
    int64_t first = 0;  // first source index
    int64_t count = 0;  // number of source indices
    size_t offset = 0;  // into weights
    double total = 0;   // length of the whole interval, inside the source or not
  };
  std::vector<Tap> col_taps, row_taps;
  std::vector<double> col_weights, row_weights;
  struct OvalBox {
    int64_t x, y, w, h;
    const int64_t* rows;  // the shape's spans, or null when not kept
    uint32_t px;
  };
  std::vector<OvalBox> ovals;
  // Stacks of ovals by their sizes and offsets from the first one: the box holding them all
  // (relative to the first oval's corner) with the index of the last oval over each pixel.
  static constexpr size_t kMaxStackOvals = 254;
  static constexpr int64_t kMaxStackPixels = int64_t{1} << 20;
  static constexpr size_t kMaxOvalStacks = 256;
  static constexpr int64_t kMaxStackBytes = int64_t{16} << 20;
  int64_t stack_bytes = 0;
  std::map<std::vector<int64_t>, OvalStack> oval_stacks;
  // The stacks of the last few new shapes with their keys: the atoms of a frame take turns
  // among a few shapes (a halo and a body each, of one or two sizes).
  struct RecentStack {
    std::vector<int64_t> key;
    const OvalStack* stack = nullptr;  // in oval_stacks
  };
  static constexpr size_t kRecentStacks = 8;
  std::vector<RecentStack> recent_stacks;
  size_t next_recent = 0;  // the one replaced next once all are in use
  const OvalStack* remember_stack(const OvalStack* st);
  std::vector<int64_t> stack_key;
  std::vector<uint32_t> stack_colours;
  /// The stack of the ovals now in `ovals`, made when new; null when it is not kept.
  const OvalStack* oval_stack();
  // The row spans of the ovals drawn, by width and height: each row's first and last column
  // from the box's left (first > last where the row misses the oval).
  static constexpr int64_t kMaxCachedOvalRows = 2048;
  static constexpr size_t kMaxOvalShapes = 256;
  std::map<std::pair<int64_t, int64_t>, std::vector<int64_t>> oval_shapes;
  /// The spans of a w x h oval, kept until trim_oval_shapes() finds too many; null for an oval
  /// of more rows than are kept.
  const int64_t* oval_rows(int64_t w, int64_t h);
  void trim_oval_shapes();
  template <typename RowFn>
  void for_oval_rows(int64_t x, int64_t y, int64_t w, int64_t h, RowFn&& fn);
  std::vector<uint64_t> block_sum_scratch;

  QImage& image() { return picture_impl(owner).image; }
  /// The pixels of the image with colour px, for drawing now: what is held back is drawn
  /// first. The pointer is looked up once and kept until someone else reaches the image
  /// (qimage(), a resize), which may share or replace it.
  Raster raster(uint32_t px) {
    if (!held.empty()) draw_held();
    if (!raster_known) find_raster();
    Raster r = pixels;
    r.px = px;
    return r;
  }
  void forget_raster() { raster_known = false; }
  /// The painter, opened on the picture with the current colour and font when needed.
  QPainter& open_painter();
  /// Draws what is held back and ends the painter, so the image may be read or copied.
  void flush() {
    if (!held.empty()) draw_held();
    if (painter.isActive()) painter.end();
  }

  // Drawing held back (graphics_held.cpp). Only pictures larger than the caches hold any:
  // there, drawing every call over the whole picture in turn waits on memory for most pixels.
  std::vector<HeldDrawing> held;
  std::vector<uint32_t> held_colours;
  std::vector<PlacedGlyph> held_glyphs;
  std::vector<std::vector<uint32_t>> band_drawings;  // indexes into held, by band
  int64_t band_rows = 0;
  bool may_hold = true;  // off: every call draws at once (tests compare the two)
  ~Impl();
  /// True when drawing is held back on this picture.
  bool holding();
  /// Holds d back, to touch rows top..bottom of the picture; false when they are all outside
  /// it, so there is nothing to draw.
  bool hold(const HeldDrawing& d, int64_t top, int64_t bottom);
  /// Draws everything held back, band by band, in the order it came; band_done(rows) after
  /// each band, when rows 0..rows-1 are complete.
  void draw_held(const std::function<void(int64_t)>& band_done = {});
  const QFont& current_font();
  const QFontMetricsF& current_metrics();
  void font_changed() {
    font.reset();
    metrics.reset();
    label_font = nullptr;
    last_label = nullptr;
    painter_state_stale = true;
  }

  // The label cache's table for the current font (graphics_labels.cpp).
  LabelFont* label_font = nullptr;
  uint64_t label_generation = 0;
  LabelMasks* last_label = nullptr;  // the label last looked up, under last_label_text
  std::string last_label_text;
  LabelMasks& label_masks(std::string_view text);
  /// StringWidth of a label, measured once per font.
  double label_width(std::string_view text);
  /// Draws a label with its baseline's left end at (x, y) from its masks; false when it must
  /// be drawn through Qt.
  bool draw_label(std::string_view text, int64_t x, int64_t y);
  void changed() {
    if (hook) hook();
  }

  Raster pixels;
  bool raster_known = false;
  void find_raster();

  void stroke_line(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
  void fill_rect(uint32_t px, int64_t x, int64_t y, int64_t w, int64_t h);
  void fill_oval_less(int64_t x, int64_t y, int64_t w, int64_t h, int64_t hx, int64_t hy,
                      int64_t hw, int64_t hh);
  template <typename SpanFn>
  void polygon_spans(const base::Array<int64_t>& points, SpanFn&& fn);
  void draw_picture(const Picture& p, int64_t x, int64_t y, int64_t w, int64_t h, int64_t sx,
                    int64_t sy, int64_t sw, int64_t sh);
};

Graphics::Impl& graphics_impl(Graphics& g);

/// A font for a family name as the program writes them, a pixel size (0 or less: 12) and weight.
QFont make_font(const std::string& family, double pixel_size, bool bold);
/// UTF-8 text as a QString; bytes that are not valid UTF-8 are read as Latin-1.
QString text_to_qstring(std::string_view text);

}  // namespace vextal::ui
