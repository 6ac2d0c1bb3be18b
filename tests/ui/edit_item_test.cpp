// The Edit Item window: its controls, and an item edited through them until the frame draws it.

#include "ui/edit_item.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "codecs/picture_file.h"
#include "document/book_folder.h"
#include "document/cover_items.h"
#include "document/short_string.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "render/renderer.h"
#include "textures/edit_item_window.h"
#include "ui/item_preview.h"
#include "ui/main_control.h"
#include "ui/main_menu.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

// Fixture that reaches the started frame's program, its Edit Item window and the record that
// window edits, and fires control events directly rather than through the mouse.
class EditItemWindowTest : public test::DesktopFixture {
 protected:
  // Each accessor goes through frame_, so it is only valid after Start has created the frame.
  Program& program() { return frame_->program(); }
  TIEForm& form() { return *frame_->EditItem(); }
  EditItemRecord& record() { return program().EditItem; }

  // Builds the event that a user action on control would send and processes it on that control.
  // The default type suits buttons; other controls pass their own type.
  static void Click(wxWindow* control, wxEventType type = wxEVT_BUTTON) {
    wxCommandEvent click(type, control->GetId());
    click.SetEventObject(control);
    // Radio boxes and sliders carry their current position in the event's int, read back from the
    // control. Callers therefore set the control's value first and then click it, as the tests
    // below do.
    if (auto* radio = dynamic_cast<wxRadioBox*>(control)) click.SetInt(radio->GetSelection());
    if (auto* slider = dynamic_cast<wxSlider*>(control)) click.SetInt(slider->GetValue());
    control->ProcessWindowEvent(click);
  }

  // An item added as "ADD" adds it, shown in the window.
  int AddShownItem() {
    // AddItem is expected to succeed and to select the new item. FillItemWindow then loads that
    // item into the window, which must happen before any edit is made through the window's
    // controls.
    EXPECT_TRUE(AddItem(program()));
    const int i = program().SelectedItem;
    FillItemWindow(program(), i);
    return i;
  }

  // Waits until the frame has taken the pending apply, then two more frames so the change is drawn
  // before a picture or texture is checked. A failed ASSERT here returns only from this helper.
  void WaitApplied() {
    ASSERT_TRUE(test::WaitFor([&] { return !program().Flags.ApplyPending; }));
    WaitFrames(2);
  }

  std::string Text(const wxTextCtrl* edit) { return edit->GetValue().utf8_string(); }
};

// Copies every entry of a choice or list control in order as UTF-8, so a whole list can be
// compared in one expectation.
std::vector<std::string> Items(const wxControlWithItems* list) {
  std::vector<std::string> items;
  for (unsigned i = 0; i < list->GetCount(); ++i) items.push_back(list->GetString(i).utf8_string());
  return items;
}

