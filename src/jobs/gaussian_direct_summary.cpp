// The deck header the direct read builds after each geometry, at the end of the file and when
// the job has ended, and the last lines of the output that tell whether it has.

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "jobs/gaussian_direct.h"
#include "jobs/gaussian_modredundant.h"
#include "jobs/gaussian_output_header.h"

namespace vextal::jobs {

// Builds the title and comment for one geometry or for the end, and writes them back into g as
// well as returning them. For PerGeometry the title starts from the g.secondline already there,
// which is overwritten below with the finished title, so a second such call without a fresh
// g.secondline would append the energy text twice. The other kinds start again from the route line
// and the bare file title.
DirectSummary direct_summary(core::Globals& g, const DirectReadState& st, DirectSummaryKind kind) {
  const std::string base_title =
      base::ReplaceAll(base::ReplaceAll(base::Lowercase(st.output_title), ".xyz", ""), ".in", "");
  if (kind != DirectSummaryKind::PerGeometry) {
    g.firstline = st.route_line;
    g.secondline = base_title;
  }
  const bool grouped = !base::equals_nocase(st.point_group, "C1");
  std::string title = g.secondline;
  // At Completion the group goes into the title itself, which is why gaussian_comment below does
  // not append it again for that kind.
  if (kind == DirectSummaryKind::Completion && grouped) title += " [PG=" + st.point_group + "]";

  const std::string formula = analyze_stochiometry(g);
  const std::string energy = base::format(st.last_energy, "+#####0.000000000");
  const std::string& method = g.method;
  std::string comment;
  // A method name of one or two characters, such as "HF", counts as none here and takes the label
  // of the else branch.
  if (method.size() >= 3) {
    title += "  {E(" + method + ") =" + energy +
             (st.hof_method ? std::string(" au}") : " au, iter=" + std::to_string(st.geometry_count) + "}");
    comment = formula + "  {E(" + method + ") =" + energy + " au}";
  } else {
    // No method of the route table: the one the SCF lines name.
    const std::string label = st.scf_label.empty() ? std::string(kDefaultEnergyLabel) : st.scf_label;
    title += "  {E(" + label + ") =" + energy + " au, iter=" + std::to_string(st.geometry_count) + "}";
    comment = formula + "  {E(" + label + ") =" + energy + " au}";
  }
  // The return value is dropped and the next line reads g.energy_hof, so this call must come
  // before it; a zero there leaves the Ehof part out.
  if (st.hof_method) (void)heat_of_formation(g, st.last_energy);
  if (g.energy_hof != 0) title += "{Ehof = " + base::format(g.energy_hof, "+#####0.000") + " kJ}";
  title += ", " + st.force_text;
  comment += " {charge=" + std::to_string(g.charge) + ", multiplicity =" +
             std::to_string(g.multiplicity) + "}" + st.dipole_text;

  DirectSummary s;
  s.firstline = g.firstline;
  s.secondline = title;
  if (grouped) {
    comment += ", PG=" + st.point_group;
    s.gaussian_comment = kind == DirectSummaryKind::Completion ? title : title + ", PG=" + st.point_group;
    s.gtext1 = g.firstline + ", PG=" + st.point_group + ", " + st.dipole_text;
    s.gtext4 = title + ", PG=" + st.point_group;
  } else {
    s.gaussian_comment = title;
    s.gtext1 = g.firstline + st.dipole_text;
    s.gtext4 = title;
  }
  s.thirdline = comment;
  g.secondline = s.secondline;
  g.thirdline = s.thirdline;
  g.gaussian_comment = s.gaussian_comment;
  return s;
}

// Joins the ring of the last 100 lines, oldest first. recent_index is the slot written last, so
// after a wrap with recent_index 50 the order is slots 51 to 100, then 1 to 50.
DirectTail direct_tail(const DirectReadState& st) {
  DirectTail t;
  const auto take = [&](int64_t i) {
    const std::string& line = st.recent_lines[static_cast<size_t>(i)];
    // Later lines overwrite earlier ones, so the termination line kept is the last in the ring.
    if (base::find_nocase(line, "termination") != std::string::npos) {
      t.terminated = true;
      t.termination_line = line;
    }
    t.text += line;
    t.text += st.eol_text;
  };
  if (st.recent_wrapped)
    for (int64_t i = st.recent_index + 1; i <= 100; ++i) take(i);
  for (int64_t i = 1; i <= st.recent_index; ++i) take(i);
  // With no termination line found the text searched is empty, and normal is false.
  t.normal = base::find_nocase(t.termination_line, "normal termination") != std::string::npos;
  return t;
}

// tail.normal decides first, then slots_filled; method appears only in the message for a normal
// end without filled slots.
std::string direct_completion_message(const DirectTail& tail, const std::string& method,
                                      bool slots_filled, const std::string& eol) {
  if (!tail.normal) {
    std::string m = "The Gaussian job ended with an error:" + eol + eol + base::Trim(tail.termination_line) +
                    eol + eol + "The last geometry read from the output is shown.";
    if (slots_filled) m += " The last 4 geometries are loaded into Windows 1-4.";
    return m;
  }
  if (slots_filled)
    return "The last 4 geometries are loaded into Windows 1-4, press OK to load terminal geometry";
  return "Gaussian calculation was completed, and an optimized " + method + " geometry was found." +
         eol + eol +
         "The XYZ coordinates are shown using mopac format to dislpay the atom charges at the end.  "
         "Use 'Convert mopac xyz --> Gaussian' menu item to generate a Gaussian input file.";
}

}  // namespace vextal::jobs
