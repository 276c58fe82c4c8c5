// Orbital energies and their symmetry labels, the later job steps and the point group.

#include "base/convert.h"
#include "base/text.h"
#include "core/main_window_state.h"
#include "jobs/gaussian_direct_steps.h"
#include "jobs/gaussian_output_blocks.h"

namespace vextal::jobs {
namespace direct {

namespace {

/// Labels of a list line: each "(A1)" of the line, in order; text after the last ")" is not
/// a label.
void label_list_line(core::MainWindowState& w, DirectReadState& st) {
  if (has(st, "virtual")) st.virtual_symmetries = true;
  const std::string rest =
      base::ReplaceAll(base::ReplaceAll(st.current_line(), "occupied", ""), "virtual", "");
  int64_t& count = st.virtual_symmetries ? st.n_vir_labels : st.n_occ_labels;
  base::Array<std::string>& labels = st.virtual_symmetries ? w.symvir : w.symocc;
  size_t from = 0;
  for (size_t close = rest.find(')'); close != std::string::npos; close = rest.find(')', from)) {
    std::string label = base::ReplaceAll(std::string_view(rest).substr(from, close - from), "(", "");
    put_growing(labels, ++count, base::Trim(label));
    from = close + 1;
  }
}

/// The values of an eigenvalue line after its "--": split at blanks, and where a "-" follows
/// a digit directly (full-width values run together).
void eigenvalue_line(base::Array<double>& values, int64_t& count, std::string_view line,
                     int64_t line_number) {
  size_t at = base::find_nocase(line, "eigenvalues");
  if (at == std::string_view::npos) return;
  line.remove_prefix(at + 11);
  const size_t dashes = line.find_first_not_of(' ');
  if (dashes != std::string_view::npos && line.substr(dashes, 2) == "--") line.remove_prefix(dashes + 2);
  for (std::string_view f : gaussian::fields(line)) {
    size_t start = 0;
    for (size_t i = 1; i <= f.size(); ++i) {
      const bool cut = i == f.size() || (f[i] == '-' && f[i - 1] >= '0' && f[i - 1] <= '9');
      if (!cut) continue;
      put_growing(values, ++count, gaussian::finite_at(f.substr(start, i - start), line_number, "the orbital energy"));
      start = i;
    }
  }
}

}  // namespace

void levels_step(core::MainWindowState& w, DirectReadState& st, const gaussian::Line& line) {
  if (has(st, "proceeding to internal job step number")) st.later_step = true;
  // An open-shell job lists the alpha labels under "Alpha Orbitals:", then the beta ones: the
  // levels take the alpha labels.
  if ((has(st, "alpha") && !has(st, "orbitals:")) || has(st, "beta") ||
      has(st, "electronic state"))
    st.in_symmetry_list = false;
  if (line.has(gaussian::Marker::PointGroup)) {
    const std::string rest = base::Trim(base::Replace(st.current_line(), "Full point group", ""));
    const std::vector<std::string_view> words = gaussian::fields(rest);
    if (!words.empty() && (words[0].size() == 2 || words[0].size() == 3))
      st.point_group = base::Lowercase(words[0]);
  }
  if (st.in_symmetry_list) label_list_line(w, st);
  if (!has(st, "initial guess") && has(st, "orbital symmetries:") && !st.later_step) {
    st.n_occ_labels = st.n_vir_labels = st.n_occ_energies = st.n_vir_energies = 0;
    st.n_occ_beta = st.n_vir_beta = 0;
    st.in_symmetry_list = true;
    st.virtual_symmetries = false;
  }
  if (st.later_step) return;
  // The alpha set carries the labels and the orbital window; the beta set of an open-shell job
  // is drawn beside it.
  if (has(st, "beta")) {
    if (has(st, "virt. eigenvalues"))
      eigenvalue_line(w.evalvir_beta, st.n_vir_beta, st.current_line(), st.line_number);
    else if (has(st, "occ. eigenvalues"))
      eigenvalue_line(w.evalocc_beta, st.n_occ_beta, st.current_line(), st.line_number);
    return;
  }
  if (!has(st, "alpha")) return;
  if (has(st, "virt. eigenvalues"))
    eigenvalue_line(w.evalvir, st.n_vir_energies, st.current_line(), st.line_number);
  else if (has(st, "occ. eigenvalues"))
    eigenvalue_line(w.evalocc, st.n_occ_energies, st.current_line(), st.line_number);
}

}  // namespace direct

void direct_end_levels(core::MainWindowState& w, const DirectReadState& st) {
  if (st.n_vir_energies == st.n_vir_labels && st.n_occ_energies == st.n_occ_labels) {
    w.nesocc = st.n_occ_labels;
    w.nesvir = st.n_vir_labels;
    w.Qlevels = true;
    w.evalocc.redim(w.nesocc + 4);
    w.symocc.redim(w.nesocc + 4);
    w.evalvir.redim(w.nesvir + 4);
    w.symvir.redim(w.nesvir + 4);
    w.nesocc_beta = st.n_occ_beta;
    w.nesvir_beta = st.n_vir_beta;
    w.evalocc_beta.redim(w.nesocc_beta + 4);
    w.evalvir_beta.redim(w.nesvir_beta + 4);
  } else {
    w.Qlevels = false;
    w.evalocc.redim(1);
    w.symocc.redim(1);
    w.evalvir.redim(1);
    w.symvir.redim(1);
  }
  if (!w.Qlevels) {
    w.nesocc_beta = w.nesvir_beta = 0;
    w.evalocc_beta.redim(1);
    w.evalvir_beta.redim(1);
  }
}

}  // namespace vextal::jobs
