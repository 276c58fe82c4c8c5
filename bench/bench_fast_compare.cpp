// The line renderer on the 8007-atom synthetic protein and the 100,586-atom water box, and on a
// heap of coincident atoms; the compare renderer on two copies of the 2000-atom fragment. All
// at 600 x 450, as one frame of a drag or a redraw.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench_scene.h"
#include "render/drawmol_fast.h"
#include "render/drawmolfancy_compare.h"
#include "render/frame_picture.h"

namespace {

using namespace vextal;

// The program's reader refuses files beyond its capacity; these are read by columns: the
// coordinates of columns 31-54 and the element of columns 77-78.
// An absent file (the shared fixtures are not beside the repository) gives no atoms.
std::vector<bench::PdbAtom> atoms_by_columns(const std::string& name) {
  std::ifstream in(std::filesystem::path(VEXTAL_SHARED_FIXTURES) / "pdb" / name);
  std::vector<bench::PdbAtom> out;
  if (!in) return out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("ATOM", 0) != 0 && line.rfind("HETATM", 0) != 0) continue;
    if (line.size() < 54) continue;
    std::string element = line.size() >= 78 ? line.substr(76, 2) : line.substr(12, 2);
    element.erase(0, element.find_first_not_of(' '));
    out.push_back({element, std::stod(line.substr(30, 8)), std::stod(line.substr(38, 8)),
                   std::stod(line.substr(46, 8))});
  }
  return out;
}

const std::vector<bench::PdbAtom>& file_atoms(int which) {
  static const auto synth = atoms_by_columns("synthetic/synth_1u19_8000atoms.pdb");
  static const auto water = atoms_by_columns("large/1tw7_100k_hybrid36.pdb");
  return which == 0 ? synth : water;
}

// Turning: a degree about y before each frame, as a drag does.
void draw_fast(benchmark::State& state, bool turning) {
  const auto& atoms = file_atoms(static_cast<int>(state.range(0)));
  if (atoms.empty()) {
    state.SkipWithError("shared fixtures absent: the protein file is not beside the repository");
    return;
  }
  bench::ensure_application();
  bench::Scene scene(atoms);
  scene.s.foggy_atoms = false;
  render::FramePicture frame;
  for (auto _ : state) {
    if (turning) scene.g.rotate(0, 1, 0, scene.w);
    render::drawmol_fast_frame(scene.g, scene.w, scene.s, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
  state.counters["pictures"] = static_cast<double>(frame.allocations());
}

void BM_DrawFastRenderer(benchmark::State& state) { draw_fast(state, false); }
// 0: the 8007-atom synthetic protein; 1: the 100,586-atom water box.
BENCHMARK(BM_DrawFastRenderer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawFastRendererTurning(benchmark::State& state) { draw_fast(state, true); }
BENCHMARK(BM_DrawFastRendererTurning)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DrawFastRendererCoincident(benchmark::State& state) {
  bench::ensure_application();
  std::vector<bench::PdbAtom> heap(static_cast<size_t>(state.range(0)), {"C", 1.0, 2.0, 3.0});
  heap.push_back({"C", 1.5, 2.0, 3.0});
  bench::Scene scene(heap);
  render::FramePicture frame;
  for (auto _ : state) {
    render::drawmol_fast_frame(scene.g, scene.w, scene.s, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
}
BENCHMARK(BM_DrawFastRendererCoincident)->Arg(7999)->Unit(benchmark::kMillisecond);

void BM_DrawCompareRenderer(benchmark::State& state) {
  bench::ensure_application();
  const std::vector<bench::PdbAtom> atoms = bench::two_structures();
  const size_t n = atoms.size() / 2;
  bench::Scene scene(atoms);
  scene.g.natoms_first_structure = static_cast<int64_t>(n);
  scene.g.Qcompare_structures = true;
  // Arg 1: every atom highlighted (discs and numbers); 0: none, bonds only.
  scene.w.Qn1n2_gray_line = state.range(0) == 1;
  scene.s.n1_text = "1";
  scene.s.number_heavies = true;
  render::CompareInput in;
  in.n2_text = std::to_string(2 * n);
  render::FramePicture big, frame;
  for (auto _ : state) {
    render::drawmol_compare_frame(scene.g, scene.w, scene.s, in, big, frame);
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
  state.counters["pictures"] = static_cast<double>(big.allocations() + frame.allocations());
}
BENCHMARK(BM_DrawCompareRenderer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
