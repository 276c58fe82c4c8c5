/*
 * Builds a transition-state deck by parsing each window's text into a molecule and writing that
 * molecule out again in a uniform form. read_section yields either a molecule with its text or a
 * refusal, and qst_input stops at the first refusal. Once all sections are read, each later one is
 * compared with window 1, and the deck is assembled only if they agree. The globals and windows
 * passed in are not modified.
 */
#include "edit/qst_input.h"

#include <optional>
#include <vector>

#include "base/line_endings.h"
#include "base/text.h"
#include "jobs/gaussian_deck.h"

namespace vextal::edit {

namespace {

std::string empty_message(int64_t k) {
  const std::string n = std::to_string(k);
  if (k == 3)
    return "window 3 is empty.  Please load a Gaussian file of a guess for the transition state "
           "into window 3";
  return "window " + n + " is empty.  Please load a Gaussian file into window " + n;
}

std::string not_gaussian(int64_t k) {
  return "window " + std::to_string(k) + " does not appear to contain a Gaussian file";
}

// An empty g means the section was refused and refusal holds the reason; otherwise text is the
// finished section and g is kept for the atom comparison.
struct Section {
  std::optional<core::Globals> g;
  std::string refusal;
  std::string text;
};

Section read_section(const core::Globals& g, const core::MainWindowState& w, int64_t k) {
  Section s;
  if (!w.Qwindow[k]) {
    s.refusal = empty_message(k);
    return s;
  }
  const std::string& text = w.window_text[k];
  // A Gaussian route line starts with "#", so text without one is turned away before the reader is
  // tried.
  if (text.find('#') == std::string::npos) {
    s.refusal = not_gaussian(k);
    return s;
  }
  // The reader fills the globals it is given, so it works on a copy and the current molecule
  // survives.
  core::Globals m = g;
  // Slots keep the line ends they were stored with, mixed ones included.
  const core::ReaderVerdict v = jobs::Collect_Gaussian_XYZ(
      m, text.find('\r') == std::string::npos ? text : base::replace_line_endings(text, "\n"));
  if (!v.ok || m.natoms < 1) {
    s.refusal = not_gaussian(k) + ": no Cartesian atom lines";
    return s;
  }
  // The reader can succeed and still report this, so it is tested separately from v.ok.
  if (v.message == jobs::kNoChargeLine) {
    s.refusal = not_gaussian(k) + ": no charge and multiplicity line";
    return s;
  }
  if (m.multiplicity == 0) m.multiplicity = 1;
  std::string title = base::Trim(m.gaussian_comment);
  // Gaussian needs a title that is not blank, so an empty comment, or one that merely repeats the
  // job line, gives way to the window's name and finally to "window 2" or the like.
  if (title.empty() || title == base::Trim(m.Gaussian_job_line)) {
    title = base::Trim(w.window_name[k]);
    if (title.empty()) title = "window " + std::to_string(k);
  }
  // The blank line ends the title section, and the one after the atoms ends the molecule.
  s.text = title + "\n\n" + jobs::gaussian_charge_line(m) + "\n";
  for (int64_t i = 1; i <= m.natoms; ++i) s.text += jobs::gaussian_atom_line(m, i) + "\n";
  s.text += "\n";
  s.g.emplace(std::move(m));
  return s;
}

std::string atoms_differ(int64_t k, const core::Globals& a, const core::Globals& b) {
  const std::string head =
      "windows 1 and " + std::to_string(k) + " do not hold the same atoms in the same order (";
  if (a.natoms != b.natoms)
    return head + std::to_string(a.natoms) + " atoms in window 1, " + std::to_string(b.natoms) +
           " in window " + std::to_string(k) + ")";
  // Symbols match regardless of case and surrounding blanks, so "CL" and " Cl" are the same atom.
  for (int64_t i = 1; i <= a.natoms; ++i)
    if (!base::equals_nocase(a.atom[i], b.atom[i]) &&
        !base::equals_nocase(base::Trim(a.atom[i]), base::Trim(b.atom[i])))
      return head + "atom " + std::to_string(i) + ": " + base::Trim(a.atom[i]) + " in window 1, " +
             base::Trim(b.atom[i]) + " in window " + std::to_string(k) + ")";
  return {};
}

}  // namespace

QstDeck qst_input(const core::Globals& g, const core::MainWindowState& w, int64_t index,
                  bool gaussian_mode) {
  QstDeck r;
  const bool three = index == 1;
  if (!gaussian_mode) {
    r.refusal = three ? "You need to be in Gaussian mode with Gaussian input files representing "
                        "the initial, final and TS geometries loaded into windows 1, 2 and 3"
                      : "You need to be in Gaussian mode with Gaussian input files representing "
                        "the initial and final geometries loaded into windows 1 and 2";
    return r;
  }
  std::vector<Section> sections;
  for (int64_t k = 1; k <= (three ? 3 : 2); ++k) {
    sections.push_back(read_section(g, w, k));
    if (!sections.back().g) {
      r.refusal = sections.back().refusal;
      return r;
    }
  }
  // Gaussian takes the sections as one molecule's geometries.
  for (size_t k = 1; k < sections.size(); ++k) {
    // sections[k] was read from window k + 1.
    if (std::string why = atoms_differ(static_cast<int64_t>(k) + 1, *sections[0].g, *sections[k].g);
        !why.empty()) {
      r.refusal = why;
      return r;
    }
  }
  r.deck = std::string(three ? kQst3Route : kQst2Route) + "\n\n";
  for (const Section& s : sections) r.deck += s.text;
  r.ok = true;
  return r;
}

}  // namespace vextal::edit
