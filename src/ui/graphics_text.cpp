// Text, rotated text and the caution sign: the parts drawn through the open QPainter.

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>

#include "base/numeric.h"
#include "ui/graphics.h"
#include "ui/graphics_impl.h"

namespace vextal::ui {

namespace {

// Size in pixels that make_font uses when the requested size is zero, negative or not finite.
constexpr double kDefaultTextSize = 12;
constexpr double kMaxTextSize = 1000;  // beyond this Qt spends long rasterising glyph caches

// Lengths are compared too, since std::equal with both end iterators is false for ranges of
// different length. The casts keep tolower defined for bytes above 127.
bool equals_no_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The classic families are rarely installed: use fontconfig's match when it has the right
// pitch (Helvetica finds a metric twin, Courier a monospaced one), else a generic family.
QString resolve_family(const std::string& name) {
  // Keyed by the exact spelling, so "courier" and "Courier" are resolved separately. Entries are
  // never dropped: a family installed after its name was first asked for is not noticed.
  static std::map<std::string, QString> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const bool mono = equals_no_case(name, "Monaco") || equals_no_case(name, "Courier");
  const QString wanted = QString::fromStdString(name);
  QString family;
  if (!name.empty() && QFontDatabase::hasFamily(wanted)) {
    family = wanted;
  } else {
    QFont probe(name.empty() || equals_no_case(name, "System") ? QStringLiteral("sans-serif")
                                                               : wanted);
    const QFontInfo matched(probe);
    // With Courier not installed, a fixed-pitch match is kept and a proportional one gives way to
    // "monospace". A name other than Monaco or Courier is expected to be proportional, so a
    // fixed-pitch match for it ends at "sans-serif". "System" takes the generic branch whatever
    // was matched.
    if (matched.fixedPitch() == mono && !equals_no_case(name, "System")) {
      family = matched.family();
    } else {
      family = QFontInfo(QFont(mono ? QStringLiteral("monospace") : QStringLiteral("sans-serif")))
                   .family();
    }
  }
  cache.emplace(name, family);
  return family;
}

// The lead byte tells how many continuation bytes must follow, each of the form 10xxxxxx: C3 A9
// passes, while E9 followed by a space fails. A single bad byte rejects the whole string, and an
// empty one passes.
bool valid_utf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
    } else if (c >= 0x80) {
      return false;
    }
    // Keeps the loop below from reading past the end: with 3 bytes and a lead byte C3 at i = 2,
    // extra is 1 but 0 bytes remain. The subtraction cannot wrap, as i < s.size() here.
    if (extra > s.size() - i - 1) return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

// Calls fn(piece, index) for each line of text split at CR LF, CR or LF.
template <typename Fn>
void for_lines(std::string_view text, Fn&& fn) {
  size_t start = 0, index = 0;
  // Running on to i == text.size() delivers the last line, which has no line end of its own. Empty
  // text therefore gives one empty piece, and "a\n" gives "a" and then "".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    fn(text.substr(start, i - start), index++);
    // Steps over the LF of a CR LF pair so that it does not end a second, empty line: in "a\r\nb"
    // the next piece starts at 3.
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
}

QColor qcolor(base::Color c) { return QColor(c.red(), c.green(), c.blue()); }

}  // namespace

QFont make_font(const std::string& family, double pixel_size, bool bold) {
  QFont font(resolve_family(family));
  const double size = std::isfinite(pixel_size) && pixel_size > 0
                          ? std::min(pixel_size, kMaxTextSize)
                          : kDefaultTextSize;
  // Rounded to the nearest whole pixel, so 12.6 gives 13. The lower bound of 1 is for sizes such
  // as 0.3, which round to 0, a size Qt does not accept.
  font.setPixelSize(static_cast<int>(std::max<int64_t>(1, base::itrunc(std::round(size)))));
  font.setBold(bold);
  return font;
}

// Text that is not valid UTF-8 is read as Latin-1, where each byte is one character. The drawing
// and measuring methods call this line by line, so one line's bytes do not change how another is
// read.
QString text_to_qstring(std::string_view text) {
  const auto n = static_cast<qsizetype>(text.size());
  return valid_utf8(text) ? QString::fromUtf8(text.data(), n) : QString::fromLatin1(text.data(), n);
}

const QFont& Graphics::Impl::current_font() {
  // Built on first use and then kept: a change of font_name, text_size or bold shows only once
  // font has been emptied. The metrics below are kept in the same way.
  if (!font) font = make_font(font_name, text_size, bold);
  return *font;
}

const QFontMetricsF& Graphics::Impl::current_metrics() {
  if (!metrics) metrics.emplace(current_font(), &image());
  return *metrics;
}

QPainter& Graphics::Impl::open_painter() {
  if (!held.empty()) draw_held();
  if (!painter.isActive()) {
    painter.begin(&image());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // A freshly begun painter has Qt's default pen and font, so both must be set again below.
    painter_state_stale = true;
  }
  if (painter_state_stale) {
    painter.setPen(qcolor(fore));
    painter.setFont(current_font());
    painter_state_stale = false;
  }
  return painter;
}

