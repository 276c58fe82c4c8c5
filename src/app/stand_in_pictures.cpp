/*
 * Renders named pictures from lists of shapes on request and shares them through one process-wide
 * cache. A name is first looked up with find_picture, then leads to a slot in a map guarded by a
 * mutex, and the slot calls back into render_picture when it needs a picture. The accessors at the
 * end turn a null result into an exception. The start-up check asks through the same cache, so it
 * tests the path that later callers use.
 */
#include "app/stand_in_pictures.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "app/lifecycle_pictures.h"
#include "base/array.h"
#include "base/exceptions.h"
#include "ui/graphics.h"

namespace vextal::app {

namespace {

// Colour and pen are set for every shape, so nothing carries over from the one drawn before; text
// size and weight are set only in the text case.
void draw_shape(ui::Graphics& g, const Shape& s) {
  g.setForeColor(s.color);
  g.setPenWidth(s.pen);
  g.setPenHeight(s.pen);
  const auto x = static_cast<double>(s.x), y = static_cast<double>(s.y);
  const auto w = static_cast<double>(s.w), h = static_cast<double>(s.h);
  switch (s.kind) {
    case Shape::Kind::FillRect:
      g.FillRect(x, y, w, h);
      break;
    case Shape::Kind::FrameRect:
      // The far edges sit at x + w - 1 and y + h - 1: with x = 10 and w = 5 the right side is
      // drawn at 14.
      g.DrawLine(x, y, x + w - 1, y);
      g.DrawLine(x + w - 1, y, x + w - 1, y + h - 1);
      g.DrawLine(x + w - 1, y + h - 1, x, y + h - 1);
      g.DrawLine(x, y + h - 1, x, y);
      break;
    case Shape::Kind::FillOval:
      g.FillOval(x, y, w, h);
      break;
    case Shape::Kind::FrameOval:
      g.DrawOval(x, y, w, h);
      break;
    case Shape::Kind::Line:
      // Here w and h are the offset to the end point, so nothing is subtracted: x = 10 and w = 5
      // end at 15.
      g.DrawLine(x, y, x + w, y + h);
      break;
    case Shape::Kind::FillPolygon: {
      // The polygon's points start at element 1.
      base::Array<int64_t> pts(static_cast<int64_t>(s.points.size()));
      // The bound equals the number of values, which gives one element more: four values fill
      // elements 1 to 4 and element 0 stays zero.
      for (size_t i = 0; i < s.points.size(); ++i) pts(static_cast<int64_t>(i) + 1) = s.points[i];
      g.FillPolygon(pts);
      break;
    }
    case Shape::Kind::Text: {
      g.setTextSize(static_cast<float>(s.text_size));
      g.setBold(s.bold);
      // Measured after size and weight are set, since both affect the width.
      const double tw = g.StringWidth(s.text);
      // Baseline about a third of the size below the box's middle centres capitals and digits.
      g.DrawString(s.text, x + (w - tw) / 2, y + h / 2 + s.text_size * 0.35);
      break;
    }
  }
}

struct Cache {
  // Guards the map and the slots in it; std::less<> lets find take a string_view without building
  // a string.
  std::mutex lock;
  std::map<std::string, PictureSlot<ui::Picture>, std::less<>> slots;
};

Cache& cache() {
  static Cache c;
  return c;
}

const ui::Picture& named(std::string_view name) {
  std::shared_ptr<const ui::Picture> p = project_picture(name);
  // Only a failed render gets here; an unknown name has already thrown std::invalid_argument in
  // project_picture.
  if (!p) throw base::Exception("the picture \"" + std::string(name) + "\" could not be made");
  return *p;  // the cache keeps it for the process
}

}  // namespace

std::unique_ptr<ui::Picture> render_picture(const PictureRecipe& recipe) {
  if (!recipe.info) throw std::invalid_argument("a picture description without its picture");
  auto p = std::make_unique<ui::Picture>(recipe.info->width, recipe.info->height);
  ui::Graphics& g = p->graphics();
  g.setForeColor(recipe.background);
  // The background goes down first and shapes follow in list order, so later ones cover earlier
  // ones.
  g.FillRect(0, 0, static_cast<double>(p->Width()), static_cast<double>(p->Height()));
  for (const Shape& s : recipe.shapes) draw_shape(g, s);
  return p;
}

std::shared_ptr<const ui::Picture> project_picture(std::string_view name) {
  const PictureInfo* info = find_picture(name);
  if (!info) throw std::invalid_argument("no project picture named " + std::string(name));
  Cache& c = cache();
  // Held during the render too, so two threads cannot make the same picture twice. The mutex is
  // not recursive: nothing called while rendering may call project_picture.
  std::lock_guard<std::mutex> hold(c.lock);
  auto it = c.slots.find(name);
  if (it == c.slots.end())
    it = c.slots.emplace(std::string(name), PictureSlot<ui::Picture>{}).first;
  return it->second.get([&]() -> std::shared_ptr<const ui::Picture> {
    try {
      return render_picture(stand_in_picture(info->name));
    } catch (const ui::PictureSizeError&) {
      return nullptr;  // no memory now: the slot stays empty and the next call retries
    }
  });
}

std::string project_picture_problem() {
  return startup_picture_problem([](const PictureInfo& info) {
    PictureProbe probe;
    if (std::shared_ptr<const ui::Picture> p = project_picture(info.name)) {
      probe.loaded = true;
      probe.width = p->Width();
      probe.height = p->Height();
    }
    return probe;
  });
}

const ui::Picture& atomset() { return named("atomset"); }
const ui::Picture& atomwaste() { return named("atomwaste"); }
const ui::Picture& pertab() { return named("pertab"); }
const ui::Picture& amino_acids() { return named("amino_acids"); }
const ui::Picture& basis_sets_3() { return named("basis_sets_3"); }
const ui::Picture& splash2() { return named("splash2"); }
const ui::Picture& nums2() { return named("nums2"); }

}  // namespace vextal::app
