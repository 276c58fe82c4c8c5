#include "protein/auto_extraction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "base/line_reader.h"
#include "base/platform.h"
#include "base/text.h"
#include "base/trim.h"
#include "core/cell_grid.h"
#include "core/geometry_plane.h"
#include "io/pdb_reader.h"
#include "io/reader_text.h"
#include "protein/residue_tables.h"

namespace vextal::protein {

namespace {

constexpr size_t kYieldBlock = 1024;
// Squared distance (Angstrom squared) below which two atoms are one.
constexpr double kCoincident = 0.1;
// Additions lie within this distance (Angstrom) of the plane with the plane option.
constexpr double kPlaneReach = 4.0;

bool contains(std::string_view s, std::string_view t) {
  return base::find_nocase(s, t) != std::string_view::npos;
}

bool is_water(std::string_view resname) {
  return contains(resname, "TIP") || contains(resname, "HOH") || contains(resname, "WAT");
}

bool name_is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view n) { return base::equals_nocase(name, n); });
}

// The residue apart from its name: chain, insertion code, segment id, after the label.
std::string residue_key(std::string_view label, char chain, char icode, std::string_view segid) {
  std::string key = base::Uppercase(label);
  key += '|';
  key += chain;
  key += icode;
  key += segid;
  return key;
}

