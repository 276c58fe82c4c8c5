/*
 * Samples a field on a regular grid over a picture. The shape is settled first, by widening the
 * spacing until the counts fit; the filling then hands out whole columns, to several threads when
 * the work is large, and takes the extremes once all of them are done. The point-charge potential
 * exists twice, as a single-point function and as a column sweep over packed arrays, and the two
 * must keep the same arithmetic and atom order to give equal values.
 */
#include "fields/contour_grid.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace vextal::fields {

namespace {

// One count over its limit is enough; exactly 480 x 320 still fits.
bool too_large(int64_t columns, int64_t rows) {
  return columns > kGridColumnsMax || rows > kGridRowsMax;
}

// Below this many charge terms a pass stays on the calling thread: starting workers would cost
// more than they save.
constexpr double kThreadedTerms = 1.5e6;

// The packed included charges of one evaluation and the sweep of one grid column over them.
// Atoms run outermost and rows innermost, so each atom's x distance is formed once and the row
// loop vectorises; every point still adds its terms in atom order, as potential_at does.
struct Sweep {
  // Both are references, so the settings and the shape must outlive the sweep. Once filled it is
  // only read, which lets several threads run column() on it at once.
  const PotentialSettings& p;
  const GridShape& shape;
  std::vector<double> x, y, depth2, q;
  std::vector<double> ys;
  double added = 0;   // A
  double offset = 0;  // the damping's A term

  void column(int64_t c, double* out, std::vector<double>& s, std::vector<double>& f) const {
    const size_t rows = ys.size();
    // The scratch vectors may still hold another column, so the sums restart at 0 and the damping
    // products at 1.
    s.assign(rows, 0.0);
    f.assign(rows, 1.0);
    const double gx = grid_x(shape, c);
    const double scale = p.scale;
    for (size_t a = 0; a < q.size(); ++a) {
      const double dx = x[a] - gx;
      const double dx2 = dx * dx;
      const double dz2 = depth2[a];
      const double qa = q[a];
      const double ya = y[a];
      double* __restrict sp = s.data();
      const double* __restrict yp = ys.data();
      if (!p.damping) {
        for (size_t r = 0; r < rows; ++r) {
          const double dy = ya - yp[r];
          sp[r] += qa / (std::sqrt(dx2 + dy * dy + dz2) + added);
        }
      } else {
        double* __restrict fp = f.data();
        for (size_t r = 0; r < rows; ++r) {
          const double dy = ya - yp[r];
          const double d = std::sqrt(dx2 + dy * dy + dz2) + added;
          sp[r] += qa / d;
          const double t = d * 0.02 / scale - offset - 1.5;
          // The factors multiply across all charges and apply to the whole sum, so one near charge
          // brings the point to 0 whatever the others add. At scale 1 and epsilon 1, added is 20
          // and offset 0.1, so t = 0.02 x distance - 1.2, and the factor is 0 up to 60 pixels.
          fp[r] *= 1.0 - std::exp(-std::max(0.0, t));
        }
      }
    }
    for (size_t r = 0; r < rows; ++r) out[r] = s[r] * f[r] * scale;
  }
};

}  // namespace

GridShape grid_shape(int64_t canvas_width, int64_t canvas_height, int64_t resolution, int scale,
                     bool six_tries) {
  GridShape g;
  g.width = static_cast<double>(scale * std::max<int64_t>(0, canvas_width));
  g.height = static_cast<double>(scale * std::max<int64_t>(0, canvas_height));
  g.step = resolution > 0 ? scale * resolution : 6 * scale;
  const auto count = [](double extent, int64_t step) {
    return static_cast<int64_t>(extent / static_cast<double>(step));
  };
  g.columns = count(g.width, g.step);
  g.rows = count(g.height, g.step);
  int64_t step = g.step;
  for (int k = 0; k < 6; ++k) {
    // Once the counts fit they no longer change, so the remaining rounds do nothing. The trial
    // step is built from the untouched g.step, giving +1 to +6: a 1000 x 700 canvas at resolution
    // 1 tries 1, 2 (500 x 350) and stops at 3 (333 x 233).
    if (!too_large(g.columns, g.rows)) continue;
    step = g.step + 1 + k;
    g.columns = count(g.width, step);
    g.rows = count(g.height, step);
  }
  // A 4000 x 2000 canvas at resolution 1 still has 571 columns at step 7; six_tries returns that,
  // otherwise the search goes on to step 9 with 444.
  while (!six_tries && too_large(g.columns, g.rows)) {
    ++step;
    g.columns = count(g.width, step);
    g.rows = count(g.height, step);
  }
  g.step = step;
  return g;
}

