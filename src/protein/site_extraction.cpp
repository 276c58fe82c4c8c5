/*
 * Measures the residues of a protein against a chromophore, marks them by the user's fields and
 * options, and picks the atoms of the binding site. read_site_fields turns the panel texts into
 * SiteFields, measure_residues builds the SiteRun, and classify_residues appends marks to its
 * labels. Those labels are the shared state: write_site_report adds an include mark to residues
 * inside the cut-off, and taken_records searches for that same text, so it has to run after both.
 * site_atoms and residue_sequence then work on the taken records in table order.
 */
#include "protein/site_extraction.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "base/trim.h"
#include "core/geometry_plane.h"
#include "io/reader_text.h"
#include "protein/amino_codes.h"
#include "protein/residue_tables.h"

namespace vextal::protein {

namespace {

constexpr size_t kYieldBlock = 1024;
// No residue this far from the chromophore joins the report, in the plane or not.
constexpr double kNeverJoins = 60.0;
// Chromophore atoms per run of the distance pass.
constexpr size_t kClusterAtoms = 16;

std::string_view trimmed(std::string_view s) { return base::trimmed(s, " \t"); }

// The text begins with a number: a sign, then a digit or a point and a digit.
bool begins_with_number(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i < s.size() && s[i] >= '0' && s[i] <= '9') return true;
  return i + 1 < s.size() && s[i] == '.' && s[i + 1] >= '0' && s[i + 1] <= '9';
}

// The comma list of residue numbers; an entry that is no number refuses the run, naming it.
bool read_numbers(std::string_view text, std::string_view which, std::vector<int64_t>& out,
                  std::string& message) {
  // The last entry moves from to size + 1, which ends the loop; a trailing comma gives one more,
  // empty entry. "12,,15," therefore yields 12 and 15.
  size_t from = 0;
  while (from <= text.size()) {
    size_t comma = text.find(',', from);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view entry = trimmed(text.substr(from, comma - from));
    from = comma + 1;
    if (entry.empty()) continue;
    if (!begins_with_number(entry)) {
      message = "The " + std::string(which) + " list holds \"" + std::string(entry) +
                "\", which is not a residue number.";
      return false;
    }
    out.push_back(io::truncated(base::val(entry)));
  }
  return true;
}

bool name_is(std::string_view name, std::string_view t) { return base::equals_nocase(name, t); }

bool contains(std::string_view s, std::string_view t) {
  return s.find(t) != std::string_view::npos;
}

std::string residue_key(const AnalysisAtom& a) {
  // Chain and insertion code are one character each and need no separator. The bar keeps the
  // number apart from the segment: without it, residue 12 of segment "3A" and residue 123 of
  // segment "A" would share a key.
  std::string key;
  key.reserve(24 + a.segid.size());
  key += a.chain;
  key += a.icode;
  key += std::to_string(a.resnum);
  key += '|';
  key += a.segid;
  return key;
}

double distance(double ax, double ay, double az, double bx, double by, double bz) {
  return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
}

}  // namespace

SiteFieldsVerdict read_site_fields(std::string_view delta, std::string_view include,
                                   std::string_view exclude, std::string_view types) {
  SiteFieldsVerdict v;
  const std::string_view d = trimmed(delta);
  // Text that does not begin with a number becomes -1 and fails the range test below. That test is
  // written in negated form, so NaN is refused as well.
  const double value = begins_with_number(d) ? base::val(d) : -1;
  if (!(value >= 0 && value <= 20)) {
    v.message = std::string(kBadDelta);
    return v;
  }
  v.fields.delta_r = value;
  if (!read_numbers(include, "include", v.fields.include, v.message) ||
      !read_numbers(exclude, "exclude", v.fields.exclude, v.message))
    return v;
  v.fields.excluded_types = amino_convert(types);
  const int64_t n = base::CountFields(types, ",");
  for (int64_t i = 1; i <= n; ++i) {
    // Each type is converted on its own, so that classify_residues can compare it whole with the
    // code of a residue. Blank entries are dropped.
    const std::string code = base::Trim(amino_convert(base::Trim(base::NthField(types, ",", i))));
    if (!code.empty()) v.fields.excluded_codes.push_back(code);
  }
  v.ok = true;
  return v;
}

