#include "jobs/mainwindow_gaussian_direct.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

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
#include "ui/controls_text.h"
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

/// A completed geometry as the molecule held it, and what its summary is made from, kept
/// until the window shows it.
struct KeptGeometry {
  int64_t natoms = 0;
  std::vector<std::string> atom;
  std::vector<double> mass, x, y, z;

  void take(const core::Globals& g) {
    natoms = g.natoms;
    const auto n = static_cast<size_t>(std::max<int64_t>(natoms, 0));
    atom.resize(n);
    mass.resize(n);
    x.resize(n);
    y.resize(n);
    z.resize(n);
    for (size_t k = 0; k < n; ++k) {
      const auto i = static_cast<int64_t>(k + 1);
      atom[k] = g.atom[i];
      mass[k] = g.atom_mass[i];
      x[k] = g.x[i];
      y[k] = g.y[i];
      z[k] = g.z[i];
    }
  }
  void put(core::Globals& g) const {
    for (size_t k = 0; k < atom.size(); ++k) {
      const auto i = static_cast<int64_t>(k + 1);
      g.atom[i] = atom[k];
      g.atom_mass[i] = mass[k];
      g.x[i] = x[k];
      g.y[i] = y[k];
      g.z[i] = z[k];
    }
    g.natoms = natoms;
  }
};

/// What the window does while the direct read runs: the progress row, the deck, the summary
/// and the picture of the geometries, the frames, the molecule slots.
///
/// Building the deck, reading it back and drawing costs far more than reading a geometry, and a
/// long optimisation holds hundreds of them. So a plain open keeps each geometry as data and
/// shows one only when the display interval has passed since the last one shown, and the last
/// one when the read ends: every deck it did not show would have been replaced unseen. The
/// frame set and the molecule slots need every geometry's picture or deck, and get them.
class DirectWindowSink : public jobs::DirectSink {
 public:
  /// `frame_set` as the read's.
  DirectWindowSink(MainWindow& w, std::string frame_folder, bool frame_set, double display_seconds)
      : m_w(w),
        m_frame_folder(std::move(frame_folder)),
        m_display_us(display_seconds * 1e6),
        m_every_geometry(m_display_us <= 0 || frame_set || w.state().Qstore_gaussian_windows) {}

  bool table_completed(jobs::DirectReadState& st) override {
    m_w.Cycle().setText(std::to_string(st.geometry_count));
    if (m_every_geometry) {
      m_w.Cycle().Refresh(true);
      summary_and_deck(st, jobs::DirectSummaryKind::PerGeometry);
      if (st.frame_set) {
        if (!frames()) return false;
      } else {
        m_w.drawmolfancy();
      }
      if (m_w.state().Qstore_gaussian_windows) store_slot(st);
      return true;
    }
    const core::Globals& g = globals();
    m_kept.take(g);
    m_kept_method = g.method;
    m_kept_firstline = g.firstline;
    m_kept_charge = g.charge;
    m_kept_multiplicity = g.multiplicity;
    m_kept_state.output_title = st.output_title;
    m_kept_state.point_group = st.point_group;
    m_kept_state.last_energy = st.last_energy;
    m_kept_state.hof_method = st.hof_method;
    m_kept_state.geometry_count = st.geometry_count;
    m_kept_state.force_text = st.force_text;
    m_kept_state.dipole_text = st.dipole_text;
    m_geometry_pending = true;
    m_charges_pending = false;
    if (due()) show_pending(false);
    return true;
  }

  void charges_summed(double sum) override {
    m_w.statictexthof().setText("charge");
    m_w.hof().setText(base::format(sum, "+0.00000"));
    m_charges_pending = true;
    if (m_every_geometry || due()) show_pending(false);
  }

