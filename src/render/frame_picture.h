#pragma once
// The off-screen picture a renderer draws its frames into, made once per canvas size and reused
// for every frame of that size, and what its frames keep for the next one.

#include <cstdint>
#include <memory>

namespace vextal::ui {
class Picture;
}  // namespace vextal::ui

namespace vextal::render {

class FrameMemo;

class FramePicture {
 public:
  FramePicture();
  ~FramePicture();
  FramePicture(const FramePicture&) = delete;
  FramePicture& operator=(const FramePicture&) = delete;

  /// The picture for a frame of width x height pixels (16 bits deep): the last frame's picture
  /// when its size is the same (set back to 72 dpi), else a new, white one. Throws
  /// ui::PictureSizeError for a size that cannot be had; the last frame is then kept.
  ui::Picture& prepare(int64_t width, int64_t height);
  /// True when the last prepare handed back the previous frame's picture, content and all.
  bool reused() const { return m_reused; }
  /// The last frame drawn, nullptr before the first; the window shows and exports this one.
  ui::Picture* picture() const { return m_picture.get(); }
  /// Pictures made so far.
  int64_t allocations() const { return m_allocations; }
  /// The depth order and pair lists of the last frames, kept while the molecule is the same.
  FrameMemo& memo() { return *m_memo; }

 private:
  std::unique_ptr<ui::Picture> m_picture;
  std::unique_ptr<FrameMemo> m_memo;
  bool m_reused = false;
  int64_t m_allocations = 0;
};

}  // namespace vextal::render
