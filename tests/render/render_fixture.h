#pragma once
// A molecule and window record with the values the main window has after it opens, and the
// display settings of an unchanged menu bar on a 600 x 400 canvas.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/color.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"
#include "io/pdb_reader.h"
#include "support/molecule.h"
#include "support/test_data.h"
#include "render/draw_settings.h"

namespace vextal::test {

using RenderAtom = Atom;

struct Scene : Molecule {
  render::DrawSettings s;

  Scene() {
    using base::rgb;
    g.edge = 40;
    g.xyscale = 0.8;
    g.atomsize = 50;
    g.single_bond_width = 20;
    g.double_bond_width = 35;
    g.background_color = rgb(0, 129, 168);
    g.carbon_color = rgb(127, 127, 127);
    g.carbon_selected = rgb(204, 204, 204);
    g.w_color = rgb(0, 76, 76);
    g.w_selected = rgb(0, 127, 127);
    g.H_color = rgb(76, 127, 76);
    g.H_selected = rgb(76, 254, 76);
    g.oxygen_color = rgb(127, 76, 76);
    g.oxygen_selected = rgb(254, 76, 76);
    g.nitrogen_color = rgb(76, 76, 153);
    g.nitrogen_selected = rgb(127, 127, 254);
    g.sulfur_color = rgb(204, 168, 51);
    g.sulfur_selected = rgb(254, 193, 102);
    g.fluorine_color = rgb(12, 12, 12);
    g.fluorine_selected = rgb(153, 153, 153);
    g.pi_carbon_color = rgb(230, 100, 0);
    g.pi_oxygen_color = rgb(204, 76, 76);
    g.pi_nitrogen_color = rgb(76, 76, 204);
    g.pi_other_color = rgb(0, 127, 127);
    w.image_magnification = 1.0;
    w.rij2test = 8;
    w.foglevel = 0.5;
    w.nresolution = 4;
    s.canvas_width = 600;
    s.canvas_height = 400;
    s.window_width = 729;
    s.window_height = 579;
  }
  explicit Scene(std::initializer_list<RenderAtom> atoms) : Scene() { set(atoms); }
};

/// Appends the atoms of a PDB file of tests/data to the scene.
inline void load_pdb(Scene& sc, const std::string& relative) {
  const io::PdbReadResult r = io::read_pdb(read_data(relative));
  ASSERT_TRUE(r.ok()) << relative;
  for (const io::PdbAtom& a : r.atoms) sc.add({a.element, a.x, a.y, a.z});
}

}  // namespace vextal::test
