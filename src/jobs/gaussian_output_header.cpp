#include "jobs/gaussian_output_header.h"

#include "base/convert.h"
#include "base/text.h"

namespace vextal::jobs {

GaussianHeaderLines gaussian_header_lines(const GaussianHeaderInput& in, GaussianHeaderPlace place,
                                          const GaussianHeaderHooks& hooks, bool short_form,
                                          bool fast) {
  GaussianHeaderLines h;
  const bool at_table = place == GaussianHeaderPlace::AfterTable;
  const bool grouped = !base::equals_nocase(in.point_group, "C1");
  h.firstline = in.route_line;
  h.secondline = base::ReplaceAll(base::ReplaceAll(base::Lowercase(in.title_name), ".xyz", ""), ".in", "");
  std::string formula;
  if ((fast || !at_table) && hooks.analyze_stochiometry) formula = hooks.analyze_stochiometry();
  if (grouped) h.secondline += " [PG=" + in.point_group + "]";
  if (at_table && short_form) return h;

  const std::string energy = base::format(in.scf_energy, "+#####0.000000000");
  const bool labelled = in.method_label.size() >= 3;
  // The energy is labelled by the route's method, else by the method the SCF lines name.
  const std::string label =
      labelled ? in.method_label : in.scf_label.empty() ? std::string(kDefaultEnergyLabel) : in.scf_label;
  const std::string energy_text = "  {E(" + label + ") =" + energy;
  const std::string with_count = " au, iter=" + base::str(in.scf_count) + "}";
  // The monitor counts every geometry it shows; only the file's last one may drop the count.
  const bool no_count = labelled && in.b3lyp_route && !(fast && at_table);
  h.secondline += energy_text + (no_count ? std::string(" au}") : with_count);
  if (fast && at_table) h.gaussian_comment = h.secondline;
  std::string third = (fast || !at_table ? formula : std::string()) + energy_text + " au}";
  const std::string charge_text =
      " {charge=" + base::str(in.charge) + ", multiplicity =" + base::str(in.multiplicity) + "}";
  if (at_table || fast) third += charge_text;
  if (in.b3lyp_route && hooks.heat_of_formation) h.energy_hof = hooks.heat_of_formation(in.scf_energy);
  if (h.energy_hof != 0) h.secondline += "{Ehof = " + base::format(h.energy_hof, "+#####0.000") + " kJ}";
  h.secondline += ", " + in.rms_force_text;
  if (place == GaussianHeaderPlace::JobStopped && !fast) third += charge_text;
  if (!h.gaussian_comment) h.gaussian_comment = h.secondline;
  third += in.dipole_text;
  if (grouped) third += ", PG=" + in.point_group;
  h.thirdline = third;
  h.gtext1 = fast && !at_table ? third : h.firstline + in.dipole_text;
  // After a table the status line is set again once the deck is cleaned up, without the group.
  h.gtext4 = h.secondline + (grouped && !at_table ? ", PG=" + in.point_group : std::string());
  return h;
}

}  // namespace vextal::jobs
