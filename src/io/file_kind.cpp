/*
 * Decides whether an opened text can be taken as a deck. The text is cut into lines, and each line
 * from the fourth on may replace the verdict carried from the lines before it. The final verdict
 * leads to a refusal message, to a deck with the double spacing removed, or to a deck of all
 * lines. The line-end and title helpers at the end work on their own and take no part in the
 * verdict.
 */
#include "io/file_kind.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "base/trim.h"

namespace vextal::io {

namespace {

bool contains_nocase(std::string_view s, std::string_view t) {
  return base::find_nocase(s, t) != std::string_view::npos;
}

std::string_view trimmed(std::string_view s) { return base::trimmed(s, " "); }

// Returns the verdict after this line, or `before` when no test matches, so a later match
// overrides an earlier one. The first word is what stands before the first blank; a line that
// begins with a blank has an empty one and cannot count as a PDB record.
FileKind kind_of(std::string_view line, int64_t number, FileKind before) {
  const std::string_view first = trimmed(line.substr(0, line.find(' ')));
  if (base::equals_nocase(first, "atom") || base::equals_nocase(first, "hetatm"))
    return FileKind::pdb;
  if ((number == 4 || number == 5) && trimmed(line).size() < 2) return FileKind::line_end_problem;
  if (contains_nocase(line, "repulsion multiplier")) return FileKind::mndo_ci_output;
  if (contains_nocase(line, "CYCLE:")) return FileKind::mopac_output;
  // A MOPAC or MNDO-CI output may name Gaussian in its title; its own lines decide.
  if (before != FileKind::mopac_output && before != FileKind::mndo_ci_output &&
      contains_nocase(line, "gaussian"))
    return FileKind::gaussian_output;
  return before;
}

std::string message_of(FileKind kind, int64_t nlines) {
  const std::string n = std::to_string(nlines);
  switch (kind) {
    case FileKind::gaussian_output:
      return "This appears to be a Gaussian output file, please open using the Gaussian Files "
             "menu options (nlines=" +
             n + ")";
    case FileKind::mopac_output:
      return "This appears to be a mopac output file, please open using the VERIVU/MOPAC menu "
             "options (nlines=" +
             n + ")";
    case FileKind::mndo_ci_output:
      return "This appears to be an verivu output file, please open using the VERIVU/MOPAC menu "
             "options (nlines=" +
             n + ")";
    case FileKind::line_end_problem:
      return "There is a problem openning this file, perhaps due to end-of-line problems or this "
             "is a Gaussian input file.  Check it using 'Open File Conversion Utility'.  nlines "
             "=" +
             n;
    case FileKind::pdb:
      return "This appears to be a PDB file.  Please open using the OPEN PROTEIN PDB FILE menu "
             "item directly below the one you just selected (nlines=" +
             n + ")";
    // The empty text matters: accepted() takes an empty message as acceptance, so every refused
    // kind must return some words.
    case FileKind::none:
      break;
  }
  return {};
}

}  // namespace

// The lines are views into `text` and hold only as long as its storage does. For "a", CR LF, LF,
// "b" the result is "a", an empty line and "b".
std::vector<std::string_view> text_lines(std::string_view text) {
  std::vector<std::string_view> out;
  if (text.empty()) return out;
  // The next CR and the next LF at or after `from` (text.size() for none), each searched for
  // again only once passed, so the text is scanned once for each whatever its line ends.
  auto next = [text](char c, size_t from) {
    const void* p = std::memchr(text.data() + from, c, text.size() - from);
    return p ? static_cast<size_t>(static_cast<const char*>(p) - text.data()) : text.size();
  };
  size_t cr = next('\r', 0), lf = next('\n', 0);
  size_t start = 0;
  while (start < text.size()) {
    if (cr < start) cr = next('\r', start);
    if (lf < start) lf = next('\n', start);
    const size_t end = std::min(cr, lf);
    out.push_back(text.substr(start, end - start));
    // No line end is left, so the piece just stored was the last. When the text does end in a line
    // end, start reaches its size and the loop stops without adding an empty line.
    if (end == text.size()) break;
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return out;
}

FileKindResult classify_deck_text(std::string_view text, std::string_view eol) {
  FileKindResult r;
  const std::vector<std::string_view> lines = text_lines(text);
  r.nlines = static_cast<int64_t>(lines.size());
  // The first three lines are never tested, so a program name or a blank line there has no effect.
  for (int64_t k = 4; k <= r.nlines; ++k) r.kind = kind_of(lines[size_t(k - 1)], k, r.kind);

  const auto line = [&](int64_t k) {
    return k >= 1 && k <= r.nlines ? lines[size_t(k - 1)] : std::string_view{};
  };
  std::vector<int64_t> kept;
  if (r.kind == FileKind::line_end_problem && r.nlines >= 11) {
    int64_t near_empty = 0;
    for (std::string_view l : lines)
      if (l.size() < 2) ++near_empty;
    if (near_empty >= 7) {
      const int64_t h = r.nlines / 2;
      const int64_t m = h % 2 == 1 ? h : h + 1;
      if (line(m + 1).size() < line(m).size()) {
        for (int64_t k = 1; k <= r.nlines; k += 2) kept.push_back(k);
      } else {
        kept.push_back(1);
        for (int64_t k = 2; k <= r.nlines; k += 2) kept.push_back(k);
      }
      r.repaired = true;
    }
  }
  // A repaired text keeps the kind line_end_problem but gets no message, so callers should ask
  // accepted() and not look at kind. A refused text leaves the deck empty.
  if (r.kind != FileKind::none && !r.repaired) {
    r.message = message_of(r.kind, r.nlines);
    return r;
  }
  if (!r.repaired)
    for (int64_t k = 1; k <= r.nlines; ++k) kept.push_back(k);
  for (int64_t k : kept) {
    r.deck += line(k);
    r.deck += eol;
  }
  return r;
}

std::string unify_line_ends(std::string_view text, std::string_view eol) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      out += c;
      continue;
    }
    // Only two different characters form a pair, so LF LF still gives two line ends. LF CR counts
    // as one here, whereas text_lines sees two.
    const char pair = c == '\r' ? '\n' : '\r';
    if (i + 1 < text.size() && text[i + 1] == pair) ++i;
    out += eol;
  }
  return out;
}

std::string pdb_open_title(std::string_view file_name) {
  std::string title(file_name);
  // Only the first match changes, even when it is not the extension: "1PDB.pdb" becomes
  // "1xyz.pdb". A name without a match is returned as it came.
  const size_t at = base::find_nocase(title, "pdb");
  if (at != std::string::npos) title.replace(at, 3, "xyz");
  return title;
}

}  // namespace vextal::io
