/*
 * Settles charge and multiplicity from the check marks, falling back on the panel's texts for the
 * window state alone. Checked values go to the globals, the window state and the returned field
 * texts together, so the three agree. The caller has to write the returned texts into the fields.
 */
#include "jobs/charge_multiplicity.h"

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::jobs {

namespace {

int64_t whole(std::string_view text) { return base::itrunc(base::val(text)); }

constexpr std::string_view kSpinKeywords[] = {"SINGLET", "DOUBLET", "TRIPLET",
                                              "QUARTET", "QUINTET", "SEXTET"};

// The further keywords with the spin keyword of `multiplicity` in place of any earlier one.
std::string with_spin_keyword(std::string_view keywords, int64_t multiplicity) {
  // Each kept word brings its own trailing blank, so the new keyword is appended directly: "PM7
  // TRIPLET XYZ" with multiplicity 2 becomes "PM7 XYZ DOUBLET".
  std::string out;
  const int64_t n = base::CountFields(keywords, " ");
  for (int64_t k = 1; k <= n; ++k) {
    const std::string word = base::NthField(keywords, " ", k);
    bool spin = word.empty() || base::InStr(word, "multip=") == 1;
    for (std::string_view s : kSpinKeywords) spin = spin || base::equals_nocase(word, s);
    if (!spin) out += word + " ";
  }
  return out + mopac_spin_keyword(multiplicity);
}

}  // namespace

std::string mopac_spin_keyword(int64_t multiplicity) {
  if (multiplicity >= 1 && multiplicity <= 6)
    return std::string(kSpinKeywords[static_cast<size_t>(multiplicity - 1)]);
  // Reached for 0, negatives and 7 upwards; the check marks give only 1 to 3.
  return "multip=" + base::str_integer(multiplicity);
}

FieldWrites assign_charge_and_multiplicity(core::Globals& g, core::MainWindowState& w,
                                           const ChargeMarks& m) {
  FieldWrites writes;
  if (base::equals_nocase(m.method_text, "verivu")) return writes;
  std::optional<int64_t> charge, multiplicity;
  // Index 0 is unused, and with several items checked the highest index wins.
  for (size_t i = 1; i <= 5; ++i)
    if (m.charge_items[i]) charge = whole(base::NthField(*m.charge_items[i], "=", 2));
  for (size_t i = 1; i <= 3; ++i)
    if (m.multiplicity_items[i]) multiplicity = static_cast<int64_t>(i);

  if (charge) {
    g.charge = *charge;
    w.molecule_charge = *charge;
    writes[m.gaussian_mode ? 1 : 3] = base::str_integer(*charge);
  }
  if (multiplicity) {
    g.multiplicity = *multiplicity;
    w.molecule_multiplicity = *multiplicity;
    if (m.gaussian_mode)
      writes[2] = base::str_integer(*multiplicity);
    else
      // MOPAC refuses "multip=": its keyword line names the spin state.
      writes[4] = with_spin_keyword(m.field4, *multiplicity);
  }
  // Without a check mark the globals keep their values and no field is rewritten; only the window
  // state follows the panel.
  if (!charge) w.molecule_charge = whole(m.gaussian_mode ? m.field1 : m.field3);
  if (!multiplicity) w.molecule_multiplicity = m.gaussian_mode ? whole(m.field2) : 1;
  return writes;
}

}  // namespace vextal::jobs
