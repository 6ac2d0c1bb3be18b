// The Main Control window's document tabs, driven through their controls' events.

#include "ui/main_control.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/imagpcx.h>
#include <wx/imagtiff.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "app/program.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "engine/texture.h"
#include "render/renderer.h"
#include "textures/main_picture_texture.h"
#include "ui/picture_formats.h"
#include "ui/picture_preview.h"
#include "ui/ui_support.h"

namespace qe {
namespace {

// Colour as plain ints, so a missing texture can be reported as -1 in each channel.
struct Rgb {
  int r, g, b;
};

// Within the few levels a JPEG of one colour may be off by.
::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 4) {
  // Passes when each channel lies within tolerance of the expected one. For example, (203, 38, 41)
  // is near (200, 40, 40) at the default 4, but (205, 40, 40) is not.
  if (std::abs(actual.r - expected.r) <= tolerance &&
      std::abs(actual.g - expected.g) <= tolerance && std::abs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  // The failure text gives both colours, so a mismatch is readable in the test log.
  return ::testing::AssertionFailure()
         << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near ("
         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

// Makes an image with no alpha, every pixel set to colour by one rectangle fill. The casts narrow
// the 0 to 255 values to bytes.
wxImage Solid(int width, int height, Rgb colour) {
  wxImage image(width, height, false);
  image.SetRGB(wxRect(0, 0, width, height), static_cast<unsigned char>(colour.r),
               static_cast<unsigned char>(colour.g), static_cast<unsigned char>(colour.b));
  return image;
}

// A text as it reads, wherever its lines were broken.
std::string Words(const std::string& text) {
  // Each newline becomes one space, so "a\nb" and "a b" give the same words.
  std::string words;
  for (char c : text) words += c == '\n' ? ' ' : c;
  return words;
}

// Every label of the static texts and controls under window.
void CollectLabels(wxWindow* window, std::set<std::string>& labels) {
  // Walks the whole child tree depth first, so labels on nested panels of every notebook page are
  // found; duplicates fold together in the set.
  for (wxWindow* child : window->GetChildren()) {
    labels.insert(Words(child->GetLabel().utf8_string()));
    CollectLabels(child, labels);
  }
}

// Fixture for the Main Control window. It sends each control the event a user action would, with
// the value already set on the control, and reads textures back from the frame's GL context.
class MainControlTest : public test::DesktopFixture {
 protected:
  Program& program() { return frame_->program(); }
  Renderer& renderer() { return frame_->session().Frame(); }
  TForm1& form() { return *frame_->MainControl(); }

  // Handles the event on the control itself, with the int carrying the new state: 1 or 0 for a
  // box, the index for a radio box or list, the position for a slider, and 0 for a button.
  static void Send(wxWindow* control, wxEventType type, int value) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->HandleWindowEvent(event);
  }
  static void Click(wxCheckBox* box, bool on) {
    box->SetValue(on);
    Send(box, wxEVT_CHECKBOX, on);
  }
  static void Choose(wxRadioBox* radio, int item) {
    radio->SetSelection(item);
    Send(radio, wxEVT_RADIOBOX, item);
  }
  static void Slide(wxSlider* slider, int position) {
    slider->SetValue(position);
    Send(slider, wxEVT_SLIDER, position);
  }
  static void Press(wxButton* button) { Send(button, wxEVT_BUTTON, 0); }
  // Selects the row in List and sends the matching list event, as a user's click would.
  void Pick(int index) {
    form().List->SetSelection(index);
    Send(form().List, wxEVT_LISTBOX, index);
  }

  // The texel in the middle of a texture slot; nothing there gives (-1, -1, -1).
  Rgb SlotCentre(int slot, wxSize* size = nullptr) {
    // The context must be current on the canvas before any GL call reads the texture.
    frame_->Canvas()->SetCurrent(*frame_->Context());
    TKGLTextureObject* object = frame_->session().Scene().Texture(slot);
    // A slot with no texture object yields (-1, -1, -1), which no real colour can give.
    if (object == nullptr) return {-1, -1, -1};
    object->Bind();
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    // Alignment 1 packs rows without padding, so the buffer of width*height*4 bytes fits exactly
    // and row r starts at byte r*width*4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A zero-sized level leaves the buffer empty, and then no read is made.
    if (!rgba.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    object->Unbind();
    if (size != nullptr) *size = wxSize(width, height);
    if (rgba.empty()) return {-1, -1, -1};
    // Centre texel: for a 64 by 32 texture that is row 16, column 32, at byte 4*(16*64+32) = 4224.
    const std::uint8_t* p =
        rgba.data() + 4 * (static_cast<std::size_t>(height / 2) * width + width / 2);
    return {p[0], p[1], p[2]};
  }

  // Gives the selected item a picture of one colour and a name, as the Edit Item window does,
  // and waits until the frame has stored it.
  void GiveSelectedItem(const std::string& name, Rgb colour) {
    // The record must be editing the selected item, otherwise the picture below would go to
    // another item.
    EditItemRecord& record = program().EditItem;
    ASSERT_EQ(record.EditedIndex, program().SelectedItem);
    record.Edit1 = name;
    // A 16 by 16 RGB bitmap, filled three bytes at a time with the colour.
    Bitmap picture(16, 16);
    for (std::size_t i = 0; i < picture.Pixels.size(); i += 3) {
      picture.Pixels[i] = static_cast<std::uint8_t>(colour.r);
      picture.Pixels[i + 1] = static_cast<std::uint8_t>(colour.g);
      picture.Pixels[i + 2] = static_cast<std::uint8_t>(colour.b);
    }
    record.Picture = picture;
    record.PictureFile = name + ".png";
    // Both flags and a redraw request are set: the wait below watches ApplyPending, which the
    // frame clears once it has applied the record.
    program().Flags.PictureChanged = true;
    program().Flags.ApplyPending = true;
    frame_->RequestRedraw();
    ASSERT_TRUE(test::WaitFor([&] { return !program().Flags.ApplyPending; }));
  }

  // Reads every row of List in order.
  std::vector<std::string> ListNames() {
    std::vector<std::string> names;
    for (unsigned i = 0; i < form().List->GetCount(); ++i)
      names.push_back(form().List->GetString(i).utf8_string());
    return names;
  }

  // Paths inside the test home folder, where the picture files are written.
  std::string Picture(const std::string& name) { return home_.Folder() + name; }
};

TEST_F(MainControlTest, ShowsItsTabsCaptionsAndDefaults) {
  Start(std::nullopt);
  TForm1& f = form();
  EXPECT_EQ(f.GetTitle(), "Main Control...");
  // Five pages are expected, in this order.
  ASSERT_EQ(f.Pages->GetPageCount(), 5u);
  const char* tabs[] = {"Main", "Text/Images", "Background", "Render", "Log"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(f.Pages->GetPageText(i), tabs[i]);

  EXPECT_EQ(f.RadioGroup2->GetString(0), "BOX");
  EXPECT_EQ(f.RadioGroup2->GetString(1), "BOOK");
  EXPECT_EQ(f.RadioGroup2->GetSelection(), 1);
  for (wxSlider* bar : {f.TrackBar17, f.TrackBar18, f.TrackBar19}) {
    EXPECT_EQ(bar->GetMin(), 10);
    EXPECT_EQ(bar->GetMax(), 100);
    EXPECT_EQ(bar->GetValue(), 50);
  }
  for (wxButton* browse : {f.SpeedButton8, f.SpeedButton9, f.SpeedButton13, f.SpeedButton14})
    EXPECT_EQ(browse->GetLabel(), "Browse");
  EXPECT_EQ(f.SpeedButton10->GetLabel(), "ADD");
  EXPECT_EQ(f.SpeedButton11->GetLabel(), "EDIT");
  EXPECT_EQ(f.SpeedButton12->GetLabel(), "DELETE");
  EXPECT_EQ(f.SpeedButton15->GetLabel(), "Select back color");
  EXPECT_EQ(f.SpeedButton16->GetLabel(), "Autosize output window");
  EXPECT_EQ(f.List->GetCount(), 0u);
  EXPECT_EQ(f.List->GetFont().GetFaceName(), "Liberation Sans");
  EXPECT_EQ(f.List->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);

  // Each box's caption, that it starts unticked, and whether it is visible at start; Wall, Chrome,
  // Stencil fix and Floor v.2 start hidden.
  struct Check {
    wxCheckBox* box;
    const char* caption;
    bool shown;
  } checks[] = {{f.CheckBox23, "Draw static background picture", true},
                {f.CheckBox24, "Draw table", true},
                {f.CheckBox25, "Draw wall", false},
                {f.CheckBox26, "Shadow", true},
                {f.CheckBox27, "Reflection", true},
                {f.CheckBox29, "Chrome", false},
                {f.CheckBox32, "Stencil Reflection fix", false},
                {f.CheckBox33, "Floor v.2", false},
                {f.CheckBox28, "High quality rendering", true},
                {f.CheckBox30, "High quality texture resizing", true},
                {f.CheckBox31, "Cut element edges", true}};
  for (const Check& c : checks) {
    EXPECT_EQ(c.box->GetLabel(), c.caption);
    EXPECT_FALSE(c.box->GetValue()) << c.caption;
    EXPECT_EQ(c.box->IsShown(), c.shown) << c.caption;
  }
  ASSERT_EQ(f.RadioGroup3->GetCount(), 4u);
  const char* passes[] = {"8", "16", "32", "64"};
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(f.RadioGroup3->GetString(i), passes[i]);
  EXPECT_EQ(f.RadioGroup3->GetSelection(), 0);
  EXPECT_EQ(f.ProgressBar1->GetRange(), 100);

  // Every text of the tabs, those without behaviour included.
  std::set<std::string> labels;
  // Labels are gathered from the whole notebook, and both sides go through Words, so a caption
  // broken over several lines still matches.
  CollectLabels(f.Pages, labels);
  for (const char* text : {"Object",
                           "Size",
                           "Texture",
                           "You can modify proportions along X, Y and Z axis:",
                           "X:",
                           "Y:",
                           "Z:",
                           "There are 2 main facture textures.",
                           "Cover",
                           "Root",
                           "Images  +",
                           "Captions",
                           "*) Objects are written in drawing order",
                           "Background",
                           "Table",
                           "Effects",
                           "This feature uses accumulative antialiasing and works slow.\n"
                           "Click box once again to return to work mode.",
                           "-  Anti-aliasing",
                           "-  Soft shadows and reflection",
                           "-  Focus effects",
                           "Quality",
                           "! Dont't touch anything during HQ rendering to avoid bugs. !",
                           "Render only parts of elements which situated directly on the surface.",
                           "Use Lanczos3 filter during automatic resizing textures to power of 2.\n"
                           "Loading of textures will be a bit slow.",
                           "It's recoomended to use this filter during selecting of backround.",
                           "Log"})
    EXPECT_TRUE(labels.count(Words(text))) << text;

  // The new cover's four pictures are in the previews.
  PicturePreview* previews[] = {f.Im1, f.Im2, f.im3, f.Im4};
  // Each preview is expected to hold its main picture at that picture's own size.
  for (int n = 0; n < 4; ++n) {
    const Bitmap& picture = program().MainPictures[static_cast<std::size_t>(n)];
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(previews[n]->PictureSize(), wxSize(picture.Width, picture.Height));
  }
  // Background and Table fill their previews; Cover and Root keep their proportions.
  EXPECT_EQ(f.im3->PictureRect(), wxRect(wxPoint(0, 0), f.im3->GetClientSize()));
  EXPECT_EQ(f.Im4->PictureRect(), wxRect(wxPoint(0, 0), f.Im4->GetClientSize()));
  const wxRect cover = f.Im1->PictureRect();
  const Bitmap& coverPicture = program().MainPictures[0];
  EXPECT_NEAR(static_cast<double>(cover.width) / cover.height,
              static_cast<double>(coverPicture.Width) / coverPicture.Height, 0.05);
}

// A proportion bar is expected to rewrite the cover size from the bar: 75, on a bar that stands at
// 50 for 1, gives 1.5. It also resets the view, so zoom 0.3 becomes 0.71 squared and a near plane
// of 4 becomes 1.
TEST_F(MainControlTest, AProportionBarReappliesEverySettingButNotWhileRefreshing) {
  Start(std::nullopt);
  program().View.Zoom = 0.3;
  program().View.NearPlane = 4;  // as the wheel leaves it
  Slide(form().TrackBar17, 75);
  EXPECT_FLOAT_EQ(program().Cover.SizeX, 1.5f);
  EXPECT_FLOAT_EQ(program().Cover.SizeY, 1.0f);
  EXPECT_DOUBLE_EQ(program().View.Zoom, 0.71 * 0.71);
  EXPECT_DOUBLE_EQ(program().View.NearPlane, 1);

  // While Refreshing is set, bar events must not write back, so SizeY keeps 1 after the bar moves
  // to 20.
  form().Refreshing = true;
  Slide(form().TrackBar18, 20);
  form().Refreshing = false;
  EXPECT_FLOAT_EQ(program().Cover.SizeY, 1.0f);

  // The cover goes back into the controls: its proportions, kind and switches.
  tCover& cover = program().Cover;
  cover.SizeX = 0.5f;
  cover.SizeY = 3.0f;  // beyond the bar
  cover.SizeZ = 1.23f;
  cover.ObjectKind = 0;
  cover.Shadow = 1;
  cover.Chrome = 1;
  Click(form().CheckBox28, true);
  // CoverToControls maps sizes at 50 per unit: 0.5 gives 25, and 3.0 gives 150, held at the bar's
  // maximum of 100. 1.23 gives 61.5, expected as 62.
  frame_->host().CoverToControls();
  EXPECT_EQ(form().TrackBar17->GetValue(), 25);
  EXPECT_EQ(form().TrackBar18->GetValue(), 100);
  EXPECT_EQ(form().TrackBar19->GetValue(), 62);
  EXPECT_EQ(form().RadioGroup2->GetSelection(), 0);
  EXPECT_TRUE(form().CheckBox26->GetValue());
  EXPECT_TRUE(form().CheckBox29->GetValue());
  EXPECT_FALSE(form().CheckBox24->GetValue());
  // CheckBox28 was ticked just before, and the refresh is expected to untick it.
  EXPECT_FALSE(form().CheckBox28->GetValue());
  // Filling the controls wrote nothing back.
  EXPECT_FLOAT_EQ(cover.SizeY, 3.0f);

  // A user's choice through the radio box does write the kind back, unlike the refresh.
  Choose(form().RadioGroup2, 1);
  EXPECT_EQ(cover.ObjectKind, 1);
}

// Three items are added through ADD, each given its own colour. Deleting the middle one is
// expected to shift blue into slot 1 while each slot keeps its own picture.
TEST_F(MainControlTest, AddEditAndDeleteKeepEveryItemWithItsOwnPicture) {
  Start(std::nullopt);
  int editShown = 0;
  // Counts calls of the hook that shows the Edit Item window: once per ADD and once for EDIT.
  form().OnShowEditItem = [&editShown] { ++editShown; };
  const Rgb colours[] = {{220, 30, 30}, {30, 200, 40}, {40, 50, 210}};
  const char* names[] = {"red", "green", "blue"};
  for (int i = 0; i < 3; ++i) {
    Press(form().SpeedButton10);
    ASSERT_EQ(program().Cover.ItemCount, i + 1);
    EXPECT_EQ(form().List->GetSelection(), i);
    EXPECT_EQ(program().SelectedItem, i);
    EXPECT_EQ(program().EditItem.EditedIndex, i);
    // New items are listed as "unnamed item" until GiveSelectedItem names them.
    EXPECT_EQ(form().List->GetString(static_cast<unsigned>(i)), "unnamed item");
    GiveSelectedItem(names[i], colours[i]);
  }
  EXPECT_EQ(editShown, 3);
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"red", "green", "blue"}));

  // Picking a row selects that item and loads its fields into the edit record.
  Pick(1);
  EXPECT_EQ(program().SelectedItem, 1);
  EXPECT_EQ(program().EditItem.Edit1, "green");
  Press(form().SpeedButton11);
  EXPECT_EQ(editShown, 4);

  // DELETE removes the selected green item; the selection falls to row 0 and the record reloads
  // red.
  Press(form().SpeedButton12);
  ASSERT_EQ(program().Cover.ItemCount, 2);
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"red", "blue"}));
  EXPECT_EQ(form().List->GetSelection(), 0);
  EXPECT_EQ(program().EditItem.Edit1, "red");
  EXPECT_TRUE(Near(SlotCentre(ItemSlot(0)), colours[0]));
  EXPECT_TRUE(Near(SlotCentre(ItemSlot(1)), colours[2]));

  // The place the last item left holds its old picture still; a new item there has none.
  Press(form().SpeedButton10);
  // Slot 2 still held blue's old texture after the delete, yet a new item there is expected to
  // have none, shown by -1.
  EXPECT_EQ(SlotCentre(ItemSlot(2)).r, -1);
  EXPECT_EQ(ListNames(), (std::vector<std::string>{"red", "blue", "unnamed item"}));

  // Each action leaves its own line in the Log tab.
  const std::vector<std::string> log = LogTabMessages();
  for (const char* line : {"New item", "Edit item", "Removing item"})
    EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
  EXPECT_TRUE(dialogs_->Messages.empty()) << dialogs_->Messages.front();
}

