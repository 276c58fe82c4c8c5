/*
 * Turns the job panel's texts into one route line plus the charge, multiplicity and state count
 * that go with it. A general route is written first; an ONIOM job or an excited-state template
 * then replaces it whole rather than adding to it. The templates are methods of one short-lived
 * struct that writes straight into the result and shares the root and the number of states. The
 * completion runs last on whichever route is left, so its replacements apply to all of them.
 */
#include "jobs/gaussian_route.h"

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "jobs/gaussian_deck.h"
#include "jobs/keyword_line.h"
#include "jobs/solvents.h"

namespace vextal::jobs {

namespace {

// Case-blind, so a row's "window=" and "Window=" count as the same, and "Opt" is found inside any
// longer word that contains it.
bool has(std::string_view text, std::string_view part) {
  return base::find_nocase(text, part) != std::string_view::npos;
}

std::string num(int64_t v) { return base::str_integer(v); }

// One run of the template chain: the route, the number of states the templates share, and
// what they leave behind in the window.
struct Chain {
  core::Globals& g;
  const GaussianPanel& p;
  GaussianRoute& out;
  // R is the root and N the number of states, both from the panel's n1 and n2. N can be raised by
  // one template and keeps that value for the next.
  int64_t R = 0, N = 0;

  void raise_states(int64_t at_most, int64_t to) {
    // A number above the limit is the user's choice and stays. With raise_states(5, 20), N = 5
    // becomes 20 and n2_text is set, while N = 6 stays 6 and n2_text is left alone.
    if (N > at_most) return;
    N = to;
    out.n2_text = num(to);
  }
  std::string solvent() {
    // The name is also kept in the result, so a caller can tell that a template, and not only the
    // general head, used the solvent.
    out.s1 = solvent_name(g, p.extra);
    return *out.s1;
  }
  void pcm_suffix() {
    // Appends, so it must come after the template has assigned the route; called earlier, its text
    // would be overwritten.
    if (has(p.extra, "solvent")) out.route += "  SCRF(PCM,Solvent=" + solvent() + ")";
  }

  void cis_d() {
    raise_states(5, 20);
    // The bracket is left open so that the window option can still go inside it: N = 20 and R = 1
    // give "# CIS=(D,singlets,nstates=20,root=1)/" and the basis.
    const std::string head = "# CIS=(D,singlets,nstates=" + num(N) + ",root=" + num(R);
    out.route = head + (has(p.job, "window=") ? ",window=-32)/" : ")/") + p.basis;
  }