// Checks the hidden start state: the window sits at the Main Control window's x and 40 down. It
// then checks every control's default, and last that choosing Text swaps the image panel for the
// text panel and records type 1.
TEST_F(EditItemWindowTest, ItStartsHiddenBesideTheMainControlWindowWithItsDefaults) {
  Start(std::nullopt);
  WaitSettled();
  TIEForm& f = form();
  EXPECT_FALSE(f.IsShown());
  EXPECT_EQ(f.GetTitle(), "EDIT ITEM");
  EXPECT_EQ(f.GetPosition(), wxPoint(frame_->MainControl()->GetPosition().x, 40));

  // The "Properties" heading sits among the children of the window's first child, so only that
  // level is searched.
  bool heading = false;
  for (const wxWindow* child : f.GetChildren().front()->GetChildren())
    if (const auto* label = dynamic_cast<const wxStaticText*>(child))
      heading = heading || label->GetLabel() == "Properties";
  EXPECT_TRUE(heading);

  EXPECT_EQ(f.RadioGroup2->GetLabel(), "Type");
  EXPECT_EQ(f.RadioGroup2->GetString(0), "Image");
  EXPECT_EQ(f.RadioGroup2->GetString(1), "Text");
  EXPECT_EQ(f.RadioGroup2->GetSelection(), 0);
  EXPECT_EQ(f.RadioGroup1->GetLabel(), "Location");
  EXPECT_EQ(f.RadioGroup1->GetColumnCount(), 3u);
  std::vector<std::string> faces;
  for (unsigned i = 0; i < f.RadioGroup1->GetCount(); ++i)
    faces.push_back(f.RadioGroup1->GetString(i).utf8_string());
  EXPECT_EQ(faces, (std::vector<std::string>{"Front", "Left", "Top", "Right", "Back", "Bottom"}));
  EXPECT_EQ(f.RadioGroup1->GetSelection(), 0);

  EXPECT_EQ(Text(f.Edit1), "Unnamed item");
  for (const wxTextCtrl* edit : {f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6})
    EXPECT_EQ(Text(edit), "0");
  // Expected defaults per bar: the first four run from 0 to 100 and rest at 50, 50, 40 and 40. The
  // fifth, the angle, runs from 0 to 360 and rests at 0.
  const int bars[] = {50, 50, 40, 40, 0};
  const int maxima[] = {100, 100, 100, 100, 360};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(f.TrackBar[k]->GetValue(), bars[k]) << k;
    EXPECT_EQ(f.TrackBar[k]->GetMin(), 0) << k;
    EXPECT_EQ(f.TrackBar[k]->GetMax(), maxima[k]) << k;
  }
  EXPECT_EQ(Items(f.ComboBox1),
            (std::vector<std::string>{"Normal texturing", "Use intensity as alpha channel",
                                      "Black color is transparent", "White color is transparent",
                                      "Use intensity as inversed alpha channel", "Bump mapping",
                                      "Bump mapping with cover texture"}));
  EXPECT_EQ(f.ComboBox1->GetStringSelection(), "Normal texturing");
  EXPECT_EQ(Items(f.ComboBox2),
            (std::vector<std::string>{"Normal", "Additive", "Special 1", "Special 2", "Special 3",
                                      "Special 4", "Special 5"}));
  EXPECT_EQ(f.ComboBox2->GetStringSelection(), "Normal");

  // IP and TP are the image and text panels; with Image chosen, only IP shows.
  EXPECT_TRUE(f.IP->IsShown());
  EXPECT_FALSE(f.TP->IsShown());
  EXPECT_EQ(f.SpeedButton1->GetLabel(), "Browse");
  EXPECT_EQ(f.CheckBox1->GetLabel(), "Autosize");
  EXPECT_TRUE(f.CheckBox1->GetValue());
  EXPECT_EQ(f.Button1->GetLabel(), "Fit picture");
  EXPECT_EQ(f.BitBtn2->GetLabel(), "OK");
  EXPECT_EQ(f.SpeedButton5->GetLabel(), "Font");
  EXPECT_EQ(f.SpeedButton4->GetLabel(), "Apply");
  EXPECT_EQ(f.BitBtn1->GetLabel(), "OK");

  // The type switches the panels.
  f.RadioGroup2->SetSelection(1);
  // SetSelection raises no event by itself, hence the explicit click carrying the new selection.
  Click(f.RadioGroup2, wxEVT_RADIOBOX);
  EXPECT_FALSE(f.IP->IsShown());
  EXPECT_TRUE(f.TP->IsShown());
  EXPECT_EQ(record().Type, 1);
}

