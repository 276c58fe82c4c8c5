#include "render/frame_picture.h"

#include "render/frame_memo.h"
#include "ui/picture.h"

namespace vextal::render {

FramePicture::FramePicture() : m_memo(std::make_unique<FrameMemo>()) {}
FramePicture::~FramePicture() = default;

ui::Picture& FramePicture::prepare(int64_t width, int64_t height) {
  m_reused = m_picture && m_picture->Width() == width && m_picture->Height() == height;
  if (!m_reused) {
    auto fresh = std::make_unique<ui::Picture>(width, height, 16);
    m_picture = std::move(fresh);
    ++m_allocations;
  } else {
    // Every frame is a 72 dpi picture, also when a 360 dpi export marked the last one.
    m_picture->setHorizontalResolution(72);
    m_picture->setVerticalResolution(72);
  }
  return *m_picture;
}

}  // namespace vextal::render
