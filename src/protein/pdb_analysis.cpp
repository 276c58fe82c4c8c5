/*
 * Turns the text of a protein PDB file into an AnalysisLoad. load_analysis_pdb turns away binary
 * text, has keep_lines store the text with a table of offsets, and lets the PDB reader judge the
 * lines. Only then does it walk them once to fill the compact lines, the two residue lists and the
 * charges flag. The listing and the atom records come last because they need that pass finished. A
 * refused load returns early with ok still false.
 */
#include "protein/pdb_analysis.h"

#include <optional>

#include "base/number_field.h"
#include "base/platform.h"
#include "base/text.h"
#include "io/pdb_reader.h"
#include "io/reader_text.h"

namespace vextal::protein {

namespace {

// Lines between two yields of a load.
constexpr size_t kYieldBlock = 4096;

// The pattern's letters are capitals and match either case; its other bytes match themselves.
bool same_at(std::string_view s, size_t i, std::string_view pattern) {
  for (size_t k = 0; k < pattern.size(); ++k) {
    const char p = pattern[k], c = s[i + k];
    // Clearing bit 0x20 folds a small letter onto its capital: 'r' is 0x72, and 0x72 & 0xDF gives
    // 0x52, 'R'. No bound is tested here, so the caller must make sure that i + pattern.size()
    // stays within s.
    if (p >= 'A' && p <= 'Z' ? (c & 0xDF) != p : c != p) return false;
  }
  return true;
}

// A case-blind search for a pattern that begins with a blank and a capital (" RET "): the
// capital is found in either case with the library's search.
bool has_word(std::string_view s, std::string_view pattern) {
  if (s.size() < pattern.size()) return false;
  const size_t last = s.size() - pattern.size();
  for (const char first : {pattern[1], static_cast<char>(pattern[1] | 0x20)})
    for (size_t i = s.find(first, 1); i != std::string_view::npos; i = s.find(first, i + 1)) {
      // The search hits the pattern's second byte, so a match would start at i - 1. Past `last`
      // the pattern no longer fits, and same_at would read beyond the line.
      if (i - 1 > last) break;
      if (same_at(s, i - 1, pattern)) return true;
    }
  return false;
}

bool stray_break(char c) { return c == '\r' || c == '\n' || c == '\f'; }

// The pieces of the text between line ends, as read_pdb cuts it; the kept text holds them
// without stray breaks.
void keep_lines(std::string&& text, AnalysisText& kept) {
  const io::TextLines cut = io::split_lines(text);
  if (!cut.stray_breaks) {
    // Offsets are stored, not views, because the pieces point into `text` and moving a short
    // string can put its bytes elsewhere. They must be worked out before the move below.
    for (std::string_view piece : cut.lines)
      kept.spans.emplace_back(static_cast<size_t>(piece.data() - text.data()), piece.size());
    kept.text = std::move(text);
  } else {
    kept.text.reserve(text.size());
    for (std::string_view piece : cut.lines) {
      // Dropping a byte shifts all that follow, so the offset is counted in the rebuilt text. The
      // '\n' added after the piece lies outside its span.
      const size_t start = kept.text.size();
      for (char c : piece)
        if (!stray_break(c)) kept.text += c;
      kept.spans.emplace_back(start, kept.text.size() - start);
      kept.text += '\n';
    }
  }
  // A final line end adds no line.
  if (!kept.spans.empty() && kept.spans.back().second == 0) kept.spans.pop_back();
}

// `blank` belongs to the caller and carries over between pieces, so a run of blanks that crosses a
// border still comes out as one.
void append_piece(std::string& out, std::string_view piece, bool& blank) {
  for (const char c : piece) {
    if (c == ' ') {
      if (blank) continue;
      blank = true;
    } else {
      blank = false;
    }
    out += c;
  }
}

}  // namespace

void compact_pdb_line_into(std::string_view line, std::string& out) {
  static constexpr std::pair<size_t, size_t> kPieces[] = {{1, 6},   {7, 11},  {13, 16}, {18, 20},
                                                          {0, 0},   {23, 26}, {30, 38}, {39, 46},
                                                          {47, 54}, {56, 67}};
  out.clear();
  bool blank = false;
  bool first = true;
  for (const auto& [from, to] : kPieces) {
    // For "END" the first piece and this blank give "END ", the blanks up to the chain add nothing
    // more, and after "A" one last blank is written: "END A ".
    if (!first) append_piece(out, " ", blank);
    first = false;
    append_piece(out, from == 0 ? std::string_view("A") : io::columns(line, from, to), blank);
  }
}

std::string compact_pdb_line(std::string_view line) {
  std::string out;
  compact_pdb_line_into(line, out);
  return out;
}

AnalysisLoad load_analysis_pdb(std::string text, std::string_view rtrn) {
  AnalysisLoad r;
  if (base::looks_binary(text)) {
    r.reason = std::string(base::kNotTextFile);
    return r;
  }
  keep_lines(std::move(text), r.kept);
  const int64_t n = r.kept.count();
  {
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<size_t>(n));
    for (int64_t k = 1; k <= n; ++k) lines.push_back(r.kept.line(k));
    // `lines` holds views into r.kept, so they must not be read once r.kept is emptied below.
    if (std::optional<std::string> refusal = io::atom_lines_refusal(lines)) {
      r.message = std::move(*refusal);
      r.kept = {};
      return r;
    }
  }

  r.lines.resize(static_cast<size_t>(n));
  size_t listed = 0;
  for (int64_t k = 1; k <= n; ++k) {
    const std::string_view line = r.kept.line(k);
    if (k <= 9 && base::find_nocase(line, "file with charges") != std::string::npos)
      r.Qpdb_charges = true;
    if (has_word(line, " RET ")) r.ret_lines.emplace_back(line);
    if (has_word(line, " NZ  LYS ")) r.lys_nz_lines.emplace_back(line);
    std::string& entry = r.lines[static_cast<size_t>(k - 1)];
    compact_pdb_line_into(line, entry);
    // Sums the exact length of the listing's body, so that the reserve below covers it in one
    // allocation.
    listed += entry.size() + rtrn.size();
    if (k % kYieldBlock == 0) base::platform().yield_point();
  }

  const std::string eol(rtrn);
  std::string head = "A total of " + std::to_string(n) +
                     " lines of pdb coordinates have been read in" + eol + eol +
                     " To select the chromophore portion, or some reference site, enter the atom" +
                     eol + " number range in n1 and n2 above left and choose the menu item:" + eol +
                     " Select Chromophore as atoms n1 - n2 (do second)" + eol + eol +
                     " Note that what you assign as the chromophore is arbitrary, so you can " +
                     eol + " use this program to examine any local region of the protein." + eol +
                     std::string(kAnalysisRule) + eol;
  r.listing.reserve(head.size() + listed);
  r.listing += head;
  for (const std::string& entry : r.lines) {
    r.listing += entry;
    r.listing += rtrn;
  }
  r.atoms = analysis_atoms(r.kept, r.Qpdb_charges);
  r.ok = true;
  return r;
}

}  // namespace vextal::protein
