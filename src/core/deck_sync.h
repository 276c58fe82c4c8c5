#pragma once
// Keeping the deck text and the molecule in step: writing the deck the current mode asks for,
// and reading an edited Z-matrix deck back.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/deck_cartesian_write.h"
#include "core/deck_read.h"

namespace vextal::core {

struct Globals;

enum class DeckKind { gaussian, cartesian, zmatrix };

/// The writer update_text uses: Gaussian mode first, then a Cartesian deck (Qxyz), else the
/// Z-matrix writer (whatever Qint holds).
DeckKind deck_kind_for(const Globals& g, bool gaussian_mode);

struct UpdateTextInput {
  /// The writer's window hooks; its gaussian_mode is the window's Gaussian-mode check mark.
  CartesianWriteOptions cartesian;
  /// The text area's text now.
  std::string_view current_text;
  /// The text the window last put into the text area or last had read into the molecule;
  /// nullopt when it does not keep one (the text is then taken as unchanged).
  std::optional<std::string_view> last_synced_text;
};

struct UpdateTextResult {
  /// Put `text` into the text area and redraw it at once; false: leave the text area alone.
  bool replace = false;
  std::string text;
  DeckKind kind = DeckKind::cartesian;
  /// What the Cartesian writer asks of the window besides the text (when kind is cartesian).
  CartesianDeck cartesian;
  /// The text area held typed text that was read into the molecule before the deck was
  /// written anew.
  bool read_typed_text = false;
  /// The reader's report on the typed text (charge total and compare captions to show).
  DeckReadResult typed_read;
  /// Why typed text was left alone (it could not be read as the current kind of deck), or the
  /// coordinate conversion's report on a typed Z-matrix; the caller may show it, or not, as the
  /// path it runs on suits.
  std::string message;
};

/// Reads text typed into the text area with the reader of the deck kind in force (a Z-matrix
/// then also rebuilds the Cartesian coordinates). A text that is no such deck, or any text in
/// Gaussian mode without `gaussian_reader`, changes nothing: read_typed_text stays false and
/// message says why. The Gaussian reader reads on a copy, so a refused text changes nothing.
UpdateTextResult read_typed_text(
    Globals& g, DeckKind kind, std::string_view text,
    const std::function<bool(Globals&, std::string_view, std::string&)>& gaussian_reader = {});

/// update_text: the deck of the current mode, to replace the text area's text. Text typed into
/// the text area since it was last written or read is never overwritten unread: it is read
/// first with the reader of the current deck kind (a Z-matrix then also rebuilds the Cartesian
/// coordinates), and left alone when it cannot be read or the window is in Gaussian mode.
UpdateTextResult update_text(Globals& g, const UpdateTextInput& in);

struct ScanTextResult {
  /// The text was read and the Cartesian coordinates rebuilt from it.
  bool read = false;
  /// The message to show, empty for none: the refusal ("Please run cleanup on this file", after
  /// the reader's reason), or the conversion's report of coincident or collinear references.
  std::string message;
};

/// scantext: while the deck is a Z-matrix (Qint), reads the text area's text with
/// Collect_Internals and rebuilds x, y, z with internal_to_xyz. A refused text sets Qint to
/// false and leaves the molecule as it was. Does nothing while Qint is false.
ScanTextResult scantext(Globals& g, std::string_view text);

}  // namespace vextal::core
