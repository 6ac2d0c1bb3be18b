// The render command's other outputs: pictures with alpha, smoothed edges, turntables and many
// covers in one run.

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/program.h"
#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "codecs/rgba_png.h"
#include "document/cover_defaults.h"
#include "document/save_book.h"
#include "support/test_support.h"
#include "textures/filters.h"
#include "textures/resample.h"

namespace qe {
namespace {

using test::ExpectRefusals;
using test::Filled;
using test::ReadFile;
using test::Refusal;
using test::RunQuirelle;
using test::RunResult;
using test::TempDir;

namespace fs = std::filesystem;

// With this layout the colour is red 0x99, green 0x66 and blue 0x33. The transparency test unpacks
// it from the low byte up.
constexpr std::uint32_t kBackColour = 0x00336699;  // 0x00BBGGRR

// A program folder with two covers of one book folder's pictures: "Plain", a BOOK without table
// or background picture over a plain colour, with its shadow; and "Art", the same book on the
// table with reflection, shadow, background picture and an item, seen from elsewhere; and
// "Small", of another size.
class RenderOutputTest : public ::testing::Test {
 protected:
  // The three book folders get the same pictures. Each cover then differs only in what its Save
  // call changes.
  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder()));
    for (const char* name : {"Plain", "Art", "Small"}) {
      const std::string book = home_.Folder() + "books/" + name + "/";
      fs::create_directories(book);
      Bitmap cover = Filled(64, 64, 220, 30, 30);
      // For the right half (x from 32), red drops to 30 and blue rises to 220. This makes the
      // cover red on the left and blue on the right; green stays 30.
      for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x) cover.Row(y)[3 * x] = 30, cover.Row(y)[3 * x + 2] = 220;
      WriteJpeg(book + "main1.jpg", cover);
      WriteJpeg(book + "main2.jpg", Filled(32, 64, 240, 240, 240));
      WriteJpeg(book + "main3.jpg", Filled(48, 32, 40, 60, 120));
      // The table picture is the shipped table.jpg, which exists only once SeedProgramFolder has
      // run.
      fs::copy_file(home_.Folder() + "table.jpg", book + "main4.jpg");
      WriteJpeg(book + "0.jpg", Filled(32, 16, 250, 220, 0));
    }
    // Plain keeps no table, reflection or background picture. Its shadow lies over the plain back
    // colour.
    Save("Plain", [](tCover& c, ViewState& v) {
      c.Shadow = 1;
      v.Spin = 200;
      v.Pitch = 25;
    });
    Save("Art", [](tCover& c, ViewState& v) {
      c.DrawTable = c.Reflection = c.Shadow = c.DrawBackground = 1;
      c.ItemCount = 1;
      // The item is set to its defaults before only its height is moved. ItemCount 1 makes
      // Items[0] the one item saved.
      SetItemDefaults(c.Items[0]);
      c.Items[0].PosY = 1.2f;
      v.Spin = 150;
      v.Pitch = 10;
    });
    Save("Small", [](tCover& c, ViewState& v) {
      c.DrawTable = c.Shadow = 1;
      c.BackPictureWidth = 96;
      c.BackPictureHeight = 64;
      v.Spin = 30;
    });
  }

  // Defaults are reset before the back colour and the 160x120 picture size are set. The change
  // runs after them, so Small's 96x64 overrides the size.
  template <typename Change>
  void Save(const std::string& name, Change change) {
    test::RecordingHost host;
    Program program(host, home_.Folder());
    ResetCoverDefaults(program);
    program.Cover.BackColor = kBackColour;
    program.Cover.BackPictureWidth = 160;
    program.Cover.BackPictureHeight = 120;
    change(program.Cover, program.View);
    // An ASSERT inside a void helper only returns from the helper. SetUp goes on to the next
    // cover, and the test is marked failed.
    ASSERT_NO_THROW(SaveBook(program, Cover(name)));
  }

  std::string Cover(const std::string& name) const {
    return home_.Folder() + "books/" + name + ".qe";
  }
  std::string Out(const std::string& name) const { return out_.Folder() + name; }

  // Only the home folder is set, so the tests pass every path in full through Cover and Out.
  RunResult Render(std::vector<std::string> args) {
    args.insert(args.begin(), "render");
    test::RunOptions options;
    options.Home = home_.Folder();
    return RunQuirelle(options, args);
  }

  TempDir home_;
  TempDir out_;
};

