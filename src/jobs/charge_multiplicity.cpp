#include "jobs/charge_multiplicity.h"

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::jobs {

namespace {

int64_t whole(std::string_view text) { return base::itrunc(base::val(text)); }

}  // namespace

FieldWrites assign_charge_and_multiplicity(core::Globals& g, core::MainWindowState& w,
                                           const ChargeMarks& m) {
  FieldWrites writes;
  if (base::equals_nocase(m.method_text, "verivu")) return writes;
  std::optional<int64_t> charge, multiplicity;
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
      writes[4] = "multip=" + base::str_integer(*multiplicity);
  }
  if (!charge) w.molecule_charge = whole(m.gaussian_mode ? m.field1 : m.field3);
  if (!multiplicity) w.molecule_multiplicity = m.gaussian_mode ? whole(m.field2) : 1;
  return writes;
}

}  // namespace vextal::jobs
