#include "codecs/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "support/test_support.h"

namespace qe {
namespace {

TEST(FileIo, OnlyRegularFilesAreReadWhole) {
  test::TempDir dir;
  test::WriteFile(dir.Path() / "file", "bytes");
  ASSERT_EQ(mkfifo((dir.Folder() + "pipe").c_str(), 0600), 0);
  std::vector<std::uint8_t> data;
  ASSERT_TRUE(ReadWholeFile(dir.Folder() + "file", data));
  EXPECT_EQ(std::string(data.begin(), data.end()), "bytes");
  // A pipe with no writer would block a plain open for ever.
  const struct {
    const char* name;
    int error;
  } cases[] = {{"pipe", EINVAL}, {"", EISDIR}, {"missing", ENOENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    errno = 0;
    EXPECT_FALSE(ReadWholeFile(dir.Folder() + c.name, data));
    EXPECT_EQ(errno, c.error);
    EXPECT_TRUE(data.empty());
  }
}

TEST(FileIo, AtomicWriteReplacesWholeAndFitsLongNames) {
  test::TempDir dir;
  // 255 bytes is the longest name a folder entry takes; the temporary name must not add to it.
  for (const std::string& name : {std::string("cover.qe"), std::string(252, 'n') + ".qe"}) {
    const std::string path = dir.Folder() + name;
    test::WriteFile(path, "an older, longer content");
    ASSERT_EQ(WriteFileAtomically(path, "new", 3), "") << name.size();
    EXPECT_EQ(test::ReadFile(path), "new");
  }
  // Nothing but the two files is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(FileIo, AWriteIntoAnUnwritableFolderIsReported) {
  test::TempDir dir;
  EXPECT_NE(WriteFileAtomically(dir.Folder() + "missing/cover.qe", "x", 1), "");
  EXPECT_NE(WriteFileAtomically("/proc/cover.qe", "x", 1), "");
}

}  // namespace
}  // namespace qe
