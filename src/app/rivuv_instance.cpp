#include "app/rivuv_instance.h"

#include "jobs/mainwindow_jobpanel.h"
#include "ui/files.h"

namespace vextal::app {

bool binary_file_write(const std::string& name, const base::Array2<double>& m, int64_t rows,
                       int64_t cols) {
  if (m.ubound(1) < rows || m.ubound(2) < cols) return false;
  const ui::FileRef f = ui::FileRef::beside_program(name);
  // The folders on the path are not made here: without them nothing is written.
  if (!f.valid() || !f.Parent().IsFolder()) return false;
  auto out = f.CreateBinaryFile("tabulor");
  if (!out) return false;
  for (int64_t i = 0; i <= rows; ++i)
    for (int64_t j = 0; j <= cols; ++j) out->WriteDouble(m(i, j));
  return out->Close() && f.Exists();
}

scf::rivuv& the_rivuv() {
  static scf::rivuv engine;
  static const bool hooked = [] {
    engine.binary_file_write = binary_file_write;
    // The runs bring the default window's charge and multiplicity up to date first.
    engine.assign_charge_and_multiplicity = [](core::Globals&, core::MainWindowState&) {
      assign_charge_and_multiplicity();
    };
    return true;
  }();
  (void)hooked;
  return engine;
}

}  // namespace vextal::app
