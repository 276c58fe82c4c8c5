#include "ui/event_loop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <array>
#include <chrono>
#include <random>
#include <utility>

#include "base/platform.h"
#include "ui/controls_text.h"
#include "ui/services.h"
#include "ui/system.h"

namespace vextal::ui {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kYieldInterval = std::chrono::milliseconds(20);

#ifdef Q_OS_MACOS
// Qt calls the Command key Control there; the Control key is Meta.
constexpr Qt::KeyboardModifier kControlModifier = Qt::MetaModifier;
constexpr int kControlKey = Qt::Key_Meta;
#else
constexpr Qt::KeyboardModifier kControlModifier = Qt::ControlModifier;
constexpr int kControlKey = Qt::Key_Control;
#endif

struct InputState {
  bool escape = false;
  bool button = false;
  bool shift = false, option = false, control = false;
  std::array<bool, 128> keys{};
  bool in_yield = false;
  uint64_t passes = 0;
  Clock::time_point last_pass{};
};

InputState& input() {
  static InputState s;
  return s;
}

std::function<Clock::time_point()>& pacing_clock() {
  static std::function<Clock::time_point()> f;
  return f;
}

int classic_code(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Left:
      return 123;
    case Qt::Key_Right:
      return 124;
    case Qt::Key_Down:
      return 125;
    case Qt::Key_Up:
      return 126;
    default:
      break;
  }
  if (qt_key >= 'a' && qt_key <= 'z') return qt_key - 'a' + 'A';
  if (qt_key > 0 && qt_key < 128) return qt_key;
  return -1;
}

void take_modifiers(Qt::KeyboardModifiers m) {
  InputState& s = input();
  s.shift = m.testFlag(Qt::ShiftModifier);
  s.option = m.testFlag(Qt::AltModifier);
  s.control = m.testFlag(kControlModifier);
}

void record_key(const QKeyEvent& e) {
  InputState& s = input();
  const bool press = e.type() == QEvent::KeyPress;
  const int key = e.key();
  if (press && key == Qt::Key_Escape) s.escape = true;
  take_modifiers(e.modifiers());
  // The event of a modifier key itself does not always carry its own change.
  if (key == Qt::Key_Shift) s.shift = press;
  if (key == Qt::Key_Alt) s.option = press;
  if (key == kControlKey) s.control = press;
  if (!press && e.isAutoRepeat()) return;  // a repeating key is still held
  const int code = classic_code(key);
  if (code >= 0) s.keys[static_cast<std::size_t>(code)] = press;
}

void record_mouse(const QMouseEvent& e) {
  input().button = e.buttons() != Qt::NoButton;
  take_modifiers(e.modifiers());
}

// Keeps the input state current at all times; while a yield pass runs it also drops user input
// (and the commands, shortcuts and clicks it would start). Releases and moves still reach the
// top-level window, so Qt's own pointer grab ends; they never reach a widget.
class InputRecorder : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* e) override {
    const bool yielding = input().in_yield;
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        record_key(*static_cast<QKeyEvent*>(e));
        return yielding;
      case QEvent::ShortcutOverride:
        // Accepted: no shortcut is matched, and the key press itself is dropped here.
        if (yielding) e->accept();
        return yielding;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        record_mouse(*static_cast<QMouseEvent*>(e));
        return yielding;
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        record_mouse(*static_cast<QMouseEvent*>(e));
        return yielding && !receiver->isWindowType();
      case QEvent::Enter:
      case QEvent::Leave:
        return yielding && !receiver->isWindowType();
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::InputMethod:
      case QEvent::TabletPress:
      case QEvent::TabletMove:
      case QEvent::TabletRelease:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
      case QEvent::NativeGesture:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::DragLeave:
      case QEvent::Drop:
        return yielding;
      case QEvent::Close:
        return yielding && e->spontaneous();  // the close box clicked during a computation
      case QEvent::ApplicationDeactivate:
        detail::release_all_input();
        return false;
      default:
        return false;
    }
  }
};

QPointer<InputRecorder>& recorder() {
  static QPointer<InputRecorder> r;
  return r;
}

