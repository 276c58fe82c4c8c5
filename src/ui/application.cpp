/*
 * Holds the single application object, which installs the platform services and runs Qt's event
 * loop. The checks in Impl come before the object registers itself in g_app, so a refused second
 * instance leaves the first in place. run and Quit share a flag and a code, so a quit requested
 * before the loop starts still counts.
 */
#include "ui/application.h"

#include <QApplication>
#include <QThread>

#include "base/exceptions.h"
#include "base/platform.h"
#include "ui/event_loop.h"
#include "ui/window_qt.h"

namespace vextal::ui {

namespace {
Application* g_app = nullptr;
}

struct Application::Impl {
  Impl(int* argc, char** argv) {
    if (g_app) throw base::Exception("There is already an application object");
    // An existing QApplication is used as it is and left alone at the end; own_app is set just for
    // one made here.
    if (!QCoreApplication::instance()) {
      if (!argc) throw base::Exception("The application object needs a QApplication");
      own_app = std::make_unique<QApplication>(*argc, argv);
    }
    detail::require_gui_thread("The application object");
  }

  std::unique_ptr<QApplication> own_app;
  bool quit_requested = false;
  int quit_code = 0;
};

Application::Application() : m_impl(std::make_unique<Impl>(nullptr, nullptr)) {
  g_app = this;
  base::set_platform(&detail::ui_platform());
  detail::install_input_tracking();
  // Closing windows never ends the program by itself: the main window's Close decides.
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

Application::Application(int& argc, char** argv) : m_impl(std::make_unique<Impl>(&argc, argv)) {
  g_app = this;
  base::set_platform(&detail::ui_platform());
  detail::install_input_tracking();
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
  // The windows the layer owns go before the QApplication does.
  for (Window* w : detail::all_windows()) {
    if (w->impl().owned) delete w;
  }
  // The services are withdrawn only if nobody has installed others since.
  if (&base::platform() == &detail::ui_platform()) base::set_platform(nullptr);
  g_app = nullptr;
}

int Application::run() {
  // QCoreApplication::exit has no effect without a running loop, so the stored request has to be
  // answered here.
  if (m_impl->quit_requested) {
    // Quit came before the loop started (from a window's Open, say).
    m_impl->quit_requested = false;
    return m_impl->quit_code;
  }
  const int code = QApplication::exec();
  m_impl->quit_requested = false;
  return code;
}

void Application::Quit(int code) {
  m_impl->quit_requested = true;
  m_impl->quit_code = code;
  QCoreApplication::exit(code);
}

void Application::DoEvents(int ms) { do_events_for(ms); }

Application* App() { return g_app; }

}  // namespace vextal::ui
