/*
 * Turns control rows into live controls on a main window: each row is made through a table from
 * kind to class, given its picture and layout, then has its events joined to the window's member
 * functions. The type of handler in a binding picks one of a few binders, and each binder accepts
 * only the pairs of event and control kind it knows. A wrong row therefore throws while the window
 * is being built instead of leaving an event that does nothing. The bound closures hold a
 * reference to the window, so it must outlive any event they answer.
 */
#include <functional>
#include <string>
#include <type_traits>

#include "app/mainwindow.h"
#include "base/exceptions.h"
#include "ui/controls.h"
#include "ui/picture.h"

namespace vextal::app {

namespace {

// Gives each control class a maker of the same signature, so kMakers can hold them side by side.
template <class T>
void add(MainWindow& w, const ControlRow& row) {
  w.add<T>(row.name, ui::LayoutRecord{}, row.index);
}

using K = ui::ControlKind;
// A kind missing here makes its rows throw in make. An ImageWell row becomes an imagewellset, the
// class that takes its index when constructed.
constexpr struct {
  K kind;
  void (*make)(MainWindow&, const ControlRow&);
} kMakers[] = {
    {K::Label, &add<ui::Label>},
    {K::TextField, &add<ui::TextField>},
    {K::TextArea, &add<ui::TextArea>},
    {K::PushButton, &add<ui::PushButton>},
    {K::RadioButton, &add<ui::RadioButton>},
    {K::PopupMenu, &add<ui::PopupMenu>},
    {K::Slider, &add<ui::Slider>},
    {K::ProgressBar, &add<ui::ProgressBar>},
    {K::Canvas, &add<ui::Canvas>},
    {K::ImageWell, &add<imagewellset>},
    {K::GroupBox, &add<ui::GroupBox>},
    {K::Timer, &add<ui::Timer>},
};

// Made with an empty record: the row's record is applied once the picture is in place.
void make(MainWindow& w, const ControlRow& row) {
  for (const auto& m : kMakers) {
    if (m.kind == row.kind) return m.make(w, row);
  }
  throw base::Exception(std::string("the main window has no control kind for ") + row.name);
}

// The control of the row, looked up by name (and index) with its kind checked.
ui::Control& lookup(const MainWindow& w, const ControlRow& row) {
  // The index matters for the tool wells, which share one name and could not be told apart without
  // it.
  ui::Control* c = w.findControl(row.name, row.index);
  if (!c) throw base::NilObjectException(std::string("no control named ") + row.name);
  if (c->kind() != row.kind) {
    throw base::TypeMismatchException(std::string("control ") + row.name +
                                      " is not of the kind its layout gives");
  }
  return *c;
}

[[noreturn]] void no_such_event(const ui::Control& c, const Binding& b) {
  throw base::Exception("control " + c.Name() + " has no event for " + b.handler_name);
}

// Open, mouse enter and exit, and the focus events are taken by any control; the others belong to
// certain kinds, hence the kind test before each cast. A mismatch breaks out to the throw at the
// end: Change on a Slider, for example, is refused.
void bind_plain(ui::Control& c, const Binding& b, std::function<void()> f) {
  switch (b.event) {
    case Event::Open:
      c.onOpen(std::move(f));
      return;
    case Event::MouseEnter:
      c.onMouseEnter(std::move(f));
      return;
    case Event::MouseExit:
      c.onMouseExit(std::move(f));
      return;
    case Event::GotFocus:
      c.onGotFocus(std::move(f));
      return;
    case Event::LostFocus:
      c.onLostFocus(std::move(f));
      return;
    case Event::Change:
      if (c.kind() == K::PopupMenu) return static_cast<ui::PopupMenu&>(c).onChange(std::move(f));
      break;
    case Event::ValueChanged:
      if (c.kind() == K::Slider) return static_cast<ui::Slider&>(c).onValueChanged(std::move(f));
      break;
    case Event::TextChange:
      if (c.kind() == K::TextField)
        return static_cast<ui::TextField&>(c).onTextChange(std::move(f));
      if (c.kind() == K::TextArea) return static_cast<ui::TextArea&>(c).onTextChange(std::move(f));
      break;
    case Event::Action:
      if (c.kind() == K::PushButton) return static_cast<ui::PushButton&>(c).onAction(std::move(f));
      if (c.kind() == K::RadioButton)
        return static_cast<ui::RadioButton&>(c).onAction(std::move(f));
      if (c.kind() == K::Timer) return static_cast<ui::Timer&>(c).onAction(std::move(f));
      break;
    default:
      break;
  }
  no_such_event(c, b);
}

// For handlers that get the press position and answer true or false; the answer is passed back to
// the control.
void bind_press(ui::Control& c, const Binding& b, std::function<bool(int64_t, int64_t)> f) {
  if (b.event == Event::MouseDown) {
    switch (c.kind()) {
      case K::Canvas:
        return static_cast<ui::Canvas&>(c).onMouseDown(std::move(f));
      case K::Slider:
        return static_cast<ui::Slider&>(c).onMouseDown(std::move(f));
      case K::TextField:
        return static_cast<ui::TextField&>(c).onMouseDown(std::move(f));
      case K::Label:
        return static_cast<ui::Label&>(c).onMouseDown(std::move(f));
      case K::ImageWell:
        return static_cast<ui::ImageWell&>(c).onMouseDown(std::move(f));
      default:
        break;
    }
  }
  no_such_event(c, b);
}

// Drag, release and move are bound for a Canvas only; any other control or event ends in the
// throw.
void bind_point(ui::Control& c, const Binding& b, std::function<void(int64_t, int64_t)> f) {
  if (c.kind() == ui::ControlKind::Canvas) {
    auto& canvas = static_cast<ui::Canvas&>(c);
    switch (b.event) {
      case Event::MouseDrag:
        return canvas.onMouseDrag(std::move(f));
      case Event::MouseUp:
        return canvas.onMouseUp(std::move(f));
      case Event::MouseMove:
        return canvas.onMouseMove(std::move(f));
      default:
        break;
    }
  }
  no_such_event(c, b);
}

void bind_key(ui::Control& c, const Binding& b, std::function<bool(const std::string&)> f) {
  if (b.event == Event::KeyDown) {
    if (c.kind() == ui::ControlKind::Canvas)
      return static_cast<ui::Canvas&>(c).onKeyDown(std::move(f));
    if (c.kind() == ui::ControlKind::TextField)
      return static_cast<ui::TextField&>(c).onKeyDown(std::move(f));
  }
  no_such_event(c, b);
}

void attach(MainWindow& w, ui::Control& c, const Binding& b) {
  // Only the branch for the handler's own type is compiled, which is needed because the calls take
  // different arguments. The lambdas copy the member pointer and hold the window by reference; the
  // binding itself is used only during this call.
  std::visit(
      [&](auto f) {
        using F = decltype(f);
        if constexpr (std::is_same_v<F, PlainHandler>) {
          bind_plain(c, b, [&w, f] { (w.*f)(); });
        } else if constexpr (std::is_same_v<F, KeyHandler>) {
          bind_key(c, b, [&w, f](const std::string& key) { return (w.*f)(key); });
        } else if constexpr (std::is_same_v<F, PressHandler>) {
          bind_press(c, b, [&w, f](int64_t x, int64_t y) { return (w.*f)(x, y); });
        } else if constexpr (std::is_same_v<F, PointHandler>) {
          bind_point(c, b, [&w, f](int64_t x, int64_t y) { (w.*f)(x, y); });
        } else if constexpr (std::is_same_v<F, PaintHandler>) {
          if (b.event != Event::Paint || c.kind() != ui::ControlKind::Canvas) no_such_event(c, b);
          static_cast<ui::Canvas&>(c).onPaint([&w, f](ui::Graphics& g) { (w.*f)(g); });
        } else {
          // What is left is a handler that takes the control's index first. The index is read once
          // now and kept in the lambda: a press at (4, 9) on the third well calls the handler with
          // 2, 4, 9.
          const int64_t index = c.Index();
          bind_press(c, b, [&w, f, index](int64_t x, int64_t y) { return (w.*f)(index, x, y); });
        }
      },
      b.handler);
}

void show_picture(ui::Control& c, const ui::Picture& p) {
  if (c.kind() == ui::ControlKind::ImageWell) {
    static_cast<ui::ImageWell&>(c).setImage(&p);
  } else if (c.kind() == ui::ControlKind::Canvas) {
    static_cast<ui::Canvas&>(c).setBackdrop(&p);
  } else {
    throw base::Exception("control " + c.Name() + " cannot show a picture");
  }
}

}  // namespace

void create_controls(MainWindow& w, std::span<const ControlRow> rows) {
  for (const ControlRow& row : rows) {
    make(w, row);
    if (row.picture) show_picture(lookup(w, row), row.picture());
    lookup(w, row).applyLayout(row.record);
    // Attached last, so none of the row's handlers can run while its starting text, value or place
    // is being applied. Controls of later rows do not exist yet at this point.
    for (const Binding& b : row.events) attach(w, lookup(w, row), b);
  }
}

}  // namespace vextal::app
