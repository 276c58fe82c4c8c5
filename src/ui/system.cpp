/*
 * Wraps Qt's font list, clipboard and beep so that without a GUI application they give empty
 * results or do nothing, though a beep handler still runs.
 */
#include "ui/system.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>
#include <QStringList>

#include "ui/files.h"

namespace vextal::ui {

namespace {

// The cast gives null both for a missing application object and for a plain QCoreApplication.
bool have_gui_app() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

std::function<void()>& beep_handler() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

std::vector<std::string> installed_fonts() {
  std::vector<std::string> out;
  if (!have_gui_app()) return out;
  QSet<QString> seen;
  for (const QString& family : QFontDatabase::families()) {
    if (seen.contains(family)) continue;
    seen.insert(family);
    out.push_back(family.toStdString());
  }
  return out;
}

bool has_clipboard() { return have_gui_app() && QGuiApplication::clipboard() != nullptr; }

std::string clipboard_text() {
  if (!has_clipboard()) return "";
  return QGuiApplication::clipboard()->text().toStdString();
}

void set_clipboard_text(const std::string& text) {
  if (!has_clipboard()) return;
  // Converted first, because fromStdString would turn invalid bytes into replacement characters.
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(to_utf8_from_latin1_if_invalid(text)));
}

void Beep() {
  // An empty handler tests false, so setting nullptr brings back the real beep, which needs a
  // QApplication and not just a QGuiApplication.
  if (auto& h = beep_handler()) {
    h();
    return;
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

void set_beep_handler(std::function<void()> handler) { beep_handler() = std::move(handler); }

}  // namespace vextal::ui