  void rms_force(double value) override {
    // Setting a font looks it up again, whatever the size was.
    if (m_w.Gradient().TextSize() != 9) m_w.Gradient().setTextSize(9);
    m_w.Gradient().setText(base::format(value, "###0.000000"));
    if (m_every_geometry) m_w.Gradient().Refresh(true);
  }

  void method_recognised() override { m_w.show_gaussian_state(); }

  // Every line passes here; the yield point itself waits some 20 ms between its turns, and a
  // few hundred lines take far less than that.
  void yield() override {
    if (++m_lines_since_yield < 256) return;
    m_lines_since_yield = 0;
    base::platform().yield_point();
  }

  /// The header lines of `kind`, then the deck rebuilt from the molecule and read back. The
  /// read-back writes the deck again, so the text area lays out only that one and is repainted
  /// with it; with `repaint` false the caller replaces it before the window paints again.
  void summary_and_deck(const jobs::DirectReadState& st, jobs::DirectSummaryKind kind,
                        bool repaint = true) {
    core::Globals& g = globals();
    const jobs::DirectSummary s = jobs::direct_summary(g, st, kind);
    m_w.state().gtext[1] = s.gtext1;
    m_w.state().gtext[4] = s.gtext4;
    {
      const ui::TextArea::Hold held(m_w.TextField());
      m_w.load_deck_text(core::XYZ_To_Text(g, m_w.deck_writer_options()).text);
      m_w.cleanup_input_file(1);
    }
    if (repaint) m_w.TextField().Refresh(true);
  }

  /// The read has ended (or failed): what is not shown yet is shown, as the window would show it
  /// had it followed every geometry. A table the read was inside when it ended stays in the
  /// molecule as far as it got. With `rebuilt` the end steps build the deck, the summary and
  /// the picture again from the molecule as it is, and nothing needs showing first.
  void finish(const jobs::DirectReadState& st, bool rebuilt) {
    m_w.Gradient().Refresh(true);
    if (rebuilt) {
      m_w.Cycle().Refresh(true);
      m_geometry_pending = m_charges_pending = false;
      return;
    }
    show_pending(st.in_coordinates);
  }

 private:
  // The first geometry is shown at once: the user sees the molecule, and the picture's scale
  // is chosen from it, as it always was.
  bool due() const {
    return !m_shown_any || base::platform().microseconds() - m_shown_at >= m_display_us;
  }

  /// The kept geometry's deck, summary and picture, then the deck of a charge table read after
  /// it. With `in_table` the molecule holds the part of a table read since; it goes back after.
  void show_pending(bool in_table) {
    core::Globals& g = globals();
    if (m_geometry_pending) {
      KeptGeometry partial;
      if (in_table) {
        partial.take(g);
        m_kept.put(g);
      }
      // The reader may have met a later job's route since; the summary is this geometry's.
      const std::string method = g.method, firstline = g.firstline;
      const int64_t charge = g.charge, multiplicity = g.multiplicity;
      const bool later_job = method != m_kept_method || firstline != m_kept_firstline ||
                             charge != m_kept_charge || multiplicity != m_kept_multiplicity;
      if (later_job) {
        g.method = m_kept_method;
        g.firstline = m_kept_firstline;
        g.charge = m_kept_charge;
        g.multiplicity = m_kept_multiplicity;
      }
      m_w.Cycle().Refresh(true);
      m_w.Gradient().Refresh(true);
      summary_and_deck(m_kept_state, jobs::DirectSummaryKind::PerGeometry);
      m_w.drawmolfancy();
      if (later_job) {
        g.method = method;
        g.firstline = firstline;
        g.charge = charge;
        g.multiplicity = multiplicity;
      }
      if (in_table) partial.put(g);
      m_geometry_pending = false;
      m_shown_any = true;
    }
    if (m_charges_pending) m_w.load_deck_text(core::XYZ_To_Text(g, m_w.deck_writer_options()).text);
    m_charges_pending = false;
    m_shown_at = base::platform().microseconds();
  }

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
    for (int64_t n = 1; n <= 3; ++n)
      m_w.fill_slot(n, s.window_text[n + 1], s.window_name[n + 1],
                    static_cast<bool>(s.Qwindow[n + 1]));
    m_w.fill_slot(4, m_w.TextField().Text(),
                  st.output_title + " [" + std::to_string(st.geometry_count) + "]");
  }

  MainWindow& m_w;
  std::string m_frame_folder;
  double m_display_us = 0;
  bool m_every_geometry = true;
  int m_lines_since_yield = 0;
  double m_shown_at = 0;
  bool m_shown_any = false;
  KeptGeometry m_kept;
  jobs::DirectReadState m_kept_state;
  std::string m_kept_method, m_kept_firstline;
  int64_t m_kept_charge = 0, m_kept_multiplicity = 0;
  bool m_geometry_pending = false, m_charges_pending = false;
  int64_t m_frame_count = 0;
  base::Array<double> m_px{2}, m_py{2}, m_pz{2}, m_cx{2}, m_cy{2}, m_cz{2};
};

