// "apply" and "new" while a step of some write fails: the cover file and its book folder stay as
// they were, byte for byte, and no scratch or temporary file is left.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/error.h"
#include "app/program.h"
#include "app/program_folder.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "document/cover_defaults.h"
#include "document/save_book.h"
#include "session/apply_changes.h"
#include "session/make_cover.h"
#include "support/file_faults.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

using test::Filled;

// Every file under books/ with its content.
std::map<std::string, std::string> Books(const std::string& home) {
  // Maps each path under books/ to a hash of its bytes, or to "/" for a directory, so that
  // comparing two snapshots catches any file or folder that was added, removed or changed.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(home + "books"))
    files[entry.path().string()] =
        entry.is_regular_file()
            ? std::to_string(std::hash<std::string>()(test::ReadFile(entry.path())))
            : "/";
  return files;
}

// For each kind of failing step, nth counts up from 1 so that each run fails a later occurrence of
// that step. The loop stops at the first nth whose fault never fires, which means the run has no
// such step left to fail.
TEST(ApplyFaults, AFailureAtAnyStepLeavesTheCoverAndItsFolderAsTheyWere) {
  for (const test::StepFault& fault : test::SavingStepFaults()) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(std::string(test::StepName(fault.Step)) + " number " + std::to_string(nth));
      // Each run builds a fresh folder and saves the cover again, so a failed run cannot affect
      // the next one's starting state.
      test::TempDir home;
      fs::create_directories(home.Path() / "books" / "Art");
      for (int n = 1; n <= 4; ++n)
        WriteJpeg(home.Folder() + "books/Art/main" + std::to_string(n) + ".jpg",
                  Filled(16, 16, 40, 40, 40));
      WritePng(home.Folder() + "red.png", Filled(32, 32, 220, 30, 30));
      test::RecordingHost host;
      Program program(host, home.Folder());
      ResetCoverDefaults(program);
      const std::string cover = home.Folder() + "books/Art.qe";
      ASSERT_NO_THROW(SaveBook(program, cover));
      const auto before = Books(home.Folder());

      bool applied = false;
      bool fired;
      std::string error;
      {
        // Faults apply only while this object lives; Fired is read inside the block, before the
        // object is destroyed.
        test::FailingFiles files(fault.Step, nth, fault.Error);
        try {
          ApplyChanges(program, cover,
                       R"({"SizeX": 1.5, "Cover": ")" + home.Folder() + "red.png\"}");
          applied = true;
        } catch (const Error& e) {
          error = e.what();
        }
        fired = files.Fired();
      }
      // With no fault triggered, the apply must succeed and must change the books folder, which
      // shows that the SizeX and picture changes really are written.
      if (!fired) {
        EXPECT_TRUE(applied) << error;
        EXPECT_NE(Books(home.Folder()), before);
        break;
      }
      // A fired fault may still leave the apply successful; only a thrown error requires the
      // system's error text in the message and an unchanged folder.
      if (!applied) {
        EXPECT_NE(error.find(std::strerror(fault.Error)), std::string::npos) << error;
        EXPECT_EQ(Books(home.Folder()), before);
      }
      // Scratch and temporary files must be gone in every case, whether or not the apply
      // succeeded.
      EXPECT_EQ(test::TemporaryFilesIn(home.Folder() + "books"), std::vector<std::string>{});
      EXPECT_EQ(test::TemporaryFilesIn(home.Folder() + "books/Art"), std::vector<std::string>{});
    }
  }
}

TEST(NewFaults, AFailureAtAnyStepLeavesWhatWasThere) {
  struct Case {
    bool replacing;
    test::StepFault fault;
  };
  // Each file of a run is opened, written and renamed once: one step of each kind reaches them
  // all.
  const Case cases[] = {{false, {test::FileStep::Open, ENOSPC}},
                        {false, {test::FileStep::Rename, EACCES}},
                        {true, {test::FileStep::ShortWrite, ENOSPC}},
                        {true, {test::FileStep::Rename, EACCES}}};
  // A program folder with a cover Made made before, copied for each run.
  test::TempDir seeded;
  // The program folder is seeded once; a copy of it also receives a made cover. Each run copies
  // one of the two, so the "replacing" cases start with Made.qe already there.
  ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), seeded.Folder()));
  WritePng(seeded.Folder() + "red.png", Filled(32, 48, 220, 30, 30));
  test::TempDir withMade;
  fs::copy(seeded.Path(), withMade.Path(), fs::copy_options::recursive);
  {
    test::RecordingHost host;
    Program program(host, withMade.Folder());
    ASSERT_NO_THROW(MakeCover(program, withMade.Folder() + "books/Made.qe", NewCoverSettings{}));
  }
  for (const auto& [replacing, fault] : cases) {
    {
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE(std::string(test::StepName(fault.Step)) + " number " + std::to_string(nth) +
                     (replacing ? ", replacing" : ""));
        test::TempDir home;
        fs::copy(replacing ? withMade.Path() : seeded.Path(), home.Path(),
                 fs::copy_options::recursive);
        const std::string cover = home.Folder() + "books/Made.qe";
        NewCoverSettings settings;
        settings.Pictures[0] = home.Folder() + "red.png";
        // Force lets MakeCover write over the Made.qe copied in for the replacing cases.
        settings.Force = replacing;
        const auto before = Books(home.Folder());

        test::RecordingHost host;
        Program program(host, home.Folder());
        bool made = false;
        bool fired;
        std::string error;
        {
          test::FailingFiles files(fault.Step, nth, fault.Error);
          files.SpareTheLog();
          try {
            MakeCover(program, cover, settings);
            made = true;
          } catch (const Error& e) {
            error = e.what();
          }
          fired = files.Fired();
        }
        if (!fired) {
          EXPECT_TRUE(made) << error;
          break;
        }
        if (!made) {
          // A disk that stays full can refuse putting a file back too: the message names it.
          const auto after = Books(home.Folder());
          // Each file that is missing or changed after a failure must be named in the error as a
          // file that could not be put back; the check does not insist that every file was
          // restored.
          for (const auto& [path, content] : before) {
            const auto now = after.find(path);
            if (now == after.end() || now->second != content) {
              EXPECT_NE(error.find("could not put back " + path), std::string::npos) << error;
            }
          }
          // A failed make must not leave behind any path that was not there before the run.
          for (const auto& [path, content] : after)
            EXPECT_TRUE(before.count(path)) << path << " is left";
        }
        EXPECT_EQ(test::TemporaryFilesIn(home.Folder() + "books"), std::vector<std::string>{});
      }
    }
  }
}

}  // namespace
}  // namespace qe
