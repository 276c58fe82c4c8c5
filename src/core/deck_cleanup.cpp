#include "core/deck_cleanup.h"

#include <array>
#include <optional>
#include <vector>

#include "base/convert.h"
#include "base/text.h"
#include "core/deck_cartesian_read.h"
#include "core/deck_cleanup_keywords.h"
#include "core/deck_text.h"
#include "core/deck_zmatrix_read.h"
#include "core/deck_zmatrix_write.h"
#include "core/geometry_internal.h"
#include "core/geometry_zmatrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::core {

namespace {

// The first lines of the text, cut at its own line ends (whatever the platform's are, so a
// classic Mac deck is read like any other): entry i holds line i when a line end follows it.
struct DeckHead {
  std::string keyword_line, title_line;
  std::array<std::string, 11> first_lines{};  // entries 1..10
};

DeckHead deck_head(std::string_view text) {
  // Only the first ten lines count: the text up to and with the tenth line end (CR LF counts
  // as one) splits into the same first lines, and a deck of thousands is not split whole.
  size_t cut = text.size();
  for (size_t k = 0, ends = 0; k < text.size(); ++k) {
    if (text[k] != '\n' && text[k] != '\r') continue;
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    if (++ends == 10) {
      cut = k + 1;
      break;
    }
  }
  const std::vector<std::string_view> lines = deck::split_lines(text.substr(0, cut));
  DeckHead h;
  h.keyword_line = std::string(lines[0]);
  if (lines.size() >= 2) h.title_line = std::string(lines[1]);
  for (size_t i = 1; i <= 10 && i < lines.size(); ++i) h.first_lines[i] = std::string(lines[i - 1]);
  return h;
}

void selectnone(Globals& g) {
  for (int64_t i = 1; i <= g.natoms; ++i) g.selected[i] = false;
  g.Qselected = false;
}

void finish(Globals& g, const DeckHead& head) {
  selectnone(g);
  mark_pi_atoms(g, head.first_lines[1], head.first_lines[2]);
}

void append(std::vector<PanelChange>& to, std::vector<PanelChange> more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

void gaussian_branch(Globals& g, const CleanupInput& in, const std::string& text,
                     const DeckHead& head, DeckOutcome& out) {
  // Read on a copy first: a text the reader refuses must leave the molecule as it was.
  ReaderVerdict probe_verdict;
  if (in.gaussian.Collect_Gaussian_XYZ) {
    Globals probe = g;
    probe_verdict = in.gaussian.Collect_Gaussian_XYZ(probe, text);
  }
  if (!probe_verdict.message.empty()) out.messages.push_back(probe_verdict.message);
  if (!probe_verdict.ok) {
    out.messages.emplace_back(kGaussianRefused);
    out.text = std::string(in.text);
    g.Qclean = false;
    out.cleanup = CleanupKind::refused;
  } else {
    in.gaussian.Collect_Gaussian_XYZ(g, text);
    append(out.panel, load_gaussian_settings(g, in.method_row, in.window_title));
    g.Qclean = true;
    // The saved Z-matrix and Cartesian texts belong to an earlier deck now; the digits slider
    // must not bring that molecule back.
    g.originalint.clear();
    g.originalxyz.clear();
    if (in.gaussian.XYZ_To_Gaussian) {
      out.text = in.gaussian.XYZ_To_Gaussian(g);
      out.text_matches_molecule = true;
      out.redraw_text_now = true;
    }
    out.cleanup = CleanupKind::gaussian;
  }
  out.panel.push_back(PanelChange::field(PanelControl::EditField1, base::str(g.charge)));
  out.panel.push_back(PanelChange::field(PanelControl::EditField2, base::str(g.multiplicity)));
  if (probe_verdict.ok) finish(g, head);
}

// The readers' own account of a refused deck, where it says more than "no atom lines". When
// both name a line, the reader that read further is the one the deck was meant for (a
// Cartesian deck fails the Z-matrix reader on its first lines, and the other way round).
std::string refusal_reason(const DeckReadResult& zmatrix, const DeckReadResult& cartesian) {
  auto telling = [](const DeckReadResult& r) {
    return r.refusal == DeckRefusal::bad_reference || r.refusal == DeckRefusal::bad_number ||
           r.refusal == DeckRefusal::bad_line || r.refusal == DeckRefusal::too_many_atoms ||
           r.refusal == DeckRefusal::overlong_lines;
  };
  // A reader that counted more atoms than the window holds read every line as its own.
  if (cartesian.refusal == DeckRefusal::too_many_atoms) return cartesian.message;
  if (zmatrix.refusal == DeckRefusal::too_many_atoms) return zmatrix.message;
  const bool z = telling(zmatrix), c = telling(cartesian);
  if (z && c) return zmatrix.line > cartesian.line ? zmatrix.message : cartesian.message;
  if (z) return zmatrix.message;
  if (c) return cartesian.message;
  return {};
}

}  // namespace

LineEndRepair repair_line_ends(std::string_view text) {
  LineEndRepair r;
  r.n10 = base::CountFields(text, "\n");
  r.n13 = base::CountFields(text, "\r");
  r.repaired = r.n13 > 5 && r.n10 > 5;
  if (!r.repaired) {
    r.text = std::string(text);
    return r;
  }
  r.text.reserve(text.size());
  for (char c : text)
    if (c != '\r') r.text.push_back(c);
  return r;
}

DeckOutcome cleanup_input_file(Globals& g, MainWindowState& w, const CleanupInput& in) {
  DeckOutcome out;
  g.Qdihedral = false;
  g.Qmaybearc = false;
  g.Qxyz = false;
  g.Qint = false;
  const bool fresh = in.mode == 0;
  if (fresh) {
    SliderChange s;
    s.belay = true;
    s.maximum = 400;
    s.caption = std::string(kDigitsCaption);
    s.box = "9";
    s.value = 400;
    out.slider = std::move(s);
    out.n_fields = std::array<std::string, 3>{"1", "2", "3"};
  }

  const LineEndRepair repair = repair_line_ends(in.text);
  const std::string& text = repair.text;
  out.text = text;
  const DeckHead head = deck_head(text);
  w.savecoords = text;
  if (g.newtext) {
    g.originaltext = text;
    g.newtext = false;
  }

  if (in.gaussian_mode) {
    gaussian_branch(g, in, text, head, out);
    return out;
  }

  // Both readers judge the text, the Cartesian one after the Z-matrix one has taken it: when
  // both take it the deck is refused, and a refused deck leaves the molecule as it was. A
  // Z-matrix reading that refuses changes nothing the Cartesian reader looks at, so then both
  // read the molecule itself and no copy is needed; a Cartesian reading of it may serve again.
  DeckReadResult zmatrix, cartesian;
  std::optional<CartesianReading> cartesian_reading;
  {
    ZmatrixReading z = read_zmatrix(g, text);
    if (z.ok) {
      Globals probe = g;
      zmatrix = take_zmatrix(probe, std::move(z));
      cartesian = Collect_Cartesian(probe, text);
      g.Qmaybearc = probe.Qmaybearc;
    } else {
      zmatrix = take_zmatrix(g, std::move(z));
      cartesian_reading = read_cartesian(g, text);
      if (cartesian_reading->ok) {
        cartesian.ok = true;
      } else {
        if (cartesian_reading->archive) g.Qmaybearc = true;
        cartesian = std::move(cartesian_reading->refusal);
        cartesian_reading.reset();
      }
    }
  }
  const bool a = zmatrix.ok, b = cartesian.ok;

  if (a != b) {
    if (fresh) {
      append(out.panel, base::InStr(head.keyword_line, "verivu={") == 0
                            ? load_mopac_keywords(g, head.keyword_line)
                            : load_verivu_keywords(g, head.keyword_line, head.title_line));
    }
    const ZmatOptions options = ZmatOptions::from_window(
        w, in.first_three, fresh ? "1" : in.n1_text, fresh ? "2" : in.n2_text);
    CartesianWriteOptions writer = in.cartesian;
    writer.gaussian_mode = false;
    // A new deck brings its own valence codes or none: the previous molecule's would type
    // this one.
    if (fresh)
      for (int64_t i = 1; i <= g.atom_valence.ubound(); ++i) g.atom_valence[i].clear();
    if (a) {
      out.read = Collect_Internals(g, text);
      g.Qint = out.read.ok;
      g.Qclean = true;
      g.originalint = Internal_To_Text(g);
      const InternalToXyzResult conv = internal_to_xyz(g);
      if (!conv.message.empty()) out.messages.push_back(conv.message);
      out.cartesian = XYZ_To_Text(g, writer);
      g.originalxyz = out.cartesian->text;
      out.text = g.originalint;
      out.cleanup = CleanupKind::zmatrix;
    } else {
      // The keywords just loaded may have changed what the reading depends on.
      out.read = cartesian_reading && cartesian_reading->basis == cartesian_reading_basis(g)
                     ? take_cartesian(g, std::move(*cartesian_reading), text)
                     : Collect_Cartesian(g, text);
      g.Qxyz = out.read.ok;
      out.cartesian = XYZ_To_Text(g, writer);
      g.Qclean = true;
      g.originalxyz = out.cartesian->text;
      g.XYZ_To_Internal(1, options);
      g.originalint = Internal_To_Text(g);
      out.text = g.originalxyz;
      out.cleanup = CleanupKind::cartesian;
    }
    out.text_matches_molecule = true;
    out.run_enabling_pass = true;
    w.Qdata = true;
    finish(g, head);
    return out;
  }

  // Refused: both readers failed, or both took the text. The text area keeps what it held.
  g.Qclean = false;
  out.cleanup = CleanupKind::refused;
  out.text = std::string(in.text);
  if (!a) {
    // What is wrong, in words, comes first.
    if (!g.Qmaybearc)
      if (std::string why = refusal_reason(zmatrix, cartesian); !why.empty())
        out.messages.push_back(std::move(why));
    out.messages.push_back(std::string(kBothFalsePrefix) + base::str(repair.n10) +
                           ", n13=" + base::str(repair.n13));
  }
  if (g.Qmaybearc) {
    out.messages.emplace_back(kMaybeArchive);
  } else if (a) {
    out.messages.emplace_back(kBothTrue);
  } else if (!w.Qcreation_mode) {
    out.messages.emplace_back(kCannotParse);
  }
  return out;
}

}  // namespace vextal::core