// Each box is ticked, then unticked, and its ByteBool field must follow as 1 and then 0.
TEST_F(MainControlTest, DocumentCheckBoxesWriteTheirFields) {
  Start(std::nullopt);
  const tCover& cover = program().Cover;
  struct Case {
    wxCheckBox* box;
    // Pointers into the cover let each field be read live after every click.
    const ByteBool* field;
  } cases[] = {{form().CheckBox23, &cover.DrawBackground},    {form().CheckBox24, &cover.DrawTable},
               {form().CheckBox25, &cover.DrawWall},          {form().CheckBox26, &cover.Shadow},
               {form().CheckBox30, &cover.HQTextureResizing}, {form().CheckBox31, &cover.CutEdges}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->GetLabel().utf8_string());
    Click(c.box, true);
    EXPECT_EQ(*c.field, 1);
    Click(c.box, false);
    EXPECT_EQ(*c.field, 0);
  }
}

// Ctrl+Enter on the canvas shows the three hidden boxes but not Draw wall. Ticking Reflection is
// then expected to read Chrome, Stencil fix and Floor v.2 from their boxes too, even though they
// were set without events.
TEST_F(MainControlTest, ReflectionReadsTheHiddenBoxesThatCtrlEnterShows) {
  Start(std::nullopt);
  TForm1& f = form();
  frame_->Canvas()->SetFocus();
  // The key event is filled in by hand with Enter and Ctrl, then given to the frame's key handler
  // directly.
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = WXK_RETURN;
  key.SetControlDown(true);
  frame_->FormKeyDown(key);
  ASSERT_TRUE(program().HiddenChecksVisible);
  for (wxCheckBox* box : {f.CheckBox29, f.CheckBox32, f.CheckBox33}) EXPECT_TRUE(box->IsShown());
  EXPECT_FALSE(f.CheckBox25->IsShown());

  f.CheckBox29->SetValue(true);
  f.CheckBox32->SetValue(true);
  Click(f.CheckBox27, true);
  EXPECT_EQ(program().Cover.Reflection, 1);
  EXPECT_EQ(program().Cover.Chrome, 1);
  EXPECT_TRUE(renderer().Settings.StencilFloor);
  EXPECT_FALSE(renderer().Settings.FloorV2);

  // Any of the four reads all of them.
  f.CheckBox27->SetValue(false);
  // Reflection was unticked without an event, so only this click on Floor v.2 brings the current
  // states into the cover.
  Click(f.CheckBox33, true);
  EXPECT_EQ(program().Cover.Reflection, 0);
  EXPECT_EQ(program().Cover.Chrome, 1);
  EXPECT_TRUE(renderer().Settings.FloorV2);
}

