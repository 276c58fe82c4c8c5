/*
 * Gives the SCF code its output helpers as member functions: number and matrix formatting and the
 * matrix file go straight to free functions of the same name, while the time stamp and the save
 * dialog are worked out here. The members share no state and can be called in any order, though
 * date_SQL_now also updates the program's globals.
 */
#include "scf/mainwindow_scf_services.h"

#include <chrono>
#include <memory>
#include <optional>

#include "app/globals_access.h"
#include "app/rivuv_instance.h"
#include "base/platform.h"
#include "core/globals.h"
#include "scf/matrix_print.h"
#include "ui/files.h"
#include "ui/services.h"

namespace vextal::app {

bool MainWindowScfServices::binary_file_write(const std::string& name,
                                              const base::Array2<double>& m, int64_t rows,
                                              int64_t cols) const {
  // The app:: qualifier is needed: inside the member the plain name finds the member itself, and
  // the call would recurse without end. The scf:: calls further down need theirs for the same
  // reason.
  return app::binary_file_write(name, m, rows, cols);
}

base::Array2<double> MainWindowScfServices::matdup(const base::Array2<double>& m) const {
  return m;
}

std::string MainWindowScfServices::date_SQL_now() const {
  try {
    // Set before the stamp is requested, so the shared reference time has moved even when the
    // stamp then fails.
    globals().date_reference = std::chrono::system_clock::now();
    const std::string stamp = base::platform().now_sql();
    // A full stamp has 10 + 1 + 8 = 19 characters; any other length ends, like an exception, in
    // the error sentence, which the caller receives as an ordinary string.
    if (stamp.size() == 19) return stamp;
  } catch (const std::exception&) {
  }
  return "Error in date_SQL_now:  Failure to access computer clock.";
}

void MainWindowScfServices::save_scfoutput(const std::string& default_name,
                                           const std::string& report) const {
  const std::optional<ui::FileRef> f = ui::GetSaveFile("text", default_name);
  if (!f) return;
  std::unique_ptr<ui::TextOutputStream> out = f->CreateTextFile();
  bool written = false;
  if (out) {
    out->Write(report + "\n");
    // Only a successful Close sets the flag, so a stream that was not created and a failed close
    // both reach the message; a cancelled dialog has already returned silently.
    written = out->Close();
  }
  if (!written) ui::MsgBox("The SCF report could not be written to " + f->Name() + ".");
}

std::string MainWindowScfServices::fortran_format(double x, int64_t width, int64_t decimals) const {
  return scf::fortran_format(x, width, decimals);
}

std::string MainWindowScfServices::matrix_print(const base::Array2<double>& a,
                                                const base::Array<double>& e, int64_t rows,
                                                int64_t cols, int64_t k) const {
  return scf::matrix_print(a, e, rows, cols, k);
}

std::string MainWindowScfServices::matrix_print(const base::Array2<double>& a,
                                                const base::Array<double>& e, int64_t rows,
                                                int64_t cols, int64_t k,
                                                const base::Array<std::string>& labels) const {
  return scf::matrix_print(a, e, rows, cols, k, labels);
}

std::string MainWindowScfServices::matrix_print(const base::Array2<double>& a, int64_t rows,
                                                int64_t cols, int64_t k) const {
  return scf::matrix_print(a, rows, cols, k);
}

std::string MainWindowScfServices::matrix_print(const base::Array2<double>& a, int64_t rows,
                                                int64_t cols, int64_t k,
                                                const base::Array<std::string>& labels) const {
  return scf::matrix_print(a, rows, cols, k, labels);
}

std::string MainWindowScfServices::matrix_print(const base::Array2<int64_t>& a, int64_t rows,
                                                int64_t cols, int64_t k) const {
  return scf::matrix_print(a, rows, cols, k);
}

}  // namespace vextal::app
