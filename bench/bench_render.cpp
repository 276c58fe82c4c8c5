// The default ball-and-stick renderer drawing a protein fragment of 2000 atoms and four copies of
// it (8000 atoms) into a 600 x 450 frame, as one frame of a redraw.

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
#include "io/pdb_reader.h"
#include "render/drawmolfancy_default.h"
#include "render/frame_picture.h"
#include "ui/application.h"

namespace {

using namespace vextal;

// The PDB file's atoms as the program reads them.
std::vector<io::PdbAtom> read_pdb_atoms(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing " + path.string());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  io::PdbReadResult r = io::read_pdb(text);
  if (!r.ok()) throw std::runtime_error("not read: " + path.string());
  return std::move(r.atoms);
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
      for (const io::PdbAtom& a : atoms) {
        const int64_t i = ++g.natoms;
        g.atom[i] = a.element;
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

}  // namespace