double grid_x(const GridShape& s, int64_t c) {
  return static_cast<double>(c) * static_cast<double>(s.step);
}

double grid_y(const GridShape& s, int64_t r) {
  return static_cast<double>(r) * static_cast<double>(s.step);
}

double potential_at(const std::vector<ScreenCharge>& charges, const PotentialSettings& p, double x,
                    double y) {
  const double scale = p.scale;
  // The softening length grows with scale just as the pixel distances do, so the final
  // multiplication by scale cancels it. It also keeps the divisor above 0 when the point lies on a
  // charge.
  const double added = static_cast<double>(20 * p.scale * std::max<int64_t>(1, p.epsilon));
  const double offset = added * 0.005 / scale;
  double s = 0, f = 1;
  for (const ScreenCharge& a : charges) {
    const double dx = a.x - x;
    const double dy = a.y - y;
    const double dz2 = p.use_depth ? a.depth * a.depth : 0.0;
    const double d = std::sqrt(dx * dx + dy * dy + dz2) + added;
    s += a.q / d;
    if (p.damping) {
      const double t = d * 0.02 / scale - offset - 1.5;
      f *= 1.0 - std::exp(-std::max(0.0, t));
    }
  }
  return s * f * scale;
}

bool fill_grid(const GridShape& shape, ContourGrid& out, const ColumnFill& fill, double terms,
               const ColumnGate& gate, unsigned threads) {
  out.shape = shape;
  out.potential_min = out.potential_max = 0;
  const int64_t columns = std::max<int64_t>(0, shape.columns);
  const int64_t rows = std::max<int64_t>(0, shape.rows);
  out.values.assign(static_cast<size_t>(columns * rows), 0.0);
  if (columns < 1) return true;

  unsigned workers = threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
  // Small work overrides even an explicit thread count: 100 x 100 points with 100 charges are
  // 1.0e6 terms and stay on one thread, with 150 charges they reach the limit and are shared.
  if (terms < kThreadedTerms) workers = 1;
  workers = std::min<unsigned>(workers, static_cast<unsigned>(std::min<int64_t>(columns, 16)));

  // Columns are handed out one at a time; the calling thread takes its share too and asks the
  // gate before each of its columns, so progress and the stop test stay on that thread.
  std::atomic<int64_t> next{1};
  std::atomic<bool> stop{false};
  const auto work = [&](bool gated) {
    for (;;) {
      if (stop.load(std::memory_order_relaxed)) return;
      // Each claim yields a different column, and a column is its own stretch of values, so the
      // threads write without a lock. fill itself must allow concurrent calls for different
      // columns.
      const int64_t c = next.fetch_add(1);
      if (c > columns) return;
      if (gated && gate && !gate(c)) {
        // The other workers finish the column they hold and see the flag before claiming another.
        stop = true;
        return;
      }
      fill(c, out.values.data() + (c - 1) * rows);
    }
  };
  {
    // The scope ends by joining the workers, so stop and the values are read only after the last
    // write.
    std::vector<std::jthread> pool;
    for (unsigned t = 1; t < workers; ++t) pool.emplace_back(work, false);
    work(true);
  }
  if (stop) return false;
  for (double v : out.values) {
    out.potential_max = std::max(v, out.potential_max);
    out.potential_min = std::min(v, out.potential_min);
  }
  return true;
}

bool evaluate_grid(const std::vector<ScreenCharge>& charges, const PotentialSettings& p,
                   const GridShape& shape, ContourGrid& out, const ColumnGate& gate,
                   unsigned threads) {
  Sweep sweep{p, shape, {}, {}, {}, {}, {}, 0, 0};
  const double scale = p.scale;
  sweep.added = static_cast<double>(20 * p.scale * std::max<int64_t>(1, p.epsilon));
  sweep.offset = sweep.added * 0.005 / scale;
  for (const ScreenCharge& a : charges) {
    sweep.x.push_back(a.x);
    sweep.y.push_back(a.y);
    sweep.depth2.push_back(p.use_depth ? a.depth * a.depth : 0.0);
    sweep.q.push_back(a.q);
  }
  for (int64_t r = 1; r <= shape.rows; ++r) sweep.ys.push_back(grid_y(shape, r));
  const double terms = static_cast<double>(std::max<int64_t>(0, shape.columns)) *
                       static_cast<double>(std::max<int64_t>(0, shape.rows)) *
                       static_cast<double>(charges.size());
  const auto column = [&sweep](int64_t c, double* values) {
    // Each thread keeps its own scratch buffers, which saves an allocation per column and keeps
    // workers apart.
    thread_local std::vector<double> s, f;
    sweep.column(c, values, s, f);
  };
  return fill_grid(shape, out, column, terms, gate, threads);
}

}  // namespace vextal::fields
