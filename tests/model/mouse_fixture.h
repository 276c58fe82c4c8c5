#pragma once
// A molecule with drawn positions for the canvas-gesture tests, and window services that log
// every call, so a test can assert what a handler drew or handed on, and in which order.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "interact/mouse_canvas.h"
#include "model/selection_fixture.h"
#include "render/refresh_charts.h"

namespace vextal::test {

/// An atom at (x, y, z) Angstrom, last drawn at pixel (px, py).
struct CanvasAtom {
  std::string symbol;
  double x = 0, y = 0, z = 0;
  int64_t px = 0, py = 0;
};

struct CanvasMolecule : SelectionMolecule {
  interact::MouseState m;
  std::vector<std::string> log;
  interact::CanvasServices s;
  render::DisplayServices d;

  CanvasMolecule() {
    w.Qdata = true;
    w.resolutiondivider = 2.0;
    install();
  }
  // The services log into this object, so a copy gets its own.
  CanvasMolecule(const CanvasMolecule& o) : SelectionMolecule(o), m(o.m), log(o.log) { install(); }
  CanvasMolecule& operator=(const CanvasMolecule&) = delete;
  CanvasMolecule(std::initializer_list<CanvasAtom> atoms) : CanvasMolecule() { place(atoms); }

  void install() {
    s = {};
    d = {};
    s.drawmolfancy = [this] { log.push_back("drawmolfancy"); };
    s.drawmol_fast = [this] { log.push_back("drawmol_fast"); };
    s.drawmol_creation = [this] { log.push_back("drawmol_creation"); };
    s.drawribbons = [this](int64_t n) { log.push_back("drawribbons " + std::to_string(n)); };
    s.drawresidue = [this] { log.push_back("drawresidue"); };
    s.draw_splash = [this] { log.push_back("splash"); };
    s.draw_bond_line = [this](int64_t a, int64_t b, int64_t c, int64_t e) {
      log.push_back("line " + std::to_string(a) + "," + std::to_string(b) + "-" +
                    std::to_string(c) + "," + std::to_string(e));
    };
    s.zero_slider = [this](interact::RotationSlider r) {
      const char* names[] = {"zero xrot", "zero yrot", "zero zrot"};
      log.push_back(names[static_cast<int>(r)]);
    };
    s.move_the_atom = [this](int64_t x, int64_t y) {
      log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    s.move_many_atoms = [this](int64_t a, int64_t b, int64_t c, int64_t e) {
      log.push_back("move many " + std::to_string(a) + "," + std::to_string(b) + "-" +
                    std::to_string(c) + "," + std::to_string(e));
    };
    s.create_atom = [this] { log.push_back("create_atom"); };
    s.set_dihedral = [this] { log.push_back("set_dihedral"); };
    d.drawlevels = [this] { log.push_back("drawlevels"); };
    d.protein_mode_analysis = [this] { log.push_back("protein_mode_analysis"); };
    d.select_ribbons = [this] { log.push_back("select_ribbons"); };
    d.drawribbons = s.drawribbons;
  }

  void place(std::initializer_list<CanvasAtom> atoms) {
    g.natoms = 0;
    for (const CanvasAtom& a : atoms) {
      const int64_t i = add({a.symbol, a.x, a.y, a.z});
      g.igx[i] = a.px;
      g.igy[i] = a.py;
    }
  }
  /// Coordinates of atom i.
  std::vector<double> at(int64_t i) const { return {g.x[i], g.y[i], g.z[i]}; }
};

/// Three atoms drawn at (100, 100), (200, 100) and (100, 200): a right angle at atom 1.
inline CanvasMolecule three_atoms() {
  return CanvasMolecule{
      {"C", 0, 0, 0, 100, 100}, {"O", 1.2, 0, 0, 200, 100}, {"H", 0, 1.0, 0.3, 100, 200}};
}

}  // namespace vextal::test
