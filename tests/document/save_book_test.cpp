/*
 * Tests for saving a cover. SaveBook writes one fixed-size cover record to the chosen file and
 * copies the pictures of the book folder the cover names into a folder named after the file.
 * SaveCover does the same, then saves the working copy Books()/current.qe, and shows any failure
 * as one host message while returning false. Each test starts from SaveTest's two-item cover and
 * saves into a separate x/ folder. It then checks the written bytes, the log lines, the host
 * messages and the files on disk, including that a refused or failed save leaves the document and
 * existing files as they were.
 */
#include "document/save_book.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <memory>

#include "app/error.h"
#include "app/printable.h"
#include "document/book_folder.h"
#include "document/cover_defaults.h"
#include "document/cover_items.h"
#include "document/cover_names.h"
#include "document/cover_reader.h"
#include "document/short_string.h"
#include "document_fixture.h"

namespace qe {
namespace {

using test::DocumentFixture;
using test::ReadFile;
using test::RecordBytes;
using test::WriteFile;

// A cover "unnamed" with two items; its book folder holds the four main pictures and 0.jpg,
// 1.jpg, each holding its own name.
class SaveTest : public ::testing::Test {
 protected:
  // Each picture file holds its own name as content, so a later read shows which source a copy
  // came from.
  void SetUp() override {
    ResetCoverDefaults(f.program);
    AddItem(f.program);
    AddItem(f.program);
    const std::string folder = f.Books() + "unnamed";
    std::filesystem::create_directory(folder);
    for (const char* file : {"main1.jpg", "main2.jpg", "main3.jpg", "main4.jpg", "0.jpg", "1.jpg"})
      WriteFile(folder + "/" + file, file);
    // Saves go to x/ beside the books folder, so a chosen cover file never lands inside a book
    // folder.
    std::filesystem::create_directory(f.dir.Path() / "x");
    // Cleared so that each test compares only the log lines its own save produces.
    f.log.clear();
  }
  std::string X() const { return f.dir.Folder() + "x/"; }

