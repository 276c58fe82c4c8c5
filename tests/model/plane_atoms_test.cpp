// The residue window's plane-atom fields: the check by filled fields, the automatic choice and
// the lookup, on rhodopsin's two retinals (chain B's come last and win) and on small records.

#include "protein/plane_atoms.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "io/reader_text.h"
#include "support/test_data.h"

namespace vextal::protein {
namespace {

// The views point into the static text, so both must live for the whole run, and the text must be
// declared first.
const std::vector<std::string_view>& rhodopsin_lines() {
  static const std::string text = test::read_data("pdb/1u19_rhodopsin.pdb");
  static const std::vector<std::string_view> lines = io::split_at(text, "\n");
  return lines;
}

// One filled field, here the first, still leads to the automatic choice, two are refused, and
// three go to the lookup.
TEST(PlaneAtoms, CheckByFilledFields) {
  EXPECT_EQ(plane_check({"", "", ""}), PlaneCheck::choose);
  EXPECT_EQ(plane_check({"RET C7", "", ""}), PlaneCheck::choose);
  EXPECT_EQ(plane_check({"RET C7", "", " "}), PlaneCheck::refuse_two) << "blanks count";
  EXPECT_EQ(plane_check({"a", "b", "c"}), PlaneCheck::look_up);
}

TEST(PlaneAtoms, RhodopsinChoiceAndLookup) {
  const PlaneFields chosen = choose_plane_atoms(rhodopsin_lines(), {"", "", ""});
  EXPECT_EQ(chosen, (PlaneFields{"RET C7", "RET C11", "RET C15"}));
  const PlaneLookup r = resolve_plane_atoms(rhodopsin_lines(), chosen);
  ASSERT_TRUE(r.all());
  const std::array<double, 9> chain_b = {61.191,  9.750,  -18.894, 56.461, 11.458,
                                         -19.254, 52.861, 11.286,  -15.639};
  // Nine numbers in a row, x, y and z for each of the three fields in field order, compared
  // exactly.
  EXPECT_EQ(r.points, chain_b);

  // Each field is judged by itself, so one miss leaves the others found. Case does not matter, but
  // the text must be residue name, one blank and atom name: a residue number, a second blank or a
  // lone atom name finds nothing. Naming the same atom three times still counts as found, so the
  // lookup alone does not ensure that the points span a plane.
  const struct {
    PlaneFields fields;
    std::array<bool, 3> found;
  } cases[] = {
      {{"ret c7", "ret c11", "ret c15"}, {true, true, true}},
      {{"RET C7", "LYR C11", "LYR C15"}, {true, true, true}},
      {{"RET296 C7", "RET C11", "RET C15"}, {false, false, false}},
      {{"RET  C7", "RET C11", "RET C15"}, {false, true, true}},
      {{"RET C7", "C11", "RET C15"}, {true, false, true}},
      {{"C7", "RET C11", "RET C15"}, {false, false, false}},
      {{"RET C7", "RET C7", "RET C7"}, {true, true, true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(resolve_plane_atoms(rhodopsin_lines(), c.fields).found, c.found) << c.fields[0];
  // With no lines to search, fields that were found before are reported as not found.
  EXPECT_FALSE(resolve_plane_atoms({}, chosen).all());
  EXPECT_EQ(
      choose_plane_atoms({"ATOM      1  CA  ALA A   1       1.000   2.000   3.000"}, {"x", "", ""}),
      (PlaneFields{"x", "", ""}))
      << "no retinal: the fields keep their texts";
  // The later record names the field, LYR after RET.
  EXPECT_EQ(choose_plane_atoms({"HETATM    1  C7  RET A 296       1.000   2.000   3.000",
                                "HETATM    2  C7  LYR A 296       4.000   5.000   6.000"},
                               {"", "", ""}),
            (PlaneFields{"LYR C7", "", ""}));
}

}  // namespace
}  // namespace vextal::protein
