#pragma once
// Which residues of the residue boxes occur in a protein's PDB lines, and, against a second
// text of the same protein (the gradient file), how far each of their atoms moved.
//
// A box text is a residue name of three characters and a number ("Asp28"); "unk" stands for any
// name with that number and the number 0 for any residue of that name. Atoms named C, N, O, HN
// or HA are passed over, chains take no part, and line 0 (the text's first line) is never read.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vextal::protein {

/// The boxes the search reads: residue boxes 1 to 20.
inline constexpr int kHitBoxes = 20;

/// What a box shows after a pass; a later mark of a higher rank replaces a lower one.
enum class BoxMark {
  White,          ///< no counted atom
  Yellow,         ///< a counted atom, not compared (no gradient file, or no partner in it)
  Unmoved,        ///< green: compared, none moved
  MovedHydrogen,  ///< a hydrogen moved, no other atom
  MovedHeavy,     ///< an atom other than a hydrogen moved
};

struct ResidueHit {
  int64_t line = 0;     ///< index into the lines (1..)
  int box = 0;          ///< the hit box, 1..20
  std::string element;  ///< as the one-line parser gives it
  double x = 0, y = 0, z = 0;
  // Gradient mode only.
  bool paired = false;            ///< the gradient file holds this atom
  double dx = 0, dy = 0, dz = 0;  ///< gradient position less this one (Angstrom); 0 unpaired
  bool moved = false;             ///< |dx| + |dy| + |dz| above 0.01
  bool heavy = false;             ///< moved, and the element does not begin with H
};

struct ResidueHits {
  bool gradient = false;
  std::vector<ResidueHit> atoms;                    ///< the counted atoms, in line order
  std::array<BoxMark, kHitBoxes> boxes{};           ///< boxes 1..20 at [0..19]
  int64_t moved = 0;                                ///< counted atoms that moved
  int64_t unpaired = 0;                             ///< counted atoms the gradient file lacks
  double sum_x = 0, sum_y = 0, sum_z = 0;           ///< signed sums of the shifts
  double square_x = 0, square_y = 0, square_z = 0;  ///< sums of the squared shifts
  int64_t bar_maximum = 0;                          ///< the last line index; 0 for no lines
  /// The progress value the pass wrote last (a multiple of 40, or a counted atom's line);
  /// nullopt when it wrote none, so the bar keeps what it showed.
  std::optional<int64_t> bar_value;

  int64_t counted() const { return static_cast<int64_t>(atoms.size()); }
};

/// Called after every counted atom and at every 40th line, with the pass so far; the window
/// paints from it when it likes.
using HitsProgress = std::function<void(const ResidueHits&)>;

/// One pass over lines 1.. of `lines` with the box texts (boxes 1.. at [0..]; only the first 20
/// take part, texts under three characters after trimming are ignored). With `gradient_text`,
/// each counted atom is paired with the gradient file's atom of the same chain, residue name,
/// residue number with insertion code and atom name: the line of the same index when it is
/// that atom, else the first such atom record anywhere in the text. Any text is accepted.
/// Calls the platform's yield point once per line.
ResidueHits residue_hits(std::span<const std::string> lines, std::span<const std::string> box_texts,
                         const std::string* gradient_text = nullptr,
                         const HitsProgress& progress = {});

/// The odometer's text for a pass so far: the count with eight digits, or in gradient mode
/// "counted.moved".
std::string hits_odometer_text(const ResidueHits& hits);

}  // namespace vextal::protein