  DocumentFixture f;
};

TEST_F(SaveTest, AWrittenCoverHasTheFixedLayoutAndReadsBackTheSame) {
  tCover& c = f.program.Cover;
  c.HighQuality = 1;
  c.Reserved292[7] = 0xAB;
  c.Items[1].PosX = 0.25f;
  SetShortString(c.Items[1].TextLines[10], "last line");
  f.program.View.Yaw = 12.3;
  f.program.View.Pitch = -45.5;
  f.program.View.Spin = 181.5f;
  f.program.View.Roll = 7.0f;
  f.program.View.Zoom = 0.75;
  f.program.View.PanX = 0.1;
  f.program.View.PanY = -0.2;
  f.program.View.PanZ = 3;
  f.program.Window = {800, 600, 10, 20};

  // SaveBook throws instead of returning false, so the checks below run only on a file that was
  // written.
  ASSERT_NO_THROW(SaveBook(f.program, X() + "Art.qe"));

  const std::string bytes = ReadFile(X() + "Art.qe");
  // Every cover file in these tests is 97112 bytes whatever it holds, which is why fields can be
  // checked at fixed offsets.
  ASSERT_EQ(bytes.size(), 97112u);
  // Offset 528 holds 16, the length of the 16-character text that starts at 529.
  EXPECT_EQ(bytes[528], 16);
  EXPECT_EQ(bytes.substr(529, 16), "Quirelle 1.0 b18");
  EXPECT_EQ(bytes[265], 0);
  // The record opens with the cover name as a length byte and its characters: 3, then "Art", taken
  // from the file name rather than the old "unnamed".
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x03"
                                            "Art"));
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[292 + 7]), 0xAB);
  // View values are stored as 4-byte floats even where the view holds doubles, so Yaw 12.3 reads
  // back as 12.3f; Spin and Roll sit before Yaw and Pitch in the record.
  EXPECT_EQ(test::FloatAt(bytes, 368), 12.3f);
  EXPECT_EQ(test::FloatAt(bytes, 372), -45.5f);
  EXPECT_EQ(test::FloatAt(bytes, 360), 181.5f);
  EXPECT_EQ(test::FloatAt(bytes, 364), 7.0f);
  EXPECT_EQ(test::FloatAt(bytes, 376), 0.75f);
  EXPECT_EQ(test::FloatAt(bytes, 380), 0.1f);
  EXPECT_EQ(test::FloatAt(bytes, 384), -0.2f);
  EXPECT_EQ(test::FloatAt(bytes, 388), 3.0f);
  EXPECT_EQ(test::Int32At(bytes, 444), 800);
  EXPECT_EQ(test::Int32At(bytes, 448), 600);
  EXPECT_EQ(test::Int32At(bytes, 452), 10);
  EXPECT_EQ(test::Int32At(bytes, 456), 20);
  EXPECT_EQ(test::Int32At(bytes, 3240), 2);
  EXPECT_EQ(c.HighQuality, 0);  // the live document stops high quality too

  // The file is the document, byte for byte; reading it back rebuilds only the picture paths.
  EXPECT_EQ(bytes, RecordBytes(c));
  std::unique_ptr<tCover> read;
  // ReadCoverFile gets the program folder so it can point each item's picture path into
  // Books()/Art, the folder this save created.
  ASSERT_NO_THROW(read = ReadCoverFile(X() + "Art.qe", f.dir.Folder()));
  tCover& back = *read;
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(GetShortString(back.Items[i].PicturePath),
              f.Books() + "Art/" + std::to_string(i) + ".jpg");
  // Putting the original paths back makes any other difference between the reread cover and the
  // document fail the comparison.
  for (int i = 0; i < 2; ++i) back.Items[i].PicturePath = c.Items[i].PicturePath;
  EXPECT_EQ(RecordBytes(back), RecordBytes(c));
}

struct NameCase {
  std::string given;
  std::string file;
  std::string name;
};

TEST_F(SaveTest, TheFileNameGivesTheCoverNameAndTheExtension) {
  const NameCase cases[] = {
      {"Art", "Art.qe", "Art"},
      {"Art.QE", "Art.QE", "Art"},
      {"Art.qe", "Art.qe", "Art"},
      {"Art.qe.bak", "Art.qe.bak", "Art.qe."},  // ".qe" inside the name also drops three
      {".qe", ".qe", ".qe"},                    // not after the first character
      {"my.qe.d/Art", "my.qe.d/Art", "Art"},    // ".qe" in the folder: nothing appended
      {"Caf\xC3\xA9", "Caf\xC3\xA9.qe", "Caf\xC3\xA9"},
  };
  std::filesystem::create_directory(X() + "my.qe.d");
  // Each case checks the name functions, then a real save; a save renames the live cover, so each
  // case copies its pictures from the folder the case before it made, and the 1.jpg check shows
  // that chain holds.
  for (const NameCase& c : cases) {
    EXPECT_EQ(CoverNameFromPath(c.given), c.name) << c.given;
    EXPECT_EQ(CoverFilePath(c.given), c.file) << c.given;

    ASSERT_NO_THROW(SaveBook(f.program, X() + c.given)) << c.given;
    const std::string bytes = ReadFile(X() + c.file);
    ASSERT_EQ(bytes.size(), 97112u) << c.given;
    // Byte 0 is the stored name length, so this substring is exactly the name written into the
    // record.
    EXPECT_EQ(bytes.substr(1, static_cast<unsigned char>(bytes[0])), c.name) << c.given;
    EXPECT_EQ(GetShortString(f.program.Cover.BookName), c.name) << c.given;
    EXPECT_EQ(ReadFile(f.Books() + c.name + "/1.jpg"), "1.jpg") << c.given;
  }
}

