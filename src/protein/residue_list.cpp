#include "protein/residue_list.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "protein/amino_codes.h"
#include "protein/fragment_analysis.h"

namespace vextal::protein {

namespace {

// The text at `sep`, empty fields kept; an empty text is one empty field.
std::vector<std::string_view> split(std::string_view text, std::string_view sep) {
  std::vector<std::string_view> out;
  size_t from = 0;
  for (size_t at; !sep.empty() && (at = text.find(sep, from)) != std::string_view::npos;
       from = at + sep.size())
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

// Lines 1..natoms + 3 of the text, missing ones empty.
std::vector<std::string> deck_lines(const core::Globals& g, std::string_view text) {
  const std::vector<std::string_view> all = split(text, g.rtrn.empty() ? "\n" : g.rtrn);
  std::vector<std::string> lines(static_cast<size_t>(std::max<int64_t>(g.natoms, 0)) + 3);
  for (size_t i = 0; i < lines.size() && i < all.size(); ++i) lines[i] = std::string(all[i]);
  return lines;
}

std::string joined(const core::Globals& g, const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + g.rtrn;
  return out;
}

bool is_hydrogen(std::string_view symbol) { return base::Lowercase(base::Trim(symbol)) == "h"; }

// The turns of the walk: each finds the next fragment, or none once every atom that is no
// hydrogen is taken.
class FragmentWalk {
 public:
  FragmentWalk(core::Globals& g, core::MainWindowState& w)
      : m_g(g), m_w(w), m_finder(g), m_taken(static_cast<size_t>(std::max<int64_t>(g.natoms, 0)) + 1) {}

  /// The first atom of the next fragment, its atoms marked in w.local_selected; 0 when none.
  int64_t next() {
    while (m_from <= m_g.natoms && (m_taken[size_t(m_from)] || is_hydrogen(m_g.atom[m_from])))
      ++m_from;
    if (m_from > m_g.natoms) return 0;
    const int64_t k = m_from;
    analyze_fragment(m_finder, m_g, m_w, k);
    for (int64_t i = 1; i <= m_g.natoms; ++i)
      if (m_w.local_selected[i]) m_taken[size_t(i)] = true;
    return k;
  }

 private:
  core::Globals& m_g;
  core::MainWindowState& m_w;
  FragmentFinder m_finder;
  std::vector<bool> m_taken;
  int64_t m_from = 1;
};

// A label's name as one entry of the list: blanks, line ends and other control bytes, which
// would split the entry or the deck's line, are left out.
std::string list_entry(std::string_view name) {
  std::string out;
  for (const char c : name)
    if (static_cast<unsigned char>(c) > ' ' && c != 0x7F) out += c;
  return out;
}

std::string spelled_out(std::string_view field) {
  if (field.size() >= 6) return std::string(field);
  const std::string_view rest = field.size() > 1 ? field.substr(1) : std::string_view();
  const bool number = !rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
  const std::string_view name = number ? amino_name_of_code(field[0]) : std::string_view();
  if (name.empty()) return base::Trim(field);
  return base::Uppercase(name) + std::string(rest);
}

}  // namespace

std::string write_residue_list(core::Globals& g, core::MainWindowState& w, std::string_view text) {
  std::vector<std::string> lines = deck_lines(g, text);
  w.Qassignresidue = true;
  if (!g.elements_loaded()) g.loadelements();
  FragmentWalk walk(g, w);
  std::string list;
  for (int64_t k; (k = walk.next()) != 0;) {
    const std::string& label = g.residuename[k];
    const std::string entry =
        base::Len(base::Trim(label)) <= 3 ? w.Sfrag : list_entry(base::NthField(label, "(", 1));
    list += entry + " ";
  }
  lines[2] = amino_convert(list);
  return joined(g, lines);
}

LabelRestore restore_residue_labels(core::Globals& g, core::MainWindowState& w,
                                    std::string_view text) {
  LabelRestore out;
  std::vector<std::string> lines = deck_lines(g, text);
  const std::string list = base::Trim(lines[2]);
  const std::vector<std::string_view> fields = split(list, " ");
  if (list.size() < 4 || fields.size() < 2) {
    out.message = std::string(kNoResidueList);
    return out;
  }
  w.Qassignresidue = true;
  if (!g.elements_loaded()) g.loadelements();
  FragmentWalk walk(g, w);
  for (const std::string_view field : fields) {
    if (walk.next() == 0) break;  // more entries than fragments
    const std::string token = spelled_out(field);
    for (int64_t i = 1; i <= g.natoms; ++i)
      if (w.local_selected[i]) lines[size_t(i + 2)] += "    " + token;
  }
  out.ok = true;
  out.text = joined(g, lines);
  return out;
}

}  // namespace vextal::protein