// Ticking High quality is expected to render with the chosen pass count until HighQualityDone is
// set and the progress bar is full. Choosing 16 passes then starts another render.
TEST_F(MainControlTest, QualityChangedDuringHighQualityMakesANewPictureWithItsPasses) {
  Start(std::nullopt);
  // Log lines before this mark belong to start-up and are left out of the count below.
  const std::size_t mark = LogTabMessages().size();
  Click(form().CheckBox28, true);
  ASSERT_TRUE(test::WaitFor([&] { return program().Cover.HighQualityDone != 0; }));
  EXPECT_EQ(program().Cover.QualityPasses, 8);
  EXPECT_EQ(form().ProgressBar1->GetValue(), 100);

  // Resetting the bar lets the second check see that the new render filled it again.
  form().ProgressBar1->SetValue(0);
  Choose(form().RadioGroup3, 1);
  EXPECT_EQ(program().Cover.QualityPasses, 16);
  ASSERT_TRUE(test::WaitFor([&] { return program().Cover.HighQualityDone != 0; }));
  EXPECT_EQ(form().ProgressBar1->GetValue(), 100);

  std::vector<std::string> layers;
  const std::vector<std::string> log = LogTabMessages();
  for (std::size_t i = mark; i < log.size(); ++i)
    if (log[i].rfind("Number of layers = ", 0) == 0) layers.push_back(log[i]);
  // One "Number of layers" line is expected per render, in the order of the pass counts.
  EXPECT_EQ(layers, (std::vector<std::string>{"Number of layers = 8", "Number of layers = 16"}));

  Click(form().CheckBox28, false);
  EXPECT_EQ(program().Cover.HighQuality, 0);
}

