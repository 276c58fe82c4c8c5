/*
 * Keeps deck text and molecule in step in both directions, by one rule: typed text is read into
 * the molecule before a new deck may replace it. update_text settles the deck kind, has read_typed
 * take in changed text with the matching reader, and then calls the matching writer. scantext goes
 * one way, from a Z-matrix text to Cartesian coordinates.
 */
#include "core/deck_sync.h"

#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/deck_zmatrix_write.h"
#include "core/geometry_internal.h"
#include "core/globals.h"

namespace vextal::core {

namespace {

constexpr const char* kRunCleanup = "Please run cleanup on this file";

// Reads typed text with the reader of the deck kind in force. Returns false, changing nothing,
// when the text is no such deck.
bool read_typed(Globals& g, DeckKind kind, std::string_view text, UpdateTextResult& out,
                const std::function<bool(Globals&, std::string_view, std::string&)>& gaussian) {
  if (kind == DeckKind::gaussian) {
    if (!gaussian) {
      out.message = "The text was edited in Gaussian mode; it is kept as typed.";
      return false;
    }
    Globals probe = g;
    if (!gaussian(probe, text, out.message)) return false;
    g = std::move(probe);
    out.read_typed_text = true;
    return true;
  }
  out.typed_read =
      kind == DeckKind::cartesian ? Collect_Cartesian(g, text) : Collect_Internals(g, text);
  if (!out.typed_read.ok) {
    out.message = out.typed_read.message;
    return false;
  }
  // A Z-matrix reader fills in internal coordinates, so x, y and z must be rebuilt. The
  // conversion's report is passed on as a message, but the text counts as read whatever it says.
  if (kind == DeckKind::zmatrix) {
    const InternalToXyzResult conv = internal_to_xyz(g);
    out.message = conv.message;
  }
  out.read_typed_text = true;
  return true;
}

}  // namespace

UpdateTextResult read_typed_text(
    Globals& g, DeckKind kind, std::string_view text,
    const std::function<bool(Globals&, std::string_view, std::string&)>& gaussian_reader) {
  UpdateTextResult out;
  out.kind = kind;
  read_typed(g, kind, text, out, gaussian_reader);
  return out;
}

DeckKind deck_kind_for(const Globals& g, bool gaussian_mode) {
  if (gaussian_mode) return DeckKind::gaussian;
  return g.Qxyz ? DeckKind::cartesian : DeckKind::zmatrix;
}

UpdateTextResult update_text(Globals& g, const UpdateTextInput& in) {
  UpdateTextResult out;
  // The kind is fixed before the typed text is read, so the deck is written back as the kind it
  // was read as.
  out.kind = deck_kind_for(g, in.cartesian.gaussian_mode);
  // Without a last synced text, or with one equal to the current text, the reader is skipped. A
  // failed read returns with `replace` still false, which keeps the typed text on screen.
  if (in.last_synced_text && *in.last_synced_text != in.current_text &&
      !read_typed(g, out.kind, in.current_text, out, in.cartesian.gaussian_reader))
    return out;

  switch (out.kind) {
    case DeckKind::gaussian:
      if (in.cartesian.gaussian_writer) out.text = in.cartesian.gaussian_writer(g);
      break;
    case DeckKind::cartesian:
      out.cartesian = XYZ_To_Text(g, in.cartesian);
      out.text = out.cartesian.text;
      break;
    case DeckKind::zmatrix:
      out.text = Internal_To_Text(g);
      break;
  }
  out.replace = true;
  return out;
}

ScanTextResult scantext(Globals& g, std::string_view text) {
  ScanTextResult out;
  if (!g.Qint) return out;
  const DeckReadResult r = Collect_Internals(g, text);
  if (!r.ok) {
    g.Qint = false;
    out.message = r.message.empty() ? kRunCleanup : r.message + "\n" + kRunCleanup;
    return out;
  }
  const InternalToXyzResult conv = internal_to_xyz(g);
  // A failed conversion leaves Qint true, unlike a refused text.
  out.read = conv.ok;
  out.message = conv.message;
  return out;
}

}  // namespace vextal::core
