#pragma once
// The Gaussian transition-state decks built from the molecule slots: QST2 from slots 1 and 2,
// QST3 from slots 1, 2 and 3 (the guess), under a fixed route line. Each slot's section is its
// molecule as the Gaussian input reader sees it (title, charge and multiplicity, atoms), so
// nothing a slot's deck carries besides (further route lines, basis blocks, ModRedundant
// lines, further jobs) lands where Gaussian would read another section.

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/main_window_state.h"

namespace vextal::edit {

inline constexpr const char* kQst2Route = "# B3LYP/6-31G(d) Opt=QST2 FREQ";
inline constexpr const char* kQst3Route = "# B3LYP/6-31G(d) Opt=QST3 FREQ";

struct QstDeck {
  bool ok = false;
  std::string refusal;  ///< the message when !ok
  std::string deck;     ///< every line ended by "\n"
};

/// QST23_generate with its menu index (1: QST3, any other: QST2). Refusals in order: Gaussian
/// mode off; then per slot, empty, without "#", not read as a Cartesian Gaussian deck; then
/// slots that do not hold the same atoms in the same order. `g` is copied for each reading.
QstDeck qst_input(const core::Globals& g, const core::MainWindowState& w, int64_t index,
                  bool gaussian_mode);

}  // namespace vextal::edit