SiteRun measure_residues(const std::vector<AnalysisAtom>& atoms,
                         const ChromophoreAtoms& chromophore, const SiteOptions& options) {
  SiteRun run;
  run.residue_of.resize(atoms.size());
  // Maps a key to its place in run.residues, so records of one residue that lie scattered through
  // the table still end in one entry.
  std::unordered_map<std::string, uint32_t> index;
  std::vector<double> best2;  // squared nearest distance per residue
  // best_k counts chromophore atoms from 1, and 0 means none found yet. These lists and best2 grow
  // together with run.residues and share its indices.
  std::vector<size_t> best_k, best_atom;
  uint32_t current = 0;
  bool conflict_shown = false;
  // x, y and z are read up to the number of symbols, so they must be at least that long. With no
  // chromophore atoms there are no clusters, and residues keep kNoDistance and an empty label.
  const size_t nk = chromophore.count();
  const double* cx = chromophore.x.data();
  const double* cy = chromophore.y.data();
  const double* cz = chromophore.z.data();

  // The chromophore in runs of consecutive atoms, each with its centre and reach: a run whose
  // distance from the atom, less its reach, is no nearer than the residue's best so far (or than
  // the farthest distance that ever joins the report) cannot bring the residue nearer, and is
  // passed over. Runs are taken in atom order, so the first pair of a tie still wins.
  struct Cluster {
    size_t first, last;
    double x, y, z, reach;
  };
  std::vector<Cluster> clusters;
  for (size_t first = 0; first < nk; first += kClusterAtoms) {
    Cluster c{first, std::min(nk, first + kClusterAtoms), 0, 0, 0, 0};
    for (size_t k = c.first; k < c.last; ++k) c.x += cx[k], c.y += cy[k], c.z += cz[k];
    const auto n = static_cast<double>(c.last - c.first);
    c.x /= n, c.y /= n, c.z /= n;
    for (size_t k = c.first; k < c.last; ++k)
      c.reach = std::max(c.reach, distance(cx[k], cy[k], cz[k], c.x, c.y, c.z));
    c.reach = c.reach * (1 + 1e-12) + 1e-9;  // rounding never lets the bound pass the truth
    clusters.push_back(c);
  }
  const double far_sq = kNeverJoins * kNeverJoins;
  const AnalysisAtom* previous = nullptr;

  for (size_t i = 0; i < atoms.size(); ++i) {
    if (i % kYieldBlock == kYieldBlock - 1) base::platform().yield_point();
    const AnalysisAtom& a = atoms[i];
    // A record of the same residue as the one before it keeps current, which saves building a key
    // and looking it up.
    const bool same = previous && previous->resnum == a.resnum && previous->chain == a.chain &&
                      previous->icode == a.icode && previous->segid == a.segid;
    previous = &a;
    if (!same) {
      const auto [at, added] =
          index.try_emplace(residue_key(a), static_cast<uint32_t>(run.residues.size()));
      if (added) {
        SiteResidue& r = run.residues.emplace_back();
        r.name = a.resname;
        r.number = a.resnum;
        r.chain = a.chain;
        r.icode = a.icode;
        r.segid = a.segid;
        best2.push_back(kNoDistance * kNoDistance);
        best_k.push_back(0);
        best_atom.push_back(i);
      }
      current = at->second;
    }
    run.residue_of[i] = current;
    // Taken only after the emplace_back above, which may move the residues in memory; a reference
    // from an earlier record could dangle.
    SiteResidue& r = run.residues[current];
    r.atoms.push_back(i);
    // Names are compared with that of the residue's first record. The record is still filed under
    // the residue, and only the first conflict of the run is reported.
    if (!conflict_shown && !name_is(a.resname, r.name)) {
      conflict_shown = true;
      run.conflict_message =
          "The same residue number (" + std::to_string(a.resnum) + ") is used for both " +
          a.resname + " and " + r.name + " at line " + std::to_string(a.line) +
          ". This error is often caused by a chromophore (e.g. LYS and RET in rhodopsin given "
          "the same number).  In such a case, you should rename both to LYR.  Water can also "
          "cause this error if it has not been given unique numbers.   We will not show this "
          "error message again.";
    }
    // The nearest chromophore atom by squared distance; one root per residue at the end.
    double m = best2[current];
    // Stays 0 when this record brings the residue no nearer, so the stored best pair is left
    // alone.
    size_t mk = 0;
    for (const Cluster& c : clusters) {
      // By the triangle inequality no atom of the run is nearer than this. At 30 A from a centre
      // with reach 5 the bound is 25, so a residue whose best is already 10 skips the whole run.
      const double bound = distance(a.x, a.y, a.z, c.x, c.y, c.z) - c.reach;
      // A bound of zero or less means the atom may lie among the run's atoms. Squaring it would
      // make it look distant (-4 becomes 16), so such runs are always searched.
      if (bound > 0 && bound * bound >= std::min(m, far_sq)) continue;
      for (size_t k = c.first; k < c.last; ++k) {
        const double dx = a.x - cx[k], dy = a.y - cy[k], dz = a.z - cz[k];
        const double d2 = dx * dx + dy * dy + dz * dz;
        if (d2 < m) {
          m = d2;
          mk = k + 1;
        }
      }
    }
    if (mk != 0) {
      best2[current] = m;
      best_k[current] = mk;
      best_atom[current] = i;
    }
    // This minimum is kept apart from the nearest distance, so the two may come from different
    // atoms of the residue.
    if (options.in_plane) {
      const double p = core::distpoc(options.plane, a.x, a.y, a.z);
      if (p < r.plane) r.plane = p;
    }
  }
  // Runs once the squared minima are final, so each residue needs one root and one label. The
  // label numbers chromophore atoms from 1, as best_k does.
  for (size_t r = 0; r < run.residues.size(); ++r) {
    if (best_k[r] == 0) continue;
    SiteResidue& res = run.residues[r];
    const AnalysisAtom& a = atoms[best_atom[r]];
    const size_t k = best_k[r] - 1;
    res.nearest = distance(a.x, a.y, a.z, cx[k], cy[k], cz[k]);
    res.label = chromophore.symbols[k] + std::to_string(k + 1) + " <-> " + a.name + " (" +
                std::to_string(a.serial) + ")";
  }
  return run;
}

