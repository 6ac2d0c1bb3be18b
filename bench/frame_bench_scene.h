#pragma once
// The scene the frame benchmarks draw: the default BOOK with table, reflection, shadow and ten
// items, headless, in a throw-away program folder seeded from the build folder. Header only:
// every benchmark source is a program of its own.

#include <GL/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/error.h"
#include "app/null_host.h"
#include "app/program.h"
#include "app/program_folder.h"
#include "codecs/jpeg.h"
#include "document/book_folder.h"
#include "document/cover_defaults.h"
#include "document/cover_view.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "session/headless_session.h"

namespace qe::bench {

// Messages go to stderr; the clock stands still so every frame draws the same picture.
class BenchHost : public NullHost {
 public:
  void MessageBox(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  std::uint32_t Ticks() override { return 0; }
};

[[noreturn]] inline void Fail(const std::string& why) {
  std::fprintf(stderr, "benchmark set-up failed: %s\n", why.c_str());
  std::exit(1);
}

inline std::string MakeProgramFolder() {
  namespace fs = std::filesystem;
  // The executable lies in <build>/bench; the shipped resources in <build>.
  const std::string build = fs::read_symlink("/proc/self/exe").parent_path().parent_path().string();
  std::string pattern = (fs::temp_directory_path() / "quirelle-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) Fail("no temporary folder");
  try {
    SeedProgramFolder(build + "/", pattern + "/");
  } catch (const Error& e) {
    Fail(e.what());
  }
  return pattern + "/";
}

class BenchScene {
 public:
  BenchScene(int width, int height) : folder_(MakeProgramFolder()), program_(host_, folder_) {
    HeadlessOptions options;
    options.Width = width;
    options.Height = height;
    try {
      session_ = HeadlessSession::Start(program_, options);
    } catch (const Error& e) {
      Fail(e.what());
    }
    frame().Settings.Rotation = false;
    ResetView(program_);  // the start view of a new cover
    LayOutCover();
  }
  ~BenchScene() {
    session_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  BenchScene(const BenchScene&) = delete;
  BenchScene& operator=(const BenchScene&) = delete;

  Program& program() { return program_; }
  Renderer& frame() { return session_->Frame(); }

 private:
  // Ten items on the front, back and spine, with pictures of their own and every plain
  // texturing method.
  void LayOutCover() {
    tCover& cover = program_.Cover;
    cover.DrawTable = cover.Reflection = cover.Shadow = 1;
    cover.ItemCount = 10;
    const std::string book = BookFolder(program_.AppPath, cover);
    std::filesystem::create_directories(book);
    for (int i = 0; i < 10; ++i) {
      tCoverItem& item = cover.Items[i];
      SetItemDefaults(item);
      const int faces[] = {0, 0, 0, 0, 4, 4, 4, 1, 1, 0};
      item.Face = faces[i];
      item.PosX = -1.5f + 0.8f * static_cast<float>(i % 4);
      item.PosY = -1.8f + 0.9f * static_cast<float>(i % 5);
      item.Width = 0.6f;
      item.Height = 0.4f;
      item.Method = i % 5;
      Bitmap picture(128, 64);
      for (std::size_t p = 0; p < picture.Pixels.size(); ++p)
        picture.Pixels[p] = static_cast<std::uint8_t>((p * (i + 3)) % 251);
      const std::string file = ItemPictureFile(book, i);
      WriteJpeg(file, picture);
      const int modes[] = {0, 3, 5, 6, 7};
      session_->Scene().LoadConvertedTexture(ItemSlot(i), file, modes[item.Method]);
    }
  }

  std::string folder_;
  BenchHost host_;
  Program program_;
  std::unique_ptr<HeadlessSession> session_;
};

// Median wall time in milliseconds of runs calls of work, after one call to warm up.
inline double MedianMs(int runs, const std::function<void()>& work) {
  work();
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace qe::bench
