#include "ui/graphics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "ui/graphics_impl.h"

namespace vextal::ui {

namespace {

int64_t ceil_div(int64_t a, int64_t b) {  // b > 0
  return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// n / d rounded, halves up; n >= 0, d > 0.
int64_t round_div(int64_t n, int64_t d) { return (2 * n + d) / (2 * d); }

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

// Columns lo..hi of the pixels of an ellipse (centre cx, cy; half axes a, b) in row j, by pixel
// centres; false when the row misses it.
bool oval_row(double cx, double cy, double a, double b, int64_t j, int64_t& lo, int64_t& hi) {
  const double v = (static_cast<double>(j) + 0.5 - cy) / b;
  if (v * v > 1) return false;
  const double half = a * std::sqrt(1 - v * v) + 1e-9;
  lo = base::itrunc(std::ceil(cx - half - 0.5));
  hi = base::itrunc(std::floor(cx + half - 0.5));
  return lo <= hi;
}

// Pixels of the ellipse inscribed in (x, y, w, h) with w, h > 0, row by row.
template <typename RowFn>
void for_oval_rows(const Raster& r, int64_t x, int64_t y, int64_t w, int64_t h, RowFn&& fn) {
  const double a = static_cast<double>(w) / 2, b = static_cast<double>(h) / 2;
  const double cx = static_cast<double>(x) + a, cy = static_cast<double>(y) + b;
  const int64_t j0 = std::max<int64_t>(y, 0), j1 = std::min(y + h - 1, r.height - 1);
  for (int64_t j = j0; j <= j1; ++j) {
    int64_t lo, hi;
    if (!oval_row(cx, cy, a, b, j, lo, hi)) continue;
    fn(j, std::max(lo, x), std::min(hi, x + w - 1));
  }
}

}  // namespace

int64_t clamp_coordinate(double v) {
  return std::clamp(base::itrunc(v), -kFarCoordinate, kFarCoordinate);
}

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

// The hanging pen: every pixel of the one-pixel line stamps the pen rectangle with its top-left
// corner there. The line is monotone in x along y, so in each row the stamps join into a single
// run, found from the first and last line rows under the pen.
void Graphics::Impl::stroke_line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  if (pen_w <= 0 || pen_h <= 0) return;
  const int64_t pw = std::min(pen_w, kFarCoordinate), ph = std::min(pen_h, kFarCoordinate);
  const Raster r = raster(pixel_of(fore));
  constexpr int64_t kNear = int64_t{1} << 24;
  auto far = [&](int64_t v) { return v < -kNear || v > kNear; };
  if (far(x1) || far(y1) || far(x2) || far(y2)) {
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
  auto line_row = [&](int64_t y, int64_t& lo, int64_t& hi) {
    if (dy == 0) {
      lo = x1;
      hi = x2;
    } else if (adx <= dy) {
      lo = hi = x1 + sgn * round_div(adx * (y - y1), dy);
    } else {
      // Steps t along x whose rounded y is this row.
      const int64_t k = y - y1;
      const int64_t tmin = std::max<int64_t>(0, ceil_div((2 * k - 1) * adx, 2 * dy));
      const int64_t tmax = std::min(adx, ceil_div((2 * k + 1) * adx, 2 * dy) - 1);
      lo = x1 + sgn * tmin;
      hi = x1 + sgn * tmax;
      if (lo > hi) std::swap(lo, hi);
    }
  };
  const int64_t row0 = std::max<int64_t>(y1, 0), row1 = std::min(y2 + ph - 1, r.height - 1);
  for (int64_t row = row0; row <= row1; ++row) {
    int64_t alo, ahi, blo, bhi;
    line_row(std::max(y1, row - ph + 1), alo, ahi);
    line_row(std::min(y2, row), blo, bhi);
    r.span(row, std::min(alo, blo), std::max(ahi, bhi) + pw - 1);
  }
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  m_impl->stroke_line(clamp_coordinate(x1), clamp_coordinate(y1), clamp_coordinate(x2),
                      clamp_coordinate(y2));
  m_impl->changed();
}

namespace {

void fill_rect(const Raster& r, int64_t x, int64_t y, int64_t w, int64_t h) {
  if (w <= 0 || h <= 0) return;
  const int64_t j0 = std::max<int64_t>(y, 0), j1 = std::min(y + h - 1, r.height - 1);
  for (int64_t j = j0; j <= j1; ++j) r.span(j, x, x + w - 1);
}

}  // namespace

void Graphics::FillRect(double x, double y, double w, double h) {
  fill_rect(m_impl->raster(pixel_of(m_impl->fore)), clamp_coordinate(x), clamp_coordinate(y),
            clamp_coordinate(w), clamp_coordinate(h));
  m_impl->changed();
}

void Graphics::ClearRect(double x, double y, double w, double h) {
  fill_rect(m_impl->raster(0xFFFFFFFFu), clamp_coordinate(x), clamp_coordinate(y),
            clamp_coordinate(w), clamp_coordinate(h));
  m_impl->changed();
}

void Graphics::FillOval(double x, double y, double w, double h) {
  const int64_t ix = clamp_coordinate(x), iy = clamp_coordinate(y);
  const int64_t iw = clamp_coordinate(w), ih = clamp_coordinate(h);
  if (iw > 0 && ih > 0) {
    const Raster r = m_impl->raster(pixel_of(m_impl->fore));
    for_oval_rows(r, ix, iy, iw, ih, [&](int64_t j, int64_t lo, int64_t hi) { r.span(j, lo, hi); });
  }
  m_impl->changed();
}

// Row by row, innermost oval first: each oval writes only the part of its row outside what the
// ovals after it have covered so far, as long as that stays one run. A row where it would not
// (ovals side by side) is filled oval by oval instead; either way the row ends as FillOval of
// each in turn leaves it.
void Graphics::FillOvals(std::span<const FilledOval> ovals) {
  auto& boxes = m_impl->ovals;
  boxes.clear();
  int64_t top = 0, bottom = -1;
  for (const FilledOval& o : ovals) {
    m_impl->fore = o.color;
    const int64_t ix = clamp_coordinate(o.x), iy = clamp_coordinate(o.y);
    const int64_t iw = clamp_coordinate(o.w), ih = clamp_coordinate(o.h);
    if (iw <= 0 || ih <= 0) continue;
    const double a = static_cast<double>(iw) / 2, b = static_cast<double>(ih) / 2;
    boxes.push_back({ix, iy, iw, ih, a, b, static_cast<double>(ix) + a,
                     static_cast<double>(iy) + b, pixel_of(o.color)});
    if (boxes.size() == 1 || iy < top) top = iy;
    if (boxes.size() == 1 || iy + ih - 1 > bottom) bottom = iy + ih - 1;
  }
  if (!ovals.empty()) m_impl->painter_state_stale = true;
  Raster r = m_impl->raster(0);
  auto row_of = [&](const Impl::OvalBox& o, int64_t j, int64_t& lo, int64_t& hi) {
    if (j < o.y || j > o.y + o.h - 1 || !oval_row(o.cx, o.cy, o.a, o.b, j, lo, hi)) return false;
    lo = std::max(lo, o.x);
    hi = std::min(hi, o.x + o.w - 1);
    return lo <= hi;
  };
  const int64_t j0 = std::max<int64_t>(top, 0), j1 = std::min(bottom, r.height - 1);
  for (int64_t j = j0; j <= j1; ++j) {
    int64_t from = 0, to = -1;  // covered so far
    bool one_run = true;
    for (auto o = boxes.rbegin(); o != boxes.rend(); ++o) {
      int64_t lo, hi;
      if (!row_of(*o, j, lo, hi)) continue;
      r.px = o->px;
      if (from > to) {
        r.span(j, lo, hi);
      } else if (hi < from - 1 || lo > to + 1) {
        one_run = false;
        break;
      } else {
        if (lo < from) r.span(j, lo, from - 1);
        if (hi > to) r.span(j, to + 1, hi);
      }
      from = from > to ? lo : std::min(from, lo);
      to = std::max(to, hi);
    }
    if (one_run) continue;
    for (const Impl::OvalBox& o : boxes) {
      int64_t lo, hi;
      if (!row_of(o, j, lo, hi)) continue;
      r.px = o.px;
      r.span(j, lo, hi);
    }
  }
  m_impl->changed();
}

// The ring between the oval and the oval shrunk by the pen on every side.
void Graphics::DrawOval(double x, double y, double w, double h) {
  const int64_t ix = clamp_coordinate(x), iy = clamp_coordinate(y);
  const int64_t iw = clamp_coordinate(w), ih = clamp_coordinate(h);
  const int64_t pw = std::min(m_impl->pen_w, kFarCoordinate);
  const int64_t ph = std::min(m_impl->pen_h, kFarCoordinate);
  if (iw > 0 && ih > 0 && pw > 0 && ph > 0) {
    const Raster r = m_impl->raster(pixel_of(m_impl->fore));
    const int64_t inw = iw - 2 * pw, inh = ih - 2 * ph;
    const double a = static_cast<double>(inw) / 2, b = static_cast<double>(inh) / 2;
    const double cx = static_cast<double>(ix + pw) + a, cy = static_cast<double>(iy + ph) + b;
    for_oval_rows(r, ix, iy, iw, ih, [&](int64_t j, int64_t lo, int64_t hi) {
      int64_t ilo, ihi;
      if (inw > 0 && inh > 0 && j >= iy + ph && j < iy + ph + inh &&
          oval_row(cx, cy, a, b, j, ilo, ihi)) {
        ilo = std::max(ilo, ix + pw);
        ihi = std::min(ihi, ix + pw + inw - 1);
        r.span(j, lo, std::min(hi, ilo - 1));
        r.span(j, std::max(lo, ihi + 1), hi);
      } else {
        r.span(j, lo, hi);
      }
    });
  }
  m_impl->changed();
}

// Even-odd fill sampled at pixel centres, so a polygon on the corners of a rectangle fills the
// same pixels as FillRect.
void Graphics::FillPolygon(const base::Array<int64_t>& points) {
  const Raster r = m_impl->raster(pixel_of(m_impl->fore));
  for (const auto& [row, lo, hi] : PolygonSpans(points)) r.span(row, lo, hi);
  m_impl->changed();
}

std::vector<std::array<int64_t, 3>> Graphics::PolygonSpans(const base::Array<int64_t>& points) {
  std::vector<std::array<int64_t, 3>> out;
  const auto& v = points.raw();
  const size_t n = v.size() < 1 ? 0 : (v.size() - 1) / 2;
  if (n >= 3) {
    const Raster r = m_impl->raster(pixel_of(m_impl->fore));
    auto px = [&](size_t i) { return static_cast<double>(clamp_coordinate(v[1 + 2 * i])); };
    auto py = [&](size_t i) { return static_cast<double>(clamp_coordinate(v[2 + 2 * i])); };
    double ymin = py(0), ymax = py(0);
    for (size_t i = 1; i < n; ++i) {
      ymin = std::min(ymin, py(i));
      ymax = std::max(ymax, py(i));
    }
    const int64_t j0 = std::max<int64_t>(0, base::itrunc(ymin));
    const int64_t j1 = std::min(r.height - 1, base::itrunc(ymax));
    auto& xs = m_impl->crossings;
    for (int64_t j = j0; j <= j1; ++j) {
      const double yc = static_cast<double>(j) + 0.5;
      xs.clear();
      for (size_t i = 0; i < n; ++i) {
        const size_t k = i + 1 == n ? 0 : i + 1;
        const double ya = py(i), yb = py(k);
        if (ya == yb || yc < std::min(ya, yb) || yc >= std::max(ya, yb)) continue;
        const double xa = px(i), xb = px(k);
        xs.push_back(xa + (yc - ya) * (xb - xa) / (yb - ya));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        const double from = std::clamp(xs[i], -2.0, static_cast<double>(r.width) + 2);
        const double to = std::clamp(xs[i + 1], -2.0, static_cast<double>(r.width) + 2);
        out.push_back(
            {j, base::itrunc(std::ceil(from - 0.5)), base::itrunc(std::ceil(to - 0.5)) - 1});
      }
    }
  }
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
