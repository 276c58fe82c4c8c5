/*
 * Checks the text and binary file streams against real files in a folder made for each test.
 * Content goes to disk either raw through the fixture's helpers or through a stream, and comes
 * back as exact bytes, so a translated line end or a lost NUL shows up. The failed saves look at
 * what Close returned, at what the target holds afterwards and at files left beside it. The last
 * test checks UTF-8 validation and the Latin-1 fallback on strings alone.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "base/text.h"
#include "temp_folder.h"
#include "ui/files.h"

namespace vextal::ui {
namespace {

namespace fs = std::filesystem;
using vextal::test::TempFolder;

using Streams = TempFolder;

// Where char is signed, the cast turns 128 to 255 into negative values but keeps the bits, so the
// string holds 0x00 to 0xff once each.
std::string every_byte() {
  std::string s;
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  return s;
}

TEST_F(Streams, ControlCharactersSurviveWriteAndRead) {
  // The length 11 is passed because the literal holds a NUL, at which a plain C string would end
  // after one character. It is split after \x03 since a hex escape takes in all hex digits that
  // follow, and the c would become part of the number.
  const std::string bytes = std::string(
                                "a\0b\x03"
                                "c\r\nd\re\n",
                                11) +
                            every_byte();
  const FileRef f = FileRef::from_path(path("bytes.txt"));
  auto out = f.CreateTextFile();
  ASSERT_TRUE(out);
  out->Write(bytes);
  ASSERT_TRUE(out->Close());
  // Read past the stream first: a change made by Write and undone again by ReadAll would otherwise
  // go unseen.
  EXPECT_EQ(read_bytes(f.AbsolutePath()), bytes);

  auto in = f.OpenAsTextFile();
  ASSERT_TRUE(in);
  EXPECT_EQ(in->ReadAll(), bytes);
  EXPECT_TRUE(in->Eof());
  EXPECT_EQ(read_whole_file(f), bytes);
}

TEST_F(Streams, ReadLineStripsOneTerminatorOfEachKind) {
  // A terminator at the very end opens no further line, so the CR case gives four lines and not
  // five. In the mixed case CR LF ends a, the lone CR gives an empty line, LF ends b, the next CR
  // LF gives another empty line, and c needs no terminator.
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"LF", "one\ntwo\n\nfour", {"one", "two", "", "four"}},
      {"CR", "one\rtwo\r\rfour\r", {"one", "two", "", "four"}},
      {"CRLF", "one\r\ntwo\r\n\r\nfour\r\n", {"one", "two", "", "four"}},
      {"mixed", "a\r\n\rb\n\r\nc", {"a", "", "b", "", "c"}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"NUL inside", std::string("x\0y\nz", 5), {std::string("x\0y", 3), "z"}},
      {"empty", "", {}},
      // A CR LF split across the reader's 64 KiB buffer is still one terminator.
      {"CR LF across the buffer",
       std::string(65535, 'q') + "\r\nlast",
       {std::string(65535, 'q'), "last"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(path("lines.txt"), c.content);
    auto in = FileRef::from_path(path("lines.txt")).OpenAsTextFile();
    ASSERT_TRUE(in);
    // Eof must be true before the first read of an empty file, or the loop would push one empty
    // line and the last but one case would fail.
    std::vector<std::string> got;
    while (!in->Eof()) got.push_back(in->ReadLine());
    EXPECT_EQ(got, c.lines);
    // The stream is at its end here, so this pins that a further read gives an empty string and
    // does not throw.
    EXPECT_EQ(in->ReadLine(), "");
  }
}

TEST_F(Streams, ReadAllAfterReadLineGivesTheRest) {
  write_bytes(path("r.txt"), "head\r\nbody\rtail");
  auto in = FileRef::from_path(path("r.txt")).OpenAsTextFile();
  ASSERT_TRUE(in);
  EXPECT_EQ(in->ReadLine(), "head");
  // ReadLine took the CR LF as a whole, so no LF leads the rest, and the CR further on is passed
  // through unchanged.
  EXPECT_EQ(in->ReadAll(), "body\rtail");
  in->Close();
  EXPECT_TRUE(in->Eof());
}

TEST_F(Streams, OnlyPlainFilesOpen) {
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
  for (const std::string& p :
       {path("missing"), dir.string(), path("pipe"), std::string("/dev/zero")})
    EXPECT_FALSE(FileRef::from_path(p).OpenAsTextFile()) << p;  // a pipe would wait forever
  std::string why;
  EXPECT_FALSE(read_whole_file(FileRef::from_path(path("missing")), &why));
  // The message names the file without its folder.
  EXPECT_EQ(why, "The file \"missing\" could not be opened.");
}

TEST_F(Streams, FilesOverTheLimitAreRefusedWithAMessage) {
  const std::string big = path("big.out");
  // resize_file works on an existing file only, so an empty one is made first.
  write_bytes(big, "");
  fs::resize_file(big, kMaxReadBytes + 1);  // sparse: costs no disk
  // Opening succeeds whatever the size; the limit is applied when the whole content is asked for.
  auto in = FileRef::from_path(big).OpenAsTextFile();
  ASSERT_TRUE(in);
  EXPECT_THROW(in->ReadAll(), FileError);
  std::string why;
  EXPECT_FALSE(read_whole_file(FileRef::from_path(big), &why));
  // One byte over 512 MiB is shown as 513, so the size is rounded up. Rounded down, the message
  // would give the same number twice.
  EXPECT_EQ(why, "The file \"big.out\" is too large to read (513 MiB; the limit is 512 MiB).");
}

TEST_F(Streams, WriteLineAppendsTheDelimiter) {
  const FileRef f = FileRef::from_path(path("w.txt"));
  auto out = f.CreateTextFile();
  ASSERT_TRUE(out);
  EXPECT_EQ(out->Delimiter(), "\n");
  out->WriteLine("deck\rtext");
  // A new delimiter counts from the next WriteLine on: the first line keeps its LF, the empty line
  // becomes CR LF alone, and Write adds nothing after "end".
  out->setDelimiter("\r\n");
  out->WriteLine("");
  out->Write("end");
  ASSERT_TRUE(out->Close());
  EXPECT_TRUE(out->Close()) << "a second Close gives the same answer";
  EXPECT_EQ(read_bytes(f.AbsolutePath()), "deck\rtext\n\r\nend");
}

TEST_F(Streams, WriteDoubleIsEightBytesLittleEndian) {
  const FileRef f = FileRef::from_path(path("grid.bin"));
  auto out = f.CreateBinaryFile("tabulor");
  ASSERT_TRUE(out);
  out->WriteDouble(1.0);
  out->WriteDouble(-2.5);
  ASSERT_TRUE(out->Close());
  // As 64-bit patterns 1.0 is 3ff0000000000000 and -2.5 is c004000000000000, so with the low byte
  // first the sign and exponent come last. The length 16 keeps the leading zero bytes, which would
  // end a C string at once.
  const std::string expected(
      "\x00\x00\x00\x00\x00\x00\xf0\x3f"
      "\x00\x00\x00\x00\x00\x00\x04\xc0",
      16);
  EXPECT_EQ(read_bytes(f.AbsolutePath()), expected);
}

// Every way a save can fail must leave the old file as it was and say so.
TEST_F(Streams, FailedSavesKeepTheOldFile) {
  const std::string target = path("deck.dat");
  write_bytes(target, "old deck");
  const FileRef f = FileRef::from_path(target);

  {  // The write runs out of room (a file-size limit works even for root).
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error that the stream can report.
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    auto out = f.CreateTextFile();
    ASSERT_TRUE(out);
    struct rlimit small = old_limit;
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard limit again. The 1 MiB written below is well beyond 4096 bytes.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    out->Write(std::string(1 << 20, 'x'));
    // Close has to run while the limit still holds. Its result is kept so that limit and handler
    // are back in place before a check prints anything.
    const bool closed = out->Close();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(closed);
    EXPECT_EQ(read_bytes(target), "old deck");
  }
  {  // An exception cuts the writing short.
    try {
      // The stream is destroyed while the exception unwinds, and must then drop what it was given.
      // The block further down takes the same way out without an exception, and there the text is
      // saved.
      auto out = f.CreateTextFile();
      ASSERT_TRUE(out);
      out->Write("half a deck");
      throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(read_bytes(target), "old deck");
  }
  // A folder where the file should go, and a folder that does not exist.
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(FileRef::from_path(path("folder")).CreateTextFile());
  EXPECT_FALSE(FileRef::from_path(path("nowhere/x.txt")).CreateBinaryFile());
  {  // A stream dropped without Close still saves when nothing went wrong.
    auto out = f.CreateTextFile();
    ASSERT_TRUE(out);
    out->Write("new deck");
  }
  EXPECT_EQ(read_bytes(target), "new deck");
  int stray = 0;
  for (const auto& e : fs::directory_iterator(dir))
    stray += e.path().filename() != "deck.dat" && e.path().filename() != "folder";
  EXPECT_EQ(stray, 0) << "temporary files left behind";
}

TEST_F(Streams, SaveIntoAnUnwritableFolderFailsAndKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root: folder permissions do not stop writes";
  const std::string target = path("deck.dat");
  write_bytes(target, "old deck");
  // Read and execute still allow listing and entering the folder, while creating or renaming an
  // entry in it needs write permission.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  auto out = FileRef::from_path(target).CreateTextFile();
  // The refusal may come on creation or only at Close. Both are accepted as long as the old file
  // survives.
  if (out) {
    out->Write("new");
    EXPECT_FALSE(out->Close());
  }
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(read_bytes(target), "old deck");
}

TEST(Utf8, InvalidTextIsShownAsLatin1) {
  EXPECT_EQ(to_utf8_from_latin1_if_invalid("\xc3\x85ngstr\xc3\xb6m"), "\xc3\x85ngstr\xc3\xb6m");
  // c5 before n and f6 before m are not valid UTF-8, so the text is taken as Latin-1 and each of
  // the two bytes becomes a pair: c5 gives c3 85 and f6 gives c3 b6.
  EXPECT_EQ(to_utf8_from_latin1_if_invalid("\xc5ngstr\xf6m"), "\xc3\x85ngstr\xc3\xb6m");
  // In order: an overlong form of NUL, the surrogate U+D800, U+110000, which lies just above the
  // Unicode range, and a three-byte sequence cut off after two.
  for (const char* bad : {"\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"})
    EXPECT_FALSE(base::is_valid_utf8(bad)) << bad;
  EXPECT_TRUE(base::is_valid_utf8(std::string("\0\x03\r\n", 4)));
}

}  // namespace
}  // namespace vextal::ui
