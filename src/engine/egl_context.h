#pragma once
// An off-screen OpenGL context for rendering without a display: EGL on Mesa's surfaceless
// platform, drawing into a framebuffer object with colour (no alpha planes), depth and stencil.

#include <memory>
#include <string>

namespace qe {

class HeadlessContext {
 public:
  // Creates the context, makes it current and binds a framebuffer of the given size.
  // Returns null and sets error when no EGL device or no suitable context can be had.
  static std::unique_ptr<HeadlessContext> Create(int width, int height, std::string& error);

  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  // Replaces the framebuffer with one of the new size (contents undefined) and sets the viewport.
  bool Resize(int width, int height, std::string& error);
  void MakeCurrent();

  int Width() const { return width_; }
  int Height() const { return height_; }

  struct Impl;

 private:
  explicit HeadlessContext(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace qe
