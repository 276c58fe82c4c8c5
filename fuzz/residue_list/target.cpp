// The internal residue list written from residue labels into the third line, and the labels put
// back from it, on any deck text and a molecule made from the input. The first byte gives the
// atom count (0 to 255), then each atom takes a symbol (one byte), x, y and z (two bytes each,
// hundredths of an Angstrom) and a label (a length byte below 16, then its bytes) from the next
// bytes; the rest is the text area. Both results hold natoms + 3 lines, each ended by the line end;
// the restore changes only atom lines, each by appending "    " and tokens.

#include <string>
#include <string_view>

#include "protein/residue_list.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

namespace {

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find('\n', from)) != std::string_view::npos; from = at + 1)
    out.emplace_back(text.substr(from, at - from));
  out.emplace_back(text.substr(from));
  return out;
}

void check_shape(const core::Globals& g, const std::string& text) {
  const std::vector<std::string> lines = lines_of(text);
  check(lines.size() == static_cast<size_t>(g.natoms) + 4 && lines.back().empty(),
        "the result does not hold natoms + 3 lines ended by the line end");
}

}  // namespace

void one_input(std::string_view data) {
  static const char* const kSymbols[] = {"C", "H", "O", "N", "S", "F", "h", "XX", " ", ""};
  test::Molecule m = earlier_molecule();
  core::Globals& g = m.g;
  g.rtrn = "\n";
  size_t at = 0;
  const auto next = [&]() -> unsigned char { return at < data.size() ? data[at++] : 0; };
  const auto coordinate = [&] { return (next() * 256 + next()) * 0.01; };
  g.natoms = next();
  for (int64_t i = 1; i <= g.natoms; ++i) {
    g.atom[i] = kSymbols[next() % 10];
    g.x[i] = coordinate();
    g.y[i] = coordinate();
    g.z[i] = coordinate();
    const size_t len = next() % 16;
    g.residuename[i] = std::string(data.substr(std::min(at, data.size()), len));
    at += len;
  }
  const std::string_view text = data.substr(std::min(at, data.size()));

  const std::string listed = protein::write_residue_list(g, m.w, text);
  check_shape(g, listed);
  for (const std::string& input : {std::string(text), listed}) {
    const protein::LabelRestore r = protein::restore_residue_labels(g, m.w, input);
    if (!r.ok) {
      check(r.message == protein::kNoResidueList, "a refusal without its message");
      continue;
    }
    check_shape(g, r.text);
    const std::vector<std::string> in = lines_of(input), out = lines_of(r.text);
    for (size_t k = 0; k + 1 < out.size(); ++k) {
      const std::string was = k < in.size() ? in[k] : std::string();
      check(out[k].starts_with(was), "a line lost its text");
      check(k >= 3 || out[k] == was, "a header line changed");
      check(out[k] == was || out[k].substr(was.size()).starts_with("    "),
            "a change that is no appended token");
    }
  }
}

}  // namespace vextal::fuzz
