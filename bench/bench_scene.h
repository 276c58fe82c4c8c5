#pragma once
// What the benchmarks share: the protein fragment of bench/data as atoms, the offscreen GUI
// application text drawing needs, and a molecule with window settings as an opened window has
// them, ready for the default renderer.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "render/draw_settings.h"
#include "ui/application.h"
#include "ui/graphics.h"
#include "ui/picture.h"

namespace vextal::bench {

struct PdbAtom {
  std::string symbol;
  double x, y, z;
};

// The PDB file's atoms as the program's own reader takes them.
inline std::vector<PdbAtom> read_pdb_atoms(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing " + path.string());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const io::PdbReadResult r = io::read_pdb(text);
  if (!r.ok()) throw std::runtime_error("not read: " + path.string());
  std::vector<PdbAtom> atoms;
  atoms.reserve(r.atoms.size());
  for (const io::PdbAtom& a : r.atoms) atoms.push_back({a.element, a.x, a.y, a.z});
  return atoms;
}

/// The 2000-atom protein fragment in `copies` copies side by side, 60 Angstrom apart, so they
/// do not bond to each other.
inline std::vector<PdbAtom> protein_atoms(int copies) {
  static const std::vector<PdbAtom> fragment =
      read_pdb_atoms(std::filesystem::path(VEXTAL_BENCH_DATA) / "2src_first2000_atoms.pdb");
  std::vector<PdbAtom> out;
  for (int c = 0; c < copies; ++c)
    for (PdbAtom a : fragment) {
      a.x += 60.0 * (c % 2);
      a.y += 60.0 * (c / 2);
      out.push_back(a);
    }
  return out;
}

// Text drawing needs the GUI application; offscreen, so the benchmark runs without a display.
// It lives until the process ends: destroying it among the static destructors at exit would
// outlive the Qt objects it owns.
inline void ensure_application() {
  static ui::Application* app = nullptr;
  if (app) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "vextal_bench";
  static char* argv[] = {name, nullptr};
  app = new ui::Application(argc, argv);
}

/// The protein fragment twice on one spot, the second copy moved 0.1 Angstrom in x: the two
/// structures the compare renderer lays over each other (the first `protein_atoms(1).size()`
/// atoms are structure 1).
inline std::vector<PdbAtom> two_structures() {
  std::vector<PdbAtom> atoms = protein_atoms(1);
  const size_t n = atoms.size();
  for (size_t k = 0; k < n; ++k) {
    PdbAtom a = atoms[k];
    a.x += 0.1;
    atoms.push_back(a);
  }
  return atoms;
}

/// Twelve 152-pixel palette tiles (index 0 empty) as the window cuts them: a shaded disc with a
/// highlight, transparent white round it.
inline std::vector<std::unique_ptr<ui::Picture>> palette_tiles() {
  std::vector<std::unique_ptr<ui::Picture>> tiles(13);
  for (size_t n = 1; n <= 12; ++n) {
    tiles[n] = std::make_unique<ui::Picture>(152, 152);
    ui::Graphics& g = tiles[n]->graphics();
    g.setForeColor(base::rgb(20 * static_cast<int>(n % 6), 90, 200 - 10 * static_cast<int>(n)));
    g.FillOval(4, 4, 144, 144);
    g.setForeColor(base::rgb(250, 250, 250));
    g.FillOval(40, 30, 40, 40);
    tiles[n]->setTransparent(1);
  }
  return tiles;
}

struct Scene {
  core::Globals g;
  core::MainWindowState w;
  render::DrawSettings s;

  explicit Scene(const std::vector<PdbAtom>& atoms) {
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
    // A file beyond the program's capacity gets arrays of its own size.
    const auto n = static_cast<int64_t>(atoms.size());
    if (n > g.x.ubound()) {
      for (auto* v : {&g.x, &g.y, &g.z}) v->redim(n);
      for (auto* v : {&g.igx, &g.igy, &g.igz}) v->redim(n);
      g.atom.redim(n);
      g.selected.redim(n);
    }
    for (const PdbAtom& a : atoms) {
      const int64_t i = ++g.natoms;
      g.atom[i] = a.symbol;
      g.x[i] = a.x;
      g.y[i] = a.y;
      g.z[i] = a.z;
    }
  }
};

}  // namespace vextal::bench
