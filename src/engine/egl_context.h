#pragma once
// An off-screen OpenGL context for rendering without a display: EGL on Mesa's surfaceless
// platform, drawing into a framebuffer object with colour (no alpha planes), depth and stencil.

#include <memory>

namespace qe {

class HeadlessContext {
 public:
  // Creates the context, makes it current and binds a framebuffer of the given size. Throws Error
  // saying why when no EGL device or no suitable context can be had, or the size is impossible.
  static std::unique_ptr<HeadlessContext> Create(int width, int height);

  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  // Replaces the framebuffer with one of the new size (contents undefined) and sets the viewport.
  // Throws Error when it can't be made; the old framebuffer then stays.
  void Resize(int width, int height);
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