// Residue keys as residue_key writes them, each given the next number at its first sight: an
// open-addressed table over keys kept inline (no allocation a key).
class ResidueKeys {
 public:
  static constexpr size_t kMaxKey = 32;
  // The number of the key (label in capitals, "|", chain, insertion code, segment id).
  uint32_t number_of(std::string_view label, char chain, char icode, std::string_view segid) {
    Key k;
    const auto put = [&](char c) { k.text[k.size++] = c; };
    if (label.size() + segid.size() + 3 > kMaxKey) return overflow(label, chain, icode, segid);
    for (const char c : label) put(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    put('|');
    put(chain);
    put(icode);
    for (const char c : segid) put(c);
    if (2 * (m_keys.size() + 1) > m_slots.size()) grow();
    const std::string_view text(k.text.data(), k.size);
    const size_t h = hash(text);
    const auto tag = static_cast<uint32_t>(h >> 32);
    const size_t mask = m_slots.size() - 1;
    // A key met for the first time (the usual case: residues come one after another) reads
    // only the slots, not the keys.
    for (size_t at = h & mask;; at = (at + 1) & mask) {
      Slot& slot = m_slots[at];
      if (slot.key == 0) {
        k.number = static_cast<uint32_t>(count());
        m_keys.push_back(k);
        slot = {static_cast<uint32_t>(m_keys.size()), tag};
        return k.number;
      }
      if (slot.tag != tag) continue;
      const Key& old = m_keys[slot.key - 1];
      if (std::string_view(old.text.data(), old.size) == text) return old.number;
    }
  }
  size_t count() const { return m_keys.size() + m_long.size(); }

 private:
  struct Key {
    std::array<char, kMaxKey> text;
    uint8_t size = 0;
    uint32_t number = 0;
  };
  static size_t hash(std::string_view t) { return std::hash<std::string_view>{}(t); }
  void grow() {
    std::vector<Slot> slots(std::max<size_t>(64, 2 * m_slots.size()));
    const size_t mask = slots.size() - 1;
    for (size_t i = 0; i < m_keys.size(); ++i) {
      const size_t h = hash(std::string_view(m_keys[i].text.data(), m_keys[i].size));
      size_t at = h & mask;
      while (slots[at].key != 0) at = (at + 1) & mask;
      slots[at] = {static_cast<uint32_t>(i + 1), static_cast<uint32_t>(h >> 32)};
    }
    m_slots = std::move(slots);
  }
  // Keys too long to keep inline (a number of many digits, a long segment id).
  uint32_t overflow(std::string_view label, char chain, char icode, std::string_view segid) {
    const auto at = m_long.try_emplace(residue_key(label, chain, icode, segid),
                                       static_cast<uint32_t>(count()));
    return at.first->second;
  }
  struct Slot {
    uint32_t key = 0;  // 1 + index into m_keys, 0 free
    uint32_t tag = 0;  // the high half of the key's hash
  };
  std::vector<Slot> m_slots;
  std::vector<Key> m_keys;
  std::unordered_map<std::string, uint32_t> m_long;
};

struct LineRecord {
  char chain = ' ', icode = ' ';
  std::string_view segid;
};

LineRecord record_columns(std::string_view line) {
  const auto column = [&](size_t c) { return c <= line.size() ? line[c - 1] : ' '; };
  return {column(22), column(27), base::trimmed(io::columns(line, 73, 76), " ")};
}

// The squared cut-off of a candidate by the first three characters of its label.
double class_cutoff(std::string_view label, const AutoCutoffs& c) {
  const std::string_view code = label.substr(0, std::min<size_t>(3, label.size()));
  double cut = name_is_one_of(code, {"asp", "glu"}) ? c.glu_asp_sq : c.water_sq;
  if (name_is_one_of(code, {"arg", "lys"})) cut = c.arg_lys_sq;
  if (name_is_one_of(code, {"tyr", "ser", "thr", "asn", "gln"})) cut = c.polar_sq;
  return cut;
}

// What the read needs to know of a residue name, worked out once for each run of one name.
struct NameClass {
  std::string name;  // the name these flags are for
  bool water = false, amino = false, cl = false, candidate_class = false;
  std::vector<char> pick_name;  // per pick: its name matches ("unk" matches any)
};

void classify_name(NameClass& n, const std::string& resname, const std::vector<AutoPick>& picks,
                   const AutoCutoffs& c) {
  n.name = resname;
  n.water = is_water(resname);
  n.amino = is_amino_acid(base::trimmed(resname));
  n.cl = base::find_nocase(resname, "CL") == 0;
  n.candidate_class =
      (c.arg_lys_sq > 1 && (contains(resname, "ARG") || contains(resname, "LYS"))) ||
      (c.glu_asp_sq > 1 && (contains(resname, "GLU") || contains(resname, "ASP"))) ||
      (c.polar_sq > 1 && (contains(resname, "TYR") || contains(resname, "SER") ||
                          contains(resname, "THR") || contains(resname, "ASN") ||
                          contains(resname, "GLN")));
  n.pick_name.resize(picks.size());
  for (size_t k = 0; k < picks.size(); ++k)
    n.pick_name[k] = base::equals_nocase(resname, picks[k].name) ||
                     base::equals_nocase(picks[k].name, "unk");
}

struct ReadState {
  ReadState(AutoModel& model, const std::vector<AutoPick>& p, int64_t cap)
      : m(model), picks(p), capacity(cap) {}
  AutoModel& m;
  const std::vector<AutoPick>& picks;
  int64_t capacity;
  int64_t picked_count = 0;  // atoms the picks give, stored or not
  bool chain_fixed = false;
  char chain = ' ';
  std::string segid;
  NameClass name_class;
  bool classified = false;
  ResidueKeys residue_keys;
  // The residue of the candidate before (a file's atoms come residue by residue): its
  // name as read, number, chain, insertion code and segment id.
  bool have_last = false;
  std::string last_name, last_segid;
  int64_t last_number = 0;
  char last_chain = ' ', last_icode = ' ';
  uint32_t last_residue = 0;
};

std::string number_text(int64_t n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  return std::string(digits, end);
}

// The residue number of a candidate's residue, by key; the key is only made when the residue
// differs from the one before.
// The residue number of a candidate's residue, by key (`label` is its name and number); the key
// is only made when the residue differs from the one before.
uint32_t candidate_residue(ReadState& s, std::string_view labelname, int64_t resnum,
                           const LineRecord& r, std::string_view label) {
  if (s.have_last && s.last_number == resnum && s.last_chain == r.chain &&
      s.last_icode == r.icode && s.last_name == labelname && s.last_segid == r.segid)
    return s.last_residue;
  s.have_last = true;
  s.last_name.assign(labelname);
  s.last_segid.assign(r.segid);
  s.last_number = resnum;
  s.last_chain = r.chain;
  s.last_icode = r.icode;
  s.last_residue = s.residue_keys.number_of(label, r.chain, r.icode, r.segid);
  return s.last_residue;
}

void read_line(ReadState& s, std::string_view line) {
  const io::PdbLineAtom a = io::analyze_pdb_line(line);
  if (!a.ok) return;
  const AutoCutoffs& c = s.m.cutoffs;
  if (!s.classified || s.name_class.name != a.resname) {
    classify_name(s.name_class, a.resname, s.picks, c);
    s.classified = true;
  }
  const NameClass& n = s.name_class;
  const LineRecord r = record_columns(line);

  if (c.add_carbonyls && !n.water && name_is_one_of(a.atomname, {"C", "O"})) {
    AutoCarbonyl& co = s.m.carbonyls.emplace_back();
    const std::string number = number_text(a.resnum);
    co.symbol = "*" + a.element;
    co.label = a.resname + number + "(" + a.atomname + ")";
    co.key = residue_key(a.resname + number, r.chain, r.icode, r.segid);
    co.atomname = a.atomname;
    co.x = a.x;
    co.y = a.y;
    co.z = a.z;
  }

  for (size_t k = 0; k < s.picks.size(); ++k) {
    const AutoPick& p = s.picks[k];
    if (!n.pick_name[k]) continue;
    if (p.number != a.resnum && p.number != 0) continue;
    // The first record a pick matches fixes the chain the picks come from.
    if (!s.chain_fixed) {
      s.chain_fixed = true;
      s.chain = r.chain;
      s.segid = r.segid;
    }
    if (r.chain != s.chain || r.segid != s.segid) continue;
    // Only the twenty amino acids lose atoms: their backbone N, HN, C and O join with a
    // carbonyl option, and HA, HB, HC and HD only in a residue named CL..., which no amino
    // acid is. Ligands (a folate has its own C, O and N) keep every atom.
    if (n.amino) {
      if (name_is_one_of(a.atomname, {"N", "HN", "C", "O"}) && !c.add_carbonyls) continue;
      if (name_is_one_of(a.atomname, {"HA", "HB", "HC", "HD"}) && !n.cl) continue;
    }
    if (++s.picked_count > s.capacity) continue;  // counted for the message, not kept
    s.m.atoms.push_back(
        {a.element, a.resname + number_text(a.resnum) + "(" + a.atomname + ")", a.x, a.y, a.z});
  }

  if (!c.any_addon) return;
  // The candidate filter: waters whole, key residues of a class that is on without their
  // backbone names unless a carbonyl option is set.
  if (n.candidate_class) {
    if (!c.add_carbonyls && name_is_one_of(a.atomname, {"N", "HN", "HA", "C", "O"})) return;
  } else if (!n.water) {
    return;
  }
  AutoCandidate& k = s.m.candidates.emplace_back();
  const std::string_view labelname = n.water ? std::string_view("WAT") : a.resname;
  char label[32];
  const size_t size = std::min(labelname.size(), sizeof label);
  std::copy_n(labelname.data(), size, label);
  const char* end = std::to_chars(label + size, label + sizeof label, a.resnum).ptr;
  k.label.assign(label, static_cast<size_t>(end - label));
  const std::string_view element = base::trimmed(a.element, " ");
  if (!element.empty()) k.element.assign(1, element[0]);
  k.atomname = a.atomname;
  k.x = a.x;
  k.y = a.y;
  k.z = a.z;
  k.residue = candidate_residue(s, std::string_view(label, size), a.resnum, r,
                                std::string_view(label, static_cast<size_t>(end - label)));
}

double d2_of(double ax, double ay, double az, double bx, double by, double bz) {
  return (ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz);
}

// The selection pass: for each model atom in turn, the candidates within their class's
// cut-off (and near the plane), in candidate order; a residue is chosen at its first
// acceptance. Returns the chosen flag per residue.
std::vector<char> select_residues(AutoModel& m, const std::array<double, 9>& plane,
                                  const AutoProgress& progress) {
  std::vector<char> chosen(m.residues, 0);
  const AutoCutoffs& c = m.cutoffs;
  const size_t n = m.candidates.size();
  std::vector<double> cut(n);
  double reach = 0;
  for (size_t j = 0; j < n; ++j) {
    cut[j] = class_cutoff(m.candidates[j].label, c);
    reach = std::max(reach, cut[j]);
  }
  // One cell edge holds every pair within the largest cut-off, with room for rounding; only
  // candidates inside the model's box widened by that edge can pass.
  const double edge = std::max(1.0, std::sqrt(reach) * (1 + 1e-9));
  double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (size_t i = 0; i < m.picked; ++i) {
    const double v[3] = {m.atoms[i].x, m.atoms[i].y, m.atoms[i].z};
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], v[k] - edge);
      hi[k] = std::max(hi[k], v[k] + edge);
    }
  }
  std::vector<core::GridPoint> points;
  for (size_t j = 0; j < n; ++j) {
    const AutoCandidate& k = m.candidates[j];
    if (k.x >= lo[0] && k.x <= hi[0] && k.y >= lo[1] && k.y <= hi[1] && k.z >= lo[2] &&
        k.z <= hi[2])
      points.push_back({static_cast<int64_t>(j), k.x, k.y, k.z, 0});
  }
  const core::CellGrid grid(std::move(points), edge);
  const auto total = static_cast<int64_t>(m.picked);
  std::vector<size_t> passed;
  size_t tested = 0;
  for (size_t i = 0; i < m.picked; ++i) {
    const auto number = static_cast<int64_t>(i) + 1;
    if (number % 10 == 0 && progress) progress(number, total);
    const AutoAtom& a = m.atoms[i];
    passed.clear();
    grid.around(a.x, a.y, a.z, [&](const core::CellGrid::Site& site) {
      const double d2 = d2_of(a.x, a.y, a.z, site.x, site.y, site.z);
      for (const int64_t id : grid.members(site)) {
        const auto j = static_cast<size_t>(id);
        if (++tested % kYieldBlock == 0) base::platform().yield_point();
        if (!(cut[j] >= d2)) continue;
        if (c.plane_filter &&
            !(std::fabs(core::distpoc(plane, site.x, site.y, site.z)) <= kPlaneReach))
          continue;
        passed.push_back(j);
      }
    });
    std::sort(passed.begin(), passed.end());
    for (const size_t j : passed) {
      char& flag = chosen[m.candidates[j].residue];
      if (flag) continue;
      flag = 1;
      m.chosen.push_back(m.candidates[j].label);
    }
  }
  return chosen;
}