// Fills the window from an item set up by hand and expects each field in its control. The bars
// stay at their defaults (PosX 1.5 still leaves bar 0 at 50), and no apply is pending.
TEST_F(EditItemWindowTest, AFillShowsTheItemAndLeavesTheBarsWhereTheyWere) {
  Start(std::string("demo.qe"));
  WaitSettled();
  ASSERT_TRUE(AddItem(program()));
  const int i = program().SelectedItem;
  tCoverItem& item = program().Cover.Items[i];
  SetShortString(item.ItemName, "Seal");
  item.ItemKind = 1;
  item.Face = 2;
  item.PosX = 1.5f;
  item.Angle = 45;
  item.Method = 3;
  SetShortString(item.TextLines[0], "Gold");
  FillItemWindow(program(), i);

  TIEForm& f = form();
  EXPECT_EQ(Text(f.Edit1), "Seal");
  EXPECT_EQ(f.RadioGroup2->GetSelection(), 1);
  EXPECT_EQ(f.RadioGroup1->GetSelection(), 2);
  EXPECT_EQ(Text(f.Edit2), "1.5");
  EXPECT_EQ(Text(f.Edit6), "45");
  EXPECT_EQ(f.ComboBox1->GetSelection(), 3);
  EXPECT_EQ(f.MEmo->GetValue(), "Gold");
  EXPECT_TRUE(f.TP->IsShown());
  EXPECT_EQ(f.TrackBar[0]->GetValue(), 50);
  EXPECT_EQ(f.TrackBar[4]->GetValue(), 0);
  EXPECT_FALSE(program().Flags.ApplyPending);

  // Typing a number moves its bar and waits for the frame.
  f.Edit2->SetValue("1");
  // SetValue sends the text-change event, so the record takes the new text at once. Bar 0 is
  // expected to move from 50 to 70 for the value 1, while the item itself changes only after the
  // frame applies.
  EXPECT_EQ(record().Edit2, "1");
  EXPECT_EQ(f.TrackBar[0]->GetValue(), 70);
  EXPECT_TRUE(program().Flags.ApplyPending);
  WaitApplied();
  EXPECT_FLOAT_EQ(program().Cover.Items[i].PosX, 1);
  // The text line set earlier survives, so applying a position must not touch the item's other
  // fields.
  EXPECT_EQ(GetShortString(program().Cover.Items[i].TextLines[0]), "Gold");
}

// After AddShownItem the edits hold 0, 0, 1, 1 and 0 while the bars are still at 50, 50, 40, 40
// and 0. Moving the angle bar rewrites every edit from the bars, and the expected text shows those
// bar positions give the same numbers back.
TEST_F(EditItemWindowTest, MovingTheAngleBarRewritesAllFiveEditsFromTheBars) {
  Start(std::string("demo.qe"));
  WaitSettled();
  const int i = AddShownItem();  // width and height 1, bars still at 40
  TIEForm& f = form();
  ASSERT_EQ(Text(f.Edit4), "1");
  f.TrackBar[4]->SetValue(120);
  Click(f.TrackBar[4], wxEVT_SLIDER);
  EXPECT_EQ(Text(f.Edit2) + " " + Text(f.Edit3) + " " + Text(f.Edit4) + " " + Text(f.Edit5) + " " +
                Text(f.Edit6),
            "0 0 1 1 120");
  EXPECT_TRUE(program().Flags.ApplyPending);
  WaitApplied();
  EXPECT_FLOAT_EQ(program().Cover.Items[i].Angle, 120);
  EXPECT_FLOAT_EQ(program().Cover.Items[i].Width, 1);

  // Moving the width bar from 40 to 10 gives 0.25, a quarter of the width 1 that bar 40 stood for.
  f.TrackBar[2]->SetValue(10);
  Click(f.TrackBar[2], wxEVT_SLIDER);
  EXPECT_EQ(Text(f.Edit4), "0.25");
  WaitApplied();
  EXPECT_FLOAT_EQ(program().Cover.Items[i].Width, 0.25f);
}

TEST_F(EditItemWindowTest, BrowseGivesTheItemItsPictureSizedForTheFace) {
  Start(std::string("demo.qe"));
  WaitSettled();
  const int i = AddShownItem();
  const std::string picture = home_.Folder() + "wide.png";
  Bitmap wide(200, 100);
  // Every byte is 200, so the picture is a uniform grey; only its size matters here.
  std::fill(wide.Pixels.begin(), wide.Pixels.end(), 200);
  WritePicture(picture, wide, PictureType::Png);
  // The fake dialog answers the next open request with this file and records the request in Asked.
  dialogs_->Answers.push_back(ChosenFile{picture, 0});
  Click(form().SpeedButton1);

  ASSERT_EQ(dialogs_->Asked.size(), 1u);
  EXPECT_EQ(dialogs_->Asked[0].Kind, "open");
  EXPECT_NE(dialogs_->Asked[0].Filter.find("*.png"), std::string::npos);
  EXPECT_EQ(form().Im->Picture().Width, 200);
  EXPECT_EQ(Text(form().Edit4), "1");
  EXPECT_EQ(Text(form().Edit5), "0.5");
  WaitApplied();
  const tCoverItem& item = program().Cover.Items[i];
  EXPECT_EQ(GetShortString(item.PicturePath), picture);
  EXPECT_FLOAT_EQ(item.Width, 1);
  EXPECT_FLOAT_EQ(item.Height, 0.5f);
  // ItemPictureFile names the item's copy inside the book folder derived from the program path and
  // the cover.
  const std::string file = ItemPictureFile(BookFolder(program().AppPath, program().Cover), i);
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_NE(frame_->session().Frame().scene.Texture(ItemSlot(i)), nullptr);
}

