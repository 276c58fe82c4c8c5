/*
 * Checks the route line that gaussian_route builds from the panel's text fields. A helper fills a
 * panel, a test adjusts it, and the call returns the route together with the charges, the
 * multiplicity and optional new texts for panel fields. The globals passed along also receive the
 * solvent's dielectric constant, so the table loops create new ones for each case. Plain and ONIOM
 * jobs come first, then excited-state templates whose placeholders and settings are rewritten.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "jobs/gaussian_route.h"

namespace vextal::jobs {
namespace {

// The panel as the Gaussian set-up leaves it: charge 0, multiplicity 1, "Test".
GaussianPanel panel(std::string method, std::string basis, std::string job, std::string extra = " ",
                    std::string n1 = "", std::string n2 = "") {
  GaussianPanel p;
  p.method = std::move(method);
  p.basis = std::move(basis);
  p.job = std::move(job);
  p.extra = std::move(extra);
  p.charge = "0";
  p.multiplicity = "1";
  // Plain routes end in this word, while the ONIOM and excited-state routes below do not carry it.
  p.opt3 = "Test";
  p.n1 = std::move(n1);
  p.n2 = std::move(n2);
  return p;
}

// The template table keeps pointers into this string through c_str(), so it has to outlive the
// table and stay unchanged; at namespace scope it does.
const std::string kWater = "SCRF=(PCM,Solvent=Water)";

// The redundant flag turns a bare Opt into Opt=ModRedundant, but an Opt that already has an
// option, such as VeryTight, stays as it is. A "predefined" basis adds nothing after the method,
// and "LSDA (=SVWN)" is cut to LSDA. In an ONIOM job the panel's method replaces the one inside
// the brackets, as in Oniom(PM3:uff=qeq).
TEST(GaussianRoute, HeadAndCompletion) {
  const struct {
    GaussianPanel p;
    bool redundant;
    const char* route;
  } cases[] = {
      {panel("B3LYP", "6-31G(d)", "Opt"), false, "# B3LYP/6-31G(d) Opt Test"},
      {panel("B3LYP", "6-31G(d)", "Opt"), true, "# B3LYP/6-31G(d) Opt=ModRedundant Test"},
      {panel("B3LYP", "6-31G(d)", "Opt NoSymm"), true,
       "# B3LYP/6-31G(d) Opt=ModRedundant NoSymm Test"},
      {panel("B3LYP", "6-31G(d)", "Opt=ModRedundant"), true,
       "# B3LYP/6-31G(d) Opt=ModRedundant Test"},
      {panel("B3LYP", "6-31G(d)", "Opt=VeryTight"), true, "# B3LYP/6-31G(d) Opt=VeryTight Test"},
      {panel("PM3", "predefined", " "), false, "# PM3 Test"},
      {panel("LSDA (=SVWN)", "6-31G(d)", "Opt=VeryTight", kWater), false,
       "# LSDA/6-31G(d) Opt=VeryTight SCRF=(PCM,Solvent=Water) Test"},
      {panel("B3LYP", "6-31G(d)", "Opt Oniom(B3LYP/6-31G(d):uff=qeq)=embedcharge", " ", "1", "0"),
       false, "# Opt Oniom(B3LYP/6-31G(d):uff=qeq)=embedcharge"},
      {panel("B3LYP", "6-31G(d)", "Opt Oniom(B3LYP/6-31G(d):uff=qeq)=embedcharge", " ", "1", "0"),
       true, "# Opt=ModRedundant Oniom(B3LYP/6-31G(d):uff=qeq)=embedcharge"},
      {panel("PM3", "predefined", "Opt=quadmacro Oniom(B3LYP/6-31G(d):uff=qeq)", " ", "0", "-1"),
       true, "# Opt=quadmacro Oniom(PM3:uff=qeq)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.route);
    core::Globals g;
    GaussianPanel p = c.p;
    // The helper leaves this flag alone, so it is set on a copy; the table itself is const.
    p.add_redundant = c.redundant;
    const GaussianRoute r = gaussian_route(g, p);
    EXPECT_EQ(r.route, c.route);
    EXPECT_EQ(r.charge, 0);
    EXPECT_EQ(r.multiplicity, 1);
  }
  core::Globals g;
  GaussianPanel p = panel("B3LYP", "6-31G(d)", "Opt", " ");
  p.opt3.clear();
  p.add_redundant = true;
  EXPECT_EQ(gaussian_route(g, p).route, "# B3LYP/6-31G(d) Opt");  // no "opt " with a blank
  p.charge = "-1";
  p.multiplicity = "2.7";
  p.opt4 = "geom=connectivity";
  p.opt3 = "Test";
  const GaussianRoute r = gaussian_route(g, p);
  EXPECT_EQ(r.charge, -1);
  // The text "2.7" is cut to 2, not rounded to 3.
  EXPECT_EQ(r.multiplicity, 2);
  // The text of opt4 does not reach the route; two blanks stand before the final word here.
  EXPECT_EQ(r.route, "# B3LYP/6-31G(d) Opt=ModRedundant  Test");
  // An abbreviated ModRedundant option already asks for the lines.
  GaussianPanel q = panel("B3LYP", "6-31G(d)", "Opt Freq", "Geom=AddRed");
  q.add_redundant = true;
  EXPECT_EQ(gaussian_route(g, q).route.find("Opt=ModRedundant"), std::string::npos)
      << gaussian_route(g, q).route;
}

// In an ONIOM job the last two panel texts, "0" and "-1", become the charges of the high and the
// low layer.
TEST(GaussianRoute, OniomLayerChargesAndSolventOfTheHead) {
  core::Globals g;
  GaussianRoute r = gaussian_route(
      g,
      panel("PM3", "predefined", "Opt=quadmacro Oniom(B3LYP/6-31G(d):uff=qeq)", kWater, "0", "-1"));
  EXPECT_TRUE(r.oniom);
  EXPECT_EQ(r.oniom_high_charge, 0);
  EXPECT_EQ(r.oniom_low_charge, -1);
  // The solvent keyword is left out of the ONIOM route, yet its constant is still looked up and
  // stored, as the last check shows.
  EXPECT_EQ(r.route.find("Water"), std::string::npos);
  EXPECT_DOUBLE_EQ(g.epsilon_solvent, 78.3553);  // the head's lookup
}

// One template with its panel texts and the expected result. The two nullable members separate "no
// new text" from a text, so a case can demand that a field stays untouched.
struct TemplateCase {
  const char* job;
  const char* extra;
  const char* n1;
  const char* n2;
  const char* basis;
  const char* route;
  const char* n2_after;  ///< nullptr: the field keeps its text
  const char* s1;        ///< nullptr: no solvent name kept
};

TEST(GaussianRoute, ExcitedStateTemplates) {
  // The words n1 and n2 inside the templates are placeholders: n1 gives way to the root and n2 to
  // the number of states.
  const char* cisd_w = "CIS=(D,singlets,nstates=n2,root=n1,window=-32)/D95";
  // The method and basis named here are replaced by the panel's, so PBE1PBE/6-31g(d) becomes
  // B3LYP/6-31G(d). The same holds for lsda in the next template.
  const char* td = "TD=(singlets,nstates=n2,root=n1), density=RhoCI, PBE1PBE/6-31g(d)";
  const char* td_opt = "Opt TD=(singlets,nstates=n2,root=n1) lsda/D95";
  // The result gains "direct", its window goes from -16 to -32 and its root from 2 to 1.
  const char* level2 =
      "SAC-CI=(singlet=(nstate=n2,density),LevelTwo,window=-16,TransitionFrom=(SpinState=singlet, "
      "Symmetry=1, Root=2))/D95";
  // Here the window stays at -16 while MaxR2Op is raised to 8000000. The route asks for 3 states
  // although the n2 text handed back is "12".
  const char* sac_opt =
      "Opt SAC-CI=(singlet=(nstate=n2),LevelTwo,MaxR2Op=1000000,Window=-16,TargetState=(SpinState="
      "Singlet,Symmetry=1,Root=1))/6-31g(d)";
  const char* cis_plain = "CIS=(singlets,nstates=n2,root=n1), density=current/D95";
  // With a solvent this job is built anew: Freq goes, the root is 1 although 2 was asked for, and
  // the basis is D95 instead of the panel's.
  const char* cis_opt_freq = "Opt Freq CIS=(root=n1)/D95";
  const char* cis_scrf =
      "CIS=(singlets,nstates=n2,root=n1,window=-32), density=current/D95  "
      "SCRF(PCM,Solvent=methanol,ExternalIteration)";
  const char* cis_dw = "CIS=(singlets,direct,nstates=n2,root=n1,window=-32), density=current/D95";
  // This template names no root, density or basis; the expected route has them added after the
  // transition densities.
  const char* cis_all = "CIS=(singlets,direct,nstates=n2,AllTransitionDensities)";
  // With a solvent the job runs with 3 states, root 1 and basis D95, whatever the panel holds: the
  // case below asks for 7, 4 and 6-31G(d).
  const char* cis_opt_w = "Opt CIS=(singlets,nstates=n2,root=n1,window=-32)/6-31g(d)";
  // State counts that are too small give way to a default, and the limits differ by template: the
  // CIS(D) job turns 5 into 20 but keeps 6, the LevelTwo job turns 5 into 12 and keeps 6.
  // Fractions are cut, so "12.7" gives 12 and a root of "2.5" gives 2. In a few cases the solvent
  // is dropped from the route, and then no solvent name is expected.
  const TemplateCase cases[] = {
      {cisd_w, " ", "1", "5", "D95", "# CIS=(D,singlets,nstates=20,root=1,window=-32)/D95", "20",
       nullptr},
      {cisd_w, kWater.c_str(), "1", "6", "D95",
       "# CIS=(D,singlets,nstates=6,root=1,window=-32)/D95", nullptr, nullptr},
      {"CIS=(D,singlets,nstates=n2,root=n1), density=current/D95", " ", "2.5", "4", "D95",
       "# CIS=(D,singlets,nstates=20,root=2)/D95", "20", nullptr},
      {"zindo=(singlets,nstates=n2,root=n1,window=-8)", " ", "1", "10", "D95",
       "# zindo=(singlets,nstates=10,root=1,window=-32)", nullptr, nullptr},
      {"zindo=(singlets,nstates=n2,root=n1,window=-8)", " ", "-1", "3", "D95",
       "# zindo=(singlets,nstates=20,root=-1,window=-32)", "20", nullptr},
      {td_opt, " ", "1", "10", "D95", "# Opt TD=(singlets,nstates=10,root=1) B3LYP/D95", nullptr,
       nullptr},
      {td, kWater.c_str(), "1", "", "6-31G(d)",
       "# TD=(singlets,nstates=20,root=1), density=RhoCI, B3LYP/6-31G(d) SCRF(PCM,Solvent=Water)",
       "20", "Water"},
      {td, " ", "1", "12.7", "6-31G(d)",
       "# TD=(singlets,nstates=12,root=1), density=RhoCI, B3LYP/6-31G(d)", nullptr, nullptr},
      {level2, " ", "1", "5", "D95",
       "# SAC-CI=(direct,singlet=(nstate=12,density),LevelTwo,window=-32,TransitionFrom=(SpinState="
       "singlet, Symmetry=1, Root=1))/D95",
       "12", nullptr},
      {level2, " ", "1", "6", "D95",
       "# SAC-CI=(direct,singlet=(nstate=6,density),LevelTwo,window=-32,TransitionFrom=(SpinState="
       "singlet, Symmetry=1, Root=1))/D95",
       nullptr, nullptr},
      {sac_opt, " ", "1", "2", "D95",
       "# Opt SAC-CI=(direct,singlet=(nstate=3),LevelTwo,MaxR2Op=8000000,Window=-16,TargetState=("
       "SpinState=Singlet,Symmetry=1,Root=1))/D95",
       "12", nullptr},
      {"EOMCCSD(NStates=8,Root=1)/D95", kWater.c_str(), "1", "", "D95",
       "# EOMCCSD=(direct,nstates=8,Convergence=7,CCConvergence=8,Root=1)/D95 "
       "SCRF(PCM,Solvent=Water)",
       nullptr, "Water"},
      {"EOMCCSD(NStates=8,Root=1,Window=-16)/D95", " ", "1", "", "D95",
       "# EOMCCSD=(direct,nstates=8,Convergence=7,CCConvergence=8,Window=-16,Root=1)/D95", nullptr,
       nullptr},
      // The CIS family.
      {cis_plain, " ", "1", "", "D95",
       "# CIS=(singlets,nstates=12,AllTransitionDensities,root=1), density=current/D95", "12",
       nullptr},
      {cis_plain, kWater.c_str(), "1", "2", "D95",
       "# CIS=(singlets,nstates=2,AllTransitionDensities,root=1), density=current/D95", nullptr,
       nullptr},
      {cis_opt_freq, "FREQ", "2", "0", "6-31G(d)", "# Opt FREQ CIS=(root=2)/6-31G(d)", "3",
       nullptr},
      {cis_opt_freq, kWater.c_str(), "2", "0", "6-31G(d)",
       "# Opt CIS=(singlets,nstates=3,root=1), density=current/D95 SCRF=(PCM,Solvent=Water)", "3",
       "Water"},
      {cis_scrf, kWater.c_str(), "1", "10", "D95",
       "# CIS=(singlets,nstates=6,AllTransitionDensities,root=1,window=-32), density=current/D95 "
       "SCRF(PCM,Solvent=Water,ExternalIteration)",
       nullptr, "Water"},
      {cis_dw, " ", "3", "8", "D95",
       "# CIS=(singlets,direct,nstates=8,AllTransitionDensities,root=3,window=-32), "
       "density=current/D95",
       nullptr, nullptr},
      {cis_dw, "SCRF=(PCM,Solvent=Toluene)", "3", "8", "D95",
       "# CIS=(singlets,direct,nstates=8,AllTransitionDensities,root=1,window=-32), "
       "density=current/D95 SCRF=(PCM,Solvent=Toluene)",
       nullptr, "Toluene"},
      {cis_all, kWater.c_str(), "1", "5", "6-31G(d)",
       "# CIS=(singlets,direct,nstates=5,AllTransitionDensities,root=1), density=current/6-31G(d) "
       "SCRF(PCM,Solvent=Water)",
       nullptr, "Water"},
      {cis_opt_w, " ", "1", "", "6-31G(d)",
       "# Opt CIS=(direct,singlets,nstates=3,root=1,window=-32)/6-31G(d)", "3", nullptr},
      {cis_opt_w, kWater.c_str(), "4", "7", "6-31G(d)",
       "# Opt CIS=(direct,singlets,nstates=3,root=1,window=-32), density=current/D95 "
       "SCRF=(PCM,Solvent=Water)",
       nullptr, "Water"},
  };
  for (const TemplateCase& c : cases) {
    // Several cases share a template and differ in the solvent, so the trace names both.
    SCOPED_TRACE(std::string(c.job) + " | " + c.extra);
    core::Globals g;
    GaussianPanel p = panel("B3LYP", c.basis, c.job, c.extra, c.n1, c.n2);
    const GaussianRoute r = gaussian_route(g, p);
    EXPECT_EQ(r.route, c.route);
    // A null pointer in the table is turned into nullopt before the comparison, since a string
    // must not be built from null. An untouched field therefore has to be nullopt; an empty text
    // would fail.
    EXPECT_EQ(r.n2_text, c.n2_after ? std::optional<std::string>(c.n2_after) : std::nullopt);
    // The name is expected without its keyword, such as "Water" from "SCRF=(PCM,Solvent=Water)".
    EXPECT_EQ(r.s1, c.s1 ? std::optional<std::string>(c.s1) : std::nullopt);
  }
}

}  // namespace
}  // namespace vextal::jobs
