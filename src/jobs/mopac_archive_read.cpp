/*
 * Turns MOPAC archive text into an input deck. read_mopac_archive makes two passes over the split
 * lines: the first counts entries and looks for marks of other programs' output, the second
 * gathers heat, dipole and reaction coordinate from the chosen entry while StartMarkers collects
 * votes for where its geometry begins. The block found there is copied with a completed title and
 * stripped atom labels. convert_arc_text is the lighter route: one pass over the whole text, no
 * messages, atom lines copied as they are.
 */
#include "jobs/mopac_archive_read.h"

#include <cmath>

#include "base/convert.h"
#include "base/number_field.h"
#include "base/text.h"
#include "core/deck_text.h"
#include "jobs/mopac_text.h"

namespace vextal::jobs {

namespace {

using base::InStr;

// Only a heat of formation with a value opens an entry: some archives also say "HEAT OF
// FORMATION MINIMIZED IN ONE LINE SEARCH".
bool opens_entry(std::string_view line) {
  return InStr(line, "HEAT OF FORMATION") > 0 && line.find('=') != std::string_view::npos;
}

int kind_of(std::string_view line) {
  if (InStr(line, "repulsion multiplier") > 0) return 3;
  if (InStr(line, "CYCLE:") > 0) return 2;
  if (is_gaussian_line(line)) return 1;
  return 0;
}

std::string refusal(int kind) {
  switch (kind) {
    case 1:
      return "This appears to be a Gaussian output file, please open using the Gaussian Files "
             "menu options";
    case 2:
      return "This appears to be a mopac output file, please open using the mopac.out menu "
             "option";
    default:
      return "This appears to be an verivu output file, please open using the VERIVU menu "
             "options";
  }
}

size_t trimmed_length(std::string_view s) { return base::Trim(s).size(); }

// "C(1)  1.0 ..." loses its label: "C" and the rest after the ")".
std::string cut_label(std::string_view line) {
  const size_t open = line.find('(');
  const size_t close = line.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos) return std::string(line);
  // A second ")" ends the kept part, so whatever follows it is dropped too.
  const size_t next = line.find(')', close + 1);
  const std::string_view rest =
      line.substr(close + 1, next == std::string_view::npos ? line.npos : next - close - 1);
  return std::string(line.substr(0, open)) + "   " + std::string(rest);
}

// Index 1 alone consults n1_text; another index takes entry 1. The number is cut toward zero
// first: with 3 geometries "2.9" gives 2, "7" gives 3 and "0" gives 1, the last two with a
// message.
int64_t choose_target(ArchiveRead& r, int64_t index, std::string_view n1_text) {
  if (index != 1) return 1;
  const double v = std::trunc(base::val(n1_text));
  if (v > static_cast<double>(r.geometries)) {
    r.messages.push_back("You asked for the " + std::string(n1_text) +
                         " geometry, but there are only " + base::str(r.geometries) +
                         " available.  We will grab the last one.");
    return r.geometries;
  }
  if (v < 1) {
    r.messages.push_back("You asked for the " + std::string(n1_text) +
                         " geometry, which is impossible.  We will grab the first one.");
    return 1;
  }
  return static_cast<int64_t>(v);
}

}  // namespace

ArchiveRead read_mopac_archive(std::string_view text, int64_t index, std::string_view n1_text,
                               std::string_view eol) {
  ArchiveRead r;
  if (base::looks_binary(text)) {
    r.refused = true;
    r.messages.push_back("This file cannot be read: " + std::string(base::kNotTextFile) + ".");
    return r;
  }
  const std::vector<std::string_view> lines = core::deck::split_lines(text);
  // Starts at the fourth line and stops at the first one bearing another program's mark, so
  // geometries may be a partial count when kind is not 0.
  for (size_t j = 3; j < lines.size() && r.kind == 0; ++j) {
    if (opens_entry(lines[j])) ++r.geometries;
    r.kind = kind_of(lines[j]);
  }
  if (r.kind > 0) r.messages.push_back(refusal(r.kind));
  if (index == 0 && r.geometries >= 2) {
    r.messages.push_back("There are " + base::str(r.geometries) +
                         " separate geometries in this file.  Use n1 to select and open with "
                         "the next lower menu item.");
  }
  // A message at this point means refusal. The test must stay ahead of choose_target, whose
  // messages are mere notices and let the load go on.
  if (!r.messages.empty()) {
    r.refused = true;
    return r;
  }
  r.target = choose_target(r, index, n1_text);

  int64_t entry = 0;
  std::string heat, title, dipole, coordinate;
  bool has_coordinate = false;
  StartMarkers markers;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (opens_entry(line)) {
      ++entry;
      if (entry == r.target) heat = between_equals(line);
    }
    // An entry runs from its heat line to the line before the next one. Skipping the others keeps
    // markers and title values of two entries from mixing.
    if (entry != r.target) continue;
    if (InStr(line, "FOR REACTION COORDINATE") > 0) {
      has_coordinate = true;
      coordinate = between_equals(line);
    }
    if (InStr(line, "DEBYE") > 0) {
      std::string d = between_equals(line);
      const int64_t at = InStr(d, "DEBYE");
      // InStr counts from 1: in "1.85 DEBYE" it gives 6, so five characters are kept and then
      // trimmed to "1.85".
      if (at > 0) d = d.substr(0, static_cast<size_t>(at - 1));
      dipole = base::Trim(d);
    }
    markers.see(line, static_cast<int64_t>(i) + 1);
  }
  title = has_coordinate ? heat + ", reaction coord=" + coordinate : heat;

  const int64_t start = markers.vote();
  // "OBTAINED" and "TIME =" point ahead of their own line, so the voted start can lie past the
  // last line.
  if (start == 0 || start > static_cast<int64_t>(lines.size())) {
    r.messages.emplace_back(kNoGeometryInFile);
    r.refused = true;
    return r;
  }
  for (size_t k = static_cast<size_t>(start) - 1, i = 0; k < lines.size(); ++k, ++i) {
    std::string line(lines[k]);
    if (i == 1) {
      line += trimmed_length(line) > 1 ? ", hof = " : "hof = ";
      line += title + ", dipole moment = " + dipole + " D";
    } else if (i >= 2) {
      line = cut_label(line);
    }
    r.deck += line;
    r.deck += eol;
    // Here i = 0 is the keyword line, 1 the title and 3 the first atom line by the marker offsets.
    // A blank line at i = 2 therefore does not end the block; from i = 4 on a line trimmed to
    // under 4 characters does, after being added to the deck itself.
    if (i >= 4 && trimmed_length(line) < 4) break;
  }
  return r;
}

std::optional<std::string> convert_arc_text(std::string_view text, std::string_view eol) {
  std::vector<std::string_view> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find(eol, start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + eol.size();
  }
  std::string heat;
  StartMarkers markers;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (opens_entry(lines[i])) heat = between_equals(lines[i]);
    markers.see(lines[i], static_cast<int64_t>(i) + 1);
  }
  const int64_t start = markers.vote();
  if (start == 0) return std::nullopt;
  std::string out;
  for (size_t k = static_cast<size_t>(start) - 1; k < lines.size(); ++k) {
    out += lines[k];
    // k counts from 0 and start from 1, so they are equal on the title line: with start 8 the
    // keyword line is k = 7 and the title k = 8.
    if (k == static_cast<size_t>(start)) out += ", hof = " + heat;
    out += eol;
  }
  return out;
}

}  // namespace vextal::jobs
