// The automatic binding-site model on any text read as a PDB file, with picks and options taken
// from its first bytes: the picked residues' atoms come from records of the picks in one chain,
// every appended atom belongs to a chosen residue, and no appended atom lies on a model atom or
// on another appended one. Then the carbonyl pairs stored behind it: each the C and the O of one
// residue with +0.4 and -0.4, none on an atom before it, all within the capacity. Then the model
// stored in a molecule and cleared of atoms on top of atoms: exact copies gone with the carbonyl
// block right behind what is left, the counts agreeing, and no two stored atoms at one place
// unless the message says atoms on top of atoms remain (and they are selected).

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_reader.h"
#include "base/text.h"
#include "core/globals.h"
#include "io/pdb_reader.h"
#include "io/reader_text.h"
#include "protein/auto_extraction.h"
#include "protein/auto_extraction_cleanup.h"
#include "protein/auto_extraction_finish.h"
#include "support/entry.h"
#include "support/molecule.h"

namespace vextal::fuzz {

namespace {

// Options 10..16 and 21..30 from three bytes.
protein::AutoFlags flags_of(std::string_view d) {
  static constexpr int kBoxes[] = {10, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
  protein::AutoFlags f{};
  for (size_t b = 0; b < std::size(kBoxes); ++b) {
    const size_t byte = 1 + b / 8;
    f[static_cast<size_t>(kBoxes[b])] =
        byte < d.size() && (static_cast<unsigned char>(d[byte]) >> (b % 8)) & 1;
  }
  return f;
}

struct Record {
  std::string resname, label;
  int64_t resnum = 0;
  char chain = ' ';
  std::string segid;
  double x = 0, y = 0, z = 0;
};

std::vector<Record> records_of(std::string_view text) {
  std::vector<Record> out;
  base::LineReader lines(text);
  std::string_view line;
  while (lines.next(line)) {
    const io::PdbLineAtom a = io::analyze_pdb_line(line);
    if (!a.ok) continue;
    Record& r = out.emplace_back();
    r.resname = a.resname;
    r.resnum = a.resnum;
    r.label = a.resname + std::to_string(a.resnum) + "(" + a.atomname + ")";
    r.chain = line.size() >= 22 ? line[21] : ' ';
    r.segid = base::Trim(io::columns(line, 73, 76));
    r.x = a.x;
    r.y = a.y;
    r.z = a.z;
  }
  return out;
}

bool matches(const Record& r, const protein::AutoPick& p) {
  return (base::equals_nocase(r.resname, p.name) || p.name == "unk") &&
         (p.number == 0 || p.number == r.resnum);
}

double d2(const protein::AutoAtom& a, const protein::AutoAtom& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

void clean_up(const protein::AutoModel& m, bool small) {
  // One molecule for every input: sizing one costs more than a run.
  static test::Molecule molecule;
  core::Globals& g = molecule.g;
  g.natoms_normal = 5;  // what an earlier command left
  protein::store_auto_model(g, m);
  const protein::CoincidentAtoms out = protein::clean_up_coincident_atoms(g, molecule.w);
  const int64_t n = g.natoms, carbonyls = static_cast<int64_t>(m.carbonyl_atoms.size());
  check(out.removed >= 0 && out.removed <= out.marked &&
            out.marked < std::max<int64_t>(1, n + out.removed),
        "more atoms removed than marked");
  check(n == static_cast<int64_t>(m.atoms.size()) - out.removed, "natoms is not the atoms kept");
  if (m.cutoffs.add_carbonyls)
    check(g.natoms_normal == n && g.natoms_total == n + carbonyls,
          "the carbonyl block does not follow the model");
  else
    check(g.natoms_total == 0, "a carbonyl block without the option");
  check(out.coincident_atoms_remain == !out.message.empty(), "the message without atoms on atoms");
  int64_t selected = 0;
  for (int64_t i = 1; i <= n; ++i) selected += g.selected[i] ? 1 : 0;
  check((selected > 0) == out.coincident_atoms_remain, "the selection is not the atoms on atoms");
  const int64_t stored = std::max(n, g.natoms_total);
  for (int64_t k = n + 1; k + 1 <= g.natoms_total; k += 2) {
    const std::string& c = g.residuename[k];
    const std::string& o = g.residuename[k + 1];
    check(c.size() > 3 && o.size() > 3 && c.substr(0, c.size() - 3) == o.substr(0, o.size() - 3) &&
              base::equals_nocase(c.substr(c.size() - 3), "(C)") &&
              base::equals_nocase(o.substr(o.size() - 3), "(O)"),
          "a stored carbonyl pair that is no C and O of one residue");
  }
  if (!small || out.coincident_atoms_remain) return;
  for (int64_t i = 1; i <= stored; ++i)
    for (int64_t j = i + 1; j <= stored; ++j) {
      const double dx = g.x[i] - g.x[j], dy = g.y[i] - g.y[j], dz = g.z[i] - g.z[j];
      check(!(dx * dx + dy * dy + dz * dz < 0.0001), "two stored atoms at one place");
    }
}

}  // namespace

void one_input(std::string_view data) {
  const std::vector<Record> records = records_of(data);
  // Picks: residues of records the first byte points at, or any residue of a number.
  const unsigned char b0 = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
  std::vector<protein::AutoPick> picks;
  for (size_t k = 0; k < (b0 & 3u) + 1u && !records.empty(); ++k) {
    const Record& r = records[(b0 * (k + 1) * 7u) % records.size()];
    if ((b0 >> 4) & 1u && k == 0)
      picks.push_back({"unk", r.resnum});
    else
      picks.push_back({base::Lowercase(base::Trim(r.resname)).substr(0, 3), r.resnum});
  }
  if (picks.empty()) picks.push_back({"unk", 0});
  const int64_t capacity = (b0 & 0x80u) ? 40 : 8000;
  std::array<double, 9> plane{};
  for (size_t i = 0; i < 9 && i < records.size() * 3; ++i) {
    const Record& r = records[i / 3];
    plane[i] = i % 3 == 0 ? r.x : (i % 3 == 1 ? r.y : r.z);
  }
  const protein::AutoFlags options = flags_of(data);
  protein::AutoModel m = protein::auto_extract(data, picks, options, plane, capacity);

  check(static_cast<int64_t>(m.atoms.size()) <= capacity, "a model past the capacity");
  if (m.refused) {
    check(m.atoms.empty() && m.messages.size() == 1, "a refused model holds atoms");
    return;
  }
  check(m.picked <= m.atoms.size(), "more picked atoms than model atoms");
  check(static_cast<int64_t>(m.atoms.size() - m.picked) == m.appended, "appended count is off");
  check(m.messages.size() <= 1, "more than one message");
  check(m.rewrite_deck == (m.appended > 0), "deck rewritten without an addition");

  // The chain of the first record a pick matches; every picked atom is a record of it.
  const Record* first = nullptr;
  for (const Record& r : records)
    if (std::any_of(picks.begin(), picks.end(), [&](const auto& p) { return matches(r, p); })) {
      first = &r;
      break;
    }
  for (size_t i = 0; i < m.picked; ++i) {
    const protein::AutoAtom& a = m.atoms[i];
    const bool found = first && std::any_of(records.begin(), records.end(), [&](const Record& r) {
      return r.chain == first->chain && r.segid == first->segid && r.label == a.label &&
             r.x == a.x && r.y == a.y && r.z == a.z &&
             std::any_of(picks.begin(), picks.end(), [&](const auto& p) { return matches(r, p); });
    });
    check(found, "a model atom from no picked residue of the chain");
  }
  for (size_t i = m.picked; i < m.atoms.size(); ++i) {
    // The label is the chosen residue's, then "(" and the atom name (which may hold "(").
    const std::string& label = m.atoms[i].label;
    check(std::any_of(m.chosen.begin(), m.chosen.end(),
                      [&](const std::string& c) {
                        const std::string head = base::Trim(c) + "(";
                        return base::equals_nocase(label.substr(0, head.size()), head);
                      }),
          "an appended atom of no chosen residue");
    if (m.atoms.size() > 3000) continue;
    for (size_t j = 0; j < i; ++j)
      check(!(d2(m.atoms[i], m.atoms[j]) < 0.1), "an appended atom on an atom before it");
  }

  protein::auto_extraction_finish(m, options, plane, capacity);
  const std::vector<protein::AutoAtom>& co = m.carbonyl_atoms;
  check(co.size() % 2 == 0, "a carbonyl atom without its partner");
  check(static_cast<int64_t>(m.atoms.size() + co.size()) <= capacity,
        "carbonyls past the capacity");
  for (size_t k = 0; k + 1 < co.size(); k += 2) {
    const std::string& c = co[k].label;
    const std::string& o = co[k + 1].label;
    const bool c_name = c.size() > 3 && base::equals_nocase(c.substr(c.size() - 3), "(C)");
    const bool o_name = o.size() > 3 && base::equals_nocase(o.substr(o.size() - 3), "(O)");
    check(c_name && o_name && c.substr(0, c.size() - 3) == o.substr(0, o.size() - 3),
          "a carbonyl pair that is no C and O of one residue");
    check(co[k].charge == -co[k + 1].charge && std::fabs(co[k].charge) == 0.4,
          "a carbonyl pair without its dipole");
  }
  const bool small = m.atoms.size() + co.size() <= 3000;
  if (small)
    for (size_t k = 0; k < co.size(); ++k) {
      for (const protein::AutoAtom& a : m.atoms)
        check(!(d2(co[k], a) < 0.1), "a carbonyl atom on a model atom");
      for (size_t j = 0; j < k - k % 2; ++j)
        check(!(d2(co[k], co[j]) < 0.1), "a carbonyl atom on one stored before");
    }
  clean_up(m, small);
}

}  // namespace vextal::fuzz
