#include "ui/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <type_traits>
#include <utility>

#include "base/numeric.h"
#include "ui/graphics_impl.h"

namespace vextal::ui {

namespace {

// floor((A k + B) / D) for k = 0, 1, 2, ... (A >= 0, D > 0), stepped without a division.
class FloorWalk {
 public:
  struct At {
    int64_t k, q, r;  // q = floor((A k + B) / D), r the remainder in [0, D)
  };
  FloorWalk(int64_t a, int64_t b, int64_t d) : m_a(a), m_b(b), m_d(d), m_qa(a / d), m_ra(a % d) {}
  At at(int64_t k) const {
    const int64_t n = m_a * k + m_b;
    int64_t q = n / m_d, r = n % m_d;
    if (r < 0) {
      r += m_d;
      --q;
    }
    return {k, q, r};
  }
  void move_to(At& at, int64_t k) const {
    if (k == at.k) return;
    if (k != at.k + 1) {
      at = this->at(k);
      return;
    }
    at.k = k;
    at.q += m_qa;
    at.r += m_ra;
    if (at.r >= m_d) {
      at.r -= m_d;
      ++at.q;
    }
  }
  /// The value at k + 1.
  int64_t next(const At& at) const { return at.q + m_qa + (at.r + m_ra >= m_d ? 1 : 0); }

