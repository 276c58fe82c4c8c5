/*
 * Turns short drawing calls into `Shape` records appended to a list the caller owns. Nothing is
 * painted here: each call fills the fields its kind uses and leaves the rest at their defaults.
 * The order of calls is the drawing order, so later shapes cover earlier ones.
 */
#pragma once
// Helpers the stand-in pictures are described with (inside the picture files only).

#include <string>
#include <utility>
#include <vector>

#include "app/lifecycle_pictures.h"

namespace vextal::app::pictures {

class Sketch {
 public:
  // Keeps a reference to the list, which must outlive the sketch; shapes already in it stay.
  explicit Sketch(std::vector<Shape>& out) : m_out(out) {}

  void fill(int64_t x, int64_t y, int64_t w, int64_t h, base::Color c) {
    add(Shape::Kind::FillRect, x, y, w, h, c);
  }
  void frame(int64_t x, int64_t y, int64_t w, int64_t h, base::Color c, int64_t pen = 1) {
    add(Shape::Kind::FrameRect, x, y, w, h, c).pen = pen;
  }
  void oval(int64_t x, int64_t y, int64_t w, int64_t h, base::Color c) {
    add(Shape::Kind::FillOval, x, y, w, h, c);
  }
  void ring(int64_t x, int64_t y, int64_t w, int64_t h, base::Color c, int64_t pen = 1) {
    add(Shape::Kind::FrameOval, x, y, w, h, c).pen = pen;
  }
  // Takes two end points but stores the second as an offset from the first, so w and h may be
  // negative: (10, 50) to (30, 20) is stored as w = 20, h = -30.
  void line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, base::Color c, int64_t pen = 1) {
    add(Shape::Kind::Line, x1, y1, x2 - x1, y2 - y1, c).pen = pen;
  }
  void polygon(std::vector<int64_t> points, base::Color c) {
    add(Shape::Kind::FillPolygon, 0, 0, 0, 0, c).points = std::move(points);
  }
  void text(int64_t x, int64_t y, int64_t w, int64_t h, std::string s, double size, base::Color c,
            bool bold = false) {
    Shape& t = add(Shape::Kind::Text, x, y, w, h, c);
    t.text = std::move(s);
    t.text_size = size;
    t.bold = bold;
  }

 private:
  // The returned reference points into the vector and holds only until the next shape is added,
  // which may move the storage. Callers set their extra fields at once.
  Shape& add(Shape::Kind k, int64_t x, int64_t y, int64_t w, int64_t h, base::Color c) {
    Shape s;
    s.kind = k;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.color = c;
    m_out.push_back(std::move(s));
    return m_out.back();
  }
  std::vector<Shape>& m_out;
};

// The charts and the splash (lifecycle_pictures_charts.cpp).
void periodic_table(PictureRecipe& r);
void amino_acid_chart(PictureRecipe& r);
void basis_set_chart(PictureRecipe& r);
void splash(PictureRecipe& r);

}  // namespace vextal::app::pictures