// Marks are appended to the labels, so measure_residues must come first, and a second call on the
// same run would add them again. Within a residue the order matters: include marks go in before
// the type exclusion that removes them.
void classify_residues(SiteRun& run, const std::vector<AnalysisAtom>& atoms,
                       const ChromophoreAtoms& chromophore, const SiteFields& fields,
                       const SiteOptions& options) {
  // The centre of the pi system, chromophore atoms 5..min(n, 16); the origin below 6 atoms.
  const size_t kmax = std::min<size_t>(chromophore.count(), 16);
  double ox = 0, oy = 0, oz = 0;
  if (kmax >= 6) {
    for (size_t k = 5; k <= kmax; ++k) {
      ox += chromophore.x[k - 1];
      oy += chromophore.y[k - 1];
      oz += chromophore.z[k - 1];
    }
    const auto n = static_cast<double>(kmax - 4);
    ox /= n;
    oy /= n;
    oz /= n;
  }
  for (size_t ri = 0; ri < run.residues.size(); ++ri) {
    if (ri % kYieldBlock == kYieldBlock - 1) base::platform().yield_point();
    SiteResidue& r = run.residues[ri];
    // Only the number is compared, so a listed residue number is marked in every chain and segment
    // that has it.
    for (const int64_t n : fields.include)
      if (n == r.number) r.label += " <include>";
    const std::string_view name = trimmed(r.name);
    if (options.gluasp && (name_is(name, "asp") || name_is(name, "glu"))) r.label += " <include>";
    if (options.hislysarg && (name_is(name, "his") || name_is(name, "lys") || name_is(name, "arg")))
      r.label += " <include>";
    // This leaves an include mark in place, and taken_records still takes such a residue. The mark
    // does keep write_site_report from adding an include mark through the cut-off.
    for (const int64_t n : fields.exclude)
      if (n == r.number) r.label += " <exclude>";
    const std::string code = amino_code(name);
    bool excluded_type = false;
    for (const std::string& c : fields.excluded_codes)
      if (base::equals_nocase(c, code)) excluded_type = true;
    // An excluded type overrides the includes by number and by option: each include mark, nine
    // characters long, is cut out. The search resumes at the same position because the rest of the
    // label has moved up.
    if (excluded_type) {
      for (size_t at = r.label.find("<include>"); at != std::string::npos;
           at = r.label.find("<include>", at))
        r.label.erase(at, 9);
      r.label += " <exclude>";
    }
    if (name_is(name, "tyr") || name_is(name, "trp") || name_is(name, "phe")) {
      double pair_sum = 0, centre_sum = 0;
      int64_t pairs = 0, side = 0;
      // The averages leave out C, CA, N, CB and names beginning with O. For phenylalanine's six
      // ring carbons and a chromophore of 16 or more atoms, the pair mean covers 6 x 12 = 72
      // distances, the centre mean 6.
      for (const size_t i : r.atoms) {
        const AnalysisAtom& a = atoms[i];
        if (name_is(a.name, "C") || name_is(a.name, "CA") || name_is(a.name, "N") ||
            name_is(a.name, "CB") || (!a.name.empty() && (a.name[0] == 'O' || a.name[0] == 'o')))
          continue;
        // kmax is unsigned, so with fewer than four atoms kmax - 4 would wrap round and spoil the
        // pair count.
        if (chromophore.count() >= 5) {
          for (size_t k = 5; k <= kmax; ++k)
            pair_sum += distance(a.x, a.y, a.z, chromophore.x[k - 1], chromophore.y[k - 1],
                                 chromophore.z[k - 1]);
          pairs += static_cast<int64_t>(kmax - 4);
        }
        centre_sum += distance(a.x, a.y, a.z, ox, oy, oz);
        ++side;
      }
      // With no atom or pair counted the mean reads "n/a" instead of dividing by zero.
      const auto mean = [](double sum, int64_t n) {
        return n > 0 ? base::str(sum / static_cast<double>(n)) : std::string("n/a");
      };
      r.label += " <Rpi> = " + mean(pair_sum, pairs) + ", <Rpi(center)>=" + mean(centre_sum, side);
    }
  }
}

