#include "core/deck_cleanup_convert.h"

#include <string>

#include "core/deck_cartesian_read.h"
#include "core/deck_zmatrix_read.h"
#include "core/deck_zmatrix_write.h"
#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

namespace {

void end_renumber_mode(MainWindowState& w, DeckOutcome& out) {
  w.Qselectbymouse = false;
  out.end_renumber_mode = true;
}

}  // namespace

DeckOutcome Revert(Globals& g, MainWindowState& w, CleanupInput in) {
  if (g.originaltext.empty()) {
    // Nothing was recorded: emptying the text area would only lose what it holds.
    DeckOutcome out;
    out.messages.emplace_back(kReversionError);
    return out;
  }
  const std::string original = g.originaltext;
  in.mode = 0;
  in.text = original;
  DeckOutcome out = cleanup_input_file(g, w, in);
  out.push_undo = true;
  end_renumber_mode(w, out);
  if (out.cleanup == CleanupKind::refused) {
    g.Qint = false;
    g.Qxyz = false;
    out.messages.emplace_back(kReversionError);
    g.Qclean = false;
  }
  out.run_enabling_pass = true;
  out.redraw = true;
  return out;
}

DeckOutcome Convertxyzin(Globals& g, MainWindowState& w, std::string_view text,
                         const ZmatOptions& options) {
  DeckOutcome out;
  const DeckReadResult read = Collect_Cartesian(g, text);
  end_renumber_mode(w, out);
  if (w.Qprotein_mode) {
    out.messages.emplace_back(kProteinModeOff);
    w.Qprotein_mode = false;
    out.protein_display_mode_caption = std::string(kProteinModeCaption);
  }
  if (!read.ok) {
    // Only a Z-matrix is "already internal"; other refusals say what is wrong with the text.
    // A Z-matrix whose atom lines all carry their three references has no short first lines
    // for the Cartesian reader to know it by, so the Z-matrix reader is asked too (on a copy).
    bool zmatrix =
        read.refusal == DeckRefusal::zmatrix_deck || read.refusal == DeckRefusal::no_atoms;
    if (!zmatrix) {
      Globals probe = g;
      zmatrix = Collect_Internals(probe, text).ok;
    }
    out.messages.push_back(zmatrix ? std::string(kAlreadyInternal) : read.message);
    return out;
  }
  out.read = read;
  g.XYZ_To_Internal(1, options);
  out.text = Internal_To_Text(g);
  out.text_matches_molecule = true;
  g.Qxyz = false;
  g.Qint = true;
  return out;
}

DeckOutcome Convertinxyz(Globals& g, MainWindowState& w, std::string_view text,
                         const CartesianWriteOptions& writer) {
  DeckOutcome out;
  out.push_undo = true;
  if (g.newtext) {
    g.originaltext = std::string(text);
    g.newtext = false;
  }
  end_renumber_mode(w, out);
  if (!g.Qint) {
    out.messages.emplace_back(kNotInternal);
    return out;
  }
  // Converting the arrays of the last read deck would drop what was typed since; a text the
  // reader refuses stays, with its reason.
  const DeckReadResult read = Collect_Internals(g, text);
  if (!read.ok) {
    out.messages.push_back(read.message);
    return out;
  }
  out.read = read;
  const InternalToXyzResult conv = internal_to_xyz(g);
  if (!conv.message.empty()) out.messages.push_back(conv.message);
  if (!conv.ok) return out;
  out.cartesian = XYZ_To_Text(g, writer);
  out.text = out.cartesian->text;
  out.text_matches_molecule = true;
  g.Qxyz = !g.Qxyz;
  g.Qint = !g.Qint;
  out.run_enabling_pass = true;
  return out;
}

DeckOutcome Cleanup(Globals& g, MainWindowState& w, const CleanupInput& in) {
  CleanupInput fresh = in;
  fresh.mode = 0;
  DeckOutcome out = cleanup_input_file(g, w, fresh);
  end_renumber_mode(w, out);
  out.update_command_line = true;
  out.redraw_everything = true;
  return out;
}

DeckOutcome genericxyz(Globals& g, std::string_view text,
                       const std::function<ReaderVerdict(Globals&, std::string_view)>& reader,
                       const CartesianWriteOptions& writer) {
  DeckOutcome out;
  if (!reader) return out;
  ReaderVerdict verdict;
  {
    Globals probe = g;
    verdict = reader(probe, text);
  }
  if (!verdict.message.empty()) out.messages.push_back(verdict.message);
  if (!verdict.ok) return out;
  reader(g, text);
  out.cartesian = XYZ_To_Text(g, writer);
  out.text = out.cartesian->text;
  out.text_matches_molecule = true;
  return out;
}

DeckOutcome mirror_image(Globals& g, MainWindowState& w, CleanupInput in) {
  for (int64_t i = 1; i <= 3; ++i) g.t4321[i] = 0;
  for (int64_t i = 4; i <= g.natoms; ++i) g.t4321[i] = -g.t4321[i];
  const std::string deck = Internal_To_Text(g);
  in.mode = 1;
  in.text = deck;
  DeckOutcome out = cleanup_input_file(g, w, in);
  // The molecule turns into its mirror image: one Undo brings it back.
  out.push_undo = true;
  out.redraw = true;
  return out;
}

}  // namespace vextal::core
