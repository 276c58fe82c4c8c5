// The save-as dialog's Link0 options as text edits, on real Gaussian inputs: each changes only
// its own lines, keeps every other byte (CR LF decks, a --Link1-- step) and never reaches a "%"
// line after the route.

#include "dialogs/saveunix_link0.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_data.h"

namespace vextal::dialogs {
namespace {

// Checks the four edits of a Gaussian deck's Link0 block: memory, checkpoint, processors and RWF.
// Each takes the whole deck as a string and returns the edited one, and comparing whole strings
// shows up any other byte that changed. The expected decks are made from the same input by
// replaced_once, which changes the first match only and needs that text to be present.
std::string replaced_once(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(Link0Options, RealDecksChangeOnlyTheirOwnLines) {
  const std::string dvb = test::read_data("gaussian/cclib_dvb_gopt.gjf");  // CR LF
  const std::string link = test::read_data("gaussian/chemsmart_link_opt.com");
  struct Case {
    const char* what;
    std::string got, want;
  };
  // The "\n" passed in does not show up in the CR LF deck, whose own line ends win. Removing a
  // line takes its line end along. The RWF number is the last argument times 100000, so 0.5 gives
  // 50000.
  const Case cases[] = {
      {"memory replaced", memory_option(dvb, " 4GB ", "\n"),
       replaced_once(dvb, "%mem=100MB", "%mem=4GB")},
      {"checkpoint named, blanks removed", checkpoint_option(dvb, true, "dvb gopt.chk", "\n"),
       replaced_once(dvb, "%chk=PhCCCC.chk", "%chk=dvbgopt.chk")},
      {"checkpoint unchecked", checkpoint_option(dvb, false, "x.chk", "\n"),
       replaced_once(dvb, "%chk=PhCCCC.chk\r\n", "")},
      {"processors over nprocshared, Link1 step kept", processors_option(link, true, "\n"),
       replaced_once(link, "%nprocshared=12", "%nproc=2")},
      {"memory none, Link1 step kept", memory_option(link, "none", "\n"),
       replaced_once(link, "%mem=40GB\n", "")},
      {"RWF lines after the block, in the deck's line ends", rwf_option(dvb, true, 0.5, "\n"),
       replaced_once(dvb, "%nproc=1\r\n", "%nproc=1\r\n%RWF=rwf50000,600GB\r\n%NoSave\r\n")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(Link0Options, BlockEdgesAndLineEnds) {
  struct Case {
    const char* what;
    std::string got;
    const char* want;
  };
  // The line end passed in counts only when the text has none of its own, as for "%mem=1GB" and
  // the empty text. Lines under three characters are dropped ahead of a route line, yet "ab" stays
  // when there is no route. Unchecking RWF removes two NoSave lines in either case of letters, so
  // a third survives. The RWF number is padded to five digits: 0.0001 * 100000 = 10 gives 00010.
  const Case cases[] = {
      {"no block: first line", memory_option("#p hf\n\nt\n\n0 1\nH\n\n", "4GB", "\n"),
       "%mem=4GB\n#p hf\n\nt\n\n0 1\nH\n\n"},
      {"CR deck split at CR", memory_option("%mem=1GB\r#p hf\r\rt\r", "6GB", "\n"),
       "%mem=6GB\r#p hf\r\rt\r"},
      {"no line end at the end", memory_option("%mem=1GB", "4GB", "\n"), "%mem=4GB"},
      {"appended to a last line without end", processors_option("%mem=1GB", true, "\n"),
       "%mem=1GB\n%nproc=2\n"},
      {"OldChk is not a checkpoint line",
       checkpoint_option("%OldChk=a.chk\n#p\n", true, "b.chk", "\n"),
       "%OldChk=a.chk\n%chk=b.chk\n#p\n"},
      {"short lines before the route go", processors_option(" \n%m\n\n#p hf\n\n", false, "\n"),
       "#p hf\n\n"},
      {"no route: nothing dropped", memory_option("%mem=1GB\nab\n\n", "none", "\n"), "ab\n\n"},
      {"unchecked RWF keeps a third NoSave",
       rwf_option("%RWF=rwf1,600GB\n%NoSave\n%nosave\n%NoSave\n#p\n", false, 0, "\n"),
       "%NoSave\n#p\n"},
      {"a title after the route is not Link0",
       memory_option("%mem=1GB\n#p\n\n%mem in the title\n", "4GB", "\n"),
       "%mem=4GB\n#p\n\n%mem in the title\n"},
      {"RWF number in five digits", rwf_option("#p\n", true, 0.0001, "\n"),
       "%RWF=rwf00010,600GB\n%NoSave\n#p\n"},
      {"empty text", memory_option("", "4GB", "\r\n"), "%mem=4GB\r\n"},
  };
  // The label names the failing case, since the texts alone are hard to tell apart.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace
}  // namespace vextal::dialogs