// Each option set is drawn twice, once normally and once with --transparent. The two pictures are
// compared pixel by pixel.
TEST_F(RenderOutputTest, ATransparentPictureCarriesTheCoverageAndCompositesBackToTheNormalOne) {
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, std::vector<std::string>{"--hq", "8"},
        std::vector<std::string>{"--smooth", "2", "--hq", "8"}}) {
    std::string shown;
    for (const std::string& a : extra) shown += a + " ";
    std::vector<std::string> normal = {Cover("Plain"), "-o", Out("n.png")};
    std::vector<std::string> cut = {Cover("Plain"), "-o", Out("t.png"), "--transparent"};
    normal.insert(normal.end(), extra.begin(), extra.end());
    cut.insert(cut.end(), extra.begin(), extra.end());
    ASSERT_EQ(Render(normal).status, 0) << shown;
    const RunResult run = Render(cut);
    ASSERT_EQ(run.status, 0) << shown << run.err;
    EXPECT_EQ(run.err, "");
    const Bitmap opaque = ReadPng(Out("n.png"));
    const RgbaBitmap picture = ReadRgbaPng(Out("t.png"));
    // No --size is given, so the picture has the size saved in the cover: the 160x120 that Save
    // sets.
    ASSERT_EQ(picture.Width, 160);
    ASSERT_EQ(picture.Height, 120);
    const auto alphaAt = [&](int x, int y) {
      // Rows of 160 RGBA pixels, byte 3 being alpha. For example, (67,64) is byte (64*160+67)*4+3
      // = 41231.
      return picture.Pixels[(static_cast<std::size_t>(y) * 160 + x) * 4 + 3];
    };
    // The corners show only background, so they must be fully clear. The two points on the middle
    // row fall on the cover's two halves and must be fully opaque.
    EXPECT_EQ(alphaAt(0, 0), 0) << shown;
    EXPECT_EQ(alphaAt(159, 119), 0) << shown;
    EXPECT_EQ(alphaAt(67, 64), 255) << shown << "the cover's red half";
    EXPECT_EQ(alphaAt(93, 64), 255) << shown << "the cover's blue half";

    // The shadow: dark, partly transparent pixels below and behind the book.
    int shadow = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 160; ++x) {
        const std::uint8_t* p = &picture.Pixels[(static_cast<std::size_t>(y) * 160 + x) * 4];
        // A shadow pixel is partly covered (alpha from 1 to 199) and dark in all three channels.
        if (p[3] > 0 && p[3] < 200 && p[0] < 40 && p[1] < 40 && p[2] < 40) ++shadow;
      }
    }
    EXPECT_GT(shadow, 100) << shown;

    // Over the cover's colour it is the normal picture again, up to rounding. Smoothed, the
    // filter's ringing at the outline is cut at black and white where the normal picture keeps
    // it over its colour: there a few values differ more.
    int worst = 0;
    std::size_t off = 0;
    // The back colour unpacked from its 0x00BBGGRR layout: red 0x99, green 0x66, blue 0x33.
    const int background[3] = {kBackColour & 0xFF, (kBackColour >> 8) & 0xFF,
                               (kBackColour >> 16) & 0xFF};
    for (std::size_t i = 0; i < opaque.Pixels.size() / 3; ++i) {
      const std::uint8_t* p = &picture.Pixels[4 * i];
      for (int k = 0; k < 3; ++k) {
        // Over-compositing, where adding 127 before dividing by 255 rounds to the nearest value.
        // For example, with a channel of 200, alpha 128 and back 153: (25600+19431+127)/255 = 177.
        const int over = (p[k] * p[3] + background[k] * (255 - p[3]) + 127) / 255;
        const int difference = std::abs(over - opaque.Pixels[3 * i + k]);
        worst = std::max(worst, difference);
        if (difference > 3) ++off;
      }
    }
    // Only the --smooth case has four extra arguments. The other cases must match within 3 levels
    // everywhere.
    if (extra.size() < 4) {
      EXPECT_LE(worst, 3) << shown;
    } else {
      // Off counts channel values, so the smoothed picture may have fewer than 1% of them more
      // than 3 levels apart.
      EXPECT_LT(off, opaque.Pixels.size() / 100) << shown;
    }
  }
}

