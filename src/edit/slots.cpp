/*
 * Holds the text rules for slot names and the parse of one slot on copies. The captions and titles
 * are built from the strings passed in and touch no shared state. parse_slot gives each caller its
 * own molecule and window record, so several slots can be read in turn without affecting one
 * another.
 */
#include "edit/slots.h"

#include <algorithm>

#include "base/text.h"

namespace vextal::edit {

namespace {

bool ends_with_nocase(std::string_view s, std::string_view tail) {
  // The length test comes first because the subtraction is unsigned and would wrap for a string
  // shorter than the tail.
  return s.size() >= tail.size() && base::equals_nocase(s.substr(s.size() - tail.size()), tail);
}

std::string_view without_tail(std::string_view s, std::string_view tail) {
  return ends_with_nocase(s, tail) ? s.substr(0, s.size() - tail.size()) : s;
}

}  // namespace

std::string slot_caption(int64_t n, std::string_view name) {
  return "load window(" + std::to_string(n) + ")=" + std::string(name);
}

std::string name_on_one_line(std::string_view name) {
  std::string s(name);
  std::replace_if(
      s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return s;
}

std::string window_name_caption(int64_t i, std::string_view name) {
  if (name.size() < 2) return "window " + std::to_string(i) + " has no name";
  return std::string(name);
}

std::string average_title(std::string_view first, std::string_view second) {
  auto bare = [](std::string_view s) {
    // The order matters: ".xyz" goes first, then ".in", each at most once, so "x.xyz.in" becomes
    // "x.xyz".
    return std::string(without_tail(without_tail(s, ".xyz"), ".in"));
  };
  return bare(first) + "+" + bare(second);
}

std::string redescription_title(std::string_view second) {
  if (!ends_with_nocase(second, ".xyz")) return std::string(second);
  return std::string(second.substr(0, second.size() - 4)) + ".in";
}

ParsedSlot parse_slot(const core::Globals& g, const core::MainWindowState& w, int64_t k,
                      const core::CleanupInput& in) {
  // The braces copy g and w into the result, and the cleanup below works on those copies.
  ParsedSlot p{false, {}, core::CleanupKind::none, g, w};
  core::CleanupInput slot_in = in;
  const std::string text = w.window_text[k];
  slot_in.text = text;
  slot_in.mode = 0;
  const core::DeckOutcome out = core::cleanup_input_file(p.g, p.w, slot_in);
  p.kind = out.cleanup;
  // A deck can fail in two ways: the cleanup refuses it, or accepts it without finding an atom.
  // Its first message is quoted only for a refusal that has one; otherwise the text is "no atom
  // line".
  if (out.cleanup == core::CleanupKind::refused || p.g.natoms < 1) {
    const bool reason = out.cleanup == core::CleanupKind::refused && !out.messages.empty();
    p.refusal = "window " + std::to_string(k) + " does not read as a deck: " +
                (reason ? out.messages.front() : std::string("no atom line"));
    return p;
  }
  p.ok = true;
  return p;
}

// Shared by the averages and delta_q, so a change of wording shows up in both.
std::string no_data_message(int64_t n) {
  return "There is no data loaded in window " + std::to_string(n) + " so averaging is canceled";
}

}  // namespace vextal::edit
