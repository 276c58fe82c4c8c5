#include <QFontDatabase>
#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "ui/controls_qt.h"

namespace vextal::ui {

QString to_qstring(std::string_view text) {
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (!decode.hasError()) return s;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_std(const QString& text) {
  const QByteArray b = text.toUtf8();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

QString to_display_lines(std::string_view text) {
  if (text.find('\r') == std::string_view::npos) return to_qstring(text);
  std::string s;
  s.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      s += text[i];
    } else {
      s += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return to_qstring(s);
}

QString caption_text(std::string_view caption) {
  QString s = to_qstring(caption);
  s.replace(QLatin1Char('&'), QLatin1String("&&"));
  return s;
}

std::vector<std::string> split_rows(std::string_view text) {
  std::vector<std::string> rows;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    rows.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) rows.emplace_back(text.substr(start));
  return rows;
}

int to_int(int64_t v) {
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace {

bool same_name(const std::string& a, const char* b) {
  return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

namespace {

// Asking the font database walks the platform's font configuration each time, and a window
// asks for every control it builds; the installed families stay put while the program runs.
bool has_family(const QString& family) {
  static std::unordered_map<std::string, bool> known;
  const std::string key = family.toStdString();
  auto it = known.find(key);
  if (it == known.end()) it = known.emplace(key, QFontDatabase::hasFamily(family)).first;
  return it->second;
}

}  // namespace

QFont control_font(const QFont& base, const std::string& family, double points, bool bold,
                   bool italic, bool underline) {
  QFont f = base;
  // The layouts were drawn for a narrow 12-pixel system face; a metric twin of Helvetica keeps
  // their captions inside their boxes where the platform's default face is wider.
  static const QString narrow_sans = QStringLiteral("Liberation Sans");
  if (same_name(family, "Monaco") || same_name(family, "Courier")) {
    f.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  } else if (!family.empty() && !same_name(family, "System") &&
             has_family(QString::fromStdString(family))) {
    f.setFamily(QString::fromStdString(family));
  } else if (has_family(narrow_sans)) {
    // "System" and the families the platform lacks ("Helvetica", "Geneva").
    f.setFamily(narrow_sans);
  }
  // Layout sizes are pixels, and so are the program's text sizes (one point per pixel).
  const double size = points > 0 && points < 1000 ? points : 12.0;
  f.setPixelSize(static_cast<int>(size + 0.5));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

std::string key_text(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Left:
      return "\x1C";
    case Qt::Key_Right:
      return "\x1D";
    case Qt::Key_Up:
      return "\x1E";
    case Qt::Key_Down:
      return "\x1F";
    case Qt::Key_Return:
      return "\r";
    case Qt::Key_Enter:
      return "\x03";
    case Qt::Key_Backspace:
      return "\x08";
    case Qt::Key_Tab:
      return "\t";
    case Qt::Key_Escape:
      return "\x1B";
    case Qt::Key_Delete:
      return "\x7F";
    case Qt::Key_Home:
      return "\x01";
    case Qt::Key_End:
      return "\x04";
    case Qt::Key_PageUp:
      return "\x0B";
    case Qt::Key_PageDown:
      return "\x0C";
    default:
      return to_std(e.text());
  }
}

std::string event_where(const Control& c, const char* event) {
  std::string s = c.Name();
  if (c.Index() != kNoIndex) s += "(" + std::to_string(c.Index()) + ")";
  return s + "." + event;
}

}  // namespace vextal::ui