// Within a level or two of what Lanczos3 makes of the larger drawing (it divides by the
// filter's weight sum, which the resampler leaves out).
void ExpectReducedFrom(const Bitmap& smooth, const Bitmap& large, const Bitmap& plain,
                       const std::string& shown) {
  // The reference is the large drawing cut to the smoothed picture's size with the filter that
  // FindFilter finds by that name.
  const Bitmap reduced = Resample(large, smooth.Width, smooth.Height, *FindFilter("Lanczos3"));
  ASSERT_EQ(smooth.Pixels.size(), reduced.Pixels.size()) << shown;
  int worst = 0;
  for (std::size_t i = 0; i < reduced.Pixels.size(); ++i)
    worst = std::max(worst, std::abs(smooth.Pixels[i] - reduced.Pixels[i]));
  EXPECT_LE(worst, 3) << shown;
  // Without this check, a smoothed picture identical to the unsmoothed one could not be told apart
  // by the comparison above.
  EXPECT_NE(smooth.Pixels, plain.Pixels) << shown;
}

TEST_F(RenderOutputTest, SmoothingReducesALargerDrawingWithLanczos3) {
  struct Case {
    const char* smooth;
    const char* size;
    const char* large;
    std::vector<std::string> options;
  };
  // Plain's corners show its colour, which smoothing keeps.
  for (const std::string cover : {"Art", "Plain"}) {
    for (const Case& c :
         {Case{"2", "160x120", "320x240", {}}, Case{"3", "50x30", "150x90", {"--hq", "8"}}}) {
      const std::string shown = cover + " --smooth " + c.smooth;
      std::vector<std::string> large = {Cover(cover), "-o", Out("large.png"), "--size", c.large};
      std::vector<std::string> smooth = {Cover(cover), "-o",       Out("s.png"), "--size",
                                         c.size,       "--smooth", c.smooth};
      std::vector<std::string> plain = {Cover(cover), "-o", Out("n.png"), "--size", c.size};
      // All three runs take the same extra options, so they differ only in size and smoothing.
      for (auto* args : {&large, &smooth, &plain}) {
        args->insert(args->end(), c.options.begin(), c.options.end());
        const RunResult run = Render(*args);
        ASSERT_EQ(run.status, 0) << shown << run.err;
      }
      const Bitmap picture = ReadPng(Out("s.png"));
      const Bitmap normal = ReadPng(Out("n.png"));
      ExpectReducedFrom(picture, ReadPng(Out("large.png")), normal, shown);
      if (cover != "Plain") continue;
      // Offset 0 is the top left pixel. Pixels.size() - 3 is the first byte of the bottom right
      // one.
      for (const std::size_t corner : {std::size_t{0}, normal.Pixels.size() - 3})
        for (std::size_t k = 0; k < 3; ++k)
          EXPECT_NEAR(picture.Pixels[corner + k], normal.Pixels[corner + k], 1) << shown;
    }
  }
}

