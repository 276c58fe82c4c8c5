#pragma once
// Putting what a Gaussian output read found into the molecule and the window's tables.

#include <cstdint>

#include "jobs/gaussian_output.h"

namespace vextal::core {
struct Globals;
struct MainWindowState;
}  // namespace vextal::core

namespace vextal::jobs {

/// One table becomes the molecule (symbols and masses from the element tables, the mode
/// display's reference geometry too); a table beyond the molecule's capacity changes nothing.
void apply_gaussian_geometry(core::Globals& g, core::MainWindowState& w, const GaussianGeometry& t);

/// The last table taken becomes the molecule (symbols and masses from the element tables, the
/// mode display's reference geometry too); charge, multiplicity, route, method, scaling factor,
/// Mulliken charges and the orientation counts are taken where the output gave them. The mode
/// tables are cleared (every mode's own row to 0, every atom row to -322) and refilled in
/// hundredths; in scan mode the scan arrays are refilled, not-computed points marked 322322.
/// Nothing of the molecule changes when the output held no complete table.
void apply_gaussian_output(core::Globals& g, core::MainWindowState& w, const GaussianOutput& r,
                           GaussianReadMode mode);

}  // namespace vextal::jobs
