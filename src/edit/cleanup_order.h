#pragma once
// Reordering the molecule's atoms by exchanges, so every record goes with its atom.

#include <cstdint>
#include <vector>

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::edit {

/// Puts the atoms now at order[0], order[1], ... (1-based numbers, each at most once) at
/// positions 1, 2, ...; atoms not listed end up after them in some order.
void apply_order(core::Globals& g, core::MainWindowState& w, const std::vector<int64_t>& order);

}  // namespace vextal::edit
