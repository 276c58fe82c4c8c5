/*
 * Works out which three atoms define a plane and where they lie. plane_check decides by the number
 * of filled fields whether to refuse, look up or choose; choose_plane_atoms writes names such as
 * "RET C7" into the fields, and resolve_plane_atoms reads such names back and collects
 * coordinates. Both scans parse each line afresh and keep no state between calls.
 */
#include "protein/plane_atoms.h"

#include "base/platform.h"
#include "base/text.h"
#include "base/trim.h"
#include "io/pdb_reader.h"

namespace vextal::protein {

namespace {

constexpr size_t kYieldBlock = 1024;

std::string_view trimmed(std::string_view s) { return base::trimmed(s, " "); }

// Piece n (from 1) of the text cut at every blank; empty when there is none.
std::string_view piece(std::string_view s, size_t n) {
  // For "RET C7" and n = 2 the loop steps past the blank at 3, so from is 4 and the result is
  // "C7". Two blanks in a row enclose an empty piece.
  size_t from = 0;
  for (size_t k = 1; k < n; ++k) {
    const size_t blank = s.find(' ', from);
    if (blank == std::string_view::npos) return {};
    from = blank + 1;
  }
  const size_t end = s.find(' ', from);
  return s.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
}

size_t pieces(std::string_view s) {
  size_t n = 1;
  for (const char c : s) n += c == ' ';
  return n;
}

bool begins_nocase(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && base::equals_nocase(s.substr(0, p.size()), p);
}

}  // namespace

PlaneCheck plane_check(const PlaneFields& fields) {
  int filled = 0;
  for (const std::string& f : fields) filled += !f.empty();
  // Two must be tested first, since the last line would send it to choose along with none and one.
  if (filled == 2) return PlaneCheck::refuse_two;
  return filled == 3 ? PlaneCheck::look_up : PlaneCheck::choose;
}

PlaneFields choose_plane_atoms(const std::vector<std::string_view>& lines, PlaneFields fields) {
  static constexpr std::string_view kPrefixes[3] = {"C7", "C11", "C15"};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i % kYieldBlock == kYieldBlock - 1) base::platform().yield_point();
    const io::PdbLineAtom a = io::analyze_pdb_line(lines[i]);
    if (!a.ok) continue;
    const std::string_view res = trimmed(a.resname);
    if (!base::equals_nocase(res, "ret") && !base::equals_nocase(res, "lyr")) continue;
    // Never stops early: each field ends up naming the last matching record.
    for (size_t l = 0; l < 3; ++l)
      if (begins_nocase(a.atomname, kPrefixes[l])) {
        fields[l] = std::string(res) + " " + a.atomname;
        // No name can begin with two of these prefixes, so the first hit settles the field.
        break;
      }
  }
  return fields;
}

PlaneLookup resolve_plane_atoms(const std::vector<std::string_view>& lines,
                                const PlaneFields& fields) {
  std::array<std::string_view, 3> atom;
  for (size_t l = 0; l < 3; ++l) atom[l] = trimmed(fields[l]);
  std::string_view residue;
  // Only field 1 decides how all three are read. With "RET C7" there, a lone word in field 2 has
  // no second piece, its atom name becomes empty and it stays unfound.
  if (pieces(atom[0]) >= 2) {
    residue = piece(atom[0], 1);
    for (size_t l = 0; l < 3; ++l) atom[l] = trimmed(piece(atom[l], 2));
  }
  PlaneLookup r;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i % kYieldBlock == kYieldBlock - 1) base::platform().yield_point();
    const io::PdbLineAtom a = io::analyze_pdb_line(lines[i]);
    // With an empty residue name only records whose own residue name is blank get past this test.
    if (!a.ok || !base::equals_nocase(trimmed(a.resname), residue)) continue;
    // A later record of the atom replaces an earlier one: the last in the text wins.
    for (size_t l = 0; l < 3; ++l) {
      if (atom[l].empty() || !base::equals_nocase(trimmed(a.atomname), atom[l])) continue;
      r.found[l] = true;
      r.points[3 * l] = a.x;
      r.points[3 * l + 1] = a.y;
      r.points[3 * l + 2] = a.z;
    }
  }
  return r;
}

}  // namespace vextal::protein
