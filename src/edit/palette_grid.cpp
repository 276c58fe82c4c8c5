/*
 * Translates a click on the creation palette into an operation code, an element symbol and, for
 * some cells, an action, and supplies the wording for codes and valences. palette_cell divides the
 * height into twelve bands of 20 and handles each band by its own rule, some by the five columns
 * and some by their own x limits. The resulting code is the one creation_description puts into
 * words. No state is kept between calls.
 */
#include "edit/palette_grid.h"

#include <array>

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"

namespace vextal::edit {

namespace {

constexpr const char* kRefusedNumber =
    "This program only supports atomic numbers up to 98, please adjust n1 accordingly";

// The fourth column is 30 wide where the first three are 35. Any x below 35, negative included, is
// column 1, and everything from 135 on is column 5.
int64_t column_of(int64_t x) {
  if (x < 35) return 1;
  if (x < 70) return 2;
  if (x < 105) return 3;
  if (x < 135) return 4;
  return 5;
}

// Bands 5 to 7: single-bonded additions of these elements, one per column.
constexpr std::array<std::array<const char*, 5>, 3> kElementBands = {{
    {"Li", "Be", "P", "S", "Cl"},
    {"Al", "Mg", "As", "Se", "Br"},
    {"Na", "Zn", "Ga", "Ge", "I"},
}};

void element(PaletteCell& c, int64_t code, std::string atom) {
  c.code = code;
  c.atom = std::move(atom);
}

// Clears the atom because palette_cell starts every cell as carbon, and a tool carries no element.
void tool(PaletteCell& c, int64_t code, PaletteAction action = PaletteAction::None) {
  c.code = code;
  c.atom.clear();
  c.action = action;
}

void valence(PaletteCell& c, int64_t code, const char* v) {
  tool(c, code, PaletteAction::WriteValence);
  c.valence = v;
}

}  // namespace

PaletteCell palette_cell(int64_t x, int64_t y, std::string_view n1_text,
                         const base::Array<std::string>& arad) {
  PaletteCell c;
  c.atom = "C";
  c.code = 1;
  // Negative y needs its own test: integer division would turn -5 into band 0. A click outside
  // returns code 0 with band and column not set.
  if (y < 0 || y >= 240) {
    c.code = 0;
    return c;
  }
  c.band = y / 20;
  c.column = column_of(x);
  const int64_t col = c.column;
  switch (c.band) {
    // Bands 0 and 1 hold three cells, split at 57 and 114, and ignore the column.
    case 0:
      if (x < 57)
        tool(c, 26, PaletteAction::ChooseRotateDeselect);
      else if (x < 114)
        tool(c, 25, PaletteAction::Deselect);
      else
        tool(c, 17);
      break;
    case 1:
      tool(c, x < 57 ? 26 : x < 114 ? 27 : 28);
      break;
    case 2:
    case 3:
    case 4: {
      static constexpr const char* kSymbols[] = {"C", "N", "O"};
      const char* symbol = kSymbols[c.band - 2];
      // The column doubles as the operation code: 1 to 3 add by a single, double or triple bond, 4
      // replaces. A click at x 110, y 47 is band 2, column 4, so it replaces with C. The oxygen
      // band stops at the double bond and gives columns 3 and 4 to the trash tool. Column 5 holds
      // hydrogen replace, hydrogen add and oxygen replace.
      if (col <= 4) {
        if (c.band == 4 && col >= 3)
          tool(c, 24);
        else
          element(c, col, symbol);
      } else if (c.band == 2) {
        element(c, 4, "H");
      } else if (c.band == 3) {
        element(c, 1, "H");
      } else {
        element(c, 4, "O");
      }
      break;
    }
    case 5:
    case 6:
    case 7:
      element(c, 1, kElementBands[static_cast<size_t>(c.band - 5)][static_cast<size_t>(col - 1)]);
      break;
    case 8: {
      // The fraction is cut off, so 6.9 selects element 6, and 98.5 still passes as 98.
      const int64_t z = base::itrunc(base::val(n1_text));
      if (z < 1 || z > 98) {
        tool(c, 0);
        c.message = kRefusedNumber;
      } else {
        // A number within 98 but past the end of the table gives an empty symbol instead of an
        // out-of-range read.
        const std::string line = z <= arad.ubound() ? arad[z] : std::string();
        element(c, x <= 82 ? 1 : 4, base::Trim(base::NthField(line, ",", 1)));
      }
      break;
    }
    case 9:
      if (x < 67) {
        // These cells set the code directly and not through tool(), so atom keeps its initial C.
        c.code = 0;
        c.action = PaletteAction::ClearMolecule;
      } else if (x < 133) {
        c.code = 8;
        c.action = PaletteAction::RemoveSelection;
      } else {
        c.code = 10;
        c.action = PaletteAction::UndoCreation;
      }
      break;
    case 10:
      if (col == 1) {
        tool(c, 26, PaletteAction::ReturnAtOnce);
        c.result = true;
      } else {
        // Indexed by col - 2, as column 1 is taken above; both arrays must stay in step. Column 2
        // gives 2L with code 19. Band 11 below uses all five columns and so col - 1.
        static constexpr const char* kCodes[] = {"2L", "3P", "4T", "4P"};
        static constexpr int64_t kOptions[] = {19, 21, 22, 23};
        valence(c, kOptions[col - 2], kCodes[col - 2]);
      }
      break;
    default: {  // band 11
      static constexpr const char* kCodes[] = {"1", "2B", "3P", "4T", "4P"};
      static constexpr int64_t kOptions[] = {18, 20, 21, 22, 23};
      valence(c, kOptions[col - 1], kCodes[col - 1]);
      break;
    }
  }
  return c;
}

// The $ in a text is replaced by the atom: code 4 with N reads "replace the next selected atom
// with N". Codes without a case, 0 among them, give an empty string.
std::string creation_description(int64_t code, std::string_view atom) {
  const char* text = "";
  switch (code) {
    case 1:
      text = "add a $ atom to selected atom via single bond";
      break;
    case 2:
      text = "add a $ atom to selected atom via double bond";
      break;
    case 3:
      text = "add a $ atom to selected atom via triple bond";
      break;
    case 4:
      text = "replace the next selected atom with $";
      break;
    case 8:
      text = "remove the atom or fragment selected";
      break;
    case 10:
      text = "Undo last operation";
      break;
    case 17:
      text = "move selected atoms in XY plane (select, move, lift mouse)";
      break;
    case 18:
      text = "previously selected atom(s) will seek one bond";
      break;
    case 19:
      text = "previously selected atom(s) will seek two linear bonds";
      break;
    case 20:
      text = "previously selected atom(s) will seek two bent bonds";
      break;
    case 21:
      text = "previously selected atom(s) will seek three planar bonds";
      break;
    case 22:
      text = "previously selected atom(s) will seek four tetrahedral bonds";
      break;
    case 23:
      text = "previously selected atom(s) will seek four planar bonds";
      break;
    case 24:
      text = "select new atoms at left, remove old to trash";
      break;
    case 25:
      text = "select one and only one atom";
      break;
    case 26:
      text = "select multiple by mouse click";
      break;
    case 27:
      text = "select multiple by area";
      break;
    case 28:
      text = "select bonded fragment";
      break;
    default:
      break;
  }
  return base::ReplaceAll(text, "$", atom);
}

// Only carbon gets a hybridization suffix, and only for 3P, 4T and 2L; 1, 2B and 4P come back
// unchanged. The atom is matched without regard to case or spaces, the valence exactly.
std::string valence_label(std::string_view valence, std::string_view atom) {
  if (base::equals_nocase(base::Trim(atom), "C")) {
    if (valence == "3P") return "3P(sp2)";
    if (valence == "4T") return "4T(sp3)";
    if (valence == "2L") return "2L(sp)";
  }
  return std::string(valence);
}

}  // namespace vextal::edit
