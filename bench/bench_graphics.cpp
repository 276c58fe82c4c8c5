// Drawing at the size of the high-resolution renderers: a 4x picture of a 729 x 579 canvas.
// The rows for shaded discs, labels and the 4:1 reduction run beside the way main drew them
// before (one oval at a time, text through an open QPainter, block sums pixel by pixel), kept
// here only to be measured against.

#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "base/color.h"
#include "bench_scene.h"
#include "render/atom_style.h"
#include "render/drawmolfancy_compare.h"
#include "render/drawmolfancy_compare_plan.h"
#include "render/frame_picture.h"
#include "render/frame_setup.h"
#include "ui/graphics.h"
#include "ui/graphics_impl.h"
#include "ui/picture.h"
#include "ui/picture_qt.h"

namespace {

using vextal::base::rgb;
using vextal::ui::FilledOval;
using vextal::ui::Graphics;
using vextal::ui::Picture;
namespace bench = vextal::bench;
namespace render = vextal::render;
namespace ui = vextal::ui;

constexpr int64_t kWidth = 2916, kHeight = 2316;

// Large pictures hold drawing back until their pixels are read: each round ends with that read.
void draw_now(const Picture& p) { benchmark::DoNotOptimize(ui::qimage(p).constBits()); }

struct Stroke {
  double x1, y1, x2, y2;
};

std::vector<Stroke> bonds(int n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), d(-400, 400);
  std::vector<Stroke> out;
  for (int i = 0; i < n; ++i) {
    const double a = x(rng), b = y(rng);
    out.push_back({a, b, a + d(rng), b + d(rng)});
  }
  return out;
}