 private:
  int64_t m_a, m_b, m_d, m_qa, m_ra;
};

// Cuts the segment to the box (Liang-Barsky); false when nothing of it lies inside.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                  double xmax, double ymax) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

// Columns lo..hi, counted from the box's left, of the pixels (by their centres) of the ellipse
// inscribed in a w x h box in its row r (0 at the box's top); false when the row misses it.
bool oval_row(int64_t w, int64_t h, int64_t r, int64_t& lo, int64_t& hi) {
  const double a = static_cast<double>(w) / 2, b = static_cast<double>(h) / 2;
  const double v = (static_cast<double>(r) + 0.5 - b) / b;
  if (v * v > 1) return false;
  const double half = a * std::sqrt(1 - v * v) + 1e-9;
  lo = std::max<int64_t>(0, base::itrunc(std::ceil(a - half - 0.5)));
  hi = std::min(w - 1, base::itrunc(std::floor(a + half - 0.5)));
  return lo <= hi;
}

}  // namespace

Graphics::Impl& graphics_impl(Graphics& g) { return *g.m_impl; }

Graphics::Graphics(Picture& owner) : m_impl(std::make_unique<Impl>(owner)) {}
Graphics::~Graphics() = default;

base::Color Graphics::ForeColor() const { return m_impl->fore; }
void Graphics::setForeColor(base::Color c) {
  if (c.value() == m_impl->fore.value()) return;
  m_impl->fore = c;
  m_impl->painter_state_stale = true;
}
int64_t Graphics::PenWidth() const { return m_impl->pen_w; }
void Graphics::setPenWidth(int64_t w) { m_impl->pen_w = w; }
int64_t Graphics::PenHeight() const { return m_impl->pen_h; }
void Graphics::setPenHeight(int64_t h) { m_impl->pen_h = h; }
const std::string& Graphics::TextFont() const { return m_impl->font_name; }
void Graphics::setTextFont(std::string font) {
  if (font == m_impl->font_name) return;
  m_impl->font_name = std::move(font);
  m_impl->font_changed();
}
float Graphics::TextSize() const { return m_impl->text_size; }
void Graphics::setTextSize(float size) {
  if (size == m_impl->text_size) return;
  m_impl->text_size = size;
  m_impl->font_changed();
}
bool Graphics::Bold() const { return m_impl->bold; }
void Graphics::setBold(bool bold) {
  if (bold == m_impl->bold) return;
  m_impl->bold = bold;
  m_impl->font_changed();
}
bool Graphics::UseOldRenderer() const { return m_impl->old_renderer; }
void Graphics::setUseOldRenderer(bool on) { m_impl->old_renderer = on; }
int64_t Graphics::Width() const { return m_impl->image().width(); }
int64_t Graphics::Height() const { return m_impl->image().height(); }

void Graphics::Impl::find_raster() {
  QImage& img = image();
  pixels.bits = reinterpret_cast<uint32_t*>(img.bits());  // detaches a shared image
  pixels.stride = img.bytesPerLine() / 4;
  pixels.width = img.width();
  pixels.height = img.height();
  raster_known = true;
}

const int64_t* Graphics::Impl::oval_rows(int64_t w, int64_t h) {
  if (w <= 0 || h <= 0 || h > kMaxCachedOvalRows) return nullptr;
  auto [it, fresh] = oval_shapes.try_emplace({w, h});
  std::vector<int64_t>& spans = it->second;
  if (fresh) {
    spans.resize(static_cast<size_t>(2 * h));
    for (int64_t r = 0; r < h; ++r) {
      int64_t lo = 0, hi = -1;
      if (!oval_row(w, h, r, lo, hi)) {
        lo = 0;
        hi = -1;
      }
      spans[static_cast<size_t>(2 * r)] = lo;
      spans[static_cast<size_t>(2 * r + 1)] = hi;
    }
  }
  return spans.data();
}

void Graphics::Impl::trim_oval_shapes() {
  if (oval_shapes.size() > kMaxOvalShapes) oval_shapes.clear();
}

// Pixels of the ellipse inscribed in (x, y, w, h) with w, h > 0, row by row within the picture:
// fn(row, first column, last column).
template <typename RowFn>
void Graphics::Impl::for_oval_rows(int64_t x, int64_t y, int64_t w, int64_t h, RowFn&& fn) {
  trim_oval_shapes();
  const int64_t* rows = oval_rows(w, h);
  const int64_t j0 = std::max<int64_t>(y, 0), j1 = std::min(y + h - 1, raster(0).height - 1);
  for (int64_t j = j0; j <= j1; ++j) {
    int64_t lo = 0, hi = -1;
    if (rows) {
      lo = rows[2 * (j - y)];
      hi = rows[2 * (j - y) + 1];
    } else if (!oval_row(w, h, j - y, lo, hi)) {
      continue;
    }
    if (lo <= hi) fn(j, x + lo, x + hi);
  }
}

namespace {

// Ends this far out are first cut to the picture, which makes the line depend on where the
// picture lies, so such lines are never drawn band by band.
constexpr int64_t kNear = int64_t{1} << 24;
bool far_line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  auto far = [](int64_t v) { return v < -kNear || v > kNear; };
  return far(x1) || far(y1) || far(x2) || far(y2);
}

}  // namespace

