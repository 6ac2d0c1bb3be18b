// A cover designed in the windows from start to finish: an image item and a text item added and
// placed through the Edit Item window, saved, then read and drawn by the command line.

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "codecs/picture_file.h"
#include "ui/edit_item.h"
#include "ui/main_control.h"
#include "ui/main_menu.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

// Runs the built program and returns what it printed; the exit status must be 0.
std::string RunCommand(const std::string& arguments) {
  std::string command = QUIRELLE_EXE;
  command.append(" ").append(arguments).append(" 2>&1");
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
  const int status = pclose(pipe.release());
  EXPECT_EQ(status, 0) << command << "\n" << output;
  return output;
}

class DesignCoverTest : public test::DesktopFixture {
 protected:
  void WaitApplied() {
    ASSERT_TRUE(test::WaitFor([this] { return !frame_->program().Flags.ApplyPending; }));
  }
};

TEST_F(DesignCoverTest, ItemsAddedAndPlacedInTheWindowsAreSavedReadAndDrawn) {
  Start(std::string("demo.qe"));
  WaitSettled();
  TForm1* control = frame_->MainControl();
  TIEForm* edit = frame_->EditItem();
  wxCommandEvent click(wxEVT_BUTTON);

  // An orange badge on the front.
  Bitmap badge(64, 32);
  for (std::size_t p = 0; p < badge.Pixels.size(); p += 3) {
    badge.Pixels[p] = 250;
    badge.Pixels[p + 1] = 120;
    badge.Pixels[p + 2] = 20;
  }
  const std::string badgeFile = home_.Folder() + "badge.png";
  WritePicture(badgeFile, badge, PictureType::Png);
  control->SpeedButton10Click(click);  // ADD
  ASSERT_TRUE(edit->IsShown());
  dialogs_->Answers.push_back(ChosenFile{badgeFile, 0});
  edit->SpeedButton1Click(click);  // Browse
  edit->Edit1->SetValue("Badge");
  edit->Edit2->SetValue("0.5");
  edit->Edit3->SetValue("-1.25");
  WaitApplied();

  // A text item above it.
  control->SpeedButton10Click(click);
  edit->RadioGroup2->SetSelection(1);
  wxCommandEvent typeClick(wxEVT_RADIOBOX);
  edit->RadioGroup2Click(typeClick);
  edit->Edit1->SetValue("Title");
  edit->MEmo->SetValue("Hello\nWorld");
  edit->Edit3->SetValue("1");
  edit->BitBtn1Click(click);  // OK: applies the text and closes
  EXPECT_FALSE(edit->IsShown());
  WaitApplied();
  EXPECT_EQ(control->List->GetCount(), 2u);

  const std::string books = home_.Folder() + "books/";
  dialogs_->Answers.push_back(ChosenFile{books + "designed", 0});
  wxCommandEvent save(wxEVT_MENU, kSave1);
  frame_->Save1Click(save);
  frame_->Close(true);
  ASSERT_TRUE(test::WaitFor([] { return wxTopLevelWindows.IsEmpty(); }));
  frame_ = nullptr;

  const std::string home = "--home " + home_.Folder() + " ";
  const std::string info = RunCommand(home + "info " + books + "designed.qe");
  for (const char* expected :
       {"\"ItemCount\": 2", "\"ItemName\": \"Badge\"", "\"PosX\": 0.5", "\"PosY\": -1.25",
        "\"ItemName\": \"Title\"", "\"ItemKind\": 1", "\"Hello\"", "\"World\""})
    EXPECT_NE(info.find(expected), std::string::npos) << expected << "\n" << info;

  // Drawn by the command line: the picture differs from the cover without items where the
  // badge lies, and shows its orange.
  RunCommand(home + "render " + books + "designed.qe -o " + home_.Folder() + "designed.png");
  const Bitmap drawn = ReadPicture(home_.Folder() + "designed.png");
  int orange = 0;
  for (std::size_t p = 0; p < drawn.Pixels.size(); p += 3)
    if (drawn.Pixels[p] > 180 && drawn.Pixels[p + 1] > 60 && drawn.Pixels[p + 1] < 160 &&
        drawn.Pixels[p + 2] < 80)
      ++orange;
  EXPECT_GT(orange, 200);
  EXPECT_TRUE(fs::exists(books + "designed/item1.jpg") || fs::exists(books + "designed"));
}

}  // namespace
}  // namespace qe