// The colour dialog is expected to open on white, then on the colour last chosen. 0x1E140A packs
// 30, 20 and 10, with red in the low byte.
TEST_F(MainControlTest, TheColourDialogSetsTheBackColourAndAutosizeIsRequested) {
  Start(std::nullopt);
  dialogs_->Colours.push_back(wxColour(10, 20, 30));
  Press(form().SpeedButton15);
  ASSERT_EQ(dialogs_->ColoursAsked.size(), 1u);
  EXPECT_EQ(dialogs_->ColoursAsked[0], wxColour(255, 255, 255));
  EXPECT_EQ(program().Cover.BackColor, 0x1E140Au);

  // With no colour queued the dialog cancels and the colour stays, yet "Setting back color" is
  // logged for both presses.
  Press(form().SpeedButton15);  // cancelled
  EXPECT_EQ(program().Cover.BackColor, 0x1E140Au);
  EXPECT_EQ(dialogs_->ColoursAsked.back(), wxColour(10, 20, 30));
  const std::vector<std::string> log = LogTabMessages();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Setting back color"), 2);

  // Autosize is expected to give the canvas client area the background picture's 400 by 300. The
  // frame clears AutosizeRequest when it acts.
  program().Cover.BackPictureWidth = 400;
  program().Cover.BackPictureHeight = 300;
  Press(form().SpeedButton16);
  ASSERT_TRUE(test::WaitFor([&] { return !program().Flags.AutosizeRequest; }));
  WaitSettled();
  EXPECT_EQ(frame_->Canvas()->GetClientSize(), wxSize(400, 300));
}

