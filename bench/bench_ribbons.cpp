// The ribbon view at 600 x 450 on one core: the 8007-atom synthetic protein through the
// program's reader and the 2750 C-alphas of 4JSV (read by columns), a drag frame (the model
// turned, the trace and residue lines, the copy onto a canvas-size picture) and a full frame,
// also four times supersampled and coloured by residue number;
// the model built from the 8007 atoms and from the 100,586 atoms of 1TW7 (by columns); and the
// residue view of residue mode at 550 x 421.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "bench_scene.h"
#include "core/geometry_inset.h"
#include "interact/tools_residue.h"
#include "io/pdb_reader.h"
#include "protein/ribbon_model.h"
#include "render/drawresidue.h"
#include "render/drawribbons.h"
#include "render/drawribbons_cylbond.h"
#include "render/frame_picture.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace {

using namespace vextal;

std::filesystem::path shared(const std::string& name) {
  return std::filesystem::path(VEXTAL_SHARED_FIXTURES) / "pdb" / name;
}

std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// A protein file read by columns (name 13-16, residue 18-20, number 23-26, coordinates 31-54)
// into arrays of its size, with the labels the program's reader gives; backbone_only keeps the
// C-alpha and carbonyl oxygen lines alone.
bool load_by_columns(bench::Scene& scene, const std::string& name, bool backbone_only) {
  std::ifstream in(shared(name));
  if (!in) return false;
  core::Globals& g = scene.g;
  g.natoms = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("ATOM", 0) != 0 && line.rfind("HETATM", 0) != 0) continue;
    if (line.size() < 54) continue;
    const std::string atom = trimmed(line.substr(12, 4));
    if (backbone_only && atom != "CA" && atom != "O") continue;
    const int64_t i = ++g.natoms;
    for (auto* v : {&g.x, &g.y, &g.z, &g.atomcharge})
      if (v->ubound() < i) v->redim(2 * i);
    for (auto* v : {&g.residuename, &g.atom})
      if (v->ubound() < i) v->redim(2 * i);
    g.x[i] = std::stod(line.substr(30, 8));
    g.y[i] = std::stod(line.substr(38, 8));
    g.z[i] = std::stod(line.substr(46, 8));
    g.atom[i] = atom.substr(0, 1);
    g.residuename[i] = trimmed(line.substr(17, 3)) + trimmed(line.substr(22, 4)) + "(" + atom +
                       (line.rfind("HETATM", 0) == 0 ? "]" : ")");
  }
  return g.natoms > 0;
}

// The atoms of a read file into the scene, the arrays grown to the file.
void take_atoms(bench::Scene& scene, const io::PdbReadResult& r) {
  core::Globals& g = scene.g;
  const auto n = static_cast<int64_t>(r.atoms.size());
  for (auto* v : {&g.x, &g.y, &g.z, &g.atomcharge})
    if (v->ubound() < n) v->redim(n);
  for (auto* v : {&g.residuename, &g.atom})
    if (v->ubound() < n) v->redim(n);
  g.natoms = 0;
  for (const io::PdbAtom& a : r.atoms) {
    const int64_t i = ++g.natoms;
    g.x[i] = a.x;
    g.y[i] = a.y;
    g.z[i] = a.z;
    g.atom[i] = a.element;
    g.residuename[i] = a.label;
  }
}

// A protein file through the program's reader (the synthetic protein's 8007 atoms are past the
// window's capacity of 8000: the reader is given room, the arrays grow to the file).
bool load_pdb(bench::Scene& scene, const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  io::PdbReadOptions o;
  o.max_atoms = 1 << 30;
  o.max_residues = 1 << 30;
  const io::PdbReadResult r = io::read_pdb(text, o);
  if (!r.ok()) return false;
  take_atoms(scene, r);
  return true;
}

bool load_synthetic(bench::Scene& scene) {
  return load_pdb(scene, shared("synthetic/synth_1u19_8000atoms.pdb"));
}

