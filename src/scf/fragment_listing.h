#pragma once
// The fragment charge window's reports in its text area: the fragment listing (after a load,
// an SCF run or a normalisation) and the coordinate listing after the fragment was turned.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vextal::scf {

struct CurrentFragment;

/// The text right-aligned in a column of `width` characters: blanks in front of a shorter one,
/// only the last `width` characters of a longer one.
std::string right_column(std::string_view text, size_t width);

/// The line end of the window's reports.
inline constexpr std::string_view kListingEol = "\n";
/// The column header over the 58-character atom lines.
inline constexpr std::string_view kListingColumns =
    "  #  Atom          x           y           z           Q";

/// Number (3), label (5), x (14), y and z (12 each): the first 46 characters of an atom line.
std::string atom_row(int64_t number, std::string_view label, double x, double y, double z);
/// A charge as the last 12 characters of an atom line.
std::string charge_column(double q);

/// What the header of a fragment listing shows.
struct ListingHeader {
  int64_t ifragment = 0;
  std::string Rfrag, Sfrag;
  int64_t Qfragment = 0;
  std::optional<double> hof;  ///< the heat of formation line, after an SCF run only
  double charge_sum = 0;
  double dipole = 0;  ///< the fragment's own last-run dipole moment, debye
};

/// Number, name, formula, [heat of formation,] charge, charge sum, dipole, the column header,
/// then one 58-character line per atom (position, label, x, y, z, charge); every line ends in
/// kListingEol.
std::string fragment_listing(const ListingHeader& h, const CurrentFragment& c);

/// Number, name, formula, charge, the column header, then one 46-character line per atom
/// (position, label, x, y, z).
std::string coordinate_listing(int64_t ifragment, std::string_view Rfrag, std::string_view Sfrag,
                               int64_t Qfragment, const CurrentFragment& c);

}  // namespace vextal::scf