// The hanging pen: every pixel of the one-pixel line stamps the pen rectangle with its top-left
// corner there. The line is monotone in x along y, so in each row the stamps join into a single
// run, found from the first and last line rows under the pen.
void stroke_line(const Raster& r, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t pw,
                 int64_t ph) {
  if (far_line(x1, y1, x2, y2)) {
    double ax = static_cast<double>(x1), ay = static_cast<double>(y1);
    double bx = static_cast<double>(x2), by = static_cast<double>(y2);
    if (!clip_segment(ax, ay, bx, by, -static_cast<double>(pw) - 2, -static_cast<double>(ph) - 2,
                      static_cast<double>(r.width) + 2, static_cast<double>(r.height) + 2))
      return;
    x1 = base::itrunc(std::round(ax));
    y1 = base::itrunc(std::round(ay));
    x2 = base::itrunc(std::round(bx));
    y2 = base::itrunc(std::round(by));
  }
  // One direction for both orders of the end points, so a line and its reverse are the same.
  if (y1 > y2 || (y1 == y2 && x1 > x2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int64_t dx = x2 - x1, dy = y2 - y1, adx = dx < 0 ? -dx : dx, sgn = dx < 0 ? -1 : 1;
  // The one-pixel line's columns in row y1 + k are found from floor((A k + B) / D), walked row
  // by row without a division: steep lines take x = x1 + sgn round(adx k / dy); shallow ones
  // the steps t whose rounded y is the row, c(k) <= t < c(k + 1) with c(k) = ceil((2k - 1) adx
  // / 2dy).
  const int64_t row0 = std::max<int64_t>(y1, 0), row1 = std::min(y2 + ph - 1, r.height - 1);
  if (row0 > row1) return;
  // Each picture row's run, clipped; the rows are within the picture already.
  auto run = [&r](int64_t row, int64_t lo, int64_t hi) {
    lo = std::max<int64_t>(lo, 0);
    hi = std::min(hi, r.width - 1);
    uint32_t* out = r.bits + row * r.stride;
    for (int64_t x = lo; x <= hi; ++x) out[x] = r.px;
  };
  if (dy == 0) {
    for (int64_t row = row0; row <= row1; ++row) run(row, x1, x2 + pw - 1);
    return;
  }
  const bool steep = adx <= dy;
  const int64_t D = 2 * dy;
  const FloorWalk walk(2 * adx, steep ? dy : D - 1 - adx, D);
  // The pen's first and last line rows under each picture row, both moving down by one or not.
  // The line's columns grow (or shrink, sgn -1) with its rows, so the run of a picture row goes
  // from the first line row's near end to the last one's far end: steep lines have one column
  // a row, shallow ones the steps t of the row, max(0, q(k)) <= t <= min(adx, q(k + 1) - 1).
  FloorWalk::At top = walk.at(std::max(y1, row0 - ph + 1) - y1);
  FloorWalk::At bottom = walk.at(std::min(y2, row0) - y1);
  auto rows = [&](auto is_steep) {
    for (int64_t row = row0; row <= row1; ++row) {
      walk.move_to(top, std::max(y1, row - ph + 1) - y1);
      walk.move_to(bottom, std::min(y2, row) - y1);
      int64_t first, last;  // steps along x from x1 at the run's two ends
      if constexpr (decltype(is_steep)::value) {
        first = top.q;
        last = bottom.q;
      } else {
        first = std::max<int64_t>(0, top.q);
        last = std::min(adx, walk.next(bottom) - 1);
      }
      if (sgn > 0)
        run(row, x1 + first, x1 + last + pw - 1);
      else
        run(row, x1 - last, x1 - first + pw - 1);
    }
  };
  if (steep)
    rows(std::true_type{});
  else
    rows(std::false_type{});
}

void Graphics::Impl::stroke_line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  if (pen_w <= 0 || pen_h <= 0) return;
  const int64_t pw = std::min(pen_w, kFarCoordinate), ph = std::min(pen_h, kFarCoordinate);
  // Lines held back stay near once moved to any band's top row.
  if (holding() && !far_line(2 * x1, 2 * y1, 2 * x2, 2 * y2)) {
    hold({.kind = HeldDrawing::kLine, .px = pixel_of(fore), .x = x1, .y = y1, .x2 = x2, .y2 = y2,
          .pen_w = pw, .pen_h = ph},
         std::min(y1, y2), std::max(y1, y2) + ph - 1);
    return;
  }
  vextal::ui::stroke_line(raster(pixel_of(fore)), x1, y1, x2, y2, pw, ph);
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  m_impl->stroke_line(clamp_coordinate(x1), clamp_coordinate(y1), clamp_coordinate(x2),
                      clamp_coordinate(y2));
  m_impl->changed();
}

void fill_rect(const Raster& r, int64_t x, int64_t y, int64_t w, int64_t h) {
  if (w <= 0 || h <= 0) return;
  const int64_t j0 = std::max<int64_t>(y, 0), j1 = std::min(y + h - 1, r.height - 1);
  const int64_t i0 = std::max<int64_t>(x, 0), i1 = std::min(x + w - 1, r.width - 1);
  if (i0 > i1) return;
  // White, every byte alike, goes through memset: the C library's own fill is faster here.
  if (r.px == 0xFFFFFFFFu) {
    for (int64_t j = j0; j <= j1; ++j)
      std::memset(r.bits + j * r.stride + i0, 0xFF, static_cast<size_t>(i1 - i0 + 1) * 4);
    return;
  }
  for (int64_t j = j0; j <= j1; ++j) r.span(j, i0, i1);
}

void Graphics::Impl::fill_rect(uint32_t px, int64_t x, int64_t y, int64_t w, int64_t h) {
  if (w <= 0 || h <= 0) return;
  if (holding()) {
    hold({.kind = HeldDrawing::kRect, .px = px, .x = x, .y = y, .x2 = w, .y2 = h}, y, y + h - 1);
    return;
  }
  vextal::ui::fill_rect(raster(px), x, y, w, h);
}

void Graphics::FillRect(double x, double y, double w, double h) {
  m_impl->fill_rect(pixel_of(m_impl->fore), clamp_coordinate(x), clamp_coordinate(y),
                    clamp_coordinate(w), clamp_coordinate(h));
  m_impl->changed();
}

void Graphics::ClearRect(double x, double y, double w, double h) {
  m_impl->fill_rect(0xFFFFFFFFu, clamp_coordinate(x), clamp_coordinate(y), clamp_coordinate(w),
                    clamp_coordinate(h));
  m_impl->changed();
}

void Graphics::FillOval(double x, double y, double w, double h) {
  const int64_t ix = clamp_coordinate(x), iy = clamp_coordinate(y);
  const int64_t iw = clamp_coordinate(w), ih = clamp_coordinate(h);
  if (iw > 0 && ih > 0) {
    const Raster r = m_impl->raster(pixel_of(m_impl->fore));
    m_impl->for_oval_rows(ix, iy, iw, ih,
                          [&](int64_t j, int64_t lo, int64_t hi) { r.span(j, lo, hi); });
  }
  m_impl->changed();
}

const OvalStack* Graphics::Impl::oval_stack() {
  if (ovals.empty() || ovals.size() > kMaxStackOvals) return nullptr;
  const OvalBox& first = ovals.front();
  stack_key.resize(4 * ovals.size());
  int64_t* key = stack_key.data();
  int64_t left = 0, top = 0, right = 0, bottom = 0;
  for (const OvalBox& o : ovals) {
    if (o.h > kMaxCachedOvalRows) return nullptr;
    const int64_t dx = o.x - first.x, dy = o.y - first.y;
    key[0] = dx;
    key[1] = dy;
    key[2] = o.w;
    key[3] = o.h;
    key += 4;
    left = std::min(left, dx);
    top = std::min(top, dy);
    right = std::max(right, dx + o.w);
    bottom = std::max(bottom, dy + o.h);
  }
  if ((right - left) * (bottom - top) > kMaxStackPixels) return nullptr;
  // The stacks of the last calls are tried first, before the map.
  for (const RecentStack& r : recent_stacks)
    if (r.key == stack_key) return r.stack;
  if (auto it = oval_stacks.find(stack_key); it != oval_stacks.end())
    return remember_stack(&it->second);
  const int64_t bytes = (right - left) * (bottom - top);
  if (oval_stacks.size() >= kMaxOvalStacks || stack_bytes + bytes > kMaxStackBytes) {
    if (!held.empty()) draw_held();  // it may point at the stacks
    oval_stacks.clear();
    recent_stacks.clear();
    stack_bytes = 0;
  }
  stack_bytes += bytes;
  OvalStack& st = oval_stacks[stack_key];
  remember_stack(&st);
  for (OvalBox& o : ovals) o.rows = oval_rows(o.w, o.h);
  // Each oval's index painted over the ones before, exactly as filling them in turn would.
  st.left = left;
  st.top = top;
  st.width = right - left;
  st.height = bottom - top;
  st.ovals = ovals.size();
  st.index.assign(static_cast<size_t>(st.width * st.height), OvalStack::kNoOval);
  for (size_t k = 0; k < ovals.size(); ++k) {
    const OvalBox& o = ovals[k];
    const int64_t ox = o.x - first.x - left, oy = o.y - first.y - top;
    for (int64_t r = 0; r < o.h; ++r) {
      const int64_t lo = o.rows[2 * r], hi = o.rows[2 * r + 1];
      uint8_t* row = st.index.data() + (oy + r) * st.width + ox;
      for (int64_t c = lo; c <= hi; ++c) row[c] = static_cast<uint8_t>(k);
    }
  }
  st.rows.assign(static_cast<size_t>(st.height), {0, -1, false});
  for (int64_t r = 0; r < st.height; ++r) {
    const uint8_t* row = st.index.data() + r * st.width;
    OvalStack::Row& sr = st.rows[static_cast<size_t>(r)];
    int64_t lo = 0;
    while (lo < st.width && row[lo] == OvalStack::kNoOval) ++lo;
    int64_t hi = st.width - 1;
    while (hi >= lo && row[hi] == OvalStack::kNoOval) --hi;
    sr.lo = lo;
    sr.hi = hi;
    sr.gaps = std::find(row + lo, row + hi + 1, OvalStack::kNoOval) != row + hi + 1;
  }
  return &st;
}

// Keeps the stack under stack_key among the recent ones, in place of the one kept longest.
const OvalStack* Graphics::Impl::remember_stack(const OvalStack* st) {
  if (recent_stacks.size() < kRecentStacks) {
    recent_stacks.emplace_back();
    next_recent = recent_stacks.size() - 1;
  }
  RecentStack& r = recent_stacks[next_recent];
  next_recent = (next_recent + 1) % kRecentStacks;
  r.key.swap(stack_key);  // stack_key is scratch
  r.stack = st;
  return st;
}

void OvalStack::fill(const Raster& r, int64_t X, int64_t Y, const uint32_t* pal) const {
  if (fill_wide(*this, r, X, Y, pal)) return;
  const int64_t j0 = std::max<int64_t>(Y, 0), j1 = std::min(Y + height - 1, r.height - 1);
  for (int64_t j = j0; j <= j1; ++j) {
    const Row& sr = rows[static_cast<size_t>(j - Y)];
    const int64_t lo = std::max<int64_t>(sr.lo, -X), hi = std::min(sr.hi, r.width - 1 - X);
    if (lo > hi) continue;
    const uint8_t* idx = index.data() + (j - Y) * width;
    uint32_t* row = r.bits + j * r.stride;
    if (sr.gaps) {
      for (int64_t c = lo; c <= hi; ++c)
        if (idx[c] != kNoOval) row[X + c] = pal[idx[c]];
    } else {
      for (int64_t c = lo; c <= hi; ++c) row[X + c] = pal[idx[c]];
    }
  }
}

// Stacks of ovals come back with the same sizes and offsets (every atom of a kind has the same
// disc): such a stack is rasterised once, as the index of the oval each pixel of its box ends
// with, and each later stack of that shape writes each pixel once from its colours. Stacks too
// large to keep are filled row by row, oval by oval.
void Graphics::FillOvals(std::span<const FilledOval> ovals) {
  Impl& m = *m_impl;
  m.trim_oval_shapes();
  auto& boxes = m.ovals;
  boxes.clear();
  auto& colours = m.stack_colours;
  colours.clear();
  for (const FilledOval& o : ovals) {
    m.fore = o.color;
    const int64_t ix = clamp_coordinate(o.x), iy = clamp_coordinate(o.y);
    const int64_t iw = clamp_coordinate(o.w), ih = clamp_coordinate(o.h);
    if (iw <= 0 || ih <= 0) continue;
    boxes.push_back({ix, iy, iw, ih, nullptr, pixel_of(o.color)});  // rows found when needed
    colours.push_back(pixel_of(o.color));
  }
  if (!ovals.empty()) m.painter_state_stale = true;
  if (const OvalStack* st = m.oval_stack()) {
    const int64_t X = boxes.front().x + st->left, Y = boxes.front().y + st->top;
    if (m.holding()) {
      const size_t first = m.held_colours.size();
      m.held_colours.insert(m.held_colours.end(), colours.begin(), colours.end());
      if (!m.hold({.kind = HeldDrawing::kOvals, .x = X, .y = Y, .stack = st, .colours = first}, Y,
                  Y + st->height - 1))
        m.held_colours.resize(first);
    } else {
      st->fill(m.raster(0), X, Y, colours.data());
    }
  } else {
    const Raster r = m.raster(0);
    for (Impl::OvalBox& o : boxes) o.rows = m.oval_rows(o.w, o.h);
    for (const Impl::OvalBox& o : boxes)
      for (int64_t j = std::max<int64_t>(o.y, 0); j <= std::min(o.y + o.h - 1, r.height - 1); ++j) {
        int64_t lo, hi;
        if (o.rows) {
          lo = o.rows[2 * (j - o.y)];
          hi = o.rows[2 * (j - o.y) + 1];
        } else if (!oval_row(o.w, o.h, j - o.y, lo, hi)) {
          continue;
        }
        Raster one = r;
        one.px = o.px;
        if (lo <= hi) one.span(j, o.x + lo, o.x + hi);
      }
  }
  m.changed();
}

// The pixels of the oval in (x, y, w, h) outside the oval in the hole (hw, hh > 0 for one).
void Graphics::Impl::fill_oval_less(int64_t x, int64_t y, int64_t w, int64_t h, int64_t hx,
                                    int64_t hy, int64_t hw, int64_t hh) {
  if (w <= 0 || h <= 0) return;
  const Raster r = raster(pixel_of(fore));
  const bool hole = hw > 0 && hh > 0;
  // Both shapes' spans kept, taken after the one trim of the kept shapes.
  trim_oval_shapes();
  const int64_t* outer = oval_rows(w, h);
  const int64_t* inner = hole ? oval_rows(hw, hh) : nullptr;
  auto row_of = [](const int64_t* kept, int64_t ow, int64_t oh, int64_t row, int64_t& lo,
                   int64_t& hi) {
    if (!kept) return oval_row(ow, oh, row, lo, hi);
    lo = kept[2 * row];
    hi = kept[2 * row + 1];
    return lo <= hi;
  };
  const int64_t j0 = std::max<int64_t>(y, 0), j1 = std::min(y + h - 1, r.height - 1);
  for (int64_t j = j0; j <= j1; ++j) {
    int64_t lo = 0, hi = -1;
    if (!row_of(outer, w, h, j - y, lo, hi)) continue;
    lo += x;
    hi += x;
    int64_t ilo, ihi;
    if (hole && j >= hy && j < hy + hh && row_of(inner, hw, hh, j - hy, ilo, ihi)) {
      ilo += hx;
      ihi += hx;
      r.span(j, lo, std::min(hi, ilo - 1));
      r.span(j, std::max(lo, ihi + 1), hi);
    } else {
      r.span(j, lo, hi);
    }
  }
}

void Graphics::FillOvalLess(double x, double y, double w, double h, double hx, double hy,
                            double hw, double hh) {
  m_impl->fill_oval_less(clamp_coordinate(x), clamp_coordinate(y), clamp_coordinate(w),
                         clamp_coordinate(h), clamp_coordinate(hx), clamp_coordinate(hy),
                         clamp_coordinate(hw), clamp_coordinate(hh));
  m_impl->changed();
}

// The ring between the oval and the oval shrunk by the pen on every side.
void Graphics::DrawOval(double x, double y, double w, double h) {
  const int64_t ix = clamp_coordinate(x), iy = clamp_coordinate(y);
  const int64_t iw = clamp_coordinate(w), ih = clamp_coordinate(h);
  const int64_t pw = std::min(m_impl->pen_w, kFarCoordinate);
  const int64_t ph = std::min(m_impl->pen_h, kFarCoordinate);
  if (pw > 0 && ph > 0) m_impl->fill_oval_less(ix, iy, iw, ih, ix + pw, iy + ph, iw - 2 * pw, ih - 2 * ph);
  m_impl->changed();
}

// Even-odd fill sampled at pixel centres, so a polygon on the corners of a rectangle fills the
// same pixels as FillRect: fn(row, first column, last column) for each span, row by row.
template <typename SpanFn>
void Graphics::Impl::polygon_spans(const base::Array<int64_t>& points, SpanFn&& fn) {
  const auto& v = points.raw();
  const size_t n = v.size() < 1 ? 0 : (v.size() - 1) / 2;
  if (n < 3) return;
  const int64_t height = raster(0).height;
  const double width = static_cast<double>(raster(0).width);
  // The corners pulled in once, not at every row.
  auto& xy = corners;
  xy.resize(2 * n);
  for (size_t i = 0; i < 2 * n; ++i)
    xy[i] = static_cast<double>(clamp_coordinate(static_cast<double>(v[1 + i])));
  double ymin = xy[1], ymax = xy[1];
  for (size_t i = 1; i < n; ++i) {
    ymin = std::min(ymin, xy[2 * i + 1]);
    ymax = std::max(ymax, xy[2 * i + 1]);
  }
  const int64_t j0 = std::max<int64_t>(0, base::itrunc(ymin));
  const int64_t j1 = std::min(height - 1, base::itrunc(ymax));
  auto& xs = crossings;
  for (int64_t j = j0; j <= j1; ++j) {
    const double yc = static_cast<double>(j) + 0.5;
    xs.clear();
    for (size_t i = 0; i < n; ++i) {
      const size_t k = i + 1 == n ? 0 : i + 1;
      const double ya = xy[2 * i + 1], yb = xy[2 * k + 1];
      if (ya == yb || yc < std::min(ya, yb) || yc >= std::max(ya, yb)) continue;
      const double xa = xy[2 * i], xb = xy[2 * k];
      xs.push_back(xa + (yc - ya) * (xb - xa) / (yb - ya));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      const double from = std::clamp(xs[i], -2.0, width + 2);
      const double to = std::clamp(xs[i + 1], -2.0, width + 2);
      fn(j, base::itrunc(std::ceil(from - 0.5)), base::itrunc(std::ceil(to - 0.5)) - 1);
    }
  }
}

void Graphics::FillPolygon(const base::Array<int64_t>& points) {
  const Raster r = m_impl->raster(pixel_of(m_impl->fore));
  m_impl->polygon_spans(points, [&](int64_t row, int64_t lo, int64_t hi) { r.span(row, lo, hi); });
  m_impl->changed();
}

std::vector<std::array<int64_t, 3>> Graphics::PolygonSpans(const base::Array<int64_t>& points) {
  std::vector<std::array<int64_t, 3>> out;
  m_impl->polygon_spans(points,
                        [&](int64_t row, int64_t lo, int64_t hi) { out.push_back({row, lo, hi}); });
  return out;
}

void Graphics::DrawPolygon(const base::Array<int64_t>& points) {
  const auto& v = points.raw();
  const size_t n = v.size() < 1 ? 0 : (v.size() - 1) / 2;
  for (size_t i = 0; i < n; ++i) {
    const size_t k = i + 1 == n ? 0 : i + 1;
    m_impl->stroke_line(clamp_coordinate(v[1 + 2 * i]), clamp_coordinate(v[2 + 2 * i]),
                        clamp_coordinate(v[1 + 2 * k]), clamp_coordinate(v[2 + 2 * k]));
  }
  m_impl->changed();
}

}  // namespace vextal::ui
