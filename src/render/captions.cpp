/*
 * Builds the texts written on a frame: atom_label decides the label of one atom, and caption_plan
 * the top and bottom lines. Both only read their inputs and return a plan; nothing is drawn here.
 * caption_plan is a ladder of early returns, so the order of its tests is the priority between
 * caption groups, and a chosen group ends the search even when it leaves a line empty.
 */
#include "render/captions.h"

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "render/frame_plan.h"
#include "render/number_format.h"

namespace vextal::render {

namespace {

const base::Color kCaptionColor = base::rgb(60, 0, 0);

// Turns an index outside the array into an empty text, so callers can pass a mode number or
// message slot without checking bounds first.
std::string element(const base::Array<std::string>& a, int64_t i) {
  return i >= 0 && i <= a.ubound() ? a[i] : std::string();
}

// A row or column past the table reads as 0, which fails the > 0 tests in vibration_caption_bottom
// and leaves its plain IR text. A negative col is not tested; the calls here pass 1 to 4.
int64_t raman(const core::MainWindowState& w, int64_t row, int64_t col) {
  const auto& t = w.raman_vcd;
  if (row < 0 || row > t.ubound(1) || col > t.ubound(2)) return 0;
  return t(row, col);
}

bool is_one_of(std::string_view s, std::initializer_list<std::string_view> names) {
  for (const std::string_view n : names)
    if (base::equals_nocase(s, n)) return true;
  return false;
}

}  // namespace

std::string vibration_caption_bottom(const core::MainWindowState& w) {
  // The printed mode number and the Raman row are separate values: n is only text, r selects the
  // row.
  const int64_t n = w.showmode_vibration_number, r = w.showmode_counter;
  const double q = w.showmode_fosc;
  auto quotient = [&](int64_t col, double by) {
    return base::str(static_cast<double>(raman(w, r, col)) / by);
  };
  // Tested before the Raman-only case, since a row with both would otherwise lose its VCD part.
  // Stored integers are scaled on printing: 2500 in column 1 becomes 2.5.
  if (raman(w, r, 3) > 0) {
    return "IR intensity=" + fformat(q, 8, 2) + " KM/Mole" + ", Raman= " + quotient(1, 1000) +
           " A^4/amu (" + quotient(2, 100) + ")" + ", VCD rot. str. = " + quotient(4, 1000) +
           " 10^-44 esu^2-cm^2";
  }
  if (raman(w, r, 1) > 0) {
    return "IR intensity =" + fformat(q, 8, 2) + " KM/Mole" + ", Raman = " + quotient(1, 1000) +
           " A^4/amu (depol =" + quotient(2, 100) + ")";
  }
  return "IR intensity (mode= " + base::str(n) + ")=" + fformat(q, 8, 2) + " KM/Mole";
}

std::string vibration_caption_short_bottom(const core::MainWindowState& w) {
  return "  IR intensity (mode " + base::str(w.showmode_vibration_number) +
         ")=" + fformat(w.showmode_fosc, 8, 2) + " KM/Mole";
}

ModeCaptionTop vibration_caption_top(const core::Globals& g, const core::MainWindowState& w) {
  const int64_t n = w.showmode_vibration_number;
  const double f = w.showmode_freq;
  return {"Mode Sym = " + element(w.symvib, n) + ", ",
          "  Frequency (mode= " + base::str(n) + ")= " + fformat(f, 7, 2) +
              " cm^-1 (scaled = " + fformat(g.scale_factor * f, 8, 2) + " cm^-1)"};
}

AtomLabel atom_label(int64_t i, std::string_view symbol, const AtomSizes& sizes, bool identify,
                     bool number_heavies, bool number_h_atoms, bool identify_hydrogens) {
  AtomLabel label;
  const double L = sizes.label_scale;
  const int64_t D = sizes.heavy_disc;
  const bool small_number = i < 100;
  const auto number_size = static_cast<float>((small_number ? 10.0 : 9.0) * L);
  // Made only for an atom that shows it: most frames number nothing.
  auto heavy_number = [&] { return AtomText{base::str(i), true, 0, small_number ? D / 5 : D / 6}; };
  const bool hydrogen = is_one_of(symbol, {"H", "D"});
  if (identify) {
    label.set_black = true;
    // C, N and O get a size even with number_heavies off, when no text follows. An H or D that
    // fails this test matches neither branch and leaves with set_black alone.
    if (is_one_of(symbol, {"C", "N", "O"}) || (hydrogen && identify_hydrogens && number_h_atoms)) {
      label.size = number_size;
      if (number_heavies) label.text = heavy_number();
    } else if (!hydrogen) {
      label.size = static_cast<float>(12.0 * L);
      // Integer division truncates before the sign is applied: a disc of 30 gives dx -7 and dy 5.
      label.text = AtomText{std::string(symbol), false, -(D / 4), D / 6};
    }
    return label;
  }
  if (!number_heavies) return label;
  label.set_black = true;
  label.size = number_size;
  if (!hydrogen) {
    label.text = heavy_number();
  } else if (number_h_atoms) {
    label.size = static_cast<float>(8.0 * L);
    label.text = AtomText{base::str(i), true, 0, D / 7};
  }
  return label;
}

CaptionPlan caption_plan(const core::Globals& g, const core::MainWindowState& w,
                         const DrawSettings& s, const FrameStyle& style) {
  const CaptionStyle& c = style.captions;
  CaptionPlan plan;
  plan.top_x = c.upper_x;
  plan.top_y = c.upper_y;
  plan.bottom_x = c.lower_x;
  plan.bottom_y = s.canvas_height * style.scale - c.lower_margin;
  const std::string m1 = element(w.important_message, 1), m2 = element(w.important_message, 2);
  const int64_t n1 = base::Len_chars(m1), n2 = base::Len_chars(m2);
  auto cleared = [&w](int64_t k) { return k <= w.Qclearmessage.ubound() && w.Qclearmessage[k]; };
  // With vibrations shown, the second message alone displaces the mode captions only in styles
  // with messages_either. Texts of three characters or fewer do not open this group.
  if (c.messages && (n1 > 3 || (n2 > 3 && (c.messages_either || !w.Qshowvibrations)))) {
    plan.color = kCaptionColor;
    plan.size = c.message_long;
    // Both lengths must pass, so the longer message decides: 20 and 40 characters give medium, 20
    // and 25 give short.
    if (n1 < 50 && n2 < 50) plan.size = c.message_medium;
    if (n1 < 30 && n2 < 30) plan.size = c.message_short;
    // A cleared message is left out but still holds back the groups below.
    if (!cleared(1)) plan.top = m1;
    if (!cleared(2)) plan.bottom = m2;
    return plan;
  }
  const bool creation = c.creation_status_texts && w.Qcreation_mode;
  if (w.Qshowinternals || w.Qshowonthefly || creation) {
    plan.size = w.Qshowonthefly || creation ? c.status_texts_live : c.status_texts;
    plan.color = kCaptionColor;
    auto gt = [&w](int64_t k) { return element(w.gtext, k); };
    plan.top = creation ? gt(1) : gt(1) + gt(2) + gt(3);
    plan.bottom = creation ? gt(4) : gt(4) + gt(5) + gt(6);
    return plan;
  }
  // From here on the bottom line starts at line_x; the messages and status texts above have
  // already returned with lower_x.
  plan.bottom_x = c.line_x;
  if (c.mode_captions && w.Qshowvibrations) {
    plan.size = c.mode;
    plan.color = kCaptionColor;
    const ModeCaptionTop top = vibration_caption_top(g, w);
    plan.top = top.symmetry + top.frequency;
    plan.bottom = c.short_mode_bottom ? vibration_caption_short_bottom(w)
                                      : vibration_caption_bottom(w);
    plan.bottom_x = c.mode_lower_x;
    plan.mode_halves = top;
    return plan;
  }
  if (c.prompt && (s.renumber_n1_via_mouse || w.Qoptmethyls)) {
    // Colour stays unset here and in the drawing-size captions below.
    plan.size = 14;
    plan.bottom = element(w.gtext, 1);
    return plan;
  }
  if (c.no_status_for_orbitals && w.Qcontour_mos) return plan;
  if (c.no_status_with_contours && s.Show_Contours) return plan;
  if (!c.size_line) return plan;
  plan.size = c.status_line;
  if (c.depth_ratio_line) {
    plan.bottom = "atom size = " + base::str(frame_atom_size(style, g.atomsize)) +
                  ", bond width = " + base::str(g.single_bond_width) + ", " + c.depth_ratio_label +
                  " = " + base::str(g.double_bond_width) +
                  ", mag = " + base::str(w.image_magnification);
    return plan;
  }
  const int64_t size = c.line_atom_size_setting ? g.atomsize : frame_atom_size(style, g.atomsize);
  plan.bottom = "atom size = " + base::str(size) +
                ", single width = " + base::str(g.single_bond_width) +
                ", double width = " + base::str(g.double_bond_width) +
                ", mag = " + base::str(w.image_magnification);
  return plan;
}

}  // namespace vextal::render
