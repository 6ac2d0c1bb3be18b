// A user's file written while a step of the write fails: the reason is given, the file that was
// there stays byte for byte, and no temporary file is left.

#include "support/file_faults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "codecs/file_io.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// Returns the permission bits together with the set-user, set-group and sticky bits; the stat
// result is not checked, so a failed stat leaves st zeroed and gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Sets the process umask for the object's lifetime; umask hands back the previous mask, which the
// destructor restores for the tests that follow.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(umask(mask)) {}
  ~Umask() { umask(old_); }

 private:
  mode_t old_;
};

// Every injected step fault runs twice, once replacing an existing file and once creating a new
// one, and each run checks the reason, the target and the folder.
TEST(FileFaults, EachFailingStepKeepsTheOldFileAndLeavesNoTemporary) {
  const std::string data(100000, 'n');
  for (const bool existed : {true, false}) {
    for (const test::StepFault& fault : test::EveryStepFault()) {
      const std::string trace = std::string(test::StepName(fault.Step)) + " failing with " +
                                std::strerror(fault.Error) + (existed ? ", replacing" : "");
      SCOPED_TRACE(trace);
      test::TempDir dir;
      const std::string path = dir.Folder() + "cover.qe";
      if (existed) test::WriteFile(path, "the old content");
      std::string error;
      {
        // Fired is checked while the injection is still in scope; the block ends it before the
        // reads below.
        test::FailingFiles files(fault.Step, 1, fault.Error);
        error = WriteFileAtomically(path, data.data(), data.size());
        EXPECT_TRUE(files.Fired());
      }
      EXPECT_EQ(error, std::strerror(fault.Error));
      if (existed) {
        EXPECT_EQ(test::ReadFile(path), "the old content");
      } else {
        EXPECT_FALSE(fs::exists(path));
      }
      EXPECT_EQ(test::TemporaryFilesIn(dir.Folder()), std::vector<std::string>{});
    }
  }
}

TEST(FileFaults, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
  test::TempDir dir;
  // 0640 is what a creation mode of 0666 gives under umask 027, since 0666 & ~027 = 0640.
  const Umask mask(027);
  const std::string made = dir.Folder() + "new.jpg";
  ASSERT_EQ(WriteFileAtomically(made, "x", 1), "");
  EXPECT_EQ(ModeOf(made), 0640u);

  const std::string kept = dir.Folder() + "kept.qe";
  test::WriteFile(kept, "old");
  // 0604 keeps read access for others, which umask 027 would clear, so finding 0604 afterwards
  // shows the mode came from the old file and not from the umask.
  chmod(kept.c_str(), 0604);
  ASSERT_EQ(WriteFileAtomically(kept, "new", 3), "");
  EXPECT_EQ(test::ReadFile(kept), "new");
  EXPECT_EQ(ModeOf(kept), 0604u);
}

// A superuser could open a 0444 file for writing anyway, so the expected kWriteProtected answer
// has to come from the mode bits rather than from a failed open.
TEST(FileFaults, AWriteProtectedFileIsRefusedEvenForTheSuperuser) {
  test::TempDir dir;
  const std::string path = dir.Folder() + "cover.qe";
  test::WriteFile(path, "protected");
  chmod(path.c_str(), 0444);
  EXPECT_EQ(WriteFileAtomically(path, "new", 3), kWriteProtected);
  EXPECT_EQ(test::ReadFile(path), "protected");
  EXPECT_EQ(ModeOf(path), 0444u);
  EXPECT_EQ(test::TemporaryFilesIn(dir.Folder()), std::vector<std::string>{});
}

// Write leaves the target as it was and holds one temporary; only Commit replaces the target, and
// dropping the object uncommitted removes the temporary.
TEST(FileFaults, APendingFileAppearsOnlyWhenCommittedAndGoesWhenDropped) {
  test::TempDir dir;
  const std::string path = dir.Folder() + "cover.qe";
  test::WriteFile(path, "old");
  {
    PendingFile file;
    ASSERT_EQ(file.Write(path, "new", 3), "");
    EXPECT_EQ(test::ReadFile(path), "old");
    EXPECT_EQ(test::TemporaryFilesIn(dir.Folder()).size(), 1u);
  }
  EXPECT_EQ(test::ReadFile(path), "old");
  EXPECT_EQ(test::TemporaryFilesIn(dir.Folder()), std::vector<std::string>{});
  PendingFile file;
  ASSERT_EQ(file.Write(path, "new", 3), "");
  ASSERT_EQ(file.Commit(), "");
  EXPECT_EQ(test::ReadFile(path), "new");
  EXPECT_EQ(test::TemporaryFilesIn(dir.Folder()), std::vector<std::string>{});
}

TEST(FileFaults, AFullDiskKeepsTheOldFile) {
  test::TempDir dir;
  const std::string folder = dir.Folder() + "disk";
  fs::create_directory(folder);
  // The 256 KiB file system keeps the filling-up away from the real disk; where none can be
  // mounted the test is skipped.
  test::SmallFileSystem disk(folder, 256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "no file system can be mounted here: " << disk.Why();
  const std::string path = folder + "/picture.jpg";
  test::WriteFile(path, "the old picture");
  test::FillUp(folder);
  const std::string data(64 * 1024, 'p');
  EXPECT_EQ(WriteFileAtomically(path, data.data(), data.size()), std::strerror(ENOSPC));
  EXPECT_EQ(test::ReadFile(path), "the old picture");
  EXPECT_EQ(test::TemporaryFilesIn(folder), std::vector<std::string>{});
}

}  // namespace
}  // namespace qe