// The members of chosen residues that lie on no model atom and on no member appended before.
std::vector<size_t> additions(const AutoModel& m, const std::vector<char>& chosen) {
  std::vector<size_t> members;
  std::vector<std::vector<AutoPoint>> groups;
  for (size_t k = 0; k < m.candidates.size(); ++k) {
    const AutoCandidate& c = m.candidates[k];
    if (!chosen[c.residue]) continue;
    members.push_back(k);
    groups.push_back({{c.x, c.y, c.z}});
  }
  std::vector<AutoPoint> model;
  for (size_t i = 0; i < m.picked; ++i) model.push_back({m.atoms[i].x, m.atoms[i].y, m.atoms[i].z});
  std::vector<size_t> out = groups_clear_of(model, groups);
  for (size_t& k : out) k = members[k];
  return out;
}

}  // namespace

void add_key_residues(AutoModel& m, const std::array<double, 9>& plane, int64_t capacity,
                      const AutoProgress& progress) {
  if (m.refused || m.candidates.empty()) return;
  std::vector<char> chosen(m.residues, 0);
  if (m.picked > 0) chosen = select_residues(m, plane, progress);
  const std::vector<size_t> added = additions(m, chosen);
  const auto total = static_cast<int64_t>(m.picked + added.size());
  if (total > capacity) {
    m.messages.push_back(auto_capacity_message(total, capacity));
    return;
  }
  for (const size_t k : added) {
    const AutoCandidate& c = m.candidates[k];
    m.atoms.push_back({c.element, base::Trim(c.label) + "(" + c.atomname + ")", c.x, c.y, c.z});
  }
  m.appended = static_cast<int64_t>(added.size());
  m.rewrite_deck = m.appended >= 1;
  const AutoCutoffs& cut = m.cutoffs;
  const bool key_residues = cut.polar_sq > 1 || cut.glu_asp_sq > 1 || cut.arg_lys_sq > 1;
  m.messages.push_back(std::string(kIncreasedBy) + std::to_string(m.appended) +
                       std::string(key_residues ? kKeyResiduesWording : kWaterWording) +
                       std::to_string(m.atoms.size()));
}

