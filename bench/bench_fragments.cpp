// The fragment charge window: splitting a molecule into named, charged fragments (the 8007-atom
// synthetic protein and the 100,586-atom water box), and one drag step of the fragment picture
// (a turn and a frame at 483 x 320) of the 2000-atom protein fragment and of its first 60 atoms
// alone, beside BM_DrawDefaultRenderer/1 (the same 2000 atoms, 600 x 450) of bench_render.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_fixtures.h"
#include "bench_scene.h"
#include "io/pdb_reader.h"
#include "render/fragment_frame.h"
#include "render/fragment_picture.h"
#include "render/frame_picture.h"
#include "scf/fragment_set.h"

namespace {

using namespace vextal;

// The shared fixture's atoms through the program's own reader, its limits lifted.
std::vector<bench::PdbAtom> fixture_atoms(const std::string& relative) {
  const std::string path = bench::shared_fixture(relative);
  if (path.empty()) return {};
  io::PdbReadOptions o;
  o.max_atoms = 1 << 30;
  o.max_residues = 1 << 30;
  const io::PdbReadResult r = io::read_pdb(bench::file_text(path), o);
  std::vector<bench::PdbAtom> atoms;
  for (const io::PdbAtom& a : r.atoms) atoms.push_back({a.element, a.x, a.y, a.z});
  return atoms;
}

// 0: the 8007-atom synthetic protein; 1: the 100,586-atom water box.
void BM_FragmentAnalysis(benchmark::State& state) {
  static const std::vector<bench::PdbAtom> synth =
      fixture_atoms("pdb/synthetic/synth_1u19_8000atoms.pdb");
  static const std::vector<bench::PdbAtom> box = fixture_atoms("pdb/large/1tw7_100k_hybrid36.pdb");
  const auto& atoms = state.range(0) == 0 ? synth : box;
  if (!bench::have_input(state, atoms.empty() ? "" : "x", "the protein or water box file")) return;
  bench::Scene scene(atoms);
  scf::FragmentSet set;
  for (auto _ : state) {
    set = scf::analyze_all_fragments(scene.g, scene.g.natoms);
    benchmark::DoNotOptimize(set.list.data());
  }
  size_t largest = 0;
  for (const scf::Fragment& f : set.list) largest = std::max(largest, f.atoms.size());
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
  state.counters["fragments"] = static_cast<double>(set.nfragments());
  state.counters["largest"] = static_cast<double>(largest);
}
BENCHMARK(BM_FragmentAnalysis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One drag step: a one-degree turn about x and y, then the frame, of the first n atoms of the
// protein fragment as one fragment.
void BM_FragmentDragStep(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene(bench::protein_atoms(1));
  scf::Fragment f;
  const int64_t n = std::min<int64_t>(state.range(0), scene.g.natoms);
  for (int64_t i = 1; i <= n; ++i) f.atoms.push_back(i);
  scf::CurrentFragment c;
  scf::load_fragment_copy(scene.g, f, c);
  const render::FragmentBonds bonds = render::fragment_bonds(c);
  const std::vector<bool> selected(static_cast<size_t>(n) + 1, false);
  render::FramePicture frame;
  for (auto _ : state) {
    scf::frotate(c, -1, 0, 0);
    scf::frotate(c, 0, 1, 0);
    ui::Picture& pic = frame.prepare(483, 320);
    render::draw_fragment_picture(pic, frame.reused(), scene.g, c, bonds, selected, {});
    benchmark::ClobberMemory();
  }
  state.counters["atoms"] = static_cast<double>(n);
}
BENCHMARK(BM_FragmentDragStep)->Arg(2000)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
