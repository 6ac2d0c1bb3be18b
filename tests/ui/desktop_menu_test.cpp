// The main window's menus: their captions, and the File commands through the dialogs' answers.

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <filesystem>

#include "document/short_string.h"
#include "ui/main_control.h"
#include "ui/main_menu.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// Each test starts the main window with its own program folder, and the dialogs' answers are
// queued on dialogs_ before the command that asks for them.
class MenuTest : public test::DesktopFixture {
 protected:
  void Click(int id) {
    wxCommandEvent click(wxEVT_MENU, id);
    // The event goes through the frame's own event handling, as a menu choice would; the assertion
    // fails if no handler took the command.
    ASSERT_TRUE(frame_->ProcessWindowEvent(click));
  }
  std::string BookName() { return GetShortString(frame_->program().Cover.BookName); }
};

TEST_F(MenuTest, TheMenusHoldTheirCommandsInOrder) {
  Start(std::nullopt);
  const wxMenuBar* bar = frame_->GetMenuBar();
  // A separator is written as "-", the same way the loop below records it.
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"File", {"New...", "Open...", "Save...", "-", "Export...", "-", "Exit"}},
      {"Window", {"Show Toolbar window", "Show Main Control window", "Show Edit Item window"}},
      {"Help", {"Online manual...", "-", "About..."}},
  };
  ASSERT_EQ(bar->GetMenuCount(), expected.size());
  for (std::size_t m = 0; m < expected.size(); ++m) {
    EXPECT_EQ(bar->GetMenuLabel(m), expected[m].first);
    std::vector<std::string> items;
    for (const wxMenuItem* item : bar->GetMenu(m)->GetMenuItems())
      items.push_back(item->IsSeparator() ? "-" : item->GetItemLabel().utf8_string());
    EXPECT_EQ(items, expected[m].second) << expected[m].first;
  }
}

TEST_F(MenuTest, OpenSaveAndNewGoThroughTheirDialogs) {
  Start(std::nullopt);
  const std::string books = home_.Folder() + "books/";
  EXPECT_EQ(BookName(), "unnamed");

  // Cancelled: the document stays.
  Click(kOpen1);
  // The open dialog was still asked here, which is why three dialogs are counted at the end.
  EXPECT_EQ(BookName(), "unnamed");

  // The queued answer is taken by the next dialog that is asked, here the one Open shows.
  dialogs_->Answers.push_back(ChosenFile{books + "demo.qe", 0});
  Click(kOpen1);
  // Opening leaves the working copy's name.
  EXPECT_EQ(BookName(), "current");
  EXPECT_EQ(frame_->program().Cover.DrawTable, 1);

  // A name without an extension is saved as mine.qe, with its pictures in a folder of the same
  // name.
  dialogs_->Answers.push_back(ChosenFile{books + "mine", 0});
  Click(kSave1);
  EXPECT_TRUE(fs::is_regular_file(books + "mine.qe"));
  EXPECT_TRUE(fs::is_regular_file(books + "mine/main1.jpg"));

  Click(kNew1);
  EXPECT_EQ(BookName(), "unnamed");
  EXPECT_EQ(frame_->program().Cover.DrawTable, 0);

  // The three dialogs are the cancelled open, the answered open and the save; New asks none.
  ASSERT_EQ(dialogs_->Asked.size(), 3u);
  for (const auto& asked : dialogs_->Asked) {
    EXPECT_EQ(asked.Filter, "dorizuru vadazi|*.qe");
    EXPECT_EQ(asked.Folder, books);
  }
  EXPECT_EQ(dialogs_->Asked[1].Kind, "open");
  EXPECT_EQ(dialogs_->Asked[2].Kind, "save");
  // front() is only streamed when the check fails, which means the list holds at least one
  // message.
  EXPECT_TRUE(dialogs_->Messages.empty()) << dialogs_->Messages.front();
  // The frames go on after each command.
  WaitFrames(2);
}

TEST_F(MenuTest, FailuresOfOpenAndSaveAreShown) {
  Start(std::nullopt);
  const std::string broken = home_.Folder() + "books/broken.qe";
  // This file can't be read as a cover, and the save below goes into a folder that doesn't exist,
  // so each command should end in one message.
  test::WriteFile(broken, "not a cover");
  dialogs_->Answers.push_back(ChosenFile{broken, 0});
  Click(kOpen1);
  dialogs_->Answers.push_back(ChosenFile{home_.Folder() + "nowhere/mine.qe", 0});
  Click(kSave1);
  ASSERT_EQ(dialogs_->Messages.size(), 2u);
  EXPECT_EQ(dialogs_->Messages[0], "Can't open cover");
  // rfind from position 0 checks only that the message starts with this text; the rest is free.
  EXPECT_EQ(dialogs_->Messages[1].rfind("Can't save!", 0), 0u) << dialogs_->Messages[1];
  WaitFrames(2);
}

TEST_F(MenuTest, ShowMainControlWindowBringsItBack) {
  Start(std::nullopt);
  // The same pointer is used after Close, so Close must leave the window alive and only hidden.
  frame_->MainControl()->Close();
  EXPECT_FALSE(frame_->MainControl()->IsShown());
  Click(kMainControlwindow1);
  EXPECT_TRUE(frame_->MainControl()->IsShown());
}

TEST_F(MenuTest, ExitLogsAndClosesTheProgram) {
  Start(std::nullopt);
  Click(kExit1);
  ASSERT_TRUE(test::WaitFor([] { return wxTopLevelWindows.IsEmpty(); }));
  // The frame has closed by now, so the test stops pointing at it.
  frame_ = nullptr;
  const std::string log = test::ReadFile(home_.Path() / "log.txt");
  // Only the end of the log is compared, so the exit line must be the last one written, CRLF
  // included.
  EXPECT_EQ(log.substr(log.size() - std::string("   Exit.QUIRELLE\r\n").size()),
            "   Exit.QUIRELLE\r\n");
}

}  // namespace
}  // namespace qe
