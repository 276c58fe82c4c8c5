#include "app/lifecycle_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "app/lifecycle_open.h"

namespace vextal::app {
namespace {

struct Size {
  int64_t width, height;
};

TEST(ProjectPictures, EighteenFilesWithTheSizesTheirUsersNeed) {
  const auto all = project_pictures();
  ASSERT_EQ(all.size(), 18u);
  std::set<std::string> names;
  for (const PictureInfo& p : all) {
    // A set drops repeats, so the count of 18 after the loop proves that the names are all
    // different.
    names.insert(std::string(p.name));
    EXPECT_EQ(p.file, std::string(p.name) + ".jpg");
    EXPECT_GE(p.width, p.min_width) << p.name;
    EXPECT_GE(p.height, p.min_height) << p.name;
    // The lookup must return the table's own entry, so addresses are compared and not contents.
    EXPECT_EQ(find_picture(p.name), &p);
  }
  EXPECT_EQ(names.size(), 18u);
  // Names are matched with their case: "atomset" exists and "Atomset" does not.
  EXPECT_EQ(find_picture("Atomset"), nullptr);

  struct Case {
    const char* name;
    Size size;
  };
  for (const Case& c : {Case{"smaller", {32, 32}}, Case{"Yarrow", {32, 32}},
                        Case{"image_well_splash_5", {170, 240}}, Case{"atomset", {307, 932}},
                        Case{"atomwaste", {138, 253}}, Case{"pertab", {1500, 950}},
                        Case{"basis_sets_3", {2787, 1512}}, Case{"splash2", {2100, 1500}},
                        Case{"nums2", {95, 1200}}}) {
    const PictureInfo* p = find_picture(c.name);
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(p->width, c.size.width) << c.name;
    EXPECT_EQ(p->height, c.size.height) << c.name;
  }
}

// The serial number is the count of loads at the time of creation, so each load makes a
// distinguishable picture.
struct FakePicture {
  int serial;
};

// A slot keeps only a successful load. A null result or an exception leaves it empty, and the next
// get calls its loader again.
TEST(ProjectPictures, SlotLoadsOnceAndRetriesWhatDidNotLoad) {
  int opened = 0;
  PictureSlot<FakePicture> found;
  const auto load = [&] {
    ++opened;
    return std::make_shared<const FakePicture>(FakePicture{opened});
  };
  const auto first = found.get(load);
  const auto second = found.get(load);
  EXPECT_EQ(first.get(), second.get());  // the same picture object, not a copy
  EXPECT_EQ(opened, 1);

  // Absent: every call tries again and returns nothing.
  int tries = 0;
  PictureSlot<FakePicture> absent;
  const auto none = [&] {
    ++tries;
    return std::shared_ptr<const FakePicture>();
  };
  EXPECT_EQ(absent.get(none), nullptr);
  EXPECT_EQ(absent.get(none), nullptr);
  EXPECT_EQ(tries, 2);
  EXPECT_FALSE(absent.loaded());

  // A loader failure reaches the caller; a later success is kept.
  PictureSlot<FakePicture> flaky;
  // The return type is spelled out because a body that only throws would otherwise be deduced as
  // returning void.
  EXPECT_THROW(flaky.get([]() -> std::shared_ptr<const FakePicture> {
    throw std::runtime_error("decoder failed");
  }),
               std::runtime_error);
  EXPECT_FALSE(flaky.loaded());
  const auto later = flaky.get(load);
  // The loader passed here would return null, so getting the earlier picture back shows that a
  // filled slot does not call its loader.
  EXPECT_EQ(flaky.get(none).get(), later.get());
  EXPECT_TRUE(flaky.loaded());
}

TEST(ProjectPictures, StartupCheckNamesEveryMissingOrTooSmallPicture) {
  const auto probe_all_fine = [](const PictureInfo& p) {
    return PictureProbe{true, p.width, p.height};
  };
  EXPECT_EQ(startup_picture_problem(probe_all_fine), "");

  // Three pictures fail in two ways: atomset is found but too small, and a default PictureProbe
  // reports the other two as not found.
  const std::string message = startup_picture_problem([](const PictureInfo& p) {
    if (p.name == "atomset") return PictureProbe{true, 300, 900};
    if (p.name == "nums2" || p.name == "pertab") return PictureProbe{};
    return PictureProbe{true, p.width, p.height};
  });
  // Missing files are gathered into one sentence, and a picture that is too small gets its own
  // sentence with the actual and the needed size.
  EXPECT_EQ(message,
            "Vextal cannot start: its pictures are incomplete. Missing: pertab.jpg, nums2.jpg. "
            "atomset.jpg is 300 x 900 pixels and needs at least 307 x 932.");
}

// Tells whether a shape lies within a rectangle, edges included. Polygon points are a flat list of
// x, y, x, y, so an empty list or an odd count is reported as not inside.
bool inside(const Shape& s, int64_t left, int64_t top, int64_t width, int64_t height) {
  if (s.kind == Shape::Kind::FillPolygon) {
    for (size_t i = 0; i + 1 < s.points.size(); i += 2) {
      if (s.points[i] < left || s.points[i] > left + width || s.points[i + 1] < top ||
          s.points[i + 1] > top + height)
        return false;
    }
    return !s.points.empty() && s.points.size() % 2 == 0;
  }
  // Width and height may be negative, as for a line drawn leftwards or upwards, so the corners are
  // sorted first. For example, x = 10 with w = -4 covers 6 to 10.
  const int64_t x0 = std::min(s.x, s.x + s.w), x1 = std::max(s.x, s.x + s.w);
  const int64_t y0 = std::min(s.y, s.y + s.h), y1 = std::max(s.y, s.y + s.h);
  return x0 >= left && y0 >= top && x1 <= left + width && y1 <= top + height;
}

TEST(ProjectPictures, StandInsDrawInsideTheirPictures) {
  for (const PictureInfo& p : project_pictures()) {
    const PictureRecipe r = stand_in_picture(p.name);
    EXPECT_EQ(r.info, &p);
    EXPECT_FALSE(r.shapes.empty()) << p.name;
    for (const Shape& s : r.shapes) {
      EXPECT_TRUE(inside(s, 0, 0, p.width, p.height)) << p.name << " " << s.text;
      if (s.kind == Shape::Kind::Text) {
        EXPECT_FALSE(s.text.empty()) << p.name;
      }
    }
  }
  // An unknown name throws here, whereas find_picture answers it with null.
  EXPECT_THROW(stand_in_picture("atoms"), std::invalid_argument);
}

TEST(ProjectPictures, AtomTilesStayInTheirSquaresAndShowNoWhite) {
  // White is the tiles' transparent colour: a white pixel in a ball would be a hole.
  const PictureRecipe r = stand_in_picture("atomset");
  const base::Color white = base::rgb(255, 255, 255);
  EXPECT_EQ(r.background, white);
  // Tile numbers start at 1 and index this array directly. Slot 0 collects the shapes that belong
  // to no tile.
  int per_tile[13] = {};
  for (const Shape& s : r.shapes) {
    EXPECT_NE(s.color, white);
    int owner = 0;
    for (int64_t n = 1; n <= 12; ++n) {
      const TileRect t = atom_tile_source(n);
      // Tiles are 152 pixels wide and high but start 155 and 156 apart, so the gaps keep a shape
      // from fitting into two of them.
      if (inside(s, t.left, t.top, t.width, t.height)) owner = static_cast<int>(n);
    }
    EXPECT_NE(owner, 0) << "a shape outside every tile";
    ++per_tile[owner];
  }
  for (int n = 1; n <= 12; ++n) EXPECT_GT(per_tile[n], 0) << n;
  EXPECT_EQ(atom_tile_color(11), base::rgb(127, 127, 127));
  EXPECT_EQ(atom_tile_color(2), base::rgb(254, 76, 76));
}

TEST(ProjectPictures, LabelledCellsDoNotOverlap) {
  // The palette's cells must each stay in one 20-pixel band, the periodic table's element
  // cells and the odometer's digit cells must not cover one another.
  struct Case {
    const char* name;
    // Picks the shapes that count as cells in this picture. The lambdas below capture nothing, so
    // they convert to a plain function pointer.
    bool (*counts)(const Shape&);
  };
  const Case cases[] = {
      {"image_well_splash_5", [](const Shape& s) { return s.kind == Shape::Kind::FrameRect; }},
      {"pertab",
       [](const Shape& s) { return s.kind == Shape::Kind::FillRect && s.w == 80 && s.h == 80; }},
      {"nums2", [](const Shape& s) { return s.kind == Shape::Kind::Text; }},
  };
  for (const Case& c : cases) {
    // The picture outlives the loop: the cells point into it.
    const auto picture = stand_in_picture(c.name);
    std::vector<const Shape*> cells;
    for (const Shape& s : picture.shapes) {
      if (c.counts(s)) cells.push_back(&s);
    }
    // Guards against a filter that matches nothing, which would let the pair loop pass without
    // comparing any cells.
    EXPECT_GT(cells.size(), 10u) << c.name;
    for (size_t i = 0; i < cells.size(); ++i) {
      for (size_t j = i + 1; j < cells.size(); ++j) {
        const Shape& a = *cells[i];
        const Shape& b = *cells[j];
        // Two cells are apart if one ends at or before the start of the other in x or in y.
        // Touching is allowed: a cell 80 wide at x = 0 and the next at x = 80 pass.
        const bool apart =
            a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << c.name << ": " << a.text << a.x << "," << a.y << " and " << b.x << ","
                           << b.y;
      }
    }
  }
  std::set<std::string> symbols;
  for (const Shape& s : stand_in_picture("pertab").shapes) {
    // Bold text 50 high singles out the element symbols from the other labels. Nobelium is element
    // 102, so a table from H to No gives 102 different symbols, and a repeated one would lower the
    // count.
    if (s.kind == Shape::Kind::Text && s.bold && s.h == 50) symbols.insert(s.text);
  }
  EXPECT_EQ(symbols.size(), 102u);
  EXPECT_TRUE(symbols.count("Fe") && symbols.count("No") && symbols.count("H"));
}

}  // namespace
}  // namespace vextal::app