MainWindow& MainWindowGaussianDirect::self() { return static_cast<MainWindow&>(*this); }

void MainWindowGaussianDirect::open_gaussian_output_directly(bool frame_set) {
  MainWindow& w = self();
  core::Globals& g = globals();
  core::MainWindowState& s = w.state();
  jobs::DirectReadState st;
  st.frame_set = frame_set;
  st.eol_text = g.rtrn.empty() ? std::string("\n") : g.rtrn;

  // Every choice comes first, so a cancel leaves the window as it was.
  std::string frame_folder;
  if (frame_set) {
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
  if (!frame_set) w.reset_defaults();
  g.loadelements();
  g.Qcharges = false;
  g.method.clear();
  w.reset_read_display(true);
  st.min_wavenumber_at_open = static_cast<double>(g.min_wavenumber);

  DirectWindowSink sink(w, frame_folder, frame_set, m_direct_display_seconds);
  const auto end_steps = [&] {
    jobs::direct_end_levels(s, st);
    const jobs::DirectTail tail = jobs::direct_tail(st);
    {
      // The final deck is the text area's text until the tail of the output replaces it, with
      // no paint of the window between (a message box or an event-loop turn would lay it out).
      const ui::TextArea::Hold held(w.TextField());
      if (st.last_energy != 0)
        sink.summary_and_deck(st, jobs::DirectSummaryKind::Final, false);
      else
        w.cleanup_input_file(1);
      s.Qshowonthefly = true;
      w.auto_rotate(0);
      Menu().runEnablingPass();
      g.assign_vanderwalls();
      w.load_deck_text(tail.text);
    }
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
    w.setTitle(st.output_title);
    s.savewindowname = st.output_title;
    w.MethodMenu().setListIndex(2);

    const jobs::DirectReadResult r = jobs::open_gaussian_output_directly(g, s, st, in, sink);
    if (r.end != jobs::DirectEnd::Stopped)
      sink.finish(st, r.end == jobs::DirectEnd::EndOfFile && st.last_energy != 0);
    if (r.end == jobs::DirectEnd::Failed) {
      ui::MsgBox(r.message);
      return;
    }
    if (r.end == jobs::DirectEnd::Stopped) return;
    end_steps();
  } catch (const std::exception&) {
    try {
      sink.finish(st, false);
    } catch (const std::exception&) {
      // The failure is reported below either way.
    }
    ui::MsgBox(jobs::direct_failure_message(st));
  }
}

bool MainWindowGaussianDirect::load_last_4_in_windows_Action() {
  core::MainWindowState& s = self().state();
  s.Qstore_gaussian_windows = true;
  try {
    open_gaussian_output_directly(false);
  } catch (...) {
    s.Qstore_gaussian_windows = false;
    throw;
  }
  s.Qstore_gaussian_windows = false;
  return false;
}

}  // namespace vextal::app
