// The save-as dialog's proposed file names and the bytes each line-end format writes.

#include "io/saveas_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace vextal::io {
namespace {

TEST(SaveAsRules, ProposedNames) {
  struct Case {
    const char* title;
    const char* extension;
    const char* name;
  };
  const Case cases[] = {
      {"ab", "xyz", "molecule.xyz"},  // too short for a name
      {"abc", "xyz", "abc.xyz"},
      {"benzene.xyz", "gjf", "benzene.gjf"},
      {"job.com", "gjf", "job.gjf"},
      {"prot.pdb", "pdb", "prot.pdb"},
      {"mol.input.xyz", "xyz", "molput.xyz"},  // removals anywhere, one after the other
      {"TEST.XYZ", "", "TEST"},
      {"Water.Mop", " in ", "Water.in"},  // the extension trimmed
      {".gjf", "gjf", ".gjf"},
      {".gjf", "", ""},
      {"benzene", "x", "benzene"},  // one character is no extension
      {"", "", "molecule"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(saveas_default_name(c.title, c.extension), c.name) << c.title << " " << c.extension;
}

TEST(SaveAsRules, EveryLineEndBecomesTheFormatsAndTheFileEndsInOne) {
  struct Case {
    const char* text;
    const char* eol;
    const char* file;
  };
  const Case cases[] = {
      {"a\r\nb\rc\nd", "\r\n", "a\r\nb\r\nc\r\nd\r\n"},
      {"a\r\nb\rc\nd", "\n", "a\nb\nc\nd\n"},
      {"a\r\nb\rc\nd", "\r", "a\rb\rc\rd\r"},
      {"ends\n", "\r\n", "ends\r\n"},  // no second line end
      {"ends\r\n", "\r", "ends\r"},
      {"two\n\n", "\r", "two\r\r"},
      {"", "\r\n", "\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(saveas_file_text(c.text, c.eol), c.file) << ::testing::PrintToString(c.text);
}

}  // namespace
}  // namespace vextal::io
