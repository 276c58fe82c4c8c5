#include "protein/chromophore.h"

#include <cmath>
#include <optional>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/globals.h"
#include "io/pdb_reader.h"
#include "io/reader_text.h"

namespace vextal::protein {

namespace {

// A chromophore holds at most this many atoms.
constexpr int64_t kMostAtoms = 499;
constexpr size_t kYieldBlock = 4096;

struct TakenAtom {
  std::string element, label;
  double x = 0, y = 0, z = 0;
};

ChromophoreVerdict refused(std::string_view message) { return {false, std::string(message), {}}; }

void prepare(core::Globals& g) {
  if (!g.elements_loaded()) g.loadelements();
}

// The PDB reader within the molecule's room, no charge column.
io::PdbReadResult read_chromophore_pdb(core::Globals& g, std::string_view text) {
  prepare(g);
  io::PdbReadOptions o;
  o.max_atoms = io::pdb_atom_room(g);
  o.max_residues = g.maxresidues;
  return io::read_pdb(text, o);
}

// The molecule's coordinates become the chromophore copy.
void copy_to_chromophore(core::Globals& g) {
  for (int64_t i = 1; i <= g.natoms && i <= g.mgx.ubound(); ++i) {
    g.mgx[i] = g.x[i];
    g.mgy[i] = g.y[i];
    g.mgz[i] = g.z[i];
    if (i % static_cast<int64_t>(kYieldBlock) == 0) base::platform().yield_point();
  }
}

// The chromophore is the molecule: Cartesian, and copied aside.
ChromophoreVerdict accepted(core::Globals& g) {
  g.Qxyz = true;
  g.Qint = false;
  copy_to_chromophore(g);
  return {true, {}, {}};
}

// Atom i as a new one: numbered, unlocked, no charge, no residue of the residue list.
void put_atom(core::Globals& g, int64_t i, const TakenAtom& a) {
  g.n4[i] = i;
  g.atom[i] = a.element;
  g.x[i] = a.x;
  g.y[i] = a.y;
  g.z[i] = a.z;
  g.oppx[i] = g.oppy[i] = g.oppz[i] = 0;
  g.atomcharge[i] = 0;
  g.residuename[i] = a.label;
  g.residue_number_pointer[i] = 0;
}

std::string residue_code(const io::PdbLineAtom& a) {
  return base::Trim(a.resname) + std::to_string(a.resnum);
}

}  // namespace

ChromophoreVerdict define_ret_chromophore(core::Globals& g,
                                          const std::vector<std::string>& ret_lines,
                                          const std::vector<std::string>& lys_nz_lines) {
  int64_t records = 0;
  std::string text;
  for (const std::string& line : ret_lines) {
    if (io::is_atom_record(line)) ++records;
    text += line;
    text += '\n';
  }
  // A REMARK or HET line naming RET is no residue: the reader's "not a pdb file" would be false.
  if (records < 2) return refused(kNoRetResidue);
  text += "END\n";
  const io::PdbReadResult r = read_chromophore_pdb(g, text);
  if (!r.ok()) return {false, r.message, r.reason};
  const auto n = static_cast<int64_t>(r.atoms.size());
  if (n < 11 || n > kMostAtoms) return refused(kChromophoreFailed);

  // The Schiff-base nitrogen, measured from atom 15 (a shorter chromophore has none).
  std::optional<TakenAtom> nitrogen;
  if (n >= 15) {
    const io::PdbAtom& a15 = r.atoms[14];
    for (const std::string& line : lys_nz_lines) {
      double x = 0, y = 0, z = 0;
      if (!io::grab_pdb_xyz(line, x, y, z)) continue;
      const double d = std::sqrt((a15.x - x) * (a15.x - x) + (a15.y - y) * (a15.y - y) +
                                 (a15.z - z) * (a15.z - z));
      if (!(d < kSchiffBaseDistance)) continue;
      const io::PdbLineAtom rec = io::analyze_pdb_line(line);
      const bool het = io::contains_capitals(line, "HETATM");
      nitrogen =
          TakenAtom{"N", residue_code(rec) + "(" + rec.atomname + (het ? "]" : ")"), x, y, z};
      break;
    }
  }

  g.Qcharges = false;
  g.Qkeepcharges = false;
  io::apply_pdb_read(g, r, false, false);
  if (nitrogen) {
    put_atom(g, n + 1, *nitrogen);
    g.natoms = n + 1;
    g.assign_vanderwalls();
  }
  return accepted(g);
}

ChromophoreVerdict define_file_chromophore(core::Globals& g, std::string_view text) {
  const io::PdbReadResult r = read_chromophore_pdb(g, text);
  if (!r.ok()) return {false, r.message, r.reason};
  if (static_cast<int64_t>(r.atoms.size()) > kMostAtoms) return refused(kChromophoreTooLarge);
  g.Qcharges = false;
  g.Qkeepcharges = false;
  io::apply_pdb_read(g, r, false, false);
  return accepted(g);
}

ChromophoreVerdict define_n1_n2_chromophore(core::Globals& g, const AnalysisText& protein,
                                            std::string_view n1_text, std::string_view n2_text,
                                            bool add) {
  // Held within 1e15, so the difference never overflows.
  const int64_t n1 = io::truncated(base::val(n1_text)), n2 = io::truncated(base::val(n2_text));
  if (n2 - n1 <= 0) return refused(kStrangeSelection);
  // Index 0 replaces the molecule: its atoms do not count.
  const int64_t present = add ? g.natoms : 0;
  if (present + (n2 - n1) > 500) return refused(kPortionTooLarge);

  std::vector<TakenAtom> taken;
  for (int64_t k = 1; k <= protein.count(); ++k) {
    if (k % static_cast<int64_t>(kYieldBlock) == 0) base::platform().yield_point();
    const std::string_view line = protein.line(k);
    if (!io::is_atom_record(line)) continue;
    const int64_t serial = io::truncated(base::val(io::columns(line, 7, 11)));
    if (serial < n1 || serial > n2) continue;
    const io::PdbLineAtom a = io::analyze_pdb_line(line);
    TakenAtom t;
    if (a.ok) {
      t.element = a.element;
      t.x = a.x;
      t.y = a.y;
      t.z = a.z;
    } else {
      // Records the reader sets aside (ring nitrogens outside a chlorophyll, residue-0
      // hydrogens) still have a name and a place; a record without a finite place has none.
      if (!io::grab_pdb_xyz(line, t.x, t.y, t.z) || a.atomname.empty()) continue;
      t.element = a.atomname.substr(0, 1);
    }
    const std::string resname = base::Trim(io::columns(line, 18, 20));
    const int64_t resnum = a.ok ? a.resnum : io::truncated(base::val(io::columns(line, 23, 26)));
    t.label = resname + std::to_string(resnum) + " (" + std::to_string(serial) + ")";
    taken.push_back(std::move(t));
    // Enough to refuse: the rest need not be gathered.
    if (present + static_cast<int64_t>(taken.size()) > kMostAtoms) break;
  }
  if (taken.empty()) return refused(kNoSerialInRange);
  if (present + static_cast<int64_t>(taken.size()) > kMostAtoms)
    return refused(kChromophoreTooLarge);

  prepare(g);
  for (size_t j = 0; j < taken.size(); ++j)
    put_atom(g, present + 1 + static_cast<int64_t>(j), taken[j]);
  g.natoms = present + static_cast<int64_t>(taken.size());
  g.assign_vanderwalls();
  g.Qlistresidue = true;
  g.Qcharges = false;
  g.Qkeepcharges = false;
  return accepted(g);
}

}  // namespace vextal::protein