std::vector<size_t> groups_clear_of(const std::vector<AutoPoint>& fixed,
                                    const std::vector<std::vector<AutoPoint>>& groups) {
  enum : uint8_t { kFixed = 0, kGroup = 1 };
  std::vector<core::GridPoint> points;
  for (size_t i = 0; i < fixed.size(); ++i)
    points.push_back({static_cast<int64_t>(i), fixed[i][0], fixed[i][1], fixed[i][2], kFixed});
  for (size_t g = 0; g < groups.size(); ++g)
    for (const AutoPoint& p : groups[g])
      points.push_back({static_cast<int64_t>(g), p[0], p[1], p[2], kGroup});
  const core::CellGrid grid(std::move(points), 1.0);
  std::vector<char> taken(groups.size(), 0);
  std::vector<size_t> out;
  for (size_t g = 0; g < groups.size(); ++g) {
    if ((g + 1) % kYieldBlock == 0) base::platform().yield_point();
    bool on_atom = false;
    for (const AutoPoint& p : groups[g])
      grid.around(p[0], p[1], p[2], [&](const core::CellGrid::Site& site) {
        if (on_atom || !(d2_of(p[0], p[1], p[2], site.x, site.y, site.z) < kCoincident)) return;
        if (site.kind == kFixed) {
          on_atom = true;
          return;
        }
        for (const int64_t id : grid.members(site))
          if (static_cast<size_t>(id) < g && taken[static_cast<size_t>(id)]) on_atom = true;
      });
    if (on_atom) continue;
    taken[g] = 1;
    out.push_back(g);
  }
  return out;
}