// An unreadable file is expected to raise one message naming its path and to leave the record,
// preview and flags unchanged.
TEST_F(EditItemWindowTest, APictureThatCannotBeReadIsNamedAndChangesNothing) {
  Start(std::string("demo.qe"));
  WaitSettled();
  AddShownItem();
  const std::string broken = home_.Folder() + "broken.png";
  test::WriteFile(broken, "not a picture");
  const int width = form().Im->Picture().Width;
  dialogs_->Answers.push_back(ChosenFile{broken, 0});
  Click(form().SpeedButton1);
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  EXPECT_NE(dialogs_->Messages[0].find(broken), std::string::npos) << dialogs_->Messages[0];
  EXPECT_EQ(record().PictureFile, "");
  EXPECT_EQ(form().Im->Picture().Width, width);
  EXPECT_FALSE(program().Flags.ApplyPending);
  EXPECT_FALSE(program().Flags.PictureChanged);
  // Cancelled: nothing at all.
  Click(form().SpeedButton1);
  // With no answer queued the dialog returns nothing, so no second message and no pending apply
  // follow.
  EXPECT_EQ(dialogs_->Messages.size(), 1u);
  EXPECT_FALSE(program().Flags.ApplyPending);
}

// Green text on the front face of the demo book, which faces the camera.
TEST_F(EditItemWindowTest, AnAppliedTextIsDrawnOnTheFace) {
  Start(std::string("demo.qe"));
  WaitSettled();
  // Counts pixels whose green is above 180 while red and blue stay below 80, reading the bitmap as
  // packed RGB triples.
  const auto greenPixels = [](const Bitmap& picture) {
    int count = 0;
    for (std::size_t p = 0; p < picture.Pixels.size(); p += 3)
      if (picture.Pixels[p] < 80 && picture.Pixels[p + 1] > 180 && picture.Pixels[p + 2] < 80)
        ++count;
    return count;
  };
  // Before the text item exists the demo shows almost no such pixels, so the later count of over
  // 500 can only come from the applied text.
  EXPECT_LT(greenPixels(frame_->CaptureFrame()), 20);

  const int i = AddShownItem();
  TIEForm& f = form();
  f.RadioGroup2->SetSelection(1);
  Click(f.RadioGroup2, wxEVT_RADIOBOX);
  // The memo's lines, including the empty middle one, go into MemoLines as the memo changes.
  f.MEmo->SetValue("QUIRELLE\n\nEDITION");
  EXPECT_EQ(record().MemoLines, (std::vector<std::string>{"QUIRELLE", "", "EDITION"}));
  // The queued font answer is green 0x00FF00, bold, size 40. FontsAsked then shows the dialog
  // opened with Arial 26 as the current font.
  dialogs_->Fonts.push_back(TextFont{"Liberation Sans", 0x00FF00, fsBold, 40});
  Click(f.SpeedButton5);
  ASSERT_EQ(dialogs_->FontsAsked.size(), 1u);
  EXPECT_EQ(dialogs_->FontsAsked[0].Name, "Arial");
  EXPECT_EQ(dialogs_->FontsAsked[0].Size, 26);

  // The window must be shown for the OK button's closing of it to be observable.
  f.Show();
  Click(f.BitBtn1);  // "OK": apply, then close
  EXPECT_FALSE(f.IsShown());
  // For a text item the picture file is the literal marker "text" until applying renders the text
  // into the item's own picture file, as the PicturePath check expects.
  EXPECT_EQ(record().PictureFile, "text");
  WaitApplied();
  const tCoverItem& item = program().Cover.Items[i];
  EXPECT_EQ(item.ItemKind, 1);
  EXPECT_EQ(item.FontColor, 0x00FF00u);
  EXPECT_EQ(item.FontStyle, fsBold);
  EXPECT_EQ(GetShortString(item.TextLines[2]), "EDITION");
  EXPECT_EQ(GetShortString(item.PicturePath),
            ItemPictureFile(BookFolder(program().AppPath, program().Cover), i));
  EXPECT_GT(greenPixels(frame_->CaptureFrame()), 500);
}

