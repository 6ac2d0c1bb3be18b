#pragma once
// Power-of-two texture sizes for pictures.

namespace qe {

// The smallest power of two not below nine tenths of `length`, at most 1024.
int TextureSideFor(int length);

// Whether a saved picture of width x height has to be resized before it can be a texture. High
// quality resizing also brings sides below 256 up.
bool TextureNeedsResize(int width, int height, bool hqResizing);

struct TextureSize {
  int Width = 0;
  int Height = 0;
};

// The size a picture is resized to.
TextureSize TextureTargetSize(int width, int height, bool hqResizing);

}  // namespace qe
