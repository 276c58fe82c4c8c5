#pragma once
// Drawing into a Picture with persistent state. Coordinates are pixels, origin top-left, y down;
// every coordinate is truncated toward zero first (NaN counts as 0), and whatever falls outside
// the picture is clipped, never an error. Lines and fills are not antialiased, so their pixels
// are exact; text is.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/array.h"
#include "base/color.h"

namespace vextal::ui {

class Picture;
class Stamp;

/// One oval of a stack for Graphics::FillOvals: its rectangle and colour.
struct FilledOval {
  double x = 0, y = 0, w = 0, h = 0;
  base::Color color;
};

/// A text shape that can be turned, drawn with Graphics::DrawObject.
struct VectorText {
  std::string Text;
  std::string TextFont = "Helvetica";
  /// Pixels; 0 means the default size 12.
  double TextSize = 12;
  bool Bold = false;
  /// Radians, positive turning clockwise on screen: -pi/2 makes the text read upward.
  double Rotation = 0;
  base::Color FillColor;
};

class Graphics {
 public:
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  /// Colour of lines, fills and text; read back exactly as set. Black at first.
  base::Color ForeColor() const;
  void setForeColor(base::Color c);

  /// The pen is a PenWidth x PenHeight rectangle (whole pixels, 1 x 1 at first) whose top-left
  /// corner follows a line, so a thick line lies right of and below its end points. A width or
  /// height of 0 or less draws no lines and no outlines.
  int64_t PenWidth() const;
  void setPenWidth(int64_t w);
  int64_t PenHeight() const;
  void setPenHeight(int64_t h);

  /// Family name; "Helvetica", "Geneva", "System" and unknown names fall back to an installed
  /// sans-serif family, "Monaco" and "Courier" to a monospaced one. "System" at first.
  const std::string& TextFont() const;
  void setTextFont(std::string font);
  /// Pixels. Reads back what was set: 0 at first, and 0 or less draws at the default size 12.
  float TextSize() const;
  void setTextSize(float size);
  bool Bold() const;
  void setBold(bool bold);

  /// Kept and read back; drawing is the same either way.
  bool UseOldRenderer() const;
  void setUseOldRenderer(bool on);

  /// The picture's size in pixels.
  int64_t Width() const;
  int64_t Height() const;

  /// A line with the hanging pen: the pixels swept by the pen rectangle as its corner moves from
  /// (x1, y1) to (x2, y2), both ends included.
  void DrawLine(double x1, double y1, double x2, double y2);
  /// Columns x..x+w-1, rows y..y+h-1 in ForeColor; nothing when w or h is 0 or less.
  void FillRect(double x, double y, double w, double h);
  /// As FillRect, in white, leaving ForeColor as it is.
  void ClearRect(double x, double y, double w, double h);
  /// The ellipse inscribed in the rectangle, filled in ForeColor; the pen plays no part.
  void FillOval(double x, double y, double w, double h);
  /// The same pixels as FillOval of each oval in turn with its colour, ForeColor left at the last
  /// one's colour, but each pixel is written once, with the colour of the last oval covering it.
  /// Meant for shaded discs (nested ovals, outermost first); any stack gives the same picture.
  void FillOvals(std::span<const FilledOval> ovals);
  /// FillOval but for the pixels of the ellipse inscribed in the hole's rectangle (hw or hh 0
  /// or less: no hole): for a disc whose middle something else paints over later anyway.
  void FillOvalLess(double x, double y, double w, double h, double hx, double hy, double hw,
                    double hh);
  /// The ellipse's outline drawn with the pen, lying wholly inside the rectangle.
  void DrawOval(double x, double y, double w, double h);
  /// Points x1, y1, x2, y2, ... from element 1 on (element 0 is not read; a trailing odd element
  /// is ignored); the polygon is closed. Fewer than 3 points fills nothing.
  void FillPolygon(const base::Array<int64_t>& points);
  /// The spans FillPolygon paints, {row, first column, last column} (rows within the picture,
  /// columns not yet clipped to it), so a caller can combine several fills exactly.
  std::vector<std::array<int64_t, 3>> PolygonSpans(const base::Array<int64_t>& points);
  /// The closed outline of the same points with the hanging pen.
  void DrawPolygon(const base::Array<int64_t>& points);

  /// UTF-8 text with its baseline at y and its left end at x. A text holding line ends (CR, LF
  /// or CR LF) draws one line per piece, each one line height below the one before.
  void DrawString(std::string_view text, double x, double y);
  /// Width in pixels of the text in the current font, size and weight (of its widest line).
  double StringWidth(std::string_view text);
  /// Height in pixels of the text laid out in lines of at most wrap pixels (wrap 0 or less: no
  /// wrapping); one line's height for a single-line text.
  int64_t StringHeight(std::string_view text, double wrap);

  /// The whole picture at its own size with its top-left corner at (x, y).
  void DrawPicture(const Picture& p, double x, double y);
  /// The source rectangle (sx, sy, sw, sh) of p scaled into the destination rectangle
  /// (x, y, w, h), each axis by its own factor. A w, h, sw or sh of exactly -10000 stands for the
  /// picture's own width or height; other sizes of 0 or less draw nothing. Parts of the source
  /// rectangle outside p contribute nothing. Reductions average the source pixels under each
  /// destination pixel. ForeColor plays no part; a transparent p leaves its white out.
  void DrawPicture(const Picture& p, double x, double y, double w, double h, double sx, double sy,
                   double sw, double sh);

  /// A stamp with its top-left corner at (x, y): the same pixels as drawing its picture there
  /// with Transparent 1.
  void DrawStamp(const Stamp& s, double x, double y);

  /// The text's baseline starts at (x, y); the text is then turned about that point by its
  /// Rotation.
  void DrawObject(const VectorText& text, double x, double y);

  /// A 32 x 32 caution sign (a yellow triangle with a black "!") with its top-left corner at
  /// (x, y). ForeColor and the pen are left as they were.
  void DrawCautionIcon(double x, double y);

  struct Impl;

 private:
  friend class Picture;
  explicit Graphics(Picture& owner);
  std::unique_ptr<Impl> m_impl;
  friend Impl& graphics_impl(Graphics&);
};

}  // namespace vextal::ui
