/*
 * Makes, reads, writes, loads, saves and resizes pictures held as 32-bit images. Each picture
 * pairs one QImage with the Graphics that draws on it, and qimage() stands between the two: it
 * flushes the Graphics and drops its raster before handing out the image, so pixel code here goes
 * through it. New pictures and resizes take their white image from blank_image, which throws
 * PictureSizeError, while loading and converting report failure as a null pointer.
 */
#include "ui/picture.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "base/numeric.h"
#include "ui/graphics_impl.h"
#include "ui/picture_qt.h"

namespace vextal::ui {

namespace {

constexpr int64_t kMaxSide = 32767;
constexpr double kMetersPerInch = 0.0254;

// 72 dpi is 2834.6 dots per meter and becomes 2835. The clamp keeps a tiny resolution at 1 rather
// than 0, and a huge one within int.
int dots_per_meter(double dpi) {
  return static_cast<int>(std::clamp<int64_t>(base::itrunc(std::round(dpi / kMetersPerInch)), 1,
                                              std::numeric_limits<int>::max()));
}

// PNG stores whole dots per meter, so 72 dpi comes back as 72.009: snap to the whole number.
double dpi_from(int dots_per_m) {
  const double dpi = dots_per_m * kMetersPerInch;
  const double whole = std::round(dpi);
  // Rounding to whole dots moves a resolution by at most half of 0.0254, about 0.013 dpi, well
  // inside the 0.05 allowed here. A real fraction survives: 2854 dots per meter stays 72.4916.
  return std::abs(dpi - whole) < 0.05 ? whole : dpi;
}

bool usable_dpi(double dpi) { return std::isfinite(dpi) && dpi > 0; }

// A 32767 x 32767 picture would take 4 GiB; the largest the program makes are a few tens of
// millions of pixels.
constexpr int64_t kMaxPixels = int64_t{1} << 28;

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// Pictures of several megabytes (the 4x pictures of the high-resolution renderers) get memory of
// their own, on 2 MB pages where the system gives them on request: their rows are a few kB
// apart, so drawing down a column or reducing four rows at once would otherwise need a new page
// table entry every row or two.
constexpr int64_t kLargePictureBytes = int64_t{4} << 20;
constexpr size_t kLargePage = size_t{2} << 20;

struct Mapping {
  void* start;
  size_t size;
};

// QImage calls this when the last image sharing the memory goes, so copies of a picture's image
// may outlive the picture.
void unmap(void* info) {
  const auto* m = static_cast<Mapping*>(info);
  munmap(m->start, m->size);
  delete m;
}

// A picture's image on memory mapped for it, aligned to the large page; a null image when
// the memory cannot be had.
QImage mapped_image(int width, int height) {
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  // Rounded up to whole large pages: 1500 x 1000 pixels need 6,000,000 bytes and get three pages,
  // 6,291,456 bytes.
  const size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  // One large page more than needed, so that an aligned start exists wherever the system places
  // the block.
  void* at = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                  -1, 0);
  if (at == MAP_FAILED) return {};
  // Only the aligned part is kept.
  const auto first = reinterpret_cast<uintptr_t>(at);
  const uintptr_t start = (first + kLargePage - 1) & ~(uintptr_t{kLargePage} - 1);
  if (start > first) munmap(at, start - first);
  // The head cut off above is always shorter than a large page, so this tail is never empty; head
  // and tail together make up the extra page.
  munmap(reinterpret_cast<void*>(start + size), kLargePage - (start - first));
  // Only a hint, so its result is not checked: if refused, the memory still works on ordinary
  // pages.
  madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
  auto* mapping = new Mapping{reinterpret_cast<void*>(start), size};
  QImage image(reinterpret_cast<uchar*>(start), width, height, 4 * static_cast<qsizetype>(width),
               QImage::Format_RGB32, unmap, mapping);
  if (image.isNull()) unmap(mapping);
  return image;
}
#endif

QImage blank_image(int64_t width, int64_t height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
    throw PictureSizeError("A picture of " + size +
                           " pixels cannot be made: each side must be 1 to 32767 pixels.");
  // The sides are checked first, so this product cannot overflow. 16384 x 16384 is exactly the
  // limit and passes; 32767 x 32767 passes the side check but stops here.
  if (width * height > kMaxPixels)
    throw PictureSizeError("A picture of " + size + " pixels is too large to be made.");
  QImage image;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (width * height * 4 >= kLargePictureBytes)
    image = mapped_image(static_cast<int>(width), static_cast<int>(height));
#endif
  // Reached with a null image for small pictures, on other systems, and when the mapping failed;
  // Qt's own allocation then serves.
  if (image.isNull())
    image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull())
    throw PictureSizeError("Not enough memory for a picture of " + size + " pixels.");
  // Qt leaves a new image's pixels uninitialized, so without this a picture would start with
  // arbitrary content.
  image.fill(0xFFFFFFFFu);
  return image;
}

}  // namespace

namespace {
std::size_t g_live_pictures = 0;
}  // namespace

Picture::Impl& picture_impl(Picture& p) { return *p.m_impl; }
const Picture::Impl& picture_impl(const Picture& p) { return *p.m_impl; }

Picture::Picture(int64_t width, int64_t height, int depth) : m_impl(std::make_unique<Impl>()) {
  m_impl->image = blank_image(width, height);
  // The depth is only recorded; the image has 32 bits per pixel whatever was asked for.
  m_impl->depth = depth;
  m_impl->graphics.reset(new Graphics(*this));
  ++g_live_pictures;  // last: a picture that failed to be made was never one
}

Picture::~Picture() { --g_live_pictures; }

