#pragma once
// How a Gaussian output is read: the items of the output command (their menu indexes are the
// values) and, in one table, what each read keeps and shows.

#include <cstdint>

namespace vextal::jobs {

enum class GaussianReadMode : int64_t {
  Open = 0,               ///< a finished job: the last geometry becomes the molecule
  OpenShowingSteps = 1,   ///< the same, each geometry drawn as it is read
  Watch = 2,              ///< a running job followed: its last geometry at each look
  WatchShowingSteps = 3,  ///< the same, each geometry drawn as it is read
  Scan = 10,              ///< a relaxed scan followed: its points and their summary
  LowestEnergy = 11,      ///< a scan's geometry of the lowest energy becomes the molecule
};

/// What one read mode keeps and shows.
struct GaussianReadRules {
  bool shows_steps;     ///< each geometry drawn as it is read (the iterations shown)
  bool follows;         ///< a running job: the last lines are kept and the job is watched
  bool end_test;        ///< the kept lines are searched for the job's end
  bool fast_pass;       ///< fast monitoring reads it with the cut-down pass
  bool scan;            ///< the scan section and its points are read, the summary written
  bool lowest_energy;   ///< every table is kept, the lowest-energy one taken
  bool no_geometry_message;  ///< a read without a geometry says so
};

/// The one table of the modes.
constexpr GaussianReadRules read_rules(GaussianReadMode mode) {
  //                                        steps  follows end   fast   scan   lowest no-geometry
  switch (mode) {
    case GaussianReadMode::Open:              return {false, false, false, false, false, false, true};
    case GaussianReadMode::OpenShowingSteps:  return {true,  false, false, true,  false, false, true};
    case GaussianReadMode::Watch:             return {false, true,  true,  false, false, false, false};
    case GaussianReadMode::WatchShowingSteps: return {true,  true,  true,  true,  false, false, false};
    case GaussianReadMode::Scan:              return {true,  true,  false, true,  true,  false, false};
    case GaussianReadMode::LowestEnergy:      return {true,  true,  false, false, false, true,  false};
  }
  return {false, false, false, false, false, false, true};  // as Open
}

/// The read mode of an item of the output command (its menu index); an index that names no
/// read is read as Open.
constexpr GaussianReadMode read_mode_of_item(int64_t index) {
  switch (index) {
    case 1: return GaussianReadMode::OpenShowingSteps;
    case 2: return GaussianReadMode::Watch;
    case 3: return GaussianReadMode::WatchShowingSteps;
    case 10: return GaussianReadMode::Scan;
    case 11: return GaussianReadMode::LowestEnergy;
    default: return GaussianReadMode::Open;
  }
}

}  // namespace vextal::jobs
