// The fast monitoring pass: the full read's block steps with the fast option, and what it
// writes beside the output.

#include <sstream>

#include "jobs/gaussian_output.h"

namespace vextal::jobs {

// The options are taken by value, so setting fast, whatever the caller passed, leaves the caller's
// own copy unchanged.
GaussianOutput read_gaussian_file_fast(std::istream& in, GaussianReadOptions options) {
  options.fast = true;
  return read_gaussian_output(in, options);
}

GaussianOutput read_gaussian_file_fast(std::string_view text, GaussianReadOptions options) {
  options.fast = true;
  return read_gaussian_output(text, options);
}

// The scan summary closed by one more eol.
std::string gaussian_fast_summary_file(const GaussianScan& scan, std::string_view method_label,
                                       std::string_view eol) {
  std::string s = gaussian_scan_summary(scan, method_label, eol, true);
  s += eol;
  return s;
}

// Runs the same text through three modes; the read comes before the test of ok, so a failure in
// one mode does not skip the others.
bool fuzz_gaussian_file_fast(std::string_view text) {
  bool ok = true;
  for (const GaussianReadMode mode : {GaussianReadMode::OpenShowingSteps,
                                      GaussianReadMode::WatchShowingSteps, GaussianReadMode::Scan}) {
    GaussianReadOptions o;
    o.mode = mode;
    o.keep_all_tables = false;
    const GaussianOutput r = read_gaussian_file_fast(text, o);
    // The summary is built only for modes whose rules ask for a scan, and its text is dropped.
    if (read_rules(mode).scan) (void)gaussian_fast_summary_file(r.scan, r.method_label, "\n");
    ok = ok && !r.failure;
  }
  return ok;
}

}  // namespace vextal::jobs
