#include "jobs/mainwindow_gaussian_direct.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/globals_access.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "base/array.h"
#include "base/convert.h"
#include "base/platform.h"
#include "base/text.h"
#include "core/deck_cartesian_write.h"
#include "core/globals.h"
#include "fields/set_scaling_factor.h"
#include "jobs/gaussian_direct.h"
#include "ui/files.h"
#include "ui/picture.h"
#include "ui/services.h"

namespace vextal::app {

namespace {

constexpr const char* kFrameFolderNotice =
    "You will be asked to select (or create) a folder during the next dialogue. The minimization "
    "set will be stored in that folder as g001,g002, etc.";
constexpr const char* kFrameOrientNotice =
    "If you did not set n1,n2 and n3 to the atom numbers you wish to orient, cancel the next "
    "dialogue and set these values at the upper left. The molecule will be oriented so that n1 "
    "is at origin, n2 is along x axis and n3 is in first quadrant (positive x and y).";

int64_t field_number(const std::string& text) {
  const double v = base::val(text);
  if (!(v > -9e18 && v < 9e18)) return 0;
  return static_cast<int64_t>(v);
}

}  // namespace

/// What the window does while the direct read runs: the progress row, the deck after every
/// geometry, the redraw or the frames, the molecule slots.
class DirectWindowSink : public jobs::DirectSink {
 public:
  DirectWindowSink(MainWindow& w, std::string frame_folder)
      : m_w(w), m_frame_folder(std::move(frame_folder)) {}

  bool table_completed(jobs::DirectReadState& st) override {
    m_w.Cycle().setText(std::to_string(st.geometry_count));
    m_w.Cycle().Refresh(true);
    summary_and_deck(st, jobs::DirectSummaryKind::PerGeometry);
    if (st.mode == 1) {
      if (!frames()) return false;
    } else {
      m_w.drawmolfancy();
    }
    if (m_w.state().Qstore_gaussian_windows) store_slot(st);
    return true;
  }

  void charges_summed(double sum) override {
    MainWindow& d = default_mainwindow();
    d.statictexthof().setText("charge");
    d.hof().setText(base::format(sum, "+0.00000"));
    m_w.load_deck_text(core::XYZ_To_Text(globals(), m_w.deck_writer_options()).text);
  }

  void rms_force(double value) override {
    m_w.Gradient().setTextSize(9);
    m_w.Gradient().setText(base::format(value, "###0.000000"));
    m_w.Gradient().Refresh(true);
  }

  void method_recognised() override { m_w.show_gaussian_state(); }

  void yield() override { base::platform().yield_point(); }

  /// The header lines of `kind`, then the deck rebuilt from the molecule and read back.
  void summary_and_deck(const jobs::DirectReadState& st, jobs::DirectSummaryKind kind) {
    core::Globals& g = globals();
    const jobs::DirectSummary s = jobs::direct_summary(g, st, kind);
    m_w.state().gtext[1] = s.gtext1;
    m_w.state().gtext[4] = s.gtext4;
    m_w.load_deck_text(core::XYZ_To_Text(g, m_w.deck_writer_options()).text);
    m_w.TextField().Refresh(true);
    m_w.cleanup_input_file(1);
  }

 private:
  /// Five pictures moving from the previous geometry to this one, the molecule oriented by
  /// n1, n2, n3. False after refusing the atom numbers.
  bool frames() {
    core::Globals& g = globals();
    const int64_t n1 = field_number(m_w.n1_input().Text());
    const int64_t n2 = field_number(m_w.n2_input().Text());
    const int64_t n3 = field_number(m_w.n3_input().Text());
    const int64_t n = g.natoms;
    if (n3 > n || n1 == n3 || n2 == n3 || n1 == n2 || n3 < 1 || n1 < 1 || n2 < 1 || n1 > n || n2 > n) {
      ui::MsgBox("Can't orient molecule, please make sure n1<>n2<>n3; n1=" + std::to_string(n1) +
                 ", n2=" + std::to_string(n2) + ", n3=" + std::to_string(n3));
      return false;
    }
    g.n123xyz[1] = n1;
    g.n123xyz[2] = n2;
    g.n123xyz[3] = n3;
    (void)g.orient(n1, n2, n3, m_w.state());
    if (g.x[n2] < g.x[n1])
      for (int64_t i = 1; i <= n; ++i) g.x[i] = -g.x[i];
    if (m_frame_count == 0) {
      for (base::Array<double>* a : {&m_px, &m_py, &m_pz, &m_cx, &m_cy, &m_cz}) a->redim(n);
      for (int64_t i = 1; i <= n; ++i) {
        m_px[i] = g.x[i];
        m_py[i] = g.y[i];
        m_pz[i] = g.z[i];
      }
    }
    // A geometry larger than the first one has no room in the copies: the read fails there.
    for (int64_t i = 1; i <= n; ++i) {
      m_cx[i] = g.x[i];
      m_cy[i] = g.y[i];
      m_cz[i] = g.z[i];
    }
    for (int j = 0; j < 5; ++j) {
      const double w = (4 - j) * 0.8 * 0.25;
      for (int64_t i = 1; i <= n; ++i) {
        g.x[i] = m_px[i] * w + m_cx[i] * (1 - w);
        g.y[i] = m_py[i] * w + m_cy[i] * (1 - w);
        g.z[i] = m_pz[i] * w + m_cz[i] * (1 - w);
      }
      m_w.drawmolfancy();
      ++m_frame_count;
      const std::string path = m_frame_folder + "g" + base::format(static_cast<double>(m_frame_count), "000") + ".png";
      if (ui::Picture* p = m_w.g0.picture()) (void)ui::save_picture_as(*p, path);
    }
    for (int64_t i = 1; i <= n; ++i) {
      m_px[i] = m_cx[i];
      m_py[i] = m_cy[i];
      m_pz[i] = m_cz[i];
    }
    return true;
  }