std::size_t detail::live_picture_count() { return g_live_pictures; }

int64_t Picture::Width() const { return m_impl->image.width(); }
int64_t Picture::Height() const { return m_impl->image.height(); }
int Picture::Depth() const { return m_impl->depth; }
Graphics& Picture::graphics() { return *m_impl->graphics; }

void Picture::setTransparent(int value) { m_impl->transparent = value; }
int Picture::Transparent() const { return m_impl->transparent; }

double Picture::HorizontalResolution() const { return m_impl->dpi_x; }
double Picture::VerticalResolution() const { return m_impl->dpi_y; }
void Picture::setHorizontalResolution(double dpi) {
  // A zero, negative, infinite or NaN value is ignored and the earlier resolution stays.
  if (usable_dpi(dpi)) m_impl->dpi_x = dpi;
}
void Picture::setVerticalResolution(double dpi) {
  if (usable_dpi(dpi)) m_impl->dpi_y = dpi;
}

void Picture::setPixel(int64_t x, int64_t y, base::Color c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  QImage& img = qimage(*this);
  reinterpret_cast<uint32_t*>(img.scanLine(static_cast<int>(y)))[x] = pixel_of(c);
  graphics_impl(*m_impl->graphics).changed();
}

base::Color Picture::Pixel(int64_t x, int64_t y) const {
  // Outside the picture every pixel reads as white, and setPixel ignores writes there.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return base::Color(0xFFFFFFu);
  const QImage& img = qimage(*this);
  const uint32_t px = reinterpret_cast<const uint32_t*>(img.constScanLine(static_cast<int>(y)))[x];
  // The top byte of an RGB32 pixel carries no color, so it is masked off.
  return base::Color(px & 0xFFFFFFu);
}

bool Picture::SavePNG(const std::string& path) {
  if (path.empty()) return false;
  QImage& img = qimage(*this);
  // The resolution lives in the Impl, not in the image, so it must be copied over before writing
  // or the file would not carry it.
  img.setDotsPerMeterX(dots_per_meter(m_impl->dpi_x));
  img.setDotsPerMeterY(dots_per_meter(m_impl->dpi_y));
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves an existing file as it was.
  QSaveFile file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, "png");
  if (!writer.write(img)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

std::unique_ptr<Picture> Picture::Load(const std::string& path) {
  if (path.empty()) return nullptr;
  QImageReader reader(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
  // The content decides, not the file extension: a JPEG named .png still loads.
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  // Refuses an oversized file before its pixels are decoded. Where the format cannot tell its size
  // in advance, picture_from_qimage applies the same limits after decoding.
  if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide ||
                         int64_t{size.width()} * size.height() > kMaxPixels))
    return nullptr;
  const QImage image = reader.read();
  if (image.isNull()) return nullptr;
  auto picture = picture_from_qimage(image);
  if (!picture) return nullptr;
  // A file without a stated resolution reads as Qt's default; ours is 72 dpi.
  const QImage fresh(1, 1, QImage::Format_RGB32);
  if (image.dotsPerMeterX() != fresh.dotsPerMeterX() && image.dotsPerMeterX() > 0)
    picture->m_impl->dpi_x = dpi_from(image.dotsPerMeterX());
  if (image.dotsPerMeterY() != fresh.dotsPerMeterY() && image.dotsPerMeterY() > 0)
    picture->m_impl->dpi_y = dpi_from(image.dotsPerMeterY());
  return picture;
}

QImage& qimage(Picture& p) {
  Graphics::Impl& g = graphics_impl(p.graphics());
  g.flush();
  g.forget_raster();
  return picture_impl(p).image;
}

// Reading needs the same flush, so even a const picture changes its Graphics' state here.
const QImage& qimage(const Picture& p) {
  Graphics::Impl& g = graphics_impl(*picture_impl(p).graphics);
  g.flush();
  g.forget_raster();
  return picture_impl(p).image;
}

void set_change_hook(Graphics& g, std::function<void()> hook) {
  graphics_impl(g).hook = std::move(hook);
}

void resize_picture(Picture& p, int64_t width, int64_t height) {
  // Made before the old image is touched: if the new size is refused, the exception leaves the
  // picture unchanged.
  QImage next = blank_image(width, height);
  const QImage& old = qimage(p);
  const int rows = std::min(old.height(), next.height());
  const auto bytes = static_cast<size_t>(std::min(old.width(), next.width())) * 4;
  // Keeps the top left part both sizes share. Going from 100 x 50 to 80 x 60 copies 50 rows of 320
  // bytes and leaves the last 10 rows white.
  for (int y = 0; y < rows; ++y) std::memcpy(next.scanLine(y), old.constScanLine(y), bytes);
  picture_impl(p).image = std::move(next);
  graphics_impl(p.graphics()).forget_raster();
}

Picture& owner_picture(Graphics& g) { return graphics_impl(g).owner; }

std::unique_ptr<Picture> picture_from_qimage(const QImage& image) {
  if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide) return nullptr;
  std::unique_ptr<Picture> picture;
  try {
    // A picture with sides in range can still have too many pixels or find no memory; the catch
    // turns that into a null result.
    picture = std::make_unique<Picture>(image.width(), image.height(), 32);
  } catch (const PictureSizeError&) {
    return nullptr;
  }
  QImage& target = qimage(*picture);
  if (image.hasAlphaChannel()) {
    QPainter painter(&target);  // over the new picture's white
    painter.drawImage(0, 0, image);
  } else {
    target = image.convertToFormat(QImage::Format_RGB32);
    if (target.isNull()) return nullptr;
  }
  return picture;
}

}  // namespace vextal::ui
