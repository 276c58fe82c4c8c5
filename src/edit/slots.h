#pragma once
// The molecule slots of a main window: slots 1 to 4 hold decks ("Window 1" to "Window 4"), slot
// 5 any text (the Calculation Storage), slot 0 the text before the last load or average. The
// rules here read no window: captions, titles and the parse of a slot on copies of the molecule
// and the window record, so that a command can read every slot it needs before it changes
// anything.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/deck_cleanup.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::edit {

/// The caption of load item n: "load window(" + n + ")=" + name.
std::string slot_caption(int64_t n, std::string_view name);

/// `name` with each line break (CR or LF) made a blank, for a name written into a line.
std::string name_on_one_line(std::string_view name);

/// The caption of name i (0 the main window, 1-4 the slots) in the naming dialog: "window i has
/// no name" for a name of fewer than two characters, else the name as stored.
std::string window_name_caption(int64_t i, std::string_view name);

/// The title of a two-slot average: each name without a trailing ".xyz" and then without a
/// trailing ".in" (any letter case), joined by "+" ("my.input.xyz" + "b" gives "my.input+b",
/// "x.in.xyz" + "y" gives "x+y").
std::string average_title(std::string_view first, std::string_view second);
/// The title of the re-description of slot 2 on slot 1: a trailing ".xyz" becomes ".in" ("b.xyz"
/// gives "b.in", "b.xyz.xyz" gives "b.xyz.in", "b" stays "b").
std::string redescription_title(std::string_view second);

/// One slot's deck as the deck cleanup reads it, on copies.
struct ParsedSlot {
  bool ok = false;
  std::string refusal;  ///< "window k does not read as a deck: " + the cleanup's first message
  core::CleanupKind kind = core::CleanupKind::none;
  core::Globals g;
  core::MainWindowState w;
};

/// Parses the text of slot k of `w` with the deck cleanup (mode 0) on copies of g and w;
/// `in` is the window's cleanup input, whose text is replaced by the slot's. g and w are not
/// changed. A deck the cleanup refuses, or one that gives no atom, is refused.
ParsedSlot parse_slot(const core::Globals& g, const core::MainWindowState& w, int64_t k,
                      const core::CleanupInput& in);

/// "There is no data loaded in window " + n + " so averaging is canceled"
std::string no_data_message(int64_t n);

}  // namespace vextal::edit