  void cis() {
    const std::string& job = p.job;
    const bool O = has(job, "Opt");
    // Here 2 is already accepted as a chosen number. With N = 1 an optimisation gets 3 states and
    // a single point 12, and the same number goes to n2_text.
    if (N <= 1) {
      out.n2_text = "12";
      if (O) out.n2_text = "3";
      N = O ? 3 : 12;
    }
    const bool W = has(job, "window=");
    const std::string n = num(N), r = num(R), b = p.basis;
    // Starts with the bracket that closes the CIS options, so root and window have to be written
    // before it.
    const std::string density = "), density=current/" + b;
    if (!O) {
      const bool D = has(job, "direct");
      if (!D) {
        // Without "direct" the solvent is asked for by "SCRF" in the job text; the direct and
        // optimisation branches look for "Solvent=" in the extra text instead.
        const bool S = has(job, "SCRF");
        if (!W) {
          out.route =
              "# CIS=(singlets,nstates=" + n + ",AllTransitionDensities,root=" + r + density;
          if (S) out.route += " SCRF(PCM,Solvent=" + solvent() + ",ExternalIteration)";
        } else if (S) {
          // This template has its own nstates=6 and does not use N; only the root comes from the
          // panel.
          out.route = "# CIS=(singlets,nstates=6,AllTransitionDensities,root=" + r + ",window=-32" +
                      density + " SCRF(PCM,Solvent=" + solvent() + ",ExternalIteration)";
        } else {
          // No row asks for a window without "direct" or a solvent: the plain route with it.
          out.route = "# CIS=(singlets,nstates=" + n + ",AllTransitionDensities,root=" + r +
                      ",window=-32" + density;
        }
        return;
      }
      const bool V = has(p.extra, "Solvent=");
      const std::string head =
          "# CIS=(singlets,direct,nstates=" + n + ",AllTransitionDensities,root=";
      // Four cases from window and solvent. With both, the root is fixed at 1; in the other three
      // it is R.
      if (!W)
        out.route = head + r + density + (V ? " SCRF(PCM,Solvent=" + solvent() + ")" : "");
      else if (!V)
        out.route = head + r + ",window=-32" + density;
      else
        out.route = head + "1,window=-32" + density + " SCRF=(PCM,Solvent=" + solvent() + ")";
      return;
    }
    // Optimisations: the window is tested first, then the solvent, then FREQ. The two solvent
    // templates fix three states, root 1 and the D95 basis, so the panel's basis does not reach
    // them.
    const bool V = has(p.extra, "Solvent=");
    if (W) {
      out.route =
          V ? "# Opt CIS=(direct,singlets,nstates=3,root=1,window=-32), "
              "density=current/D95 SCRF=(PCM,Solvent=" +
                  solvent() + ")"
            : "# Opt CIS=(direct,singlets,nstates=" + n + ",root=" + r + ",window=-32)/" + b;
    } else if (V) {
      out.route = "# Opt CIS=(singlets,nstates=3,root=1), density=current/D95 SCRF=(PCM,Solvent=" +
                  solvent() + ")";
    } else if (has(job, "FREQ")) {
      out.route = "# Opt FREQ CIS=(root=" + r + ")/" + b;
    } else {
      // No row optimises without a window or a frequency job: the optimisation without FREQ.
      out.route = "# Opt CIS=(singlets,nstates=" + n + ",root=" + r + ")/" + b;
    }
  }

  void zindo() {
    // A ZINDO row asking for an optimisation gets the ZINDO route all the same: no row does.
    raise_states(3, 20);
    // Method and basis are left out of this route; only the states, the root and a fixed window
    // are written.
    out.route = "# zindo=(singlets,nstates=" + num(N) + ",root=" + num(R) + ",window=-32)";
  }

  void td() {
    raise_states(3, 20);
    const std::string states = "(singlets,nstates=" + num(N) + ",root=" + num(R);
    const std::string mb = p.method + "/" + p.basis;
    // Opt is tested first, so an optimisation carries neither a window nor a density option. A
    // window single point with N = 3 and R = 1 reads "#
    // TD=(singlets,nstates=20,root=1,window=-32), density=RhoCI, " and then method/basis.
    if (has(p.job, "Opt"))
      out.route = "# Opt TD=" + states + ") " + mb;
    else if (has(p.job, "window"))
      out.route = "# TD=" + states + ",window=-32), density=RhoCI, " + mb;
    else
      out.route = "# TD=" + states + "), density=RhoCI, " + mb;
    pcm_suffix();
  }

  void sac_ci() {
    raise_states(5, 12);
    const std::string& job = p.job;
    const std::string head = "# SAC-CI=(direct,singlet=(nstate=" + num(N) + ",density),";
    const std::string from = ",window=-32,TransitionFrom=(SpinState=singlet, Symmetry=1, Root=1))/";
    // The order decides when a row names several options: MaxR2Op comes before LevelTwo because
    // its template writes LevelTwo as well. The optimisation template fixes three states and does
    // not use N.
    if (has(job, "Opt"))
      out.route =
          "# Opt SAC-CI=(direct,singlet=(nstate=3),LevelTwo,MaxR2Op=8000000,Window=-16,"
          "TargetState=(SpinState=Singlet,Symmetry=1,Root=1))/" +
          p.basis;
    else if (has(job, "MaxR2Op"))
      out.route = head + "LevelTwo,MaxR2Op=8000000,window=-32)/" + p.basis;
    else if (has(job, "LevelThree"))
      out.route = head + "LevelThree" + from + p.basis;
    else if (has(job, "LevelTwo"))
      out.route = head + "LevelTwo" + from + p.basis;
    else  // LevelOne, and a row that names no level: the first level
      out.route = head + "LevelOne,window=-32)/" + p.basis;
    pcm_suffix();
  }