// 5000 bonds with the 8-pixel pen of the 4x pictures, then 2000 atoms as filled ovals.
void BM_LinesAndOvals(benchmark::State& state) {
  Picture picture(kWidth, kHeight, 16);
  Graphics& g = picture.graphics();
  const std::vector<Stroke> lines = bonds(5000);
  const std::vector<Stroke> atoms = bonds(2000);
  for (auto _ : state) {
    g.setPenWidth(8);
    g.setPenHeight(8);
    for (size_t i = 0; i < lines.size(); ++i) {
      g.setForeColor(rgb(static_cast<int>(i % 256), 80, 160));
      g.DrawLine(lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2);
    }
    for (size_t i = 0; i < atoms.size(); ++i) {
      const double size = 20 + static_cast<double>(i % 100);
      g.setForeColor(rgb(200, static_cast<int>(i % 256), 40));
      g.FillOval(atoms[i].x1, atoms[i].y1, size, size);
    }
    draw_now(picture);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LinesAndOvals)->Unit(benchmark::kMillisecond);

// The 4:1 averaged reduction onto the canvas-sized picture.
void BM_ReduceFourToOne(benchmark::State& state) {
  Picture big(kWidth, kHeight, 16);
  big.graphics().setForeColor(rgb(10, 20, 30));
  big.graphics().FillOval(100, 100, 2000, 1800);
  Picture canvas(kWidth / 4, kHeight / 4);
  for (auto _ : state) {
    canvas.graphics().DrawPicture(big, 0, 0, kWidth / 4, kHeight / 4, 0, 0, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReduceFourToOne)->Unit(benchmark::kMillisecond);

// In every pair below, Arg 0 is the way before and Arg 1 the present one.
bool old_way(const benchmark::State& state) { return state.range(0) == 0; }

void fill_one_by_one(Graphics& g, std::span<const FilledOval> ovals) {
  for (const FilledOval& o : ovals) {
    g.setForeColor(o.color);
    g.FillOval(o.x, o.y, o.w, o.h);
  }
}

// Text as DrawString and StringWidth did it before labels had masks: through one QPainter kept
// open on the picture, the font set when it changes.
struct QtText {
  QPainter painter;
  int size = 0;
  std::optional<QFontMetricsF> metrics;
  explicit QtText(Picture& p) {
    painter.begin(&ui::qimage(p));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
  }
  void set_size(int s, QImage& device) {
    if (s == size) return;
    size = s;
    const QFont font = ui::make_font("Helvetica", s, true);
    painter.setFont(font);
    metrics.emplace(font, &device);
  }
  double width(const std::string& text) {
    return metrics->horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  void draw(const std::string& text, int64_t x, int64_t y) {
    painter.drawText(QPointF(static_cast<double>(x), static_cast<double>(y)),
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
};

constexpr int64_t kHiW = 2400, kHiH = 1800;

// 2000 shaded discs of 21 circles, 85 pixels across, anywhere on a 2400 x 1800 picture.
void BM_ShadedDiscs(benchmark::State& state) {
  Picture picture(kHiW, kHiH);
  Graphics& g = picture.graphics();
  std::mt19937 rng(98);
  std::uniform_real_distribution<double> x(-40, kHiW), y(-40, kHiH);
  std::vector<std::vector<FilledOval>> discs(2000);
  for (auto& d : discs) {
    const double cx = x(rng), cy = y(rng);
    for (int i = 0; i < 21; ++i)
      d.push_back(
          {cx + i, cy + i, 85.0 - 2 * i, 85.0 - 2 * i, rgb(80 + 2 * i, 80 + 2 * i, 90 + 2 * i)});
  }
  const bool old = old_way(state);
  // Arg 2: only the outermost oval of each disc, the floor a one-pass fill can reach.
  const bool outer = state.range(0) == 2;
  for (auto _ : state) {
    for (const auto& d : discs) {
      if (outer)
        fill_one_by_one(g, std::span(d).first(1));
      else if (old)
        fill_one_by_one(g, d);
      else
        g.FillOvals(d);
    }
    draw_now(picture);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShadedDiscs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// 4000 atom numbers at text size 40, bold Helvetica, centred as the renderers centre them.
void BM_AtomNumbers(benchmark::State& state) {
  bench::ensure_application();
  Picture picture(kHiW, kHiH);
  Graphics& g = picture.graphics();
  g.setTextFont("Helvetica");
  g.setBold(true);
  g.setTextSize(40);
  std::mt19937 rng(98);
  std::uniform_int_distribution<int64_t> x(0, kHiW), y(0, kHiH);
  struct Label {
    std::string text;
    int64_t x, y;
  };
  std::vector<Label> labels;
  for (int n = 1; n <= 4000; ++n) labels.push_back({std::to_string(n), x(rng), y(rng)});
  const bool old = old_way(state);
  // Arg 2 and 3: as 0 and 1, but every label new to the cache (never drawn before).
  const bool fresh = state.range(0) >= 2;
  std::optional<QtText> qt;
  if (old || state.range(0) == 2) {
    qt.emplace(picture);
    qt->set_size(40, ui::picture_impl(picture).image);
  }
  int64_t first = 0;
  // Arg 4: each label's box (its width, the digits' height) read and written back unchanged,
  // the floor any blending of the labels onto the picture can reach.
  if (state.range(0) == 4) {
    QImage& img = ui::picture_impl(picture).image;
    const int64_t height = 30;
    for (auto _ : state) {
      for (const Label& l : labels) {
        const auto w = static_cast<int64_t>(g.StringWidth(l.text));
        const int64_t x0 = std::max<int64_t>(0, l.x - w / 2), x1 = std::min(kHiW, l.x + w / 2);
        for (int64_t j = std::max<int64_t>(0, l.y - height); j < std::min(kHiH, l.y); ++j) {
          auto* row = reinterpret_cast<uint32_t*>(img.scanLine(static_cast<int>(j)));
          for (int64_t i = x0; i < x1; ++i) benchmark::DoNotOptimize(row[i] |= 0);
        }
      }
      benchmark::ClobberMemory();
    }
    return;
  }
  auto draw_all = [&] {
    for (const Label& l : labels) {
      const std::string text = fresh ? std::to_string(first + std::stoll(l.text)) : l.text;
      if (qt) {
        qt->draw(text, l.x - static_cast<int64_t>(qt->width(text) * 0.5), l.y);
      } else {
        const auto half = static_cast<int64_t>(g.StringWidth(text) * 0.5);
        g.DrawString(text, static_cast<double>(l.x - half), static_cast<double>(l.y));
      }
    }
    first += 4000;
  };
  draw_all();  // as the frame before drew them
  for (auto _ : state) {
    draw_all();
    draw_now(picture);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AtomNumbers)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// The compare renderer's atoms on its 4x picture: for each of 2 x 2000 atoms in drawing order,
// the 21 circles of its disc and its number, at the places the renderer projects them to.
void BM_CompareAtoms(benchmark::State& state) {
  bench::ensure_application();
  const std::vector<bench::PdbAtom> atoms = bench::two_structures();
  const size_t n = atoms.size() / 2;
  bench::Scene scene(atoms);
  scene.g.natoms_first_structure = static_cast<int64_t>(n);
  scene.g.Qcompare_structures = true;
  scene.w.Qn1n2_gray_line = true;
  scene.s.n1_text = "1";
  scene.s.number_heavies = true;
  render::CompareInput in;
  in.n2_text = std::to_string(2 * n);
  render::FramePicture big, frame;
  render::drawmol_compare_frame(scene.g, scene.w, scene.s, in, big, frame);  // projects the atoms
  const auto& g = scene.g;
  const vextal::base::Array<int64_t> order = render::drawing_order(g.z, g.natoms);

  Picture picture(kHiW, kHiH);
  Graphics& gr = picture.graphics();
  gr.setTextFont("Helvetica");
  gr.setBold(true);
  const bool old = old_way(state);
  std::optional<QtText> qt;
  if (old) qt.emplace(picture);
  std::vector<FilledOval> circles;
  auto draw_atoms = [&] {
    for (int64_t place = 1; place <= g.natoms; ++place) {
      const int64_t a = order[place];
      const int64_t x = g.igx[a], y = g.igy[a];
      circles.clear();
      for (const render::DiscCircle& c : render::compare_disc(g, a, x, y, false))
        circles.push_back({static_cast<double>(c.x), static_cast<double>(c.y),
                           static_cast<double>(c.side), static_cast<double>(c.side), c.color});
      const render::CompareNumber num = render::compare_number(g, a, false);
      if (old) {
        fill_one_by_one(gr, circles);
        if (!num.drawn) continue;
        qt->set_size(static_cast<int>(num.size), ui::picture_impl(picture).image);
        qt->draw(num.text, x - static_cast<int64_t>(qt->width(num.text) * 0.5), y + num.drop);
      } else {
        render::draw_disc(gr, circles);
        if (!num.drawn) continue;
        gr.setForeColor(rgb(0, 0, 0));
        gr.setTextSize(static_cast<float>(num.size));
        const auto half = static_cast<int64_t>(gr.StringWidth(num.text) * 0.5);
        gr.DrawString(num.text, static_cast<double>(x - half), static_cast<double>(y + num.drop));
      }
    }
  };
  draw_atoms();  // as the frame before drew them
  for (auto _ : state) {
    draw_atoms();
    draw_now(picture);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(g.natoms);
}
BENCHMARK(BM_CompareAtoms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The 4:1 reduction of a 2400 x 1800 picture onto 600 x 450; before, each destination pixel
// summed its block row by row on its own.
void reduce_pixel_by_pixel(const Picture& big, Picture& small) {
  const QImage& src = ui::qimage(big);
  QImage& dst = ui::qimage(small);
  for (int j = 0; j < dst.height(); ++j) {
    auto* out = reinterpret_cast<uint32_t*>(dst.scanLine(j));
    for (int i = 0; i < dst.width(); ++i) {
      uint64_t sr = 0, sg = 0, sb = 0;
      for (int a = 0; a < 4; ++a) {
        const auto* in = reinterpret_cast<const uint32_t*>(src.constScanLine(4 * j + a)) + 4 * i;
        for (int b = 0; b < 4; ++b) {
          sr += (in[b] >> 16) & 0xFF;
          sg += (in[b] >> 8) & 0xFF;
          sb += in[b] & 0xFF;
        }
      }
      auto mean = [](uint64_t v) { return static_cast<uint32_t>((2 * v + 16) / 32); };
      out[i] = 0xFF000000u | (mean(sr) << 16) | (mean(sg) << 8) | mean(sb);
    }
  }
}

void BM_ReduceFourToOneCanvas(benchmark::State& state) {
  Picture big(kHiW, kHiH);
  std::mt19937 rng(4);
  std::uniform_int_distribution<int> channel(0, 255);
  for (int y = 0; y < kHiH; y += 3)
    for (int x = 0; x < kHiW; x += 7)
      big.setPixel(x, y, rgb(channel(rng), channel(rng), channel(rng)));
  Picture canvas(kHiW / 4, kHiH / 4);
  const bool old = old_way(state);
  // Arg 2: one plain read of every source pixel, the floor of any reduction.
  const bool read_only = state.range(0) == 2;
  for (auto _ : state) {
    if (read_only) {
      const QImage& src = ui::qimage(big);
      uint64_t sum = 0;
      for (int y = 0; y < kHiH; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(src.constScanLine(y));
        for (int x = 0; x < kHiW; ++x) sum += in[x];
      }
      benchmark::DoNotOptimize(sum);
    } else if (old)
      reduce_pixel_by_pixel(big, canvas);
    else
      canvas.graphics().DrawPicture(big, 0, 0, kHiW / 4, kHiH / 4, 0, 0, kHiW, kHiH);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReduceFourToOneCanvas)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
