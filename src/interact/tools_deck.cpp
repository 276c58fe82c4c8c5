#include "interact/tools_deck.h"

#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/geometry_internal.h"
#include "core/globals.h"

namespace vextal::interact {

namespace {

TypedRead refused(const core::DeckReadResult& r) {
  TypedRead out;
  out.ok = false;
  out.message = std::string(kTypedTextKept);
  if (!r.message.empty()) out.message = r.message + "\n" + out.message;
  return out;
}

}  // namespace

TypedRead read_typed_deck(core::Globals& g, const DeckTexts& texts) {
  TypedRead out;
  if (!texts.typed()) return out;
  if (g.Qint) {
    // The Z-matrix reader leaves the molecule alone on refusal, unlike scantext, which would
    // also mark the deck as no longer a Z-matrix.
    const core::DeckReadResult r = core::Collect_Internals(g, texts.text_area);
    if (!r.ok) return refused(r);
    const core::InternalToXyzResult made = core::internal_to_xyz(g);
    out.read = true;
    out.message = made.message;
    return out;
  }
  if (g.Qxyz) {
    const core::DeckReadResult r = core::Collect_Cartesian(g, texts.text_area);
    if (!r.ok) return refused(r);
    out.read = true;
    return out;
  }
  out.ok = false;
  out.message = std::string(kTypedTextKept);
  return out;
}

}  // namespace vextal::interact