class UiPlatform : public base::Platform {
 public:
  void msgbox(const std::string& text) override { MsgBox(text); }
  void do_events() override { ui::do_events(); }
  void yield_point() override { ui::yield_point(); }
  bool esc_pressed() override { return ui::esc_pressed(); }
  void clear_escape() override { ui::clear_escape(); }
  bool mouse_down() override { return ui::mouse_button_down(); }
  bool key_held(int code) override { return ui::key_held(code); }
  bool shift_held() override { return ui::shift_held(); }
  bool option_held() override { return ui::option_held(); }
  bool control_held() override { return ui::control_held(); }
  double microseconds() override { return clock_micros(); }
  double random01() override { return ui::random01(); }
  void beep() override { ui::beep(); }
  std::string now_sql() override { return now_sql_datetime(); }
};

bool on_gui_thread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

void do_events() {
  if (!on_gui_thread()) return;
  detail::install_input_tracking();
  QCoreApplication::processEvents();
}

void do_events_for(int ms) {
  if (!on_gui_thread()) return;
  detail::install_input_tracking();
  if (ms <= 0)
    QCoreApplication::processEvents();
  else
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

void yield_point() {
  InputState& s = input();
  const Clock::time_point now = detail::pacing_now();
  // A clock that went back (another pacing clock put in place) counts as the interval passed.
  if (now >= s.last_pass && now - s.last_pass < kYieldInterval) return;
  s.last_pass = now;
  if (s.in_yield || !on_gui_thread()) return;
  detail::install_input_tracking();
  // Installing again puts the recorder first among the application's filters, so no filter
  // installed after it (menu shortcuts, say) sees the input this pass drops.
  QCoreApplication::instance()->installEventFilter(recorder());
  struct Pass {
    InputState& s;
    explicit Pass(InputState& st) : s(st) {
      s.in_yield = true;
      ++s.passes;
    }
    ~Pass() { s.in_yield = false; }
  } pass(s);
  // Timers and sockets wait for the next full pass of the event loop; paint events, exposes and
  // the window system's input (recorded and dropped by the filter) are handled now.
  detail::show_held_texts();
  QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers |
                                  QEventLoop::ExcludeSocketNotifiers);
}

bool esc_pressed() { return input().escape; }
void clear_escape() { input().escape = false; }

bool mouse_button_down() {
  return input().button ||
         (QGuiApplication::instance() && QGuiApplication::mouseButtons() != Qt::NoButton);
}

bool key_held(int classic_code) {
  if (classic_code >= 'a' && classic_code <= 'z') classic_code += 'A' - 'a';
  if (classic_code < 0 || classic_code >= static_cast<int>(input().keys.size())) return false;
  return input().keys[static_cast<std::size_t>(classic_code)];
}

bool shift_held() { return input().shift; }
bool option_held() { return input().option; }
bool control_held() { return input().control; }

double clock_micros() {
  const auto since = Clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

double random01() {
  static std::mt19937_64 engine = [] {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), static_cast<unsigned>(Clock::now().time_since_epoch().count())};
    return std::mt19937_64(seq);
  }();
  // The top 53 bits as a fraction: exactly uniform on the doubles k/2^53, never 1.
  return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

void beep() { Beep(); }

std::string now_sql_datetime() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

namespace detail {

void install_input_tracking() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || recorder()) return;
  auto* r = new InputRecorder();
  r->setParent(app);  // goes with the application
  app->installEventFilter(r);
  recorder() = r;
}

base::Platform& ui_platform() {
  static UiPlatform platform;
  return platform;
}

uint64_t yield_passes() { return input().passes; }
bool in_yield_pass() { return input().in_yield; }

void release_all_input() {
  InputState& s = input();
  s.button = false;
  s.shift = s.option = s.control = false;
  s.keys.fill(false);
}

Clock::time_point pacing_now() { return pacing_clock() ? pacing_clock()() : Clock::now(); }

void set_pacing_clock(std::function<Clock::time_point()> now) { pacing_clock() = std::move(now); }

}  // namespace detail

}  // namespace vextal::ui