void Graphics::DrawString(std::string_view text, double x, double y) {
  const int64_t ix = clamp_coordinate(x), iy = clamp_coordinate(y);
  const double left = static_cast<double>(ix);
  const double base = static_cast<double>(iy);
  // Far-off text is skipped: Qt's coordinates are 32-bit.
  if (!text.empty() && std::abs(left) < 1e8 && std::abs(base) < 1e8 &&
      !(is_label(text, m_impl->current_font().pixelSize()) && m_impl->draw_label(text, ix, iy))) {
    QPainter& p = m_impl->open_painter();
    // The y given is the baseline of the first line. With base 20 and a spacing of 15 the third
    // line is drawn at 50; empty lines draw nothing but still take up their step.
    const double step = m_impl->current_metrics().lineSpacing();
    for_lines(text, [&](std::string_view piece, size_t i) {
      if (!piece.empty())
        p.drawText(QPointF(left, base + static_cast<double>(i) * step), text_to_qstring(piece));
    });
  }
  m_impl->changed();
}

double Graphics::StringWidth(std::string_view text) {
  // The same test as in DrawString, so that text which may be drawn as a label is also measured as
  // one.
  if (is_label(text, m_impl->current_font().pixelSize())) return m_impl->label_width(text);
  const QFontMetricsF& fm = m_impl->current_metrics();
  double widest = 0;
  for_lines(text, [&](std::string_view piece, size_t) {
    widest = std::max(widest, fm.horizontalAdvance(text_to_qstring(piece)));
  });
  return widest;
}

int64_t Graphics::StringHeight(std::string_view text, double wrap) {
  const QFontMetricsF& fm = m_impl->current_metrics();
  const int64_t limit = clamp_coordinate(wrap);
  int64_t lines = 0;
  for_lines(text, [&](std::string_view piece, size_t) {
    // A limit of zero or less means no wrapping, and an empty line still counts as one.
    if (limit <= 0 || piece.empty()) {
      ++lines;
      return;
    }
    // The box is made far taller than any text so that only its width governs the wrapping.
    const QRectF box = fm.boundingRect(QRectF(0, 0, static_cast<double>(limit), 1e9),
                                       Qt::TextWordWrap, text_to_qstring(piece));
    lines += std::max<int64_t>(1, base::itrunc(std::round(box.height() / fm.lineSpacing())));
  });
  // The first line counts with the font's full height and each further one with the line spacing:
  // height 14, spacing 16 and 3 lines give 14 + 2 * 16 = 46.
  const double height = fm.height() + static_cast<double>(lines - 1) * fm.lineSpacing();
  // The small subtraction keeps floating-point noise from adding a pixel: 46.0000001 gives 46, not
  // 47.
  return base::itrunc(std::ceil(height - 1e-6));
}

void Graphics::DrawObject(const VectorText& text, double x, double y) {
  const double px = static_cast<double>(clamp_coordinate(x));
  const double py = static_cast<double>(clamp_coordinate(y));
  if (!text.Text.empty() && std::abs(px) < 1e8 && std::abs(py) < 1e8) {
    QPainter& p = m_impl->open_painter();
    const QFont font = make_font(text.TextFont, text.TextSize, text.Bold);
    const QFontMetricsF fm(font, &m_impl->image());
    // The painter is shared and stays open. Without save and restore, the next DrawString would
    // inherit this transform, pen and font, because painter_state_stale would still be false.
    p.save();
    p.translate(px, py);
    // Rotation is in radians and Qt wants degrees. The turn is about (px, py), and as it is set
    // before drawing, further lines step along the turned axis.
    if (std::isfinite(text.Rotation)) p.rotate(text.Rotation * 180 / std::numbers::pi);
    p.setPen(qcolor(text.FillColor));
    p.setFont(font);
    for_lines(text.Text, [&](std::string_view piece, size_t i) {
      if (!piece.empty())
        p.drawText(QPointF(0, static_cast<double>(i) * fm.lineSpacing()), text_to_qstring(piece));
    });
    p.restore();
  }
  m_impl->changed();
}

void Graphics::DrawCautionIcon(double x, double y) {
  const double px = static_cast<double>(clamp_coordinate(x));
  const double py = static_cast<double>(clamp_coordinate(y));
  if (std::abs(px) < 1e8 && std::abs(py) < 1e8) {
    QPainter& p = m_impl->open_painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(px, py);
    QPainterPath triangle;
    // Coordinates are relative to (x, y), the top left corner of a sign about 32 pixels square.
    // The bar and the dot are both centred on the triangle's axis at 16: 14.4 + 3.2 / 2 = 16.
    triangle.moveTo(16, 2);
    triangle.lineTo(30.5, 29);
    triangle.lineTo(1.5, 29);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 204, 0));
    p.drawPath(triangle);
    // An outline would widen the bar and the dot and close the 1.6 pixel gap between them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(14.4, 10, 3.2, 11.5), 1.2, 1.2);
    p.drawEllipse(QPointF(16, 25), 1.9, 1.9);
    p.restore();
  }
  m_impl->changed();
}

}  // namespace vextal::ui