// The item is placed at PosX 0.5 on the Right face (selection 3). Fit picture is then expected to
// set width, height and angle to 0.5, 2.5 and 270, and to move the angle bar to match, before the
// frame applies them.
TEST_F(EditItemWindowTest, FitPictureOnTheRightTurnsTheItemUpright) {
  Start(std::string("demo.qe"));
  WaitSettled();
  const int i = AddShownItem();
  TIEForm& f = form();
  f.Edit2->SetValue("0.5");
  f.RadioGroup1->SetSelection(3);
  Click(f.RadioGroup1, wxEVT_RADIOBOX);
  Click(f.Button1);
  EXPECT_EQ(Text(f.Edit4) + " " + Text(f.Edit5) + " " + Text(f.Edit6), "0.5 2.5 270");
  EXPECT_EQ(f.TrackBar[4]->GetValue(), 270);
  WaitApplied();
  const tCoverItem& item = program().Cover.Items[i];
  EXPECT_EQ(item.Face, 3);
  EXPECT_FLOAT_EQ(item.Angle, 270);
  EXPECT_FLOAT_EQ(item.PosX, 0.5f);
}

// Checks whether Edit Item is shown after the menu entry, a double-click, the high-quality hiding
// rule and a new cover.
TEST_F(EditItemWindowTest, TheMenuDoubleClickAndHighQualityShowAndHideIt) {
  Start(std::string("demo.qe"));
  WaitSettled();
  TIEForm& f = form();
  // kEdititemwindow1 is the Edit Item menu id; the same event is sent before and after an item
  // exists.
  wxCommandEvent menu(wxEVT_MENU, kEdititemwindow1);
  // Without items the entry shows the Main Control window instead.
  frame_->MainControl()->Hide();
  frame_->ProcessWindowEvent(menu);
  EXPECT_FALSE(f.IsShown());
  EXPECT_TRUE(frame_->MainControl()->IsShown());

  AddShownItem();
  frame_->ProcessWindowEvent(menu);
  EXPECT_TRUE(f.IsShown());
  f.Hide();
  wxMouseEvent twice(wxEVT_LEFT_DCLICK);
  // FormDblClick is called on the frame directly, so the canvas needs no focus.
  frame_->FormDblClick(twice);
  wxMouseEvent up(wxEVT_LEFT_UP);
  frame_->FormMouseUp(up);  // lets go of the mouse the press took
  EXPECT_TRUE(f.IsShown());

  // A high-quality picture: out of the way only when it stands over the main window.
  const WindowGeometry& main = program().Window;
  // Moves pass through the window manager, so each is awaited before HideToolWindowsOverPicture
  // reads the position. Placed 10 pixels right of the main window's right edge, the window stays;
  // placed 10 pixels left of it, over the picture, it is hidden.
  f.Move(main.Left + main.Width + 10, 40);
  ASSERT_TRUE(test::WaitFor([&] { return f.GetPosition().x == main.Left + main.Width + 10; }));
  frame_->HideToolWindowsOverPicture();
  EXPECT_TRUE(f.IsShown());
  f.Move(main.Left + main.Width - 10, 40);
  ASSERT_TRUE(test::WaitFor([&] { return f.GetPosition().x == main.Left + main.Width - 10; }));
  frame_->HideToolWindowsOverPicture();
  EXPECT_FALSE(f.IsShown());

  // A new cover puts it away.
  f.Show();
  // kNew1 is the New menu entry, and starting a new cover is expected to hide the window.
  wxCommandEvent renew(wxEVT_MENU, kNew1);
  frame_->ProcessWindowEvent(renew);
  EXPECT_FALSE(f.IsShown());
}

}  // namespace
}  // namespace qe
