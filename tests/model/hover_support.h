#pragma once
// A small molecule with drawn positions for the hover tests, and a platform whose clock and
// mouse button the test sets.

#include <cstdint>
#include <string>
#include <vector>

#include "base/platform.h"
#include "base/symbols.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "interact/hover_handler.h"

namespace vextal::test {

class FakeClockPlatform : public base::RecordingPlatform {
 public:
  double now = 0;
  double microseconds() override { return now; }
};

inline interact::HoverInput pointer_at(int64_t x, int64_t y) {
  interact::HoverInput in;
  in.x = x;
  in.y = y;
  return in;
}

struct HoverAtom {
  std::string symbol;
  int64_t px = 0, py = 0;  ///< drawn position, pixels of the last drawing
  bool hidden = false;
  double x = 0, y = 0, z = 0;  ///< Angstrom
};

struct HoverMolecule {
  core::Globals g;
  core::MainWindowState w;
  FakeClockPlatform platform;
  std::vector<std::vector<bool>> drawn_selections;  ///< selection flags seen by each drawing
  std::vector<int64_t> analysed;                    ///< atoms given to the fragment analysis

  explicit HoverMolecule(int64_t capacity = 64) {
    g.maxatoms = capacity;
    g.maxresidues = 8;
    g.size_to_capacity();
    g.loadelements();
    w.load_atomic_radii();
    g.angsym = std::string(base::angstrom_sign);
    w.Qdata = true;
    platform.now = 1000000;
    base::set_platform(&platform);
  }
  ~HoverMolecule() { base::set_platform(nullptr); }
  HoverMolecule(const HoverMolecule&) = delete;
  HoverMolecule& operator=(const HoverMolecule&) = delete;

  int64_t add(const HoverAtom& a) {
    const int64_t i = ++g.natoms;
    g.atom[i] = a.symbol;
    g.igx[i] = a.px;
    g.igy[i] = a.py;
    w.Qhide[i] = a.hidden;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    return i;
  }
  void add_all(const std::vector<HoverAtom>& atoms) {
    for (const HoverAtom& a : atoms) add(a);
  }

  std::vector<int64_t> selected_atoms() const {
    std::vector<int64_t> out;
    for (int64_t i = 1; i <= g.natoms; ++i)
      if (g.selected[i]) out.push_back(i);
    return out;
  }

  /// Services that record each drawing's selection and each fragment analysis (which sets
  /// Sfrag to "C2H6" and Qfrag to -0.25); a drawing takes `draw_time` microseconds.
  interact::HoverServices services(double draw_time = 0) {
    interact::HoverServices s;
    s.drawmolfancy = [this, draw_time] {
      std::vector<bool> flags;
      for (int64_t i = 1; i <= g.natoms; ++i) flags.push_back(g.selected[i]);
      drawn_selections.push_back(flags);
      platform.now += draw_time;
    };
    s.analyze_fragment = [this](int64_t atom) {
      analysed.push_back(atom);
      w.Sfrag = "C2H6";
      w.Qfrag = -0.25;
    };
    return s;
  }

  interact::HoverOutcome move(int64_t x, int64_t y, interact::HoverInput in = {}) {
    in.x = x;
    in.y = y;
    return interact::Canvas1_MouseMove(g, w, in, services());
  }
};

}  // namespace vextal::test
