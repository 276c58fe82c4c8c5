#pragma once
// MOPAC 22 as the judge of the decks Vextal writes: tests run a deck through it in a scratch
// folder and read what it wrote back.

#include <filesystem>
#include <string>
#include <vector>

namespace vextal::test {

struct MopacAtom {
  std::string symbol;
  double x = 0, y = 0, z = 0;
};
/// A PM7 single point of the atoms (Cartesian, Angstrom, nothing optimised): the keyword line
/// "1SCF PM7 GEO-OK", with " CHARGE=" and `odd_charge` when the valence electrons (H 1, C 4,
/// N 5, O and S 6) are odd, the title, a blank line and the atom lines.
std::string pm7_single_point_deck(const std::vector<MopacAtom>& atoms, const std::string& title,
                                  int odd_charge = 1);
/// The "Empirical Formula:" line of a MOPAC output, empty when it has none.
std::string mopac_formula(const std::string& out);

/// Whether the `mopac` program is on the PATH (Debian package mopac).
bool mopac_installed();
/// The reason a test gives when it skips for want of MOPAC.
inline constexpr const char* kMopacMissing = "mopac is not installed (Debian package mopac)";

/// A scratch folder of its own under the temporary folder, removed with the object (kept when
/// the environment sets KEEP, for a look at MOPAC's files).
class MopacRun {
 public:
  explicit MopacRun(const std::string& tag);
  ~MopacRun();
  MopacRun(const MopacRun&) = delete;
  MopacRun& operator=(const MopacRun&) = delete;

  /// Writes NAME.mop, runs MOPAC on it (single-threaded: many times faster on a loaded
  /// machine) and answers NAME.out, empty when MOPAC wrote none. Whether MOPAC exited cleanly
  /// is in exited_cleanly().
  std::string run(const std::string& name, const std::string& deck);
  /// A file MOPAC wrote in the folder (NAME.arc ...), empty when there is none.
  std::string file(const std::string& file_name) const;
  bool exited_cleanly() const { return m_clean; }
  const std::filesystem::path& dir() const { return m_dir; }

 private:
  std::filesystem::path m_dir;
  bool m_clean = false;
};

}  // namespace vextal::test
