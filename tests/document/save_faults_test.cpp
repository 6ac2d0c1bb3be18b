// "Save..." while a step of some write fails: whatever failed, each cover file on disk is a
// whole version, and every picture it names is in its book folder.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "document/book_folder.h"
#include "document/cover_defaults.h"
#include "document/cover_items.h"
#include "document/cover_reader.h"
#include "document/save_book.h"
#include "document/short_string.h"
#include "document_fixture.h"
#include "support/file_faults.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using test::DocumentFixture;
using test::ReadFile;
using test::WriteFile;

// Art.qe saved with two items; the document, now "current", has a third item with its picture.
struct SavedArt {
  SavedArt() {
    ResetCoverDefaults(f.program);
    AddItem(f.program);
    AddItem(f.program);
    const std::string folder = f.Books() + "unnamed";
    fs::create_directory(folder);
    for (const char* file : {"main1.jpg", "main2.jpg", "main3.jpg", "main4.jpg", "0.jpg", "1.jpg"})
      WriteFile(folder + "/" + file, file);
    fs::create_directory(f.dir.Path() / "x");
    EXPECT_TRUE(SaveCover(f.program, Art()));
    AddItem(f.program);
    WriteFile(f.Books() + "current/2.jpg", "2.jpg");
    WriteFile(f.Books() + "current/main1.jpg", "main1.jpg, changed");
    oldArt = ReadFile(Art());
    f.log.clear();
    f.host.Messages.clear();
  }
  std::string Art() const { return f.dir.Folder() + "x/Art.qe"; }

  // Every picture the cover file names is in its book folder.
  void ExpectWholeCover(const std::string& file, const std::string& name) const {
    std::unique_ptr<tCover> cover;
    ASSERT_NO_THROW(cover = ReadCoverFile(file, f.dir.Folder())) << file;
    EXPECT_EQ(GetShortString(cover->BookName), name);
    const std::string folder = BookFolder(f.dir.Folder(), name);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(fs::exists(MainPictureFile(folder, n))) << n;
    for (int i = 0; i < cover->ItemCount; ++i)
      EXPECT_TRUE(fs::exists(ItemPictureFile(folder, i))) << file << " names item " << i;
  }

  void ExpectNoTemporaryFiles() const {
    for (const std::string& folder : {f.dir.Folder(), f.dir.Folder() + "x", f.Books(),
                                      f.Books() + "Art", f.Books() + "current"})
      EXPECT_EQ(test::TemporaryFilesIn(folder), std::vector<std::string>{}) << folder;
  }

  DocumentFixture f;
  std::string oldArt;
};

TEST(SaveFaults, AFailureAtAnyStepLeavesWholeCoversThatFindTheirPictures) {
  for (const test::StepFault& fault : test::SavingStepFaults()) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(std::string(test::StepName(fault.Step)) + " number " + std::to_string(nth));
      SavedArt s;
      bool saved;
      bool fired;
      {
        test::FailingFiles files(fault.Step, nth, fault.Error);
        saved = SaveCover(s.f.program, s.Art());
        fired = files.Fired();
      }
      if (!fired) {
        EXPECT_TRUE(saved);
        break;
      }
      if (!saved) {
        ASSERT_FALSE(s.f.host.Messages.empty());
        const std::string& shown = s.f.host.Messages.back();
        EXPECT_EQ(shown.rfind("Can't save!\n", 0), 0u) << shown;
        EXPECT_NE(shown.find(std::strerror(fault.Error)), std::string::npos) << shown;
        EXPECT_TRUE(s.f.Logged("ERROR : SAVING FAILED"));
      }
      // The chosen file is the old cover until the new one's pictures are all in place.
      const std::string art = ReadFile(s.Art());
      EXPECT_TRUE(art == s.oldArt || art.substr(0, 4) == std::string("\x03"
                                                                     "Art"));
      s.ExpectWholeCover(s.Art(), "Art");
      s.ExpectWholeCover(s.f.Books() + "current.qe", "current");
      s.ExpectNoTemporaryFiles();
      if (art == s.oldArt) {
        EXPECT_FALSE(saved);
      }
    }
  }
}

TEST(SaveFaults, AFolderMadeForAFailedSaveGoesAgain) {
  SavedArt s;
  // The third copy into the new folder fails: the cover file is written but not yet in place.
  {
    test::FailingFiles files(test::FileStep::Rename, 3, ENOSPC);
    EXPECT_FALSE(SaveCover(s.f.program, s.f.dir.Folder() + "x/Brand.qe"));
  }
  EXPECT_FALSE(fs::exists(s.f.dir.Folder() + "x/Brand.qe"));
  EXPECT_FALSE(fs::exists(s.f.Books() + "Brand"));
  EXPECT_EQ(s.f.host.Messages, std::vector<std::string>{
                                   "Can't save!\n" + s.f.dir.Folder() + "x/Brand.qe: can't write " +
                                   s.f.Books() + "Brand/main3.jpg: No space left on device"});
  EXPECT_EQ(GetShortString(s.f.program.Cover.BookName), "current");
  s.ExpectNoTemporaryFiles();
}

TEST(SaveFaults, AWriteProtectedCoverIsRefusedAndKeptAsItWas) {
  SavedArt s;
  chmod(s.Art().c_str(), 0444);
  EXPECT_FALSE(SaveCover(s.f.program, s.Art()));
  EXPECT_EQ(s.f.host.Messages,
            std::vector<std::string>{"Can't save!\n" + s.Art() + ": the file is write-protected"});
  EXPECT_EQ(ReadFile(s.Art()), s.oldArt);
  EXPECT_EQ(fs::status(s.Art()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  // Writable again, a save replaces it and keeps its mode.
  chmod(s.Art().c_str(), 0640);
  s.f.host.Messages.clear();
  EXPECT_TRUE(SaveCover(s.f.program, s.Art()));
  EXPECT_NE(ReadFile(s.Art()), s.oldArt);
  EXPECT_EQ(fs::status(s.Art()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  s.ExpectNoTemporaryFiles();
}

}  // namespace
}  // namespace qe
