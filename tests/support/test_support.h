#pragma once
// Shared test helpers: a host that records what the core asks of the window system, temporary
// folders that clean up after themselves, and environment and locale settings that are put back.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/null_host.h"
#include "codecs/bitmap.h"

namespace qe::test {

// The text of the E that fn throws; a test failure, and "", when it throws nothing.
template <typename E, typename Fn>
std::string ThrownText(Fn fn) {
  try {
    fn();
  } catch (const E& e) {
    return e.what();
  }
  ADD_FAILURE() << "nothing was thrown";
  return "";
}

class RecordingHost : public NullHost {
 public:
  void MessageBox(const std::string& text) override { Messages.push_back(text); }
  void RequestQuit() override { ++QuitRequests; }
  void SetTitle(const std::string& text) override { Titles.push_back(text); }
  std::uint32_t Ticks() override { return Now; }
  ScreenSize Screen() override { return ScreenArea; }
  void ShowProgress(int max, const std::string& picture) override {
    ProgressMax = max;
    ProgressPicture = picture;
    ProgressShown = true;
    ProgressSteps = 0;
  }
  void StepProgress(int n) override { ProgressSteps += n; }
  void HideProgress() override { ProgressShown = false; }

  void SwapBuffers() override { FrameCalls.push_back("swap"); }
  void Invalidate() override { FrameCalls.push_back("invalidate"); }
  void AutosizeOutputWindow() override { FrameCalls.push_back("autosize"); }
  void FrameEnded() override { FrameCalls.push_back("frame ended"); }
  void ShowLowFrameRateWindow() override { FrameCalls.push_back("low frame rate window"); }
  void HighQualityStarting() override { FrameCalls.push_back("high quality starting"); }
  void HighQualityProgress(int percent) override { HighQualityPercents.push_back(percent); }

  void LogLine(const std::string& line) override {
    LogLines.push_back(line);
    const std::size_t gap = line.find("   ");
    Logged.push_back(gap == std::string::npos ? line : line.substr(gap + 3));
  }
  void CoverToControls() override { Calls.push_back("controls"); }
  void ItemListRefreshed() override { Calls.push_back("list"); }
  void ItemAdded(int n) override { Calls.push_back("added " + std::to_string(n)); }
  void ItemRenamed(int i) override { Calls.push_back("renamed " + std::to_string(i)); }
  void HideEditItemWindow() override { Calls.push_back("hide edit"); }
  void ItemSelected(int i) override { Calls.push_back("selected " + std::to_string(i)); }
  void EditItemChanged() override { Calls.push_back("edit item"); }
  void HiddenChecksShown() override { Calls.push_back("hidden checks"); }
  void RotationStopped() override { Calls.push_back("rotation off"); }
  void ZoomTrackBarsChanged(int position) override {
    Calls.push_back("zoom " + std::to_string(position));
  }
  void WindowGeometryChanged() override { Calls.push_back("window"); }

  std::vector<std::string> Messages;
  std::vector<std::string> Titles;
  int QuitRequests = 0;
  std::uint32_t Now = 0;
  ScreenSize ScreenArea{1920, 1080};
  int ProgressMax = 0;
  std::string ProgressPicture;
  bool ProgressShown = false;
  int ProgressSteps = 0;
  // The Log tab's lines as shown, and their messages without the time.
  std::vector<std::string> LogLines;
  std::vector<std::string> Logged;
  // What the tool windows were told about the document, and what the frame asked of the window.
  std::vector<std::string> Calls;
  std::vector<std::string> FrameCalls;
  std::vector<int> HighQualityPercents;
};

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The folder as a program folder path, with a trailing '/'.
  std::string Folder() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// One colour everywhere.
Bitmap Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

// The build folder, where the executable and its shipped resources lie.
std::string BuildFolder();

// Sets (or, given no value, removes) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A locale of the tests' own, so no installed locale is needed: its short date reads like
// "14.11.2023" and its long time like "22h13m20s". Compiled with the system's localedef once per
// test program into a temporary folder, which LOCPATH must name when the locale is chosen.
struct MadeUpLocale {
  std::string Folder;  // for LOCPATH; empty when localedef could not make the locale
  std::string Name;
};
const MadeUpLocale& MadeUpTimeLocale();

// Chooses the C library's time locale for the life of the object; Ok() is false when the
// system does not have it.
class ScopedTimeLocale {
 public:
  explicit ScopedTimeLocale(const std::string& name, const std::string& folder = "");
  ~ScopedTimeLocale();
  ScopedTimeLocale(const ScopedTimeLocale&) = delete;
  ScopedTimeLocale& operator=(const ScopedTimeLocale&) = delete;
  bool Ok() const { return ok_; }

 private:
  std::string old_;
  bool ok_ = false;
};

}  // namespace qe::test