TEST_F(SaveTest, SaveWritesTheChosenFileThenTheWorkingCopy) {
  ASSERT_TRUE(SaveCover(f.program, X() + "Art.qe"));

  const std::string art = f.Books() + "Art";
  const std::string current = f.Books() + "current";
  // The log is compared whole: each save logs its target, the folder it creates, then one Copy
  // line per picture, main pictures first.
  std::vector<std::string> expected = {"Saving book to " + X() + "Art.qe", "Creating DIR " + art};
  for (const char* file : {"main1.jpg", "main2.jpg", "main3.jpg", "main4.jpg", "0.jpg", "1.jpg"})
    expected.push_back("Copy: " + art + "/" + file);
  expected.push_back("Saving book to " + f.Books() + "current.qe");
  expected.push_back("Creating DIR " + current);
  for (const char* file : {"main1.jpg", "main2.jpg", "main3.jpg", "main4.jpg", "0.jpg", "1.jpg"})
    expected.push_back("Copy: " + current + "/" + file);
  EXPECT_EQ(f.log, expected);

  EXPECT_EQ(ReadFile(X() + "Art.qe").substr(0, 4), std::string("\x03"
                                                               "Art"));
  EXPECT_EQ(ReadFile(f.Books() + "current.qe").substr(0, 8), std::string("\x07"
                                                                         "current"));
  for (const char* file : {"main1.jpg", "main4.jpg", "1.jpg"}) {
    EXPECT_EQ(ReadFile(art + "/" + file), file);
    EXPECT_EQ(ReadFile(current + "/" + file), file);
  }
  EXPECT_EQ(GetShortString(f.program.Cover.BookName), "current");
  EXPECT_TRUE(f.host.Messages.empty());
}

TEST_F(SaveTest, MissingPicturesAreSkippedSilently) {
  std::filesystem::remove(f.Books() + "unnamed/1.jpg");
  // The copy of the removed picture is still logged, but no file appears, no message is shown and
  // the save succeeds.
  ASSERT_TRUE(SaveCover(f.program, X() + "Art.qe"));
  EXPECT_TRUE(f.Logged("Copy: " + f.Books() + "Art/1.jpg"));
  EXPECT_FALSE(std::filesystem::exists(f.Books() + "Art/1.jpg"));
  EXPECT_EQ(ReadFile(f.Books() + "Art/0.jpg"), "0.jpg");
  EXPECT_TRUE(f.host.Messages.empty());
}

TEST_F(SaveTest, SavingCurrentAsTheWorkingCopyCopiesNothing) {
  SetShortString(f.program.Cover.BookName, "current");
  std::filesystem::create_directory(f.Books() + "current");
  // The cover is already "current" and its folder exists, so source and target folder are the
  // same: only the save line is logged.
  ASSERT_NO_THROW(SaveBook(f.program, f.Books() + "current.qe"));
  EXPECT_EQ(f.log, std::vector<std::string>{"Saving book to " + f.Books() + "current.qe"});
  EXPECT_EQ(ReadFile(f.Books() + "current.qe").size(), 97112u);
}