// Each Browse button loads a 64 by 32 solid picture, in its own format, into its preview and then,
// after the frame reloads it, into its texture slot. The cover picture also fills kCoverCopySlot.
TEST_F(MainControlTest, BrowseTakesEachMainPictureIntoItsPreviewAndTexture) {
  Start(std::nullopt);
  // PCX and TIFF handlers are added only if missing, because the pictures below are saved in those
  // formats.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PCX) == nullptr) wxImage::AddHandler(new wxPCXHandler);
  if (wxImage::FindHandler(wxBITMAP_TYPE_TIFF) == nullptr) wxImage::AddHandler(new wxTIFFHandler);
  struct Case {
    int n;
    wxButton* browse;
    PicturePreview* preview;
    const char* file;
    wxBitmapType type;
    Rgb colour;
  } cases[] = {
      {1, form().SpeedButton8, form().Im1, "cover.bmp", wxBITMAP_TYPE_BMP, {200, 40, 40}},
      {2, form().SpeedButton9, form().Im2, "root.pcx", wxBITMAP_TYPE_PCX, {40, 190, 60}},
      {3, form().SpeedButton13, form().im3, "back.tif", wxBITMAP_TYPE_TIFF, {50, 60, 200}},
      {4, form().SpeedButton14, form().Im4, "table.bmp", wxBITMAP_TYPE_BMP, {230, 220, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Picture(c.file);
    ASSERT_TRUE(Solid(64, 32, c.colour).SaveFile(path, c.type));
    dialogs_->Answers.push_back(ChosenFile{path, 0});
    Press(c.browse);
    EXPECT_EQ(dialogs_->Asked.back().Kind, "open");
    EXPECT_EQ(dialogs_->Asked.back().Filter, PictureDialogFilter());
    EXPECT_EQ(LogTabMessages().back(), "Loading Texture from " + path);
    EXPECT_EQ(c.preview->PictureSize(), wxSize(64, 32));
    // TextureSlot names which main picture awaits reload, 1 to 4 in Browse order.
    EXPECT_EQ(program().Flags.TextureSlot, c.n);
    ASSERT_TRUE(test::WaitFor([&] { return !program().Flags.TextureReloadRequest; }));
    const int slot = MainPictureSlot(frame_->session().Scene(), c.n);
    wxSize size;
    const Rgb centre = SlotCentre(slot, &size);
    EXPECT_EQ(size, wxSize(64, 32));
    // The table's lower slot fades towards its rim; its middle keeps the picture.
    EXPECT_TRUE(Near(centre, c.colour, c.n == 4 ? 40 : 4));
    if (c.n == 1) {
      EXPECT_TRUE(Near(SlotCentre(kCoverCopySlot), c.colour));
    }
  }
  // The background size comes from the last Background picture, here 64 by 32.
  EXPECT_EQ(program().Cover.BackPictureWidth, 64);
  EXPECT_EQ(program().Cover.BackPictureHeight, 32);
  EXPECT_TRUE(dialogs_->Messages.empty()) << dialogs_->Messages.front();

  // A single pixel shows but asks for no texture.
  const std::string dot = Picture("dot.bmp");
  // A 1 by 1 picture is shown and sets the background size, but raises no reload request.
  ASSERT_TRUE(Solid(1, 1, {9, 9, 9}).SaveFile(dot, wxBITMAP_TYPE_BMP));
  dialogs_->Answers.push_back(ChosenFile{dot, 0});
  Press(form().SpeedButton13);
  EXPECT_EQ(form().im3->PictureSize(), wxSize(1, 1));
  EXPECT_FALSE(program().Flags.TextureReloadRequest);
  EXPECT_EQ(program().Cover.BackPictureWidth, 1);

  // A file that is no picture is named in the message and changes nothing.
  const std::string bad = Picture("bad.gif");
  // A GIF header with no picture data after it.
  test::WriteFile(bad, "GIF89a but nothing more");
  dialogs_->Answers.push_back(ChosenFile{bad, 0});
  Press(form().SpeedButton8);
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  EXPECT_NE(dialogs_->Messages[0].find(bad), std::string::npos) << dialogs_->Messages[0];
  EXPECT_EQ(form().Im1->PictureSize(), wxSize(64, 32));
  // TextureSlot is still the 3 that the one-pixel Background load left, so the failed Cover load
  // changed nothing.
  EXPECT_EQ(program().Flags.TextureSlot, 3);

  // Cancelled: nothing at all.
  const std::size_t logged = LogTabMessages().size();
  // No answer is queued, so the dialog cancels and nothing is logged.
  Press(form().SpeedButton9);
  EXPECT_EQ(LogTabMessages().size(), logged);
}

}  // namespace
}  // namespace qe
