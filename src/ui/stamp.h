#pragma once
// A picture drawn many times with its near-white pixels left out (an atom tile): its other
// pixels are kept once as runs, so each drawing copies runs instead of testing every pixel.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vextal::ui {

class Picture;

class Stamp {
 public:
  /// The pixels of p that are not near white (a channel below 240), as p holds them now; later
  /// changes to p do not reach the stamp.
  explicit Stamp(const Picture& p);
  int64_t Width() const { return m_width; }
  int64_t Height() const { return m_height; }

 private:
  friend class Graphics;
  struct Run {
    int64_t row = 0, column = 0, length = 0;
    size_t first = 0;  // into m_pixels
  };
  std::vector<Run> m_runs;
  std::vector<uint32_t> m_pixels;
  int64_t m_width = 0, m_height = 0;
};

}  // namespace vextal::ui
