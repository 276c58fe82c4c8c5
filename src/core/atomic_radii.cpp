// The window's atomic radius table, by atomic number (picometres).

#include <array>
#include <string_view>

#include "core/main_window_state.h"

namespace vextal::core {

namespace {

// Lines 1..98 (H to Cf). La, Ce and Fr onwards carry no radius and read as 0.
constexpr std::array<std::string_view, 98> kRadii = {
    "H,53",   "He,31",  "Li,167", "Be,112", "B,87",   "C,67",   "N,56",   "O,48",   "F,42",
    "Ne,38",  "Na,190", "Mg,145", "Al,118", "Si,111", "P,98",   "S,88",   "Cl,79",  "Ar,71",
    "K,243",  "Ca,194", "Sc,184", "Ti,176", "V,171",  "Cr,166", "Mn,161", "Fe,156", "Co,152",
    "Ni,149", "Cu,145", "Zn,100", "Ga,136", "Ge,125", "As,114", "Se,103", "Br,94",  "Kr,88",
    "Rb,265", "Sr,219", "Y,212",  "Zr,206", "Nb,198", "Mo,190", "Tc,183", "Ru,178", "Rh,173",
    "Pd,169", "Ag,165", "Cd,161", "In,156", "Sn,145", "Sb,133", "Te,123", "I,115",  "Xe,108",
    "Cs,298", "Ba,253", "La,",    "Ce,",    "Pr,247", "Nd,206", "Pm,205", "Sm,238", "Eu,231",
    "Gd,233", "Tb,225", "Dy,228", "Ho,226", "Er,226", "Tm,222", "Yb,222", "Lu,215", "Hf,208",
    "Ta,200", "W,193",  "Re,188", "Os,185", "Ir,180", "Pt,177", "Au,174", "Hg,171", "Tl,156",
    "Pb,154", "Bi,143", "Po,135", "At,127", "Rn,120", "Fr,",    "Ra,",    "Ac,",    "Th,",
    "Pa,",    "U,",     "Np,",    "Pu,",    "Am,",    "Cm,",    "Bk,",    "Cf,"};

}  // namespace

void MainWindowState::load_atomic_radii() {
  for (Integer n = 1; n <= 98; ++n) arad[n] = std::string(kRadii[static_cast<size_t>(n - 1)]);
}

}  // namespace vextal::core
