// The molecule's record, the window's record and the start-up sizing.

#include <gtest/gtest.h>

#include <cmath>

#include "core/bit_matrix.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "core/sizing.h"
#include "core_fixture.h"

namespace vextal::core {
namespace {

TEST(GlobalsState, StartsAtZeroWithDeclaredBounds) {
  Globals g;
  EXPECT_EQ(g.natoms, 0);
  EXPECT_EQ(g.maxatoms, 0);
  EXPECT_EQ(g.maxresidues, 0);
  EXPECT_EQ(g.x.ubound(), 1);
  EXPECT_EQ(g.atom.ubound(), 1);
  EXPECT_EQ(g.xmode.ubound(), 100);
  EXPECT_EQ(g.n123xyz.ubound(), 3);
  EXPECT_EQ(g.elemnt.ubound(), 256);
  EXPECT_EQ(g.core.ubound(), 85);
  EXPECT_EQ(g.ljp.ubound(), 68);
  EXPECT_EQ(g.atreps.ubound(1), 40);
  EXPECT_EQ(g.atreps.ubound(2), 2);
  EXPECT_EQ(g.mgx.ubound(), 2048);
  EXPECT_EQ(g.gaussian_redundants.ubound(), 500);
  EXPECT_EQ(g.chromophore_atom.ubound(), 4096);
  EXPECT_EQ(g.elemnt_color[7], base::Color());
  EXPECT_EQ(g.nribbon_atoms, 0);
  EXPECT_EQ(g.nresidueatoms, 0);
  // The one property with another start value: the deck follows the arrays from start-up.
  EXPECT_TRUE(g.Qupdate_text);
}

TEST(MainWindowRecord, CreationBoundsAndPerAtomTablesAtCapacity) {
  MainWindowState w;
  EXPECT_DOUBLE_EQ(w.const_degree * 180, M_PI);
  EXPECT_EQ(w.undo_window.ubound(), 5);
  EXPECT_EQ(w.undo_windows_available, 0);
  EXPECT_EQ(w.xundo.ubound(), 2048);
  EXPECT_EQ(w.forced_singles.ubound(1), 2048);
  EXPECT_EQ(w.arad.ubound(), 120);
  EXPECT_EQ(w.normal_coords.ubound(1), 310);
  EXPECT_EQ(w.normal_coords.ubound(2), 300);
  EXPECT_EQ(w.normal_coords.ubound(3), 2);
  EXPECT_EQ(w.dipole_moment.ubound(), 4);
  EXPECT_EQ(w.window_text.ubound(), 5);
  // Tables indexed by atom number hold every atom the molecule can have.
  for (int64_t bound :
       {w.Qhide.ubound(), w.local_selected.ubound(), w.xvib.ubound(), w.Qatom.ubound(),
        w.mo_contour.ubound(), w.Qdipole_include.ubound(), w.forced_nobond.ubound(1),
        w.forced_nobond.ubound(2), w.forced_H_bond.ubound(1), w.forced_numbers.ubound()})
    EXPECT_EQ(bound, kMaxAtoms);
  EXPECT_FALSE(w.Qhide[kMaxAtoms]);
  EXPECT_TRUE(w.arad[6].empty());
}

TEST(Setmemory, SizesMoleculeAndForcedBondsKeepingContent) {
  Globals g;
  MainWindowState first;
  int64_t scf_preset = -1;
  auto scf = [&](int64_t p) {
    scf_preset = p;
    return true;
  };
  ASSERT_TRUE(setmemory(4, g, first, scf).ok);
  EXPECT_EQ(scf_preset, 4);
  EXPECT_EQ(g.maxatoms, 8000);
  EXPECT_EQ(g.maxresidues, 9000);
  EXPECT_EQ(g.natoms, 0);
  for (int64_t bound :
       {g.a432.ubound(), g.atom.ubound(), g.x.ubound(), g.zmode.ubound(), g.Qoppatom.ubound(),
        g.ycamode.ubound(), g.residue_number_pointer.ubound(), g.atom_vdw.ubound()})
    EXPECT_EQ(bound, 8000);
  for (int64_t bound : {g.xco.ubound(), g.inca_rnum.ubound(), g.residue_color.ubound(),
                        g.residue_mode_trms.ubound()})
    EXPECT_EQ(bound, 9000);
  EXPECT_EQ(first.forced_singles.ubound(1), 8000);
  EXPECT_EQ(first.forced_doubles.ubound(2), 8000);
  EXPECT_FALSE(first.Qnoindo);

  // A second window leaves the loaded molecule as it was and gets empty forced bonds.
  g.natoms = 2;
  g.atom[2] = "C";
  g.x[8000] = 1.5;
  first.forced_singles.set(8000, 7999, true);
  MainWindowState second;
  ASSERT_TRUE(setmemory(4, g, second, [](int64_t) { return false; }).ok);
  EXPECT_EQ(g.natoms, 2);
  EXPECT_EQ(g.atom[2], "C");
  EXPECT_EQ(g.x[8000], 1.5);
  EXPECT_EQ(second.forced_singles.count(), 0);
  EXPECT_EQ(second.forced_singles.ubound(1), 8000);
  EXPECT_TRUE(first.forced_singles.get(8000, 7999));
  // The engine fell back to its minimum size: the SCF commands are switched off.
  EXPECT_TRUE(second.Qnoindo);
}

TEST(BitMatrix, FlagsBoundsAndResizeKeepValues) {
  BitMatrix m(8000, 8000);
  EXPECT_EQ(m.count(), 0);
  m.set(0, 0, true);
  m.set(8000, 8000, true);
  m.set(17, 4000, true);
  m.set(17, 4000, false);
  m.set(5, 63, true);
  m.set(5, 64, true);
  EXPECT_TRUE(m(0, 0));
  EXPECT_TRUE(m(8000, 8000));
  EXPECT_FALSE(m(17, 4000));
  EXPECT_TRUE(m(5, 63));
  EXPECT_TRUE(m(5, 64));
  EXPECT_FALSE(m(5, 65));
  EXPECT_EQ(m.count(), 4);
  EXPECT_THROW(m.get(8001, 0), base::OutOfBounds);
  EXPECT_THROW(m.set(0, -1, true), base::OutOfBounds);

  // Shrinking drops what falls outside; growing again does not bring it back.
  m.redim(100, 63);
  EXPECT_EQ(m.count(), 2);
  m.redim(8000, 8000);
  EXPECT_TRUE(m(5, 63));
  EXPECT_FALSE(m(5, 64));
  EXPECT_FALSE(m(8000, 8000));
  m.clear_values();
  EXPECT_EQ(m.count(), 0);
  EXPECT_EQ(m.ubound(2), 8000);
}

// Exchanging two atoms' numbers carries every pair flag with them, in both orders, also for
// the pair of the two themselves and across word boundaries of the rows.
TEST(BitMatrix, SwapIndicesCarriesPairFlags) {
  BitMatrix m(8000, 8000);
  auto pair = [&](int64_t a, int64_t b) {
    m.set(a, b, true);
    m.set(b, a, true);
  };
  pair(3, 70);
  pair(70, 7999);
  pair(3, 5);
  pair(12, 13);  // untouched by the exchange
  m.swap_indices(3, 70);
  EXPECT_TRUE(m(70, 3) && m(3, 70));  // the pair of the two stays
  EXPECT_TRUE(m(3, 7999) && m(7999, 3));
  EXPECT_FALSE(m(70, 7999) || m(7999, 70));
  EXPECT_TRUE(m(70, 5) && m(5, 70));
  EXPECT_FALSE(m(3, 5) || m(5, 3));
  EXPECT_TRUE(m(12, 13) && m(13, 12));
  EXPECT_EQ(m.count(), 8);
  m.swap_indices(3, 8001);  // outside: nothing
  EXPECT_EQ(m.count(), 8);
}

}  // namespace
}  // namespace vextal::core