// The turntable's frames turn about the vertical axis from the saved view; frame 0 is the
// picture render draws, and a whole turn comes back to it.
TEST_F(RenderOutputTest, ATurntableWritesNumberedFramesOfOneTurn) {
  ASSERT_EQ(Render({Cover("Art"), "-o", Out("single.png")}).status, 0);
  // The output pattern holds one %03d field, which frame k fills as turn000 to turn003.
  const RunResult run = Render({Cover("Art"), "--turntable", "4", "-o", Out("turn%03d.png")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "") << "no progress line off a terminal";
  EXPECT_EQ(ReadFile(Out("turn000.png")), ReadFile(Out("single.png")));
  std::vector<Bitmap> frames;
  for (const char* name : {"turn000.png", "turn001.png", "turn002.png", "turn003.png"})
    frames.push_back(ReadPng(Out(name)));
  EXPECT_FALSE(fs::exists(Out("turn004.png")));
  // Each frame must differ from the one before, so the view really turns between frames.
  for (std::size_t i = 1; i < frames.size(); ++i)
    EXPECT_NE(frames[i].Pixels, frames[i - 1].Pixels) << i;

  // Half a turn is half a turn, in whatever number of frames.
  ASSERT_EQ(Render({Cover("Art"), "--turntable", "2", "-o", Out("half%d.png")}).status, 0);
  // Frame 1 of 2 is half a turn, 180 degrees. Of 4 frames, that is frame 2, at 2 x 90 degrees.
  EXPECT_EQ(ReadFile(Out("half1.png")), ReadFile(Out("turn002.png")));

  // Transparent frames, and one frame only.
  ASSERT_EQ(
      Render({Cover("Plain"), "--turntable", "1", "--transparent", "-o", Out("c%d.png")}).status,
      0);
  ASSERT_EQ(Render({Cover("Plain"), "--transparent", "-o", Out("c.png")}).status, 0);
  // A one-frame turntable holds only frame 0, which is the plain transparent picture.
  EXPECT_EQ(ReadFile(Out("c0.png")), ReadFile(Out("c.png")));
  EXPECT_FALSE(fs::exists(Out("c1.png")));
}

// The WebP container: RIFF, a VP8X header with the canvas size, ANIM (loop count 0: forever) and
// one ANMF chunk per frame, whose duration the frame rate gives.
struct WebpFacts {
  // Valid stays false unless the RIFF header and every chunk size fit the bytes. Loops stays -1
  // when no ANIM chunk is seen.
  bool Valid = false;
  int Width = 0;
  int Height = 0;
  int Loops = -1;
  std::vector<int> Durations;
  std::vector<std::string> Kinds;  // "VP8 " lossy, "VP8L" lossless
};

WebpFacts ReadWebpFacts(const std::string& bytes) {
  WebpFacts facts;
  // Reads n bytes from at as a little-endian number, building it from the last byte down. For
  // example, the bytes 0x40 0x01 give 0x140 = 320.
  const auto u = [&bytes](std::size_t at, int n) {
    std::uint32_t value = 0;
    for (int i = n - 1; i >= 0; --i)
      value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
  };
  // The RIFF size field counts every byte after the first 8, so it plus 8 must equal the file's
  // length.
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WEBP") != 0 ||
      u(4, 4) + 8 != bytes.size())
    return facts;
  // Each chunk is a 4-byte kind and a 4-byte little-endian size, followed by its data.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string kind = bytes.substr(at, 4);
    const std::size_t size = u(at + 4, 4);
    // A chunk that runs past the end leaves Valid false.
    if (at + 8 + size > bytes.size()) return facts;
    const std::size_t data = at + 8;
    if (kind == "VP8X") {
      // Canvas sides are 24-bit values stored minus one, after 4 bytes of flags. A stored 159
      // reads as 160.
      facts.Width = static_cast<int>(u(data + 4, 3)) + 1;
      facts.Height = static_cast<int>(u(data + 7, 3)) + 1;
    } else if (kind == "ANIM") {
      // ANIM holds a 4-byte background colour, then the 2-byte loop count.
      facts.Loops = static_cast<int>(u(data + 4, 2));
    } else if (kind == "ANMF") {
      // ANMF starts with four 3-byte fields (X, Y, width and height), so the 3-byte duration lies
      // at 12. The frame's own chunks start at 16, after a flags byte.
      facts.Durations.push_back(static_cast<int>(u(data + 12, 3)));
      std::size_t inner = data + 16;
      // An ALPH chunk may come before the image chunk. It is skipped, with its size rounded up to
      // even, to reach the VP8 or VP8L kind.
      if (bytes.compare(inner, 4, "ALPH") == 0) inner += 8 + ((u(inner + 4, 4) + 1) & ~1u);
      facts.Kinds.push_back(bytes.substr(inner, 4));
    }
    // Chunk data is padded to an even length. A size of 13 moves on 14 bytes past the data's
    // start.
    at = data + ((size + 1) & ~std::size_t{1});
  }
  facts.Valid = true;
  return facts;
}

// The frames of an animated WebP as a decoder shows them, whole canvases in RGB.
std::vector<Bitmap> DecodeWebpFrames(const std::string& bytes) {
  std::vector<Bitmap> frames;
  WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
  WebPAnimDecoderOptions options;
  if (!WebPAnimDecoderOptionsInit(&options)) return frames;
  // The decoder is asked for RGBA canvases. The alpha byte is dropped when each one is copied into
  // a 3-byte Bitmap.
  options.color_mode = MODE_RGBA;
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
  if (decoder == nullptr) return frames;
  WebPAnimInfo info;
  WebPAnimDecoderGetInfo(decoder, &info);
  while (WebPAnimDecoderHasMoreFrames(decoder)) {
    std::uint8_t* rgba = nullptr;
    int timestamp = 0;
    // Each call gives the whole canvas as drawn up to this frame, not just the frame's own
    // rectangle.
    if (!WebPAnimDecoderGetNext(decoder, &rgba, &timestamp)) break;
    Bitmap frame(static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height));
    for (std::size_t i = 0; i < frame.Pixels.size() / 3; ++i)
      for (int k = 0; k < 3; ++k) frame.Pixels[3 * i + k] = rgba[4 * i + k];
    frames.push_back(std::move(frame));
  }
  // Reached whether the loop ends normally or breaks. The early returns above come before any
  // decoder exists.
  WebPAnimDecoderDelete(decoder);
  return frames;
}

