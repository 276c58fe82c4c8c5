#include "verivu/keyword_lines.h"

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"

namespace vextal::verivu {

namespace {

constexpr const char* kStandardLine1 =
    "verivu={xxxx,p.ppp,s.sss,t,v,r.rrr,d.ddd,e.eee},CI={mm,nn,ssss,ddddd} CHARGE=qq zzz PRECISE";
constexpr const char* kExtendedLine1 =
    "verivu={xxxx,p.ppp,s.sss,t,v,r.rrr,d.ddd,e.eee},CI={mm,nn,ssss,ddddd},X={kk,ll} "
    "CHARGE=qq zzz cccc";
constexpr const char* kLine2 = "n={iii,jjj},pi={";

// Columns 9-12: a short name is right-aligned, so a missing or two-letter Hamiltonian does not
// move every later field under the cleanup's column reader.
std::string hamiltonian_field(const std::string& name) {
  if (name.size() >= 4) return name;
  return std::string(4 - name.size(), ' ') + name;
}

std::string ci_option_field(const std::string& option) {
  const std::string o = base::Trim(option);
  if (base::equals_nocase(o, "SCI")) return "SCI";
  if (base::equals_nocase(o, "CISD")) return "CISD";
  return {};
}

// "HAB", "NCT" and "XYZ" in that order, one blank apart.
std::string keyword_field(const core::Globals& g) {
  std::string field = g.Qxyz ? "XYZ" : "";
  if (g.Qnct) field = base::Trim("NCT " + field);
  if (g.verivu_qhab) field = base::Trim("HAB " + field);
  return field;
}

std::string masked(double value, const char* mask) { return base::format(value, mask); }

std::string masked(int64_t value, const char* mask) {
  return base::format(static_cast<double>(value), mask);
}

}  // namespace

void build_verivu_lines(core::Globals& g) {
  // Each placeholder is replaced at its first case-blind occurrence in the line built so far;
  // the order matters, since the Hamiltonian goes in first.
  std::string line = g.Qverivu_new ? kExtendedLine1 : kStandardLine1;
  line = base::Replace(line, "xxxx", hamiltonian_field(g.verivu_hamiltonian));
  line = base::Replace(line, "p.ppp", masked(g.verivu_pi_mobility, "0.000"));
  line = base::Replace(line, "s.sss", masked(g.verivu_sigma_mobility, "0.000"));
  line = base::Replace(line, ",t,", "," + base::str_integer(g.verivu_repulsion_type) + ",");
  line = base::Replace(line, ",v,", "," + base::str_integer(g.verivu_solvent_option) + ",");
  line = base::Replace(line, "r.rrr", masked(g.verivu_rijm, "0.000"));
  line = base::Replace(line, "d.ddd", masked(g.verivu_ddmult, "0.000"));
  line = base::Replace(line, "e.eee", masked(g.verivu_eci, "0.000"));
  line = base::Replace(line, "mm", masked(g.verivu_numfilled, "00"));
  line = base::Replace(line, "nn", masked(g.verivu_numopen, "00"));
  line = base::Replace(line, "ssss", masked(g.verivu_numsingles, "0000"));
  line = base::Replace(line, "ddddd", masked(g.verivu_numdoubles, "00000"));
  line = base::Replace(line, "qq", masked(g.verivu_charge, "+0"));
  if (g.Qverivu_new) {
    line = base::Replace(line, "kk", masked(g.verivu_xnocc, "00"));
    line = base::Replace(line, "ll", masked(g.verivu_xnun, "00"));
    line = base::Replace(line, "cccc", ci_option_field(g.verivu_ci_option));
  }
  line = base::Replace(line, "zzz", keyword_field(g));
  // One pass: the double blank an empty keyword field or CI option leaves becomes one.
  g.verivu_firstline = collapse_after_hamiltonian(line, 1);

  std::string second = kLine2;
  // The counts' array may hold fewer slots than the two the line shows: a missing count is 0.
  const auto norb = [&](int64_t k) {
    return k <= g.verivu_norb_atoms.ubound() ? g.verivu_norb_atoms[k] : 0;
  };
  second = base::Replace(second, "iii", masked(norb(1), "000"));
  second = base::Replace(second, "jjj", masked(norb(2), "000"));
  g.verivu_secondline = base::Replace(second, "pi={", g.verivu_pilist);
}

std::string collapse_after_hamiltonian(std::string_view line, int passes) {
  constexpr size_t kFieldEnd = 12;
  const bool fixed = base::InStr(line, "verivu={") == 1 && line.size() >= kFieldEnd;
  std::string rest(line.substr(fixed ? kFieldEnd : 0));
  for (int pass = 0; pass < passes; ++pass) rest = base::ReplaceAll(rest, "  ", " ");
  return fixed ? std::string(line.substr(0, kFieldEnd)) + rest : rest;
}

void verivu_setcomlines_in_main(core::Globals& g, const PanelTexts& panel) {
  g.verivu_hamiltonian = base::Trim(panel.hamiltonian);
  g.verivu_pi_mobility = base::val(panel.pi_mobility);
  g.verivu_sigma_mobility = base::val(panel.sigma_mobility);
  // The panel has no repulsion control: a linear type chosen in the window or read from a deck
  // stays linear at the next rebuild instead of turning quadratic unasked.
  if (g.verivu_repulsion_type != 1 && g.verivu_repulsion_type != 2) g.verivu_repulsion_type = 2;
  g.verivu_rijm = base::val(panel.rijm);
  g.verivu_ddmult = base::val(panel.ddmult);
  build_verivu_lines(g);
}

void verivu_setcomlines(core::Globals& g, const PanelTexts& panel) {
  if (!g.Q_in_verivu_window) {
    verivu_setcomlines_in_main(g, panel);
    return;
  }
  build_verivu_lines(g);
}

}  // namespace vextal::verivu
