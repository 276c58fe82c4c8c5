// The default ball-and-stick renderer drawing a protein fragment of 2000 atoms and four copies of
// it (8000 atoms) into a 600 x 450 frame, as one frame of a redraw; the building view of
// creation mode on its first 1024 atoms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/convert.h"
#include "base/text.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"
#include "render/drawmolfancy_creation.h"
#include "render/drawmolfancy_default.h"
#include "render/frame_picture.h"
#include "ui/application.h"

namespace {

using namespace vextal;

struct PdbAtom {
  std::string symbol;
  double x, y, z;
};

// Just the ATOM and HETATM records: the element columns, else the atom name's first letter.
std::vector<PdbAtom> read_pdb_atoms(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("missing " + path.string());
  std::vector<PdbAtom> atoms;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("ATOM", 0) != 0 && line.rfind("HETATM", 0) != 0) continue;
    if (line.size() < 54) continue;
    std::string symbol = line.size() >= 78 ? base::Trim(line.substr(76, 2)) : "";
    if (symbol.empty()) symbol = base::Trim(line.substr(12, 2)).substr(0, 1);
    atoms.push_back({symbol, base::val(line.substr(30, 8)), base::val(line.substr(38, 8)),
                     base::val(line.substr(46, 8))});
  }
  return atoms;
}

// Text drawing needs the GUI application; offscreen, so the benchmark runs without a display.
// It lives until the process ends: destroying it among the static destructors at exit would
// outlive the Qt objects it owns.
void ensure_application() {
  static ui::Application* app = nullptr;
  if (app) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "vextal_bench";
  static char* argv[] = {name, nullptr};
  app = new ui::Application(argc, argv);
}

struct Scene {
  core::Globals g;
  core::MainWindowState w;
  render::DrawSettings s;

  explicit Scene(int copies) {
    core::setmemory(4, g, w, {});
    g.edge = 40;
    g.xyscale = 0.8;
    g.atomsize = 50;
    g.single_bond_width = 20;
    g.double_bond_width = 35;
    g.carbon_color = base::rgb(127, 127, 127);
    g.H_color = base::rgb(76, 127, 76);
    g.oxygen_color = base::rgb(127, 76, 76);
    g.nitrogen_color = base::rgb(76, 76, 153);
    g.sulfur_color = base::rgb(204, 168, 51);
    g.w_color = base::rgb(0, 76, 76);
    w.image_magnification = 1.0;
    w.rij2test = 8;
    w.foglevel = 0.5;
    w.nresolution = 4;
    s.canvas_width = 600;
    s.canvas_height = 450;
    s.window_width = 771;
    s.window_height = 577;
    s.foggy_atoms = true;
    const auto atoms = read_pdb_atoms(std::filesystem::path(__FILE__).parent_path() / "data" /
                                      "2src_first2000_atoms.pdb");
    // Copies side by side, 60 Angstrom apart, so they do not bond to each other.
    for (int c = 0; c < copies; ++c) {
      for (const PdbAtom& a : atoms) {
        const int64_t i = ++g.natoms;
        g.atom[i] = a.symbol;
        g.x[i] = a.x + 60.0 * (c % 2);
        g.y[i] = a.y + 60.0 * (c / 2);
        g.z[i] = a.z;
      }
    }
  }
};

void BM_DrawDefaultRenderer(benchmark::State& state) {
  ensure_application();
  Scene scene(static_cast<int>(state.range(0)));
  render::FramePicture frame;
  for (auto _ : state) {
    render::drawmolfancy_default(scene.g, scene.w, scene.s, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
  state.counters["pictures"] = static_cast<double>(frame.allocations());
}
BENCHMARK(BM_DrawDefaultRenderer)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The building view of creation mode on the first 1024 atoms, palette option on.
void BM_DrawCreationRenderer(benchmark::State& state) {
  ensure_application();
  Scene scene(1);
  scene.g.natoms = 1024;
  scene.w.Qcreation_mode = true;
  scene.w.icreation_option = render::kCanvasPaletteOption;
  scene.s.foggy_atoms = false;
  render::FramePicture frame;
  for (auto _ : state) {
    render::drawmol_creation(scene.g, scene.w, scene.s, frame, {});
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
}
BENCHMARK(BM_DrawCreationRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