TEST_F(RenderOutputTest, ATurntableAsOneAnimatedWebp) {
  struct Case {
    std::vector<std::string> options;
    int duration;
    const char* kind;
  };
  // With no options each frame lasts 40 ms, which is 25 a second, and is lossless VP8L. --fps 10
  // gives 1000/10 = 100 ms, and --webp-quality makes the frames lossy VP8.
  for (const Case& c :
       {Case{{}, 40, "VP8L"}, Case{{"--fps", "10", "--webp-quality", "60"}, 100, "VP8 "}}) {
    std::vector<std::string> args = {Cover("Art"), "--turntable", "3", "-o", Out("t.webp")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const RunResult run = Render(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const WebpFacts facts = ReadWebpFacts(ReadFile(Out("t.webp")));
    ASSERT_TRUE(facts.Valid);
    EXPECT_EQ(facts.Width, 160);
    EXPECT_EQ(facts.Height, 120);
    EXPECT_EQ(facts.Loops, 0);
    EXPECT_EQ(facts.Durations, std::vector<int>(3, c.duration));
    EXPECT_EQ(facts.Kinds, std::vector<std::string>(3, c.kind));
  }
  // Lossless, it holds the very frames the numbered pictures hold.
  ASSERT_EQ(Render({Cover("Art"), "--turntable", "3", "-o", Out("t.webp")}).status, 0);
  ASSERT_EQ(Render({Cover("Art"), "--turntable", "3", "-o", Out("t%d.png")}).status, 0);
  const std::vector<Bitmap> frames = DecodeWebpFrames(ReadFile(Out("t.webp")));
  ASSERT_EQ(frames.size(), 3u);
  // Lossless frames must equal the numbered PNG frames byte for byte.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(frames[static_cast<std::size_t>(k)].Pixels,
              ReadPng(Out("t" + std::to_string(k) + ".png")).Pixels)
        << k;
}

// One run, one session: every picture as its own run draws it, whatever came before it.
TEST_F(RenderOutputTest, ManyCoversInOneRunEachAsItsOwnRunDrawsIt) {
  struct Case {
    std::vector<std::string> options;
    const char* extension;
  };
  // The three option sets cover a slow quality setting, another format, and transparency at
  // another size.
  for (const Case& c : {Case{{"--hq", "8"}, ".png"}, Case{{"--format", "bmp"}, ".bmp"},
                        Case{{"--transparent", "--size", "100x80"}, ".png"}}) {
    const std::string folder = Out("many/");
    // With --out-dir, each cover's picture is named after its file, Art.qe giving Art plus the
    // extension.
    std::vector<std::string> args = {Cover("Art"), Cover("Small"), Cover("Plain"), "--out-dir",
                                     folder};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const RunResult run = Render(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* name : {"Art", "Small", "Plain"}) {
      std::vector<std::string> single = {Cover(name), "-o", Out(std::string("one") + c.extension)};
      // The format and its value are left out of the single runs, where -o's extension chooses the
      // format.
      for (const std::string& option : c.options)
        if (option != "--format" && option != "bmp") single.push_back(option);
      ASSERT_EQ(Render(single).status, 0) << name;
      EXPECT_EQ(ReadFile(folder + name + c.extension),
                ReadFile(Out(std::string("one") + c.extension)))
          << name << " " << c.options[0];
    }
    // Cleared so that each option set starts from an empty folder.
    fs::remove_all(folder);
  }
}

// A cover that can't be opened, one whose pictures are gone, and one whose picture can't be
// written are each reported; the pictures before and after them are still written.
TEST_F(RenderOutputTest, ACoverThatCannotBeDrawnIsSkippedAndTheOthersAreWritten) {
  // Plain.qe remains, but its book folder is gone. Reading main1.jpg then fails.
  fs::rename(home_.Folder() + "books/Plain", home_.Folder() + "books/Away");
  // Blocked draws like Art, but a folder sits where its picture goes, so only the write fails.
  fs::copy_file(Cover("Art"), Cover("Blocked"));
  fs::create_directories(Out("d/Blocked.png"));
  // Missing.qe is never made.
  const std::string missing = home_.Folder() + "books/Missing.qe";
  const RunResult run =
      Render({Cover("Blocked"), missing, Cover("Plain"), Cover("Art"), "--out-dir", Out("d")});
  // Status 1 as soon as any cover fails, even though Art's picture was written.
  EXPECT_EQ(run.status, 1);
  for (const std::string& says :
       {"quirelle render: Can't open cover: " + missing,
        "quirelle render: Can't read " + home_.Folder() + "books/Plain/main1.jpg",
        "quirelle render: Can't write " + Out("d/Blocked.png")}) {
    EXPECT_NE(run.err.find(says), std::string::npos) << says << "\n" << run.err;
  }
  EXPECT_FALSE(fs::exists(Out("d/Missing.png")));
  EXPECT_FALSE(fs::exists(Out("d/Plain.png")));
  // The folder in the way is left as it was, not replaced.
  EXPECT_TRUE(fs::is_directory(Out("d/Blocked.png")));
  ASSERT_TRUE(fs::exists(Out("d/Art.png")));
  ASSERT_EQ(Render({Cover("Art"), "-o", Out("art.png")}).status, 0);
  // Art, drawn after three failures in the same run, must match its own separate run.
  EXPECT_EQ(ReadFile(Out("d/Art.png")), ReadFile(Out("art.png")));
}

// Runs quirelle with stderr on a terminal of its own and stdout thrown away; what the terminal
// received, and the exit status.
RunResult RunOnTerminal(const std::vector<std::string>& args) {
  RunResult run;
  int terminal = -1;
  // The child's standard streams go to the new terminal, and the parent reads what it receives
  // through terminal.
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) return run;
  if (child == 0) {
    // The shell redirects stdout to /dev/null, leaving only stderr on the terminal. Exec replaces
    // the shell, so waitpid gets quirelle's own status.
    std::string command = "exec " + test::Quote(QUIRELLE_EXE);
    for (const std::string& a : args) command += " " + test::Quote(a);
    command += " >/dev/null";
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // _exit, so that a failed exec in the forked copy runs none of the test process's exit
    // handlers.
    _exit(127);
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the child has gone
    run.err.append(buffer, static_cast<std::size_t>(n));
  }
  close(terminal);
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal reports -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// On a terminal, long work rewrites one line with its progress and ends it; elsewhere (every
// other test here) stderr stays empty.
TEST_F(RenderOutputTest, LongWorkShowsItsProgressOnATerminal) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> shows;
  };
  // Four frames show 2/4 at 50%. With --hq 8 the percent moves within a picture as well, so 0/2
  // already shows 25%.
  const Case cases[] = {
      {{"--home", home_.Folder(), "render", Cover("Art"), "--turntable", "4", "-o", Out("t%d.png")},
       {"\rquirelle render: 0/4 frames, 0%", "\rquirelle render: 2/4 frames, 50%",
        "\rquirelle render: 4/4 frames, 100%"}},
      {{"--home", home_.Folder(), "render", Cover("Art"), Cover("Plain"), "--out-dir", Out("d"),
        "--hq", "8"},
       {"\rquirelle render: 0/2 pictures, 25%", "\rquirelle render: 1/2 pictures, 50%",
        "\rquirelle render: 2/2 pictures, 100%"}},
      // Drawn twice, over black and over white: each drawing fills half.
      {{"--home", home_.Folder(), "render", Cover("Art"), "-o", Out("t.png"), "--transparent",
        "--hq", "8"},
       {"\rquirelle render: 0/1 pictures, 50%", "\rquirelle render: 1/1 pictures, 100%"}},
  };
  for (const Case& c : cases) {
    const RunResult run = RunOnTerminal(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& line : c.shows)
      EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
    // The terminal turns the closing newline into \r\n.
    ASSERT_GE(run.err.size(), 2u);
    EXPECT_EQ(run.err.substr(run.err.size() - 2), "\r\n") << run.err;
    // Progress lines are rewritten with \r, so the only newline is the closing one.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The percent only goes up.
    int last = 0;
    // Each ", " comes just before a percent. atoi reads its digits up to the %.
    for (std::size_t at = run.err.find(", "); at != std::string::npos;
         at = run.err.find(", ", at + 1)) {
      const int percent = std::atoi(run.err.c_str() + at + 2);
      EXPECT_GE(percent, last) << run.err;
      last = percent;
    }
    // The last percent shown must be 100.
    EXPECT_EQ(last, 100);
  }
  // A single picture is quick: no progress.
  const RunResult quick =
      RunOnTerminal({"--home", home_.Folder(), "render", Cover("Art"), "-o", Out("a.png")});
  EXPECT_EQ(quick.status, 0);
  EXPECT_EQ(quick.err, "");
}

