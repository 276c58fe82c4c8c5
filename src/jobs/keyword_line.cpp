/*
 * Assembles keyword text for MOPAC jobs, stores the options of an MNDO-CI job, and supplies text
 * helpers for the tail of a keyword line. The MOPAC line is joined from popup and field texts,
 * after which menu remarks are cut out and defaults added. The helpers return new strings and
 * leave their input alone; only store_verivu_options writes to the globals.
 */
#include "jobs/keyword_line.h"

#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "jobs/panel_rows.h"

namespace vextal::jobs {

namespace {

bool contains(std::string_view text, std::string_view part) {
  return base::find_nocase(text, part) != std::string_view::npos;
}

// " KEY=value", or nothing for an empty field: MOPAC reads an empty "T=" as no time at all and
// stops at once.
std::string keyword_with(std::string_view key, const std::string& value) {
  // Callers pass trimmed text, so a field holding only blanks counts as empty too.
  if (value.empty()) return {};
  return std::string(key) + value;
}

}  // namespace

std::string mopac_keyword_line(const MopacPanel& p, bool zmatrix_deck) {
  std::string line = mopac_hamiltonian_keyword(p.hamiltonian);
  line += " " + p.optimizer + " " + p.keywords;
  line += keyword_with(" GNORM=", base::Trim(p.gradient)) + " ";
  line += keyword_with("T=", base::Trim(p.time)) + " ";
  line += keyword_with(" CHARGE=", base::Trim(p.charge)) + " ";
  line += base::Trim(p.others);
  // The popup texts carry remarks for the reader that are no keywords. This has to run before
  // blanks are collapsed, since the BFGS text is matched with its two blanks.
  for (std::string_view gone : {"(no geometry optimization)", "BFGS  (standard geometry optim.) ",
                                "(Eigenvector Following optim.)", "CHARGE=0"})
    line = base::ReplaceAll(line, gone, "");
  // An empty gradient field reads as 0, so it writes no GNORM but still gets PRECISE. A field of
  // 0.5 gets both, a field of 1 only GNORM=1.
  if (base::val(p.gradient) < 1) line += " PRECISE ";
  if (!zmatrix_deck && !contains(line, "XYZ")) line += " XYZ ";
  return line;
}

// Row 4 is charge 0, so row 6 stores 2 and row 0 stores -4. With no row selected g.charge is
// taken, which must be up to date before the call.
void store_verivu_options(core::Globals& g, std::string_view hamiltonian, int64_t solvent_row,
                          int64_t charge_row, std::string_view f1, std::string_view f2,
                          std::string_view f3, std::string_view f4) {
  g.verivu_hamiltonian = std::string(hamiltonian);
  g.verivu_pi_mobility = base::val(f1);
  g.verivu_sigma_mobility = base::val(f2);
  g.verivu_rijm = base::val(f3);
  g.verivu_ddmult = base::val(f4);
  // Before the MNDO-CI window has filled the charge popup it has no rows; -5 would be no
  // charge anybody chose.
  g.verivu_charge = charge_row < 0 ? g.charge : charge_row - 4;
  g.verivu_solvent_option = solvent_row < 0 ? 0 : solvent_row;
}

std::string with_orbital_window(std::string_view text, std::string_view fcwindow) {
  std::string out(text);
  if (fcwindow.size() <= 8) return out;
  // Only the window text itself is exchanged, so the bracket or comma after it stays and the
  // option list remains closed.
  out = base::Replace(out, "window=-32", fcwindow);
  return base::Replace(out, "window=-16", fcwindow);
}

std::string collapse_blanks(std::string_view text) {
  std::string out = base::Trim(text);
  // Each pass halves a run, rounding up: 8 blanks go 4, 2, 1, but 9 go 5, 3, 2 and end as two.
  for (int pass = 0; pass < 3; ++pass) out = base::ReplaceAll(out, "  ", " ");
  return out;
}

std::optional<std::string> listwindow_notice(const core::Globals& g, std::string_view keyword_text,
                                             const std::vector<std::string>& deck_lines,
                                             std::string_view basis) {
  if (!g.Qlistwindow) return std::nullopt;
  bool named = contains(keyword_text, "listwindow");
  // j counts lines from 1, so the first deck line is skipped. The search stops at the first hit,
  // and does not start if the keyword text already names it.
  for (size_t j = 2; !named && j <= deck_lines.size(); ++j) {
    std::string_view line = deck_lines[j - 1];
    // With a solvent set, the third line is searched only up to its "(solvent eps" remark. If the
    // remark is absent the position is npos and substr keeps the whole line.
    if (j == 3 && g.epsilon_solvent > 0)
      line = line.substr(0, base::find_nocase(line, "(solvent eps"));
    named = contains(line, "listwindow");
  }
  if (!named || g.listwindow_basis_set.size() < 2) return std::nullopt;
  // Equal names that differ only in case, such as 6-31g(d) and 6-31G(d), give no notice.
  if (base::equals_nocase("/" + std::string(basis), "/" + g.listwindow_basis_set))
    return std::nullopt;
  // Only the text is made here; g is const and the basis selection is not touched.
  return "Vextal has auto-selected /" + g.listwindow_basis_set +
         " because listwindow data were derived for that basis set.";
}

}  // namespace vextal::jobs