  void eom_ccsd() {
    // States, root and convergence are fixed here, so R and N have no effect; the job text decides
    // only the window.
    out.route = std::string("# EOMCCSD=(direct,nstates=8,Convergence=7,CCConvergence=8,") +
                (has(p.job, "Window") ? "Window=-16," : "") + "Root=1)/" + p.basis;
    pcm_suffix();
  }
};

}  // namespace

GaussianRoute gaussian_route(core::Globals& g, const GaussianPanel& p) {
  GaussianRoute out;
  out.route = "# " + p.method + "/" + p.basis;
  // Called for its effect on g.epsilon_solvent; the name is dropped. Without it, a job that no
  // template handles would leave the dielectric constant unset.
  if (has(p.extra, "solvent")) (void)solvent_name(g, p.extra);
  out.route += "  " + base::Trim(p.job) + " " + base::Trim(p.extra);
  out.route += "  " + p.opt4 + " " + p.opt3;
  const double n1 = base::val(p.n1), n2 = base::val(p.n2);

  // An ONIOM job takes n1 and n2 as layer charges, so the templates, which would read them as root
  // and states, are skipped.
  if (has(p.job, "oniom")) {
    out.oniom = true;
    const std::string layers = p.method + "/" + p.basis + ":uff=qeq)";
    out.route = has(p.job, "quadmacro") ? "# Opt=quadmacro Oniom(" + layers
                                        : "# Opt Oniom(" + layers + "=embedcharge";
  } else {
    Chain c{g, p, out, base::itrunc(n1), base::itrunc(n2)};
    // The longer text is tested first because it contains "CIS=" too; the other way round the
    // CIS(D) template would never be reached.
    if (has(p.job, "CIS=(D") || has(p.job, "CIS =(D"))
      c.cis_d();
    else if (has(p.job, "CIS=") || has(p.job, "CIS ="))
      c.cis();
    // These are separate tests, not an else chain: if a job text matches several, the last match
    // writes the final route.
    if (has(p.job, "zindo=") || has(p.job, "zindo =")) c.zindo();
    if (has(p.job, "TD=") || has(p.job, "TD =")) c.td();
    if (has(p.job, "SAC-CI")) c.sac_ci();
    if (has(p.job, "EOMCCSD")) c.eom_ccsd();
  }

  // Removes the remark with its leading blank, so that the slash and the basis follow the method
  // name directly.
  out.route = base::ReplaceAll(out.route, " (=SVWN)", "");
  out.charge = base::itrunc(base::val(p.charge));
  out.multiplicity = base::itrunc(base::val(p.multiplicity));
  if (out.oniom) {
    out.oniom_high_charge = base::itrunc(n1);
    out.oniom_low_charge = base::itrunc(n2);
  }
  out.route = collapse_blanks(out.route);
  // Blanks are already collapsed, so "/ predefined" with one blank matches. The forms with a slash
  // go first; removing the bare word first would leave a slash behind.
  for (std::string_view gone : {"/predefined", "/ predefined", "predefined", "geom=connectivity"})
    out.route = base::ReplaceAll(out.route, gone, "");
  // Gaussian takes the abbreviations (ModRed, AddRed) as the same option.
  if (p.add_redundant && !route_has_modredundant(out.route))
    out.route = base::Replace(out.route, "opt ", "Opt=ModRedundant ");
  return out;
}

}  // namespace vextal::jobs
