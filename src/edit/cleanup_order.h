#pragma once
// Reordering the molecule's atoms by exchanges, so every record goes with its atom.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/bit_matrix.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

/// While alive, the window's forced-bond tables that hold no mark are set aside, so exchanges
/// of atom records need not walk their empty rows and columns; they come back on destruction.
class ParkEmptyForcedTables {
 public:
  explicit ParkEmptyForcedTables(core::MainWindowState& w);
  ~ParkEmptyForcedTables();
  ParkEmptyForcedTables(const ParkEmptyForcedTables&) = delete;
  ParkEmptyForcedTables& operator=(const ParkEmptyForcedTables&) = delete;

 private:
  std::vector<std::pair<core::BitMatrix*, core::BitMatrix>> m_parked;
};

/// Puts the atoms now at order[0], order[1], ... (1-based numbers, each at most once) at
/// positions 1, 2, ...; atoms not listed end up after them in some order.
void apply_order(core::Globals& g, core::MainWindowState& w, const std::vector<int64_t>& order);

}  // namespace vextal::edit
