#pragma once
// The one implicit instance of a dialog that works for the window whose command opened it.

#include "ui/window.h"

namespace vextal::ui {

/// implicit_instance<T>(owner), but an open T working for another owner is closed first and a
/// new one built for `owner`. T names the owner it works for with `owner()`.
template <class T, class Owner>
T& owned_instance(Owner& owner) {
  T& d = implicit_instance<T>(owner);
  if (&d.owner() == &owner) return d;
  d.Close();
  return implicit_instance<T>(owner);
}

}  // namespace vextal::ui