TEST_F(RenderOutputTest, RefusesOptionsThatDoNotGoTogether) {
  const std::string art = Cover("Art");
  const std::string plain = Cover("Plain");
  const std::string png = Out("x.png");
  // --smooth multiplies each side by its factor: 2049 x 4 = 8196 wide, more than 8192.
  const Refusal cases[] = {
      {{art, "-o", Out("x.jpg"), "--transparent"}, "--transparent writes PNG only"},
      {{art, art, "--out-dir", Out("d"), "--format", "jpg", "--transparent"},
       "--transparent writes PNG only"},
      {{art, "-o", Out("t.webp"), "--turntable", "4", "--transparent"},
       "--transparent writes PNG only"},
      {{art, "-o", png, "--smooth", "1"}, "--smooth 1: give 2, 3 or 4"},
      {{art, "-o", png, "--smooth", "5"}, "--smooth 5: give 2, 3 or 4"},
      {{art, "-o", png, "--smooth", "4", "--size", "2049x100"},
       "--smooth 4 would draw 8196x400 pixels, more than 8192 per side"},
      {{art, "-o", Out("t%d.png"), "--turntable", "0"}, "from 1 to 3600"},
      {{art, "-o", Out("t%d.png"), "--turntable", "3601"}, "from 1 to 3600"},
      {{art, "-o", Out("t.png"), "--turntable", "4"}, "must hold one number field"},
      {{art, "-o", Out("t%d%d.png"), "--turntable", "4"}, "must hold one number field"},
      {{art, "-o", Out("t%s.png"), "--turntable", "4"}, "must hold one number field"},
      {{art, "-o", Out("t%d.gif"), "--turntable", "4"}, "must end in .jpg, .jpeg, .bmp or .png"},
      {{art, "-o", Out("t.webp")}, "must end in .jpg, .jpeg, .bmp or .png"},
      {{art, "-o", png, "--fps", "10"}, "--fps goes with --turntable"},
      {{art, "-o", Out("t%d.png"), "--turntable", "4", "--webp-quality", "50"},
       "--webp-quality goes with a .webp turntable"},
      {{art, "-o", Out("t.webp"), "--turntable", "4", "--fps", "0"}, "from 1 to 100"},
      {{art, "-o", Out("t.webp"), "--turntable", "4", "--webp-quality", "101"}, "from 0 to 100"},
      {{art, plain, "-o", png}, "give --out-dir DIR for several covers"},
      {{art, "-o", png, "--out-dir", Out("d")}, "-o and --out-dir can't be given together"},
      {{art}, "no output file given (-o OUT or --out-dir DIR)"},
      {{art, "-o", png, "--format", "png"}, "--format goes with --out-dir"},
      {{art, "--out-dir", Out("d"), "--format", "gif"}, "--format gif: give png, jpg or bmp"},
      {{art, "--out-dir", Out("d"), "--turntable", "4"}, "--turntable takes one cover and -o"},
      {{art, Out("Art.qe"), "--out-dir", Out("d")}, "two covers would both write"},
  };
  // Each case is run through Render and must be refused with its message. The usage line is handed
  // to the check as well.
  ExpectRefusals(
      cases, [&](const std::vector<std::string>& args) { return Render(args); },
      "Usage: quirelle render COVER.qe... -o OUT|--out-dir DIR");
  // An iterator over out_ equal to the end iterator means no entry at all was made there.
  EXPECT_EQ(fs::directory_iterator(out_.Path()), fs::directory_iterator()) << "nothing written";
}

}  // namespace
}  // namespace qe
