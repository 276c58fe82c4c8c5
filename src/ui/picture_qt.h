#pragma once
// The Qt side of pictures, for src/ui/*.cpp only: the image behind a Picture and a hook that
// tells a widget showing it that it changed.

#include <QImage>
#include <functional>
#include <memory>

#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::ui {

/// The picture's pixels (QImage::Format_RGB32). Ends any drawing in progress first, so the image
/// is complete. A caller writing through the reference must keep its size and format.
QImage& qimage(Picture& p);
const QImage& qimage(const Picture& p);

/// Called after every drawing call on g (and after Picture::setPixel), with nothing held open;
/// it should be cheap and decide itself whether to repaint now. An empty function removes it.
void set_change_hook(Graphics& g, std::function<void()> hook);

/// Gives p a new size (limits as for a new picture, else PictureSizeError), keeping what fits of
/// its pixels at the top left, white elsewhere, and keeping its one Graphics object with its
/// state, so references held to it stay good (a canvas whose window was resized).
void resize_picture(Picture& p, int64_t width, int64_t height);

/// The picture a graphics object draws into.
Picture& owner_picture(Graphics& g);

/// A new picture holding a copy of image (converted to 32 bits, white where it was transparent);
/// nullptr when the image is null or larger than 32767 pixels on a side.
std::unique_ptr<Picture> picture_from_qimage(const QImage& image);

}  // namespace vextal::ui