protein::RibbonInputs default_lists() {
  protein::RibbonInputs in;
  in.orange = "RET,LYR";
  in.auto_helices = true;
  return in;
}

// 0: the synthetic protein; 1: 4JSV's C-alphas.
bool ribbon_scene(bench::Scene& scene, int which) {
  const bool ok = which == 0 ? load_synthetic(scene)
                             : load_by_columns(scene, "large/4jsv_mtor_22k_atoms.pdb", true);
  if (!ok) return false;
  scene.w.ribbon_width = 1.0;
  protein::select_ribbons(scene.g, default_lists());
  return true;
}

void ribbon_frames(benchmark::State& state, bool drag,
                   const render::RibbonStyle& style = render::kBaseRibbons) {
  bench::ensure_application();
  bench::Scene scene({});
  if (!ribbon_scene(scene, static_cast<int>(state.range(0)))) {
    state.SkipWithError("shared fixtures absent: the protein file is not beside the repository");
    return;
  }
  scene.s.mouse_down = drag;
  render::FramePicture frame;
  ui::Picture canvas(600, 450, 32);
  const std::vector<std::unique_ptr<ui::Picture>> tiles;
  for (auto _ : state) {
    if (drag) protein::rotate_ribbons(scene.g, 1, 1, 0);
    ui::Picture* pic =
        render::draw_ribbon_frame(scene.g, scene.w, scene.s, style, drag ? 0 : 1, frame, tiles);
    if (pic)
      canvas.graphics().DrawPicture(*pic, 0, 0, 600, 450, 0, 0, static_cast<double>(pic->Width()),
                                    static_cast<double>(pic->Height()));
    benchmark::ClobberMemory();
  }
  state.counters["c_alphas"] = static_cast<double>(scene.g.ncarbonyls);
  state.counters["entries"] = static_cast<double>(scene.g.nribbon_atoms);
}

