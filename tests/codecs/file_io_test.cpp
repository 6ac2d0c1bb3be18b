#include "codecs/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace qe {
namespace {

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