std::string auto_capacity_message(int64_t atoms, int64_t capacity) {
  return "The model would have " + std::to_string(atoms) + " atoms; the molecule holds at most " +
         std::to_string(capacity) + ".";
}

AutoModel auto_extract_read(std::string_view text, const std::vector<AutoPick>& picks,
                            const AutoFlags& options, int64_t capacity) {
  AutoModel m;
  m.cutoffs = decode_auto_options(options);
  ReadState s(m, picks, capacity);
  // Room for a candidate a line (a PDB line has 81 bytes): one allocation for the usual file;
  // pages of it never written are never touched.
  m.candidates.reserve(std::min<size_t>(text.size() / 64 + 1, size_t{1} << 20));
  base::LineReader lines(text);
  std::string_view line;
  while (lines.next(line)) {
    if (lines.line_number() % kYieldBlock == 0) base::platform().yield_point();
    read_line(s, line);
  }
  // A file of few candidates gives the room back.
  if (m.candidates.capacity() > 2 * m.candidates.size() + 1024) m.candidates.shrink_to_fit();
  if (s.picked_count > capacity) {
    m.atoms.clear();
    m.refused = true;
    m.messages.push_back(auto_capacity_message(s.picked_count, capacity));
    return m;
  }
  m.picked = m.atoms.size();
  m.residues = s.residue_keys.count();
  return m;
}

AutoModel auto_extract(std::string_view text, const std::vector<AutoPick>& picks,
                       const AutoFlags& options, const std::array<double, 9>& plane,
                       int64_t capacity, const AutoProgress& progress) {
  AutoModel m = auto_extract_read(text, picks, options, capacity);
  add_key_residues(m, plane, capacity, progress);
  return m;
}

}  // namespace vextal::protein
