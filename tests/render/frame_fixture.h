#pragma once
// A headless main window for frame tests: a program folder with the shipped resources, the
// start-up of the desktop program, and the picture the frame leaves in the colour buffer. The
// scene is replaced by a drawing of the test's own.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "codecs/bitmap.h"
#include "session/headless_session.h"
#include "support/test_support.h"

namespace qe::test {

using Rgb = std::array<int, 3>;

class FrameTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 64;

  void SetUp() override;

  // A fresh session of the given size; the scene draws nothing until a test says otherwise.
  void Start(int width, int height, std::uint32_t seed = UniformRandom::kDefaultSeed);

  Renderer& frame() { return session_->Frame(); }
  tGLScene& scene() { return session_->Scene(); }

  // The frame as a picture, top row first.
  Bitmap Picture();
  static Rgb At(const Bitmap& picture, int x, int y);

  TempDir home_;
  RecordingHost host_;
  // Log messages of this run, without their time stamps.
  std::vector<std::string>& lines_ = host_.Logged;
  Program program_{host_, home_.Folder()};
  std::unique_ptr<HeadlessSession> session_;
};

// An unlit, untextured square of side 2 × half in the object's plane z = 0.
void DrawFlatSquare(float half, float r, float g, float b);

}  // namespace qe::test
