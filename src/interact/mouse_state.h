#pragma once
// What the canvas gesture and the rotation panel keep per main window besides MainWindowState:
// the window part holds one MouseState and passes it to every handler.

#include "interact/mouse_turns.h"

namespace vextal::interact {

struct MouseState {
  /// The trash step of this gesture has run: its atoms are gone, so later drag events of the
  /// gesture neither drop nor move anything (the press resets it).
  bool trash_dropped = false;
  /// The molecule was turned since its deck text was last written from the coordinates: the
  /// release and the sliders' mouse exit rewrite a Cartesian deck only then.
  bool deck_behind = false;
  /// The ribbon turns of this gesture in the order the drag made them (the press resets it);
  /// the release turns the atoms by the same rotation.
  TurnMatrix ribbon_turn;
};

}  // namespace vextal::interact