void BM_RibbonDragFrame(benchmark::State& state) { ribbon_frames(state, true); }
void BM_RibbonFullFrame(benchmark::State& state) { ribbon_frames(state, false); }
BENCHMARK(BM_RibbonDragFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibbonFullFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Four times supersampled (the reduction onto the canvas-size picture included), and coloured
// by residue number; their drags are the base drag frame above.
void BM_RibbonHqFullFrame(benchmark::State& state) {
  ribbon_frames(state, false, render::kHqRibbons);
}
void BM_RibbonMutationFullFrame(benchmark::State& state) {
  ribbon_frames(state, false, render::kMutationRibbons);
}
void BM_RibbonMutationDragFrame(benchmark::State& state) {
  ribbon_frames(state, true, render::kMutationRibbons);
}
BENCHMARK(BM_RibbonHqFullFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibbonMutationFullFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibbonMutationDragFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 0: the 8007 atoms; 1: the 100,586 atoms of 1TW7.
void BM_SelectRibbons(benchmark::State& state) {
  bench::Scene scene({});
  const bool ok = state.range(0) == 0
                      ? load_synthetic(scene)
                      : load_by_columns(scene, "large/1tw7_100k_hybrid36.pdb", false);
  if (!ok) {
    state.SkipWithError("shared fixtures absent: the protein file is not beside the repository");
    return;
  }
  const protein::RibbonInputs in = default_lists();
  for (auto _ : state) {
    protein::select_ribbons(scene.g, in);
    benchmark::DoNotOptimize(scene.g.nribbon_atoms);
  }
  state.counters["atoms"] = static_cast<double>(scene.g.natoms);
  state.counters["entries"] = static_cast<double>(scene.g.nribbon_atoms);
}
BENCHMARK(BM_SelectRibbons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The residue atoms as spheres and cylinders, full frames: 0 the synthetic protein (52 residue
// atoms), 1 rhodopsin with every residue in the blue list (3,860 residue atoms).
bool cylinder_scene(bench::Scene& scene, int which) {
  scene.w.load_atomic_radii();
  if (which == 0) return ribbon_scene(scene, 0);
  std::ifstream in(shared("chromophore/1u19_rhodopsin.pdb"), std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const io::PdbReadResult r = io::read_pdb(text);
  if (!r.ok()) return false;
  take_atoms(scene, r);
  std::set<std::string> residues;
  for (const io::PdbAtom& a : r.atoms)
    residues.insert(trimmed(a.label.substr(0, a.label.find('('))));
  protein::RibbonInputs lists = default_lists();
  for (const std::string& key : residues) lists.blue += key + ",";
  scene.w.ribbon_width = 1.0;
  protein::select_ribbons(scene.g, lists);
  return true;
}

void BM_RibbonCylbondFullFrame(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene({});
  if (!cylinder_scene(scene, static_cast<int>(state.range(0)))) {
    state.SkipWithError("shared fixtures absent: the protein file is not beside the repository");
    return;
  }
  scene.w.rij2test = 8.0;
  render::FramePicture frame;
  ui::Picture canvas(600, 450, 32);
  const std::vector<std::unique_ptr<ui::Picture>> tiles;
  for (auto _ : state) {
    ui::Picture* pic = render::draw_ribbon_frame(scene.g, scene.w, scene.s, render::kCylbondRibbons,
                                                 1, frame, tiles);
    if (pic) canvas.graphics().DrawPicture(*pic, 0, 0, 600, 450, 0, 0, 600, 450);
    benchmark::ClobberMemory();
  }
  state.counters["residue_atoms"] =
      static_cast<double>(scene.g.nribbon_atoms - scene.g.nstart_chrom + 1);
}
BENCHMARK(BM_RibbonCylbondFullFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Four times supersampled on the synthetic protein and 4JSV, and their drag frame (canvas size).
void BM_RibbonCylbondHqFullFrame(benchmark::State& state) {
  ribbon_frames(state, false, render::kCylbondHqRibbons);
}
void BM_RibbonCylbondDragFrame(benchmark::State& state) {
  ribbon_frames(state, true, render::kCylbondRibbons);
}
BENCHMARK(BM_RibbonCylbondHqFullFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibbonCylbondDragFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The residue view at 550 x 421 with atom labels, a drag step (the inset turned) in each
// iteration. 0: crambin's ARG10 with its neighbours (16 atoms); 1: the synthetic protein with its
// residue numbers taken away, so its 8007 atoms all fall into the inset.
void BM_DrawResidue(benchmark::State& state) {
  bench::ensure_application();
  bench::Scene scene({});
  const bool whole = state.range(0) == 1;
  const bool ok =
      whole
          ? load_synthetic(scene)
          : load_pdb(scene, std::filesystem::path(VEXTAL_BENCH_TEST_DATA) / "pdb/1crn_crambin.pdb");
  if (!ok) {
    state.SkipWithError("shared fixtures absent: the protein file is not beside the repository");
    return;
  }
  core::Globals& g = scene.g;
  if (whole)
    for (int64_t i = 1; i <= g.natoms; ++i) g.residuename[i] = "ATM";
  scene.w.Qprotein_mode = true;
  interact::n1_input_MouseEnter(g, scene.w, whole ? "1" : "11");
  if (g.igx.ubound() < g.nresidueatoms) g.igx.redim(g.nresidueatoms);
  if (g.igy.ubound() < g.nresidueatoms) g.igy.redim(g.nresidueatoms);
  scene.s.canvas_width = 550;
  scene.s.canvas_height = 421;
  scene.s.number_heavies = true;
  render::FramePicture frame;
  ui::Picture canvas(550, 421, 32);
  for (auto _ : state) {
    core::resrotate(g, 1, 1, 0);
    const render::ResidueFrameResult r = render::drawresidue(g, scene.w, scene.s, frame);
    if (r.picture) canvas.graphics().DrawPicture(*r.picture, 0, 0);
    benchmark::ClobberMemory();
  }
  state.counters["inset_atoms"] = static_cast<double>(g.nresidueatoms);
}
BENCHMARK(BM_DrawResidue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
