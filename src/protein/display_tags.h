#pragma once
// The display tags of residue labels and the settings they carry: "<1>" helix, "<2>" strand and
// eight colour classes ("<11>" to "<14>", "<16>" to "<19>"), one tag at most at the end of a
// label ("ASP85(CA)<12>"). The protein settings window shows the tags as range texts and colour
// lists when it opens and writes them back into the labels on update; both directions are here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::protein {

/// The colour classes in the order in which a label's tags and the lists are tried.
enum ColourClass : int { kOrange, kRed, kBlue, kBlack, kGreen, kTeal, kPurple, kYellow };
inline constexpr int kColourClasses = 8;
inline constexpr std::array<std::string_view, kColourClasses> kColourTags = {
    "<11>", "<12>", "<13>", "<14>", "<16>", "<17>", "<18>", "<19>"};
inline constexpr std::string_view kHelixTag = "<1>";
inline constexpr std::string_view kStrandTag = "<2>";

/// The texts of the settings window's ten list fields.
struct DisplayFields {
  std::string helices, beta;
  std::array<std::string, kColourClasses> colours;  ///< indexed by ColourClass
};

/// The label before its first "<" (the whole label without one).
std::string_view untagged_label(std::string_view label);
/// The residue entry of a label: its text before the first "(" ("ASP85" of "ASP85(CA)<12>").
std::string_view residue_part(std::string_view label);
/// The first colour class, in test order, whose tag the label holds; -1 for none.
int colour_class_of(std::string_view label);

/// True when `entry` equals one whole entry of the comma-separated list, blanks and case
/// ignored: "ASP8" is not in "asp85,", "asp85" is in " ASP85 ,glu113".
bool residue_in_list(std::string_view entry, std::string_view list);

/// The colour lists a set of labels carries: each list starts as `start` (the text of its
/// field) and gains "," and the residue entry of each tagged label whose residue it does not
/// hold as a whole entry yet, in atom order. The lists are not normalised.
std::array<std::string, kColourClasses> colour_lists_of(
    const std::vector<std::string>& labels, std::array<std::string, kColourClasses> start);

struct OpenedTags {
  DisplayFields fields;  ///< ranges of the "<1>" and "<2>" residues; colour lists normalised
  std::vector<std::string> untagged;  ///< each label cut before its first "<"
};
/// What the window shows for the labels of atoms 1..n (labels[0] is atom 1).
OpenedTags open_from_labels(const std::vector<std::string>& labels);

struct UpdatedTags {
  std::vector<std::string> labels;  ///< each untagged label with the tag it takes now
  /// The colour fields afterwards: normalised, the residues that were used up removed.
  std::array<std::string, kColourClasses> colours_left;
};
/// Tags the untagged labels from the fields. A listed residue's colour tag goes on its first
/// atom in atom order, and the entry is used up; "<1>" (or "<2>") goes on the first untagged
/// atom of each run of one residue number inside the helix (strand) ranges. A label without a
/// residue number takes no helix or strand tag. The colour fields are normalised first.
UpdatedTags update_labels(const std::vector<std::string>& untagged, const DisplayFields& fields);

}  // namespace vextal::protein

namespace vextal::protein {

struct FinderCode {
  std::string code;
  /// False for an entry that gives no residue code: the code is not three letters, nor three
  /// letters or digits (a letter among them) that the entry itself begins with ("hc4").
  bool names_residues = false;
};
/// The finder's code of a typed entry: blanks at its ends dropped, "123" appended, normalised,
/// the first three characters ("d" and "ASP85" give "asp", "ab" gives "ab1", refused).
FinderCode finder_code(std::string_view typed);
/// The finder's list: the residue entry of every label whose first three characters are the
/// code (case ignored), followed by ",", in atom order, in lower case; an entry equal to the one
/// listed at the previous matching label is not listed again.
std::string residue_finder_list(const std::vector<std::string>& untagged, std::string_view code);

}  // namespace vextal::protein
