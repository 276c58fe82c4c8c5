#pragma once
// The project pictures the window draws from (the atom sheet, the waste bin, the charts, the
// splash and the odometer digits), rendered from our stand-in descriptions the first time each
// is asked for and kept for the process. A render that fails leaves nothing cached, so the next
// call tries again.

#include <memory>
#include <string_view>

#include "ui/picture.h"

namespace vextal::app {

struct PictureRecipe;

/// Draws a stand-in description into a new picture of its size. Throws ui::PictureSizeError
/// when the picture cannot be made.
std::unique_ptr<ui::Picture> render_picture(const PictureRecipe& recipe);

/// The cached picture of one of the eighteen names; nullptr when it could not be made (the
/// next call tries again). Throws std::invalid_argument for another name.
std::shared_ptr<const ui::Picture> project_picture(std::string_view name);

/// The start-up check over every project picture: empty when all can be had, else the message
/// naming what is missing or too small.
std::string project_picture_problem();

// One accessor per picture; each throws base::Exception naming the picture when it cannot be
// made. The tool-well icons and the palette face have theirs in project_pictures.h.
const ui::Picture& atomset();
const ui::Picture& atomwaste();
const ui::Picture& pertab();
const ui::Picture& amino_acids();
const ui::Picture& basis_sets_3();
const ui::Picture& splash2();
const ui::Picture& nums2();

}  // namespace vextal::app
