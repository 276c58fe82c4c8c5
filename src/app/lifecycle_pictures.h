#pragma once
// The eighteen pictures the program ships among its resources: their names, files and sizes,
// the slot that keeps each one once loaded, the start-up check that all of them are there, and
// a description of our own stand-in for each (shapes and texts in the picture's pixels) that a
// generator renders into the shipped JPEG files.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace vextal::app {

struct PictureInfo {
  std::string_view name;                  ///< the accessor's name ("atomset")
  std::string_view file;                  ///< the resource file ("atomset.jpg")
  int64_t width = 0, height = 0;          ///< the size we ship, in pixels
  int64_t min_width = 1, min_height = 1;  ///< the least its users can work with
  std::string_view shows;
};

/// The eighteen, in a fixed order: the ten tool-well icons (normal, then highlighted, per
/// well), the palette face, the atom sheet, the waste bin, the three charts, the splash and the
/// odometer digits.
std::span<const PictureInfo> project_pictures();
/// The entry of an accessor's name (exact case), or nullptr.
const PictureInfo* find_picture(std::string_view name);

/// The cache slot of one picture: empty until a load gives a picture, then that one shared,
/// read-only picture for the rest of the process. A load that gives nothing leaves the slot
/// empty, so the next call tries the file again; a loader that throws passes its failure to the
/// caller and the slot stays empty.
template <typename Picture>
class PictureSlot {
 public:
  using Loader = std::function<std::shared_ptr<const Picture>()>;
  std::shared_ptr<const Picture> get(const Loader& load) {
    if (m_picture) return m_picture;
    std::shared_ptr<const Picture> p = load();
    if (p) m_picture = p;
    return p;
  }
  bool loaded() const { return m_picture != nullptr; }

 private:
  std::shared_ptr<const Picture> m_picture;
};

/// What the start-up learnt of one picture.
struct PictureProbe {
  bool loaded = false;
  int64_t width = 0, height = 0;
};

/// The start-up check of all eighteen pictures, each probed once through `probe`. Empty when
/// every picture loaded at a usable size; else one message naming each missing file and each
/// picture too small for its users, after which the program ends instead of failing later.
std::string startup_picture_problem(const std::function<PictureProbe(const PictureInfo&)>& probe);

/// One drawing step of a stand-in picture, in the picture's pixels.
struct Shape {
  enum class Kind {
    FillRect,     ///< (x, y, w, h)
    FrameRect,    ///< (x, y, w, h) outlined with `pen`
    FillOval,     ///< in the box (x, y, w, h)
    FrameOval,    ///< in the box, outlined with `pen`
    Line,         ///< from (x, y) to (x + w, y + h), `pen` wide
    FillPolygon,  ///< `points` x1, y1, x2, y2, ...
    Text,         ///< `text` centred in the box (x, y, w, h), `text_size` pixels, `bold`
  };
  Kind kind = Kind::FillRect;
  int64_t x = 0, y = 0, w = 0, h = 0;
  base::Color color;
  int64_t pen = 1;
  std::vector<int64_t> points;
  std::string text;
  double text_size = 12;
  bool bold = false;
};

struct PictureRecipe {
  const PictureInfo* info = nullptr;
  base::Color background;     ///< the whole picture is filled with it first
  std::vector<Shape> shapes;  ///< drawn in order
};

/// Our stand-in for the picture of that name. Throws std::invalid_argument for a name that is
/// none of the eighteen.
PictureRecipe stand_in_picture(std::string_view name);

/// The tile colours of the atom sheet: tile n (1..12) shows an atom of this colour. Odd tiles
/// are the unselected atoms, even ones the selected: 1, 2 oxygen; 3, 4 other elements;
/// 5, 6 sulfur and the halogens; 7, 8 nitrogen; 9, 10 hydrogen; 11, 12 carbon.
base::Color atom_tile_color(int64_t n);

}  // namespace vextal::app
