#pragma once
// An off-screen picture: 32-bit pixels, white when new, with one Graphics object that keeps its
// drawing state for the life of the picture.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/color.h"
#include "base/exceptions.h"

namespace vextal::ui {

class Graphics;

/// A picture could not be made (a size outside 1..32767, or no memory for it). Callers that make
/// pictures from computed sizes catch this.
class PictureSizeError : public base::Exception {
 public:
  using base::Exception::Exception;
};

class Picture {
 public:
  /// Width and height in pixels, each 1..32767, and at most 2^28 pixels in all (1 GiB); anything
  /// else, or too little memory, throws PictureSizeError. The depth is remembered and read back,
  /// but every picture stores 8 bits per channel, so a 16-bit picture keeps colours exactly.
  Picture(int64_t width, int64_t height, int depth = 32);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int64_t Width() const;
  int64_t Height() const;
  int Depth() const;

  /// The same object on every call; its state (colour, pen, font) persists between uses.
  Graphics& graphics();

  /// 1: when this picture is drawn into another, its white pixels are left out. "White" is every
  /// channel at 240 or more, since pictures cut from JPEG tiles carry near-white halos. Any other
  /// value draws every pixel.
  void setTransparent(int value);
  int Transparent() const;

  /// Resolution in dots per inch, 72 for a new picture; written into a saved PNG. Values that are
  /// not positive and finite are ignored.
  double HorizontalResolution() const;
  double VerticalResolution() const;
  void setHorizontalResolution(double dpi);
  void setVerticalResolution(double dpi);

  /// One pixel; coordinates outside the picture are ignored.
  void setPixel(int64_t x, int64_t y, base::Color c);
  /// One pixel's colour; outside the picture it is white.
  base::Color Pixel(int64_t x, int64_t y) const;

  /// Writes a PNG through a temporary file in the same folder, renamed over the target only when
  /// complete, so a failed save leaves any old file untouched. False when it could not be saved.
  bool SavePNG(const std::string& path);
  /// Reads a PNG or JPEG (by content, not by the name's extension); nullptr when the file is
  /// missing, unreadable, or holds no image of an allowed size.
  static std::unique_ptr<Picture> Load(const std::string& path);

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
  friend Impl& picture_impl(Picture&);
  friend const Impl& picture_impl(const Picture&);
};

namespace detail {
/// Picture objects in existence (a closed window's go when it is destroyed).
std::size_t live_picture_count();
}  // namespace detail

}  // namespace vextal::ui
