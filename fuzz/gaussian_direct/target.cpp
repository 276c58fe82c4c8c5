// The direct Gaussian reader on a window's molecule: it ends in a report or a normal end, the
// atoms it takes stay within the capacity, valid levels fit their arrays, and every summary
// and tail can be made from what it left.

#include <string_view>

#include "core/globals.h"
#include "jobs/gaussian_direct.h"
#include "support/molecule_check.h"

namespace vextal::fuzz {

namespace {

class Sink : public jobs::DirectSink {
 public:
  bool table_completed(jobs::DirectReadState&) override { return true; }
  void charges_summed(double) override {}
  void rms_force(double) override {}
  void method_recognised() override {}
};

}  // namespace

void one_input(std::string_view data) {
  test::Molecule m = earlier_molecule();
  m.g.loadelements();
  jobs::direct_prepare_tables(m.w);
  jobs::DirectReadState st;
  st.output_title = "fuzz.xyz";
  Sink sink;
  const jobs::DirectReadResult r = jobs::open_gaussian_output_directly(m.g, m.w, st, data, sink);
  check(m.g.natoms >= 0 && m.g.natoms <= m.g.maxatoms, "direct read atom count out of range");
  if (r.end == jobs::DirectEnd::Failed) {
    check(!r.message.empty(), "direct read failed without a report");
    return;
  }
  jobs::direct_end_levels(m.w, st);
  if (m.w.Qlevels)
    check(m.w.nesocc + 4 == m.w.evalocc.ubound() && m.w.nesvir + 4 == m.w.symvir.ubound(),
          "valid levels do not fit their arrays");
  for (const auto kind : {jobs::DirectSummaryKind::PerGeometry, jobs::DirectSummaryKind::Final,
                          jobs::DirectSummaryKind::Completion})
    (void)jobs::direct_summary(m.g, st, kind);
  (void)jobs::direct_tail(st);
}

}  // namespace vextal::fuzz
