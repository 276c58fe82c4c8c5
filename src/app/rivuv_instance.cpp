#include "app/rivuv_instance.h"

#include "app/mainwindow.h"
#include "jobs/mainwindow_jobpanel.h"
#include "ui/files.h"
#include "ui/window.h"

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
    // The runs bring the charge and multiplicity of the window they run for (the owner of the
    // record they are handed) up to date first.
    engine.assign_charge_and_multiplicity = [](core::Globals&, core::MainWindowState& s) {
      for (ui::Window* w : ui::window_list())
        if (auto* m = dynamic_cast<MainWindow*>(w); m && &m->state() == &s)
          assign_charge_and_multiplicity(*m);
    };
    return true;
  }();
  (void)hooked;
  return engine;
}

}  // namespace vextal::app
