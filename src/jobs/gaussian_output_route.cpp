// The route line with its method, basis and frequency scaling factor, and the charge and
// multiplicity line.

#include "base/text.h"
#include "jobs/gaussian_method_table.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs::gaussian {

// Visits all rows without stopping at a match, so the last matching row in the order used sets the
// factor, and the last one with a label sets the label. The two flags are only raised here, never
// lowered by a later route.
void route_step(ReadState& st, const Line& line) {
  if (!may_be_route(line.text)) return;
  GaussianOutput& out = st.out;
  out.route_line = std::string(line.text);
  for (size_t i = 0; i < kGaussianMethods.size(); ++i) {
    const GaussianMethodRow& row = kGaussianMethods[st.fast ? kGaussianFastOrder[i] : i];
    if (base::find_nocase(line.text, row.search) == std::string_view::npos) continue;
    out.frequency_scale = row.factor;
    if (!row.label.empty()) out.method_label = std::string(row.label);
    if (st.fast ? row.b3lyp_fast : row.b3lyp_family) out.b3lyp_route = true;
    if (row.semiempirical) out.semiempirical_route = true;
  }
  // A factor of 0.1 or more, from the options or an earlier route, is kept.
  if (out.scale_factor < 0.1) out.scale_factor = out.frequency_scale < 0.1 ? kDefaultFrequencyScale : out.frequency_scale;
}

void charge_multiplicity_step(ReadState& st, const Line& line) {
  const std::optional<ChargeMultiplicity> cm = charge_multiplicity_line(line);
  if (!cm) return;
  st.out.charge = cm->charge;
  st.out.multiplicity = cm->multiplicity;
}

}  // namespace vextal::jobs::gaussian