std::vector<size_t> taken_records(const std::vector<AnalysisAtom>& atoms, const SiteRun& run,
                                  const SiteOptions& options) {
  // The label is searched once per residue here, not once per atom below.
  std::vector<char> marked(run.residues.size());
  for (size_t r = 0; r < run.residues.size(); ++r)
    marked[r] = contains(run.residues[r].label, "<include>");
  std::vector<size_t> taken;
  for (size_t i = 0; i < atoms.size(); ++i) {
    const AnalysisAtom& a = atoms[i];
    const std::string_view name = a.name;
    bool take = false;
    if (marked[run.residue_of[i]]) {
      // In a marked amino acid the length test drops the one-letter names N, C, O and H, while CA
      // and the side chain stay: LYS keeps CA, CB and NZ. Proline also keeps its N. Residues that
      // are not amino acids, such as water, are taken whole.
      take = options.localbackbone || !is_amino_acid(a.resname) ||
             (name_is(a.resname, "PRO") && (name_is(name, "CA") || name_is(name, "N"))) ||
             (name.size() >= 2 && !name_is(name, "HN") && !name_is(name, "HA"));
    }
    // Applies to unmarked residues too; the test on take keeps an atom already chosen from being
    // judged again.
    if (!take && options.backbone)
      take = name_is(name, "CA") || name_is(name, "N") || name_is(name, "O") || name_is(name, "C");
    if (take) taken.push_back(i);
  }
  return taken;
}

std::vector<SiteAtom> site_atoms(const std::vector<AnalysisAtom>& atoms,
                                 const std::vector<size_t>& taken, const SiteOptions& options,
                                 bool ca_to_f) {
  std::vector<SiteAtom> site;
  site.reserve(taken.size());
  // With neither backbone option on, the neighbouring C is not taken, so CA is where the side
  // chain was cut from the protein. With either option on, CA keeps its own element.
  const bool replace = ca_to_f && !options.backbone && !options.localbackbone;
  for (const size_t i : taken) {
    const AnalysisAtom& a = atoms[i];
    SiteAtom& s = site.emplace_back();
    s.symbol = a.element;
    if (replace && name_is(a.name, "CA") && !name_is(a.resname, "PRO") && is_amino_acid(a.resname))
      s.symbol = "F";
    s.label = a.resname + std::to_string(a.resnum) + "(" + a.name + ")";
    s.x = a.x;
    s.y = a.y;
    s.z = a.z;
    s.charge = a.charge;
  }
  return site;
}

std::string residue_sequence(const std::vector<SiteAtom>& site) {
  std::string s, previous;
  for (const SiteAtom& a : site) {
    // Hydrogens are passed over without touching previous, so they do not split a run, and a
    // residue present only as hydrogens gets no entry.
    if (name_is(trimmed(a.symbol), "H")) continue;
    // Cuts "LYS296(CE)" to "LYS296". Only neighbouring labels are compared, so a residue that
    // comes back after another one is listed again; the order of the taken records therefore
    // matters.
    const std::string label = base::Trim(std::string_view(a.label).substr(0, a.label.find('(')));
    if (base::equals_nocase(label, previous)) continue;
    s += label;
    s += ' ';
    previous = label;
  }
  return amino_convert(s);
}

std::string site_capacity_message(int64_t atoms, int64_t capacity) {
  return "The binding site has " + std::to_string(atoms) + " atoms; the molecule holds at most " +
         std::to_string(capacity) + ". Lower delta R or exclude residues.";
}

}  // namespace vextal::protein
