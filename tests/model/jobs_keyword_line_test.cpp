/*
 * Checks how the job panel's choices become text and stored values: the MOPAC keyword line, the
 * collapsing of blanks, the orbital window put into a route line, the Verivu options and the list
 * window notice. The keyword line goes through one chain, built from the panel, passed on with an
 * empty window and then collapsed. The option and notice tests keep their state in a Globals
 * object, so a value set early in a test still holds for its later calls.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "jobs/keyword_line.h"

namespace vextal::jobs {
namespace {

// The last four strings are, in order, the gradient norm, the time, the charge and the extra
// keywords: "0.1", "99999", "1" and "NOINTER" end up as GNORM=0.1, T=99999, CHARGE=1 and NOINTER.
MopacPanel panel(std::string ham, std::string opt, std::string keys, std::string f1, std::string f2,
                 std::string f3, std::string f4) {
  return {std::move(ham), std::move(opt), std::move(keys), std::move(f1),
          std::move(f2),  std::move(f3),  std::move(f4)};
}

TEST(MopacKeywordLine, PanelTurnsIntoTheLine) {
  const std::string bfgs = "BFGS  (standard geometry optim.)";
  // PRECISE depends on a gradient norm below 1: 0.1 and 0.99 get it, 1 and 2.0 do not. XYZ is
  // added when zmatrix is false, unless the extra keywords already hold it in either case. BFGS
  // and a charge of 0 write nothing.
  const struct {
    MopacPanel p;
    bool zmatrix;
    const char* line;
  } cases[] = {
      {panel("PM3", bfgs, "  ", "0.1", "99999", "0", "NOINTER"), false,
       "PM3 GNORM=0.1 T=99999 NOINTER PRECISE XYZ"},
      {panel("PM3", "1SCF (no geometry optimization)", "  ", "0.1", "99999", "0", "NOINTER"), false,
       "PM3 1SCF GNORM=0.1 T=99999 NOINTER PRECISE XYZ"},
      {panel("PM3", "EF (Eigenvector Following optim.)", "  ", "0.1", "99999", "0", "NOINTER"),
       false, "PM3 EF GNORM=0.1 T=99999 NOINTER PRECISE XYZ"},
      {panel("AM1", bfgs, "EXCITED SINGLET", "2.0", "2D", "0", "NOINTER"), false,
       "AM1 EXCITED SINGLET GNORM=2.0 T=2D NOINTER XYZ"},
      {panel("AM1", bfgs, "TRIPLET", "1.0", "7D", "-1", "NOINTER"), true,
       "AM1 TRIPLET GNORM=1.0 T=7D CHARGE=-1 NOINTER"},
      // An empty field writes no keyword: MOPAC reads "T=" as no time and "GNORM=" as garbage.
      // The empty gradient norm still reads 0 and asks for PRECISE; "XYZ" of the group counts.
      {panel("PM3", bfgs, "XYZ MULLIK", "", "99999", "1", ""), false,
       "PM3 XYZ MULLIK T=99999 CHARGE=1 PRECISE"},
      {panel("PM3", bfgs, "  ", "0.1", "", "", "NOINTER"), false,
       "PM3 GNORM=0.1 NOINTER PRECISE XYZ"},
      {panel("PM3", bfgs, "  ", "1", "99999", "0", "nointer xyz"), false,
       "PM3 GNORM=1 T=99999 nointer xyz"},
      {panel("PM3", bfgs, "  ", "0.99", "99999", "0", ""), true, "PM3 GNORM=0.99 T=99999 PRECISE"},
      {panel("PM3", bfgs, "  ", "1.0", "99999", "0", ""), true, "PM3 GNORM=1.0 T=99999"},
      // The row keeps its caption; MOPAC only reads the keyword without the hyphen.
      {panel("MNDO-d", bfgs, "  ", "1.0", "99999", "0", ""), true, "MNDOD GNORM=1.0 T=99999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(collapse_blanks(with_orbital_window(mopac_keyword_line(c.p, c.zmatrix), "")), c.line);
  }
}

TEST(KeywordTail, BlanksAndOrbitalWindow) {
  // A long run need not shrink to one blank: nine leave two and eight leave one, while the blanks
  // at both ends go.
  EXPECT_EQ(collapse_blanks("  a" + std::string(9, ' ') + "b" + std::string(8, ' ') + "c  "),
            "a  b c");
  const std::string cis = "# CIS=(D,singlets,nstates=20,root=1,window=-32)/D95";
  EXPECT_EQ(with_orbital_window(cis, "window=("), cis);  // 8 characters: no window chosen
  EXPECT_EQ(with_orbital_window(cis, "window=(12,30)"),
            "# CIS=(D,singlets,nstates=20,root=1,window=(12,30))/D95");
  // The -32 and -16 forms are each replaced once, so the second window=-32 stays.
  EXPECT_EQ(with_orbital_window("a window=-32 b Window=-16 c window=-32", "ListWindow"),
            "a ListWindow b ListWindow c window=-32");
}

TEST(VerivuOptions, FieldsAndPopupRows) {
  core::Globals g;
  g.charge = 2;
  // The two numbers are the solvent row and the charge row. Charge row 4 means charge 0 and row 0
  // means -4, so the charge is the row less 4; the unreadable "x" is stored as 0.
  store_verivu_options(g, "AM1", 1, 4, "x", "0.5", "1.25", "");
  EXPECT_EQ(g.verivu_hamiltonian, "AM1");
  EXPECT_EQ(g.verivu_pi_mobility, 0);
  EXPECT_EQ(g.verivu_sigma_mobility, 0.5);
  EXPECT_EQ(g.verivu_rijm, 1.25);
  EXPECT_EQ(g.verivu_charge, 0);
  EXPECT_EQ(g.verivu_solvent_option, 1);
  store_verivu_options(g, "AM1", 3, 0, "", "", "", "");
  EXPECT_EQ(g.verivu_charge, -4);
  // Before the charge rows exist no row is selected: the molecule's charge, not -5.
  store_verivu_options(g, "AM1", -1, -1, "", "", "", "");
  EXPECT_EQ(g.verivu_charge, 2);
  EXPECT_EQ(g.verivu_solvent_option, 0);
}

TEST(KeywordTail, ListWindowNoticeOnlyForAnotherBasis) {
  core::Globals g;
  const std::vector<std::string> lines{"# CIS", "title", "comment"};
  EXPECT_FALSE(listwindow_notice(g, "# ListWindow", lines, "D95"));  // no list window set
  g.Qlistwindow = true;
  g.listwindow_basis_set = "6-31G(d)";
  EXPECT_EQ(listwindow_notice(g, "# CIS ListWindow", lines, "D95"),
            "Vextal has auto-selected /6-31G(d) because listwindow data were derived for that "
            "basis set.");
  // The basis set names are compared without regard to case.
  EXPECT_FALSE(listwindow_notice(g, "# CIS ListWindow", lines, "6-31g(D)"));
  EXPECT_FALSE(listwindow_notice(g, "# CIS", lines, "D95"));
  // The word may also stand in a deck line, here the fourth, in lower case.
  EXPECT_TRUE(listwindow_notice(g, "# CIS", {"#", "x", "y", "listwindow"}, "D95"));
  g.listwindow_basis_set = "6";
  EXPECT_FALSE(listwindow_notice(g, "# CIS ListWindow", lines, "D95"));
}

}  // namespace
}  // namespace vextal::jobs
