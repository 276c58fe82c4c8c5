// Every reader of outside text on numbers that are not finite (1e400, NaN, Infinity, Fortran's
// overflow asterisks) and on bytes that are no text (NUL, UTF-16 and UTF-32 marks): the record
// is refused with its line named, never read as 0 or as an infinity.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/text.h"
#include "io/pdb_reader.h"
#include "io/xyz_readers.h"
#include "jobs/cache_read.h"
#include "jobs/mopac_archive_read.h"
#include "jobs/mopac_output_read.h"
#include "support/molecule.h"
#include "verivu/cio_reader.h"

namespace vextal::io {
namespace {

// The readers return different result types; each is reduced to this pair so that one loop can
// check them all.
struct Read {
  bool ok = false;
  std::string message;
};

// One row per reader: a small valid input with one replaceable field, the call that reads it, and
// the start of the expected refusal.
struct Reader {
  const char* name;
  // The text with the bad field at '@'; with "1.5" there it is read.
  std::string text;
  std::function<Read(const std::string&)> read;
  // The quoted part stops before the bad field, so one string fits whichever bad word was put in.
  const char* line;  // what the refusal names
};

std::string with(std::string text, const std::string& field) {
  return base::Replace(text, "@", field);
}

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. The pointer carries no length; callers use kReaders.
const Reader* readers() {
  static const Reader list[] = {
      {"PDB",
       "ATOM      1  N   ALA A   1       1.000   @       3.000  1.00  0.00           N\n"
       "ATOM      2  CA  ALA A   1       2.000   2.000   3.000  1.00  0.00           C\n"
       "ATOM      3  C   ALA A   1       3.000   2.000   3.000  1.00  0.00           C\n",
       [](const std::string& t) {
         const PdbReadResult r = read_pdb(t);
         return Read{r.ok(), r.message};
       },
       "line 1: "},
      {"generic XYZ",
       "8\nethane\nC 0.0 0.0 0.8\nH 0.7 @ 0.1\nH -0.7 0.5 1.2\nH 0.1 -0.9 1.2\nC 0.0 0.0 -0.8\n"
       "H 0.7 0.5 -1.2\nH -0.7 0.5 -1.2\nH 0.1 -0.9 -1.2\n",
       [](const std::string& t) {
         const GenericXyzResult r = read_generic_xyz(t);
         return Read{r.ok, r.message};
       },
       "line 4 ('H 0.7 "},
      {"Siesta",
       "%block ChemicalSpeciesLabel\n 1 8 O\n%endblock ChemicalSpeciesLabel\n"
       "AtomicCoordinatesFormat Ang\n%block AtomicCoordinatesAndAtomicSpecies\n"
       " 0.0 @ 0.0 1\n%endblock AtomicCoordinatesAndAtomicSpecies\n",
       [](const std::string& t) {
         const SiestaXyzResult r = read_siesta_xyz(t);
         return Read{r.ok, r.reason};
       },
       "line 6 ('0.0 "},
      {"protein deck",
       "PM7\nprotein\n\n"
       "N 1.0 1 2.0 1 3.0 1 N1 ALA1(N)\nC 2.0 1 @ 1 3.0 1 C2 ALA1(CA)\n"
       "C 3.0 1 2.0 1 3.0 1 C3 ALA1(C)\nO 4.0 1 2.0 1 3.0 1 O4 ALA1(O)\n"
       "N 5.0 1 2.0 1 3.0 1 N5 GLY2(N)\nC 6.0 1 2.0 1 3.0 1 C6 GLY2(CA)\n"
       "C 7.0 1 2.0 1 3.0 1 C7 GLY2(C)\n",
       [](const std::string& t) {
         const ProteinXyzResult r = read_protein_xyz(t);
         return Read{r.ok, r.message};
       },
       "line 5 ('C 2.0 1 "},
      {"MOPAC output",
       " PM7\n\n          CARTESIAN COORDINATES\n\n   NO.       ATOM         X         Y         "
       "Z\n\n"
       "     1       C        0.0000    0.0000    0.0000\n"
       "     2       O        1.2000    @    0.0000\n\n TOTAL\n",
       [](const std::string& t) {
         const jobs::MopacOutput r = jobs::read_mopac_output(t);
         // The atom count is checked too, so an output cut short at the bad line does not pass as
         // read.
         return Read{r.refusal.empty() && r.natoms == 2, r.refusal};
       },
       "line 8 ('2       O        1.2000    "},
      {"MOPAC charges",
       " PM7\n\n          CARTESIAN COORDINATES\n\n\n"
       "     1       C        0.0000    0.0000    0.0000\n"
       "     2       O        1.2000    0.0000    0.0000\n\n"
       "              NET ATOMIC CHARGES AND DIPOLE CONTRIBUTIONS\n\n"
       "  ATOM NO.   TYPE          CHARGE      No. of ELECS.   s-Pop       p-Pop\n"
       "    1          C           0.3000        3.7000     1.2     2.5\n"
       "    2          O          @        6.3000     1.8     4.5\n DIPOLE\n",
       [](const std::string& t) {
         // The same reader as in the row above, but here the coordinates are good and the bad
         // field is a charge. Requiring charges_read keeps a silently skipped table from counting
         // as success.
         const jobs::MopacOutput r = jobs::read_mopac_output(t);
         return Read{r.refusal.empty() && r.charges_read, r.refusal};
       },
       "line 13 ('2          O          "},
      {"Cache",
       "a\nb\nc\nID dflag anum sym chrg xyz_coordinates partial_charge rflag\n"
       "  1  0x7  6  C   0  0.0  0.0  0.0  0.1  1\n  2  0x7  8  O   0  1.2  @  0.0  -0.1  1\n",
       [](const std::string& t) {
         const jobs::CacheRead r = jobs::read_cache_csh(t);
         return Read{r.refusal.empty() && r.atoms.size() == 2, r.refusal};
       },
       "line 6 ('2  0x7  8  O   0  1.2  "},
      {"MNDO-CI output",
       "CARTESIAN COORDINATES\n\nNO. ATOM X Y Z\n1 C 0.0 0.0 0.0\n2 C 1.4 @ 0.0\n"
       "a b c d e f g\n",
       [](const std::string& t) {
         // This reader also takes globals and a window state; new ones for each call keep one read
         // from affecting the next.
         test::Molecule m;
         m.g.rtrn = "\n";
         const verivu::VerivuOutput r = verivu::read_verivu_output(t, "t", m.g, m.w);
         return Read{r.refusal.empty() && r.deck.has_value(), r.refusal};
       },
       "line 5 ('2 C 1.4 "},
  };
  return list;
}
// Must equal the number of rows in readers(): a larger value would read past the array, a smaller
// one would leave rows untested.
constexpr size_t kReaders = 8;

TEST(ReaderNumbers, FieldsThatAreNoFiniteNumberRefuseTheRecordNamingItsLine) {
  for (size_t k = 0; k < kReaders; ++k) {
    const Reader& reader = readers()[k];
    SCOPED_TRACE(reader.name);
    // The control: the text is accepted with an ordinary number, so the refusals below come from
    // the field alone.
    ASSERT_TRUE(reader.read(with(reader.text, "1.5")).ok);
    // 1e400 is well formed but beyond a double's largest value, about 1.8e308.
    for (const char* bad : {"1e400", "-1e400", "NaN", "nan", "Infinity", "-inf", "********"}) {
      SCOPED_TRACE(bad);
      std::string field = bad;
      // PDB records have fixed columns, so the word is padded on the left to eight characters:
      // "1e400" gets three blanks, "Infinity" none. A word longer than eight would make the
      // unsigned subtraction wrap. The name is compared as a std::string because two char pointers
      // would compare by address.
      if (reader.name == std::string("PDB")) field = std::string(8 - field.size(), ' ') + field;
      const Read r = reader.read(with(reader.text, field));
      EXPECT_FALSE(r.ok);
      EXPECT_NE(r.message.find(reader.line), std::string::npos) << r.message;
    }
  }
}

TEST(ReaderNumbers, BytesThatAreNoTextAreRefusedAsNotAText) {
  const std::string water = "3\nwater\nO 0.0 0.0 0.1\nH 0.7 0.5 0.1\nH -0.7 0.5 0.1\n";
  // After the byte order mark each ASCII character becomes two bytes, with the zero second in
  // little endian and first in big endian: 'O' is 4F 00 or 00 4F.
  std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
  for (const char c : water) {
    utf16le += std::string{c, '\0'};
    utf16be += std::string{'\0', c};
  }
  // The length is given because the text contains zero bytes, at which a plain C string would end.
  // The literal is split before the 3, which would otherwise be read as another digit of the hex
  // escape.
  const std::string utf32(
      "\xFF\xFE\x00\x00"
      "3\x00\x00\x00",
      8);
  // A single zero byte inside otherwise readable text must be enough for a refusal; the explicit 5
  // keeps the characters after it.
  const std::string nul = base::Replace(water, "water", std::string("wa\0er", 5));
  for (const std::string& bytes : {utf16le, utf16be, utf32, nul}) {
    for (size_t k = 0; k < kReaders; ++k) {
      const Reader& reader = readers()[k];
      SCOPED_TRACE(reader.name);
      const Read r = reader.read(bytes);
      EXPECT_FALSE(r.ok);
      EXPECT_NE(r.message.find("not a text file"), std::string::npos) << r.message;
    }
    // The archive reader takes further arguments and is not in the table, so it is called here,
    // and only its refused flag is checked.
    const jobs::ArchiveRead arc = jobs::read_mopac_archive(bytes, 0, "0", "\n");
    EXPECT_TRUE(arc.refused);
  }
  // A UTF-16 water once gave blank Siesta atoms at the origin.
  EXPECT_TRUE(read_siesta_xyz(utf16le).atoms.empty());
}

}  // namespace
}  // namespace vextal::io