  void store_slot(const jobs::DirectReadState& st) {
    core::MainWindowState& s = m_w.state();
    for (int64_t n = 1; n <= 3; ++n) {
      s.window_text[n] = s.window_text[n + 1];
      m_w.restore_window(n).setText("load window(" + std::to_string(n) + ")=" + s.window_name[n + 1]);
      s.Qwindow[n] = static_cast<bool>(s.Qwindow[n + 1]);
      s.window_name[n] = s.window_name[n + 1];
    }
    const std::string name = st.output_title + " [" + std::to_string(st.geometry_count) + "]";
    s.window_text[4] = m_w.TextField().Text();
    m_w.restore_window(4).setText("load window(4)=" + name);
    s.Qwindow[4] = true;
    s.window_name[4] = name;
  }

  MainWindow& m_w;
  std::string m_frame_folder;
  int64_t m_frame_count = 0;
  base::Array<double> m_px{2}, m_py{2}, m_pz{2}, m_cx{2}, m_cy{2}, m_cz{2};
};

MainWindow& MainWindowGaussianDirect::self() { return static_cast<MainWindow&>(*this); }

void MainWindowGaussianDirect::open_gaussian_output_directly(int64_t e) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  jobs::DirectReadState st;
  st.mode = e;
  st.eol_text = g.rtrn.empty() ? std::string("\n") : g.rtrn;

  // Every choice comes first, so a cancel leaves the window as it was.
  std::string frame_folder;
  if (e == 1) {
    ui::MsgBox(std::string(kFrameFolderNotice) + st.eol_text + st.eol_text + kFrameOrientNotice);
    const std::optional<ui::FileRef> folder = ui::SelectFolder();
    if (!folder) return;
    frame_folder = folder->AbsolutePath();
    if (frame_folder.empty() || frame_folder.back() != '/') frame_folder += '/';
  }
  if (!fields::show_set_scaling_factor(true)) return;
  g.loadelements();
  const std::optional<ui::FileRef> file = ui::GetOpenFile("special/any");
  if (!file) return;
  // A folder, a device or a file that cannot be read is refused before anything is reset.
  std::error_code not_regular;
  if (!std::filesystem::is_regular_file(file->AbsolutePath(), not_regular) ||
      !std::ifstream(file->AbsolutePath(), std::ios::binary)) {
    ui::MsgBox("The file \"" + file->Name() + "\" could not be read: The file \"" + file->Name() +
               "\" could not be opened.");
    return;
  }

  // What the callers and the set-up reset, now that a file is chosen.
  w.reset_display_options();
  s.n_standard_orientation = 0;
  s.n_input_orientation = 0;
  jobs::direct_prepare_tables(s);
  g.energy_hof = 0;
  if (e != 1) w.reset_defaults();
  g.loadelements();
  g.Qcharges = false;
  g.method.clear();
  w.reset_read_display(true);
  st.min_wavenumber_at_open = static_cast<double>(g.min_wavenumber);

  DirectWindowSink sink(w, frame_folder);
  const auto end_steps = [&] {
    jobs::direct_end_levels(s, st);
    if (st.last_energy != 0)
      sink.summary_and_deck(st, jobs::DirectSummaryKind::Final);
    else
      w.cleanup_input_file(1);
    s.Qshowonthefly = true;
    w.auto_rotate(0);
    Menu().runEnablingPass();
    g.assign_vanderwalls();

    const jobs::DirectTail tail = jobs::direct_tail(st);
    w.load_deck_text(tail.text);
    w.TextField().setScrollPosition(100);
    w.TextField().Refresh(true);
    if (!tail.terminated) {
      w.auto_rotate(0);
      return;
    }
    w.new_gaussian_timer().setMode(0);
    ui::MsgBox(jobs::direct_completion_message(tail, g.method, s.Qstore_gaussian_windows, st.eol_text));
    sink.summary_and_deck(st, jobs::DirectSummaryKind::Completion);
    w.auto_rotate(0);
  };

  try {
    if (!file->Exists()) {
      end_steps();
      return;
    }
    std::ifstream in(file->AbsolutePath(), std::ios::binary);
    if (!in) {
      ui::MsgBox(jobs::direct_failure_message(st));
      return;
    }
    st.output_title = jobs::direct_output_title(file->Name());
    default_mainwindow().setTitle(st.output_title);
    s.savewindowname = st.output_title;
    w.MethodMenu().setListIndex(2);

    const jobs::DirectReadResult r = jobs::open_gaussian_output_directly(g, s, st, in, sink);
    if (r.end == jobs::DirectEnd::Failed) {
      ui::MsgBox(r.message);
      return;
    }
    if (r.end == jobs::DirectEnd::Stopped) return;
    end_steps();
  } catch (const std::exception&) {
    ui::MsgBox(jobs::direct_failure_message(st));
  }
}

bool MainWindowGaussianDirect::load_last_4_in_windows_Action() {
  core::MainWindowState& s = self().state();
  s.Qstore_gaussian_windows = true;
  try {
    open_gaussian_output_directly(0);
  } catch (...) {
    s.Qstore_gaussian_windows = false;
    throw;
  }
  s.Qstore_gaussian_windows = false;
  return false;
}

}  // namespace vextal::app
