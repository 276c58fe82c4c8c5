// The slot commands on arbitrary slot texts: the input is cut at the byte 0x1E into up to four
// texts (the last repeated to fill slots 1 to 4), put into the slots of a window that holds a
// molecule, and run through the averages (indices 0, 1, 11) and both charge differences. None
// throws; a refusal gives a message and no molecule; a result has finite coordinates and an
// atom count within the arrays, and a charge difference holds both structures, the second's
// charges negated.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck_cleanup_support.h"
#include "edit/slot_average.h"
#include "edit/slot_compare.h"
#include "edit/slots.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

namespace {

std::vector<std::string> slot_texts(std::string_view data) {
  std::vector<std::string> texts;
  size_t from = 0;
  while (texts.size() < 3) {
    const size_t at = data.find('\x1e', from);
    if (at == std::string_view::npos) break;
    texts.emplace_back(data.substr(from, at - from));
    from = at + 1;
  }
  texts.emplace_back(data.substr(from));
  while (texts.size() < 4) texts.push_back(texts.back());
  return texts;
}

void check_result(const core::Globals& g) {
  check(g.natoms >= 1 && g.natoms <= g.maxatoms && g.natoms <= g.x.ubound(),
        "slot result has an atom count out of range");
  for (int64_t i = 1; i <= g.natoms; ++i)
    check(std::isfinite(g.x[i]) && std::isfinite(g.y[i]) && std::isfinite(g.z[i]),
          "slot result has a coordinate that is no finite number");
}

}  // namespace

void one_input(std::string_view data) {
  const test::Molecule& m = earlier_molecule();
  core::MainWindowState w = m.w;
  const std::vector<std::string> texts = slot_texts(data);
  for (int64_t k = 1; k <= 4; ++k) {
    w.window_text[k] = texts[static_cast<size_t>(k - 1)];
    w.window_name[k] = "slot " + std::to_string(k);
    w.Qwindow[k] = true;
  }
  const core::CleanupInput in = test::cleanup_input("");
  const MoleculeImage before(m.g);

  for (int64_t index : {0, 1, 11}) {
    const edit::SlotAverage r = edit::load_average(m.g, w, index, in);
    if (!r.ok) {
      check(!r.refusal.empty() && !r.molecule, "average refused without a message");
      continue;
    }
    check(r.molecule.has_value() && !r.deck.empty(), "average without its molecule or deck");
    check_result(*r.molecule);
  }
  for (int64_t index : {0, 1}) {
    const edit::SlotCompare r = edit::delta_q(m.g, w, index, in);
    if (!r.ok) {
      check(!r.refusal.empty() && !r.molecule, "charge difference refused without a message");
      continue;
    }
    check(r.molecule.has_value(), "charge difference without its molecule");
    const core::Globals& j = *r.molecule;
    check_result(j);
    const int64_t s1 = index == 1 ? 3 : 1, s2 = s1 + 1;
    const edit::ParsedSlot one = edit::parse_slot(m.g, w, s1, in);
    const edit::ParsedSlot two = edit::parse_slot(m.g, w, s2, in);
    check(one.ok && two.ok, "charge difference of a slot that does not read");
    const int64_t n1 = one.g.natoms, n2 = two.g.natoms;
    check(j.natoms == n1 + n2 && j.natoms_first_structure == n1 && j.Qcompare_structures,
          "charge difference does not hold both structures");
    for (int64_t i = 1; i <= n2; ++i) {
      const double q = two.g.Qcharges ? -two.g.atomcharge[i] : 0.0;
      check(j.atomcharge[n1 + i] == q, "structure 2's charge is not negated");
      check(j.atom[n1 + i] == two.g.atom[i], "structure 2's atom moved");
    }
  }
  check(MoleculeImage(m.g) == before, "a slot command changed the window's molecule");
}

}  // namespace vextal::fuzz
