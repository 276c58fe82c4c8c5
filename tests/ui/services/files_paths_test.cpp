/*
 * Exercises FileRef and the colon path notation against real folders on disk. The DataFolder
 * fixture points VEXTAL_DATA_DIR at a folder that does not exist yet, inside the test's temporary
 * one, and relative colon paths resolve there. A leading colon marks an absolute path, a trailing
 * one a folder. The other tests create, copy and delete files in the temporary folder and read the
 * bytes back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "temp_folder.h"
#include "ui/files.h"

namespace vextal::ui {
namespace {

namespace fs = std::filesystem;
using vextal::test::TempFolder;

// Points the data folder at a folder of the test and puts the old setting back afterwards.
class DataFolder : public TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    // Copied into a string before setenv, which may invalidate the pointer from getenv; that
    // pointer is null when the variable is unset.
    if (const char* old = std::getenv("VEXTAL_DATA_DIR")) saved = old;
    data = (dir / "data").string();
    setenv("VEXTAL_DATA_DIR", data.c_str(), 1);
  }
  void TearDown() override {
    setenv("VEXTAL_DATA_DIR", saved.c_str(), 1);
    TempFolder::TearDown();
  }
  std::string saved, data;
};

TEST_F(DataFolder, IsMadeOnFirstUseWhereTheEnvironmentSays) {
  ASSERT_FALSE(fs::exists(data));
  const FileRef f = program_folder();
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_EQ(f.AbsolutePath(), data);
  EXPECT_TRUE(f.IsFolder());
  EXPECT_EQ(FileRef::beside_program("").AbsolutePath(), data);
}

TEST_F(DataFolder, RelativeColonPathsResolveInsideIt) {
  // "Vextal:" is a folder only by its trailing colon, as nothing of that name exists on disk, and
  // ColonPath has to give the colon back.
  struct Case {
    const char* colon;
    const char* relative;  // to the data folder
    bool folder;
  } cases[] = {
      {"work.out", "work.out", false},
      {"Vextal:gvextal.out", "Vextal/gvextal.out", false},
      {"data_sets:alphavectors", "data_sets/alphavectors", false},
      {"Vextal:", "Vextal", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colon);
    const FileRef f = FileRef::beside_program(c.colon);
    EXPECT_EQ(f.AbsolutePath(), data + "/" + c.relative);
    // This form is absolute, so resolving it again must not put the data folder in front a second
    // time.
    const std::string colon = f.ColonPath();
    EXPECT_EQ(colon.back() == ':', c.folder);
    // The colon form leads back to the same file.
    EXPECT_EQ(FileRef::beside_program(colon).AbsolutePath(), f.AbsolutePath());
  }
  EXPECT_FALSE(fs::exists(data + "/data_sets")) << "resolving a path must not make folders";
}

TEST_F(DataFolder, ConcatenatedColonPathResolvesBack) {
  const std::string folder = program_folder().ColonPath();
  ASSERT_EQ(folder.back(), ':');
  const FileRef f = FileRef::beside_program(folder + "Vextal" + ":gvextal.out");
  EXPECT_EQ(f.AbsolutePath(), data + "/Vextal/gvextal.out");
  EXPECT_EQ(f.Name(), "gvextal.out");
  // The folder part of a file's colon path, as the program cuts it off, names the folder.
  const std::string cut = f.ColonPath().substr(0, f.ColonPath().size() - f.Name().size());
  // Taking the 11 characters of "gvextal.out" off the end leaves a path ending in "Vextal:", which
  // resolves without a trailing slash.
  EXPECT_EQ(FileRef::beside_program(cut).AbsolutePath(), data + "/Vextal");
}

TEST(ColonPaths, ConvertBothWaysWithoutLoss) {
  // ':' and '/' trade places, so the name "a:b.txt" turns into "a/b.txt" and comes back whole.
  struct Case {
    const char* platform;
    const char* colon;
  } cases[] = {
      {"/home/u/x.out", ":home:u:x.out"},
      {"/home/u/a:b.txt", ":home:u:a/b.txt"},  // a ':' inside a name survives
      {"/", ":"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platform);
    EXPECT_EQ(platform_to_colon(c.platform), c.colon);
    EXPECT_EQ(colon_to_platform(c.colon), c.platform);
    EXPECT_EQ(FileRef::beside_program(c.colon).AbsolutePath(), c.platform);
  }
  // For the root the leading and the trailing colon are one and the same.
  EXPECT_EQ(FileRef::from_path("/").ColonPath(), ":");
}

TEST_F(TempFolder, NamesParentsAndChildren) {
  const FileRef folder = FileRef::from_path(dir.string());
  const FileRef f = folder.Child("deck.dat");
  EXPECT_EQ(f.Name(), "deck.dat");
  EXPECT_EQ(f.AbsolutePath(), path("deck.dat"));
  EXPECT_EQ(f.Parent(), folder);
  // The ".." is resolved although no folder "sub" exists here.
  EXPECT_EQ(FileRef::from_path(path("sub/../deck.dat")), f);
  EXPECT_EQ(FileRef::from_path(path("sub/")).ColonPath().back(), ':');
  // Child takes one plain name; an empty one, a dot name or one with a slash gives an invalid
  // FileRef.
  for (const char* bad : {"", ".", "..", "a/b"}) EXPECT_FALSE(folder.Child(bad).valid()) << bad;
  // A default FileRef points at nothing, and these calls answer false or empty instead of
  // throwing.
  const FileRef none;
  EXPECT_FALSE(none.Exists());
  EXPECT_FALSE(none.CreateAsFolder());
  EXPECT_FALSE(none.OpenAsTextFile());
  EXPECT_FALSE(none.CreateTextFile());
}

TEST_F(TempFolder, CreateAsFolderKeepsAnExistingFolderAndRefusesAFile) {
  const FileRef sub = FileRef::from_path(path("sub"));
  ASSERT_TRUE(sub.CreateAsFolder());
  write_bytes(path("sub/kept.txt"), "kept");
  // Repeating the call is allowed: an existing folder counts as success.
  EXPECT_TRUE(sub.CreateAsFolder());
  EXPECT_EQ(read_bytes(path("sub/kept.txt")), "kept");
  EXPECT_TRUE(sub.IsFolder());

  write_bytes(path("plain"), "x");
  EXPECT_FALSE(FileRef::from_path(path("plain")).CreateAsFolder());
  EXPECT_EQ(read_bytes(path("plain")), "x");
}

TEST_F(TempFolder, CopyReplacesTargetsAndDeleteRemoves) {
  // The length is given because the text holds a zero byte: 3 + 1 + 7 = 11. Without it the string
  // would end at "new" and the test would not cover bytes after a zero.
  write_bytes(path("a.txt"), std::string("new\0content", 11));
  write_bytes(path("b.txt"), "old");
  const FileRef a = FileRef::from_path(path("a.txt"));
  ASSERT_TRUE(a.CopyTo(FileRef::from_path(path("b.txt"))));
  EXPECT_EQ(read_bytes(path("b.txt")), std::string("new\0content", 11));

  // Into a folder: under the same name.
  fs::create_directory(dir / "into");
  ASSERT_TRUE(a.CopyTo(FileRef::from_path(path("into"))));
  EXPECT_EQ(read_bytes(path("into/a.txt")), std::string("new\0content", 11));
  // A folder with its contents, only where nothing is.
  EXPECT_TRUE(FileRef::from_path(path("into")).CopyTo(FileRef::from_path(path("copy"))));
  EXPECT_EQ(read_bytes(path("copy/a.txt")), std::string("new\0content", 11));
  // The copy made just above is now in the way: unlike a file, a folder is not copied into an
  // existing folder.
  EXPECT_FALSE(FileRef::from_path(path("into")).CopyTo(FileRef::from_path(path("copy"))));

  EXPECT_FALSE(FileRef::from_path(path("missing")).CopyTo(FileRef::from_path(path("c.txt"))));
  EXPECT_FALSE(fs::exists(path("c.txt")));

  EXPECT_TRUE(a.Delete());
  EXPECT_FALSE(a.Exists());
  EXPECT_FALSE(a.Delete());
  // Nothing but the copies is left behind (no temporary files).
  int entries = 0;
  // Counts names starting with a dot, directly in the test folder and not below it.
  for (const auto& e : fs::directory_iterator(dir))
    entries += e.path().filename().string()[0] == '.';
  EXPECT_EQ(entries, 0);
}

TEST_F(TempFolder, TypeAndCreatorCodesReadBackAsUnknown) {
  write_bytes(path("t.txt"), "x");
  FileRef f = FileRef::from_path(path("t.txt"));
  // Setting the codes leaves nothing to read back, and the file's bytes must not change either.
  f.setMacCreator("ttxt");
  f.setMacType("TEXT");
  EXPECT_EQ(f.MacCreator(), "????");
  EXPECT_EQ(f.MacType(), "????");
  EXPECT_EQ(read_bytes(path("t.txt")), "x");
}

}  // namespace
}  // namespace vextal::ui
