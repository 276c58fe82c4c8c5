// The fast monitoring pass in its three modes over whole inputs and over the same input cut
// where a running job's log might end, with the scan summary; an accepted read keeps its
// tables within the molecule's capacity and its numbers finite.

#include <cmath>
#include <string_view>

#include "jobs/gaussian_output.h"
#include "support/entry.h"

namespace vextal::fuzz {

namespace {

void read_all_modes(std::string_view data) {
  for (const jobs::GaussianReadMode mode : {jobs::GaussianReadMode::OpenShowingSteps,
                                            jobs::GaussianReadMode::WatchShowingSteps,
                                            jobs::GaussianReadMode::Scan}) {
    jobs::GaussianReadOptions o;
    o.mode = mode;
    o.maxatoms = 8000;
    o.keep_all_tables = false;
    int64_t tables = 0;
    o.on_table = [&](const jobs::GaussianGeometry& t, int64_t ordinal) {
      check(ordinal == ++tables, "table ordinals not consecutive");
      check(static_cast<int64_t>(t.atoms.size()) <= o.maxatoms, "table beyond the capacity");
      for (const jobs::GaussianAtom& a : t.atoms)
        check(a.atomic_number >= 0 && a.atomic_number <= 256, "atomic number out of range");
    };
    const jobs::GaussianOutput r = jobs::read_gaussian_file_fast(data, o);
    check(std::isfinite(r.scf_energy), "energy not finite");
    check(r.modes.empty() && r.atomcharge.empty(), "the fast pass read modes or charges");
    check(r.scan.current_point >= 0 && r.scan.current_point <= 10000, "scan point out of range");
    if (jobs::read_rules(mode).scan) (void)jobs::gaussian_fast_summary_file(r.scan, r.method_label, "\n");
  }
}

}  // namespace

void one_input(std::string_view data) {
  read_all_modes(data);
  // A log being written: the same text cut at a few places, mid-line as it comes.
  for (size_t k = 1; k <= 3 && data.size() > 1; ++k)
    read_all_modes(data.substr(0, data.size() * k / 4));
}

}  // namespace vextal::fuzz
