// Menu shortcuts, routed by the layer rather than by Qt. Every key press in one of our windows
// runs the enabling pass first (the application's pass polls the arrow keys), so an item the last
// pass disabled can still take its key when the new pass enables it. A Command/Control key that
// an enabled item carries goes to MenuBar::choose and stops there, also while a text field has
// the focus: the program's own Copy, Paste, Cut, Select All and Undo handlers decide what those
// keys do.

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <cctype>

#include "ui/application.h"
#include "ui/dispatch.h"
#include "ui/menu.h"
#include "ui/menu_qt.h"
#include "ui/window.h"

namespace vextal::ui {

namespace detail {

std::optional<QKeyCombination> parse_shortcut(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Qt::KeyboardModifiers mods;
  std::string_view rest = text;
  std::size_t plus;
  // The last '+' separates the key; "Cmd++" would name the plus key.
  while ((plus = rest.find('+')) != std::string_view::npos && plus + 1 < rest.size()) {
    std::string word(rest.substr(0, plus));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "cmd" || word == "command" || word == "ctrl" || word == "control") {
      mods |= Qt::ControlModifier;
    } else if (word == "shift") {
      mods |= Qt::ShiftModifier;
    } else if (word == "option" || word == "opt" || word == "alt") {
      mods |= Qt::AltModifier;
    } else {
      return std::nullopt;
    }
    rest.remove_prefix(plus + 1);
  }
  // Only Command/Control keys are menu keys; anything else would take typed characters away.
  if (!(mods & Qt::ControlModifier) || rest.empty()) return std::nullopt;

  if (rest.size() == 1) {
    const auto c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(rest[0])));
    if (c >= 'A' && c <= 'Z') return QKeyCombination(mods, Qt::Key(Qt::Key_A + (c - 'A')));
    if (c >= '0' && c <= '9') return QKeyCombination(mods, Qt::Key(Qt::Key_0 + (c - '0')));
  }
  const QKeySequence seq =
      QKeySequence::fromString(QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size())),
                               QKeySequence::PortableText);
  if (seq.count() != 1 || seq[0].keyboardModifiers() != Qt::NoModifier ||
      seq[0].key() == Qt::Key_unknown) {
    return std::nullopt;
  }
  return QKeyCombination(mods, seq[0].key());
}

}  // namespace detail

namespace {

constexpr Qt::KeyboardModifiers kMenuModifiers =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

Window* owning_window(QWidget* w) {
  QWidget* top = w->window();
  for (Window* win : window_list()) {
    if (win->frame() == top) return win;
  }
  return nullptr;
}

MenuBar* bar_in_front(Window* target) {
  if (Window* front = frontmost_window(); front && front->menuBar()) return front->menuBar();
  if (Application* app = App(); app && app->menuBar()) return app->menuBar();
  return target->menuBar();
}

// The first item (depth-first) that carries this key, or nullptr; with enabled_only, the
// first that is enabled and visible.
MenuItem* item_for(const MenuItem& root, QKeyCombination key, bool enabled_only) {
  for (int64_t i = 0; i < root.Count(); ++i) {
    MenuItem& item = root.Item(i);
    if (!item.KeyboardShortcut().empty() && item.Count() == 0 && !item.IsSeparator() &&
        (!enabled_only || (item.Enabled() && item.Visible()))) {
      if (auto combo = detail::parse_shortcut(item.KeyboardShortcut()); combo && *combo == key)
        return &item;
    }
    if (MenuItem* found = item_for(item, key, enabled_only)) return found;
  }
  return nullptr;
}

// The item a menu key goes to, nullptr when the key is to go on to the widget: without a
// handler in the frontmost window (a Quit item needs none) a dialog's text field still copies.
MenuItem* item_taking(const MenuItem& root, QKeyCombination key, bool enabled_only) {
  MenuItem* item = item_for(root, key, enabled_only);
  if (!item || item->kind() == MenuItem::Kind::Quit) return item;
  Window* front = frontmost_window();
  return front && front->menuHandlers().has(item->Name()) ? item : nullptr;
}

class MenuKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    const auto type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(obj);
    if (!widget) return false;
    // An ignored key climbs from the focus widget to its parents and passes here again at each
    // step; only the first step counts.
    if (e == m_last && type == m_last_type && m_last_receiver && widget != m_last_receiver &&
        (widget->isAncestorOf(m_last_receiver) || m_last_receiver->isAncestorOf(widget))) {
      m_last_receiver = widget;
      return false;
    }
    m_last = e;
    m_last_type = type;
    m_last_receiver = widget;

    Window* target = owning_window(widget);
    if (!target) return false;  // message boxes, file dialogs, open menus keep their keys
    MenuBar* bar = bar_in_front(target);
    if (!bar) return false;

    auto* key = static_cast<QKeyEvent*>(e);
    const QKeyCombination combo(key->modifiers() & kMenuModifiers, Qt::Key(key->key()));
    const bool menu_key = (combo.keyboardModifiers() & Qt::ControlModifier) != 0;

    if (type == QEvent::ShortcutOverride) {
      // Claiming the key keeps Qt's own shortcuts and the text widgets' standard keys off it;
      // it then arrives here as a key press.
      if (menu_key && item_taking(*bar, combo, false)) {
        e->accept();
        return true;
      }
      return false;
    }

    run_pass(bar);
    if (!menu_key) return false;
    MenuItem* item = item_taking(*bar, combo, true);
    if (!item) return false;
    bar->choose(*item);
    e->accept();
    return true;
  }

 private:
  static void run_pass(MenuBar* bar) {
    guarded("menu enabling", [bar] { bar->runEnablingPass(); });
  }

  const QEvent* m_last = nullptr;
  QEvent::Type m_last_type = QEvent::None;
  QPointer<QWidget> m_last_receiver;
};

}  // namespace

namespace detail {

void install_menu_key_filter() {
  static QPointer<QObject> filter;
  if (filter || !QCoreApplication::instance()) return;
  filter = new MenuKeyFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace detail

}  // namespace vextal::ui