// Each of these must fail without touching the document or any file.
TEST_F(SaveTest, UnusableNamesAndUnwritableFilesAreRefusedWithNothingChanged) {
  const std::string cases[] = {
      X(),                                // no file name at all
      X() + "..qe",                       // names the cover "."
      X() + "...qe",                      // names the cover ".."
      X() + "a\\b.qe",                    // a backslash
      X() + "tab\there.qe",               // a control character
      X() + "bad\xE9.qe",                 // not UTF-8
      f.dir.Folder() + "nowhere/Art.qe",  // the folder does not exist
  };
  for (const std::string& path : cases) {
    f.log.clear();
    f.host.Messages.clear();
    // The record bytes and the count of entries under the temp folder are taken before each save,
    // to show afterwards that nothing changed.
    const std::string before = RecordBytes(f.program.Cover);
    const auto filesBefore =
        std::distance(std::filesystem::recursive_directory_iterator(f.dir.Path()),
                      std::filesystem::recursive_directory_iterator());

    EXPECT_FALSE(SaveCover(f.program, path)) << path;

    EXPECT_EQ(RecordBytes(f.program.Cover), before) << path;
    ASSERT_EQ(f.host.Messages.size(), 1u) << path;
    // "Can't save!", then the file and why.
    EXPECT_EQ(f.host.Messages[0].rfind("Can't save!\n" + CoverFilePath(path) + ": ", 0), 0u)
        << f.host.Messages[0];
    // The path is logged through EscapeNonPrintable, so the tab and non-UTF-8 cases appear escaped
    // in the log.
    EXPECT_EQ(f.log, (std::vector<std::string>{"Saving book to " + EscapeNonPrintable(path),
                                               "ERROR : SAVING FAILED"}))
        << path;
    const auto filesAfter =
        std::distance(std::filesystem::recursive_directory_iterator(f.dir.Path()),
                      std::filesystem::recursive_directory_iterator());
    EXPECT_EQ(filesAfter, filesBefore) << path;  // only log.txt changed
  }
}

// The caller that reports the failure itself gets its cause: a refused name as input refused
// before anything was written, a file that can't be written as a failure naming it.
TEST_F(SaveTest, SaveBookSaysWhy) {
  const std::string unusable = X() + "..qe";
  EXPECT_EQ(test::ThrownText<InputError>([&] { SaveBook(f.program, unusable); }),
            "Can't save!\n" + unusable + ": the file name gives no usable cover name");

  const std::string nowhere = f.dir.Folder() + "nowhere/Art.qe";
  // The InputError handler comes first, so a missing folder wrongly reported as refused input
  // fails the test instead of reaching the general Error handler.
  try {
    SaveBook(f.program, nowhere);
    ADD_FAILURE() << "nothing was thrown";
  } catch (const InputError& e) {
    ADD_FAILURE() << "refused as input: " << e.what();
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "Can't save!\n" + nowhere + ": No such file or directory");
  }
}

// Writes beyond the limit fail (even for root) while the limit is set.
class FileSizeLimit {
 public:
  // Only the soft limit rlim_cur changes. SIGXFSZ is ignored first because by default it ends the
  // process when a write passes the limit; ignored, the write fails with EFBIG.
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the limit before the handler, so the limit lasts only for the object's scope.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
};

TEST_F(SaveTest, AFailedWriteKeepsTheCoverThatWasThere) {
  ASSERT_TRUE(SaveCover(f.program, X() + "Art.qe"));
  const std::string saved = ReadFile(X() + "Art.qe");
  // Renaming the cover and changing a size make the new record differ from the file on disk, so a
  // kept old file is visible.
  SetShortString(f.program.Cover.BookName, "Other");
  f.program.Cover.SizeX = 2.0f;
  const std::string before = RecordBytes(f.program.Cover);
  f.log.clear();

  bool ok;
  {
    // 50000 bytes is below the 97112-byte record, so the write fails partway; the block ends the
    // limit before any check reads files.
    FileSizeLimit limit(50000);
    ok = SaveCover(f.program, X() + "Art.qe");
  }

  EXPECT_FALSE(ok);
  EXPECT_EQ(ReadFile(X() + "Art.qe"), saved);
  EXPECT_EQ(RecordBytes(f.program.Cover), before);
  EXPECT_EQ(f.host.Messages,
            std::vector<std::string>{"Can't save!\n" + X() + "Art.qe: File too large"});
  EXPECT_TRUE(f.Logged("ERROR : SAVING FAILED"));
  // No temporary file is left beside the cover.
  for (const auto& entry : std::filesystem::directory_iterator(X()))
    EXPECT_EQ(entry.path().filename(), "Art.qe");
}

}  // namespace
}  // namespace qe
