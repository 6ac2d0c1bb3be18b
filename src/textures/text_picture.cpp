/*
 * Draws up to kTextPictureLines lines with Pango on a Cairo RGB24 image surface. Each line is
 * first laid out on a 1x1 scratch surface to measure it, and the measures fix the power-of-two
 * sides. The lines are then laid out again by a LineSetter with the same font settings on the real
 * surface, and the pixels are copied into a three-byte-per-pixel Bitmap. The Releaser aliases tie
 * each Cairo, Pango and GLib object to its release function, so every return or exception frees
 * it.
 */
#include "textures/text_picture.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qe {

namespace {

// The smallest side, so a picture with no text is still 16 by 16.
constexpr int kMinTextSide = 16;
// Keeps a huge Size from asking for a font taller than 2048 pixels.
constexpr int kMaxEmPixels = 2048;

// The release function is a template argument, so each unique_ptr alias stores no function
// pointer.
template <typename T, void (*Release)(T*)>
struct Releaser {
  void operator()(T* p) const {
    if (p != nullptr) Release(p);
  }
};

// Gives g_object_unref the void* signature that Releaser<void, ...> calls, for the context and
// layouts.
void UnrefObject(void* object) {
  g_object_unref(object);
}

using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_t, cairo_surface_destroy>>;
using Cairo = std::unique_ptr<cairo_t, Releaser<cairo_t, cairo_destroy>>;
using FontOptions = std::unique_ptr<cairo_font_options_t,
                                    Releaser<cairo_font_options_t, cairo_font_options_destroy>>;
using FontDescription =
    std::unique_ptr<PangoFontDescription,
                    Releaser<PangoFontDescription, pango_font_description_free>>;
using Attributes = std::unique_ptr<PangoAttrList, Releaser<PangoAttrList, pango_attr_list_unref>>;
using Context = std::unique_ptr<PangoContext, Releaser<void, UnrefObject>>;
using Layout = std::unique_ptr<PangoLayout, Releaser<void, UnrefObject>>;

// The character height a Windows program gives a font of this many points on a 96 dpi screen.
int EmPixels(std::int32_t size) {
  // A size of 0 takes the default of 26 points. Adding 36, half of 72, rounds to nearest: 26
  // points gives 2532/72, which is 35 pixels. A negative size is a pixel height as it stands, so
  // -20 gives 20. The 64-bit arithmetic keeps 96 times any int32 from overflowing.
  const std::int64_t points = size == 0 ? TextFont{}.Size : size;
  const std::int64_t pixels = points > 0 ? (points * 96 + 36) / 72 : -points;
  return static_cast<int>(std::clamp<std::int64_t>(pixels, 1, kMaxEmPixels));
}

// Doubling stops at kTextPictureMaxSide: 300 gives 512, and 5000 gives 1024.
int PowerOfTwoSide(int length) {
  int side = 1;
  while (side < length && side != kTextPictureMaxSide) side *= 2;
  return side;
}

struct Rgb {
  double R, G, B;
};

// Example: 0x0000FF gives red 1, green 0, blue 0, in the 0 to 1 range that Cairo takes.
Rgb ColourOf(TColor colour) {
  return {(colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0};
}

// Lays out lines with one font; the same settings whether measuring or drawing, so a line is
// drawn exactly as wide as it was measured.
class LineSetter {
 public:
  LineSetter(cairo_t* cr, const TextFont& font)
      : context_(pango_cairo_create_context(cr)),
        description_(pango_font_description_new()),
        attributes_(pango_attr_list_new()) {
    FontOptions options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    // Matches the 96 dpi that EmPixels assumes, while the absolute size below is already in pixels
    // times PANGO_SCALE.
    pango_cairo_context_set_resolution(context_.get(), 96);

    // An empty name falls back to the generic family "Sans".
    pango_font_description_set_family(description_.get(),
                                      font.Name.empty() ? "Sans" : font.Name.c_str());
    pango_font_description_set_absolute_size(description_.get(),
                                             double(EmPixels(font.Size)) * PANGO_SCALE);
    pango_font_description_set_weight(
        description_.get(), (font.Style & fsBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(
        description_.get(), (font.Style & fsItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    if (font.Style & fsUnderline)
      pango_attr_list_insert(attributes_.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.Style & fsStrikeOut)
      pango_attr_list_insert(attributes_.get(), pango_attr_strikethrough_new(TRUE));
  }

  // Each call makes a fresh layout from the shared context, description and attributes. Single
  // paragraph mode shows a newline as a glyph instead of breaking, so each line measures one line
  // high.
  Layout Set(const std::string& line) const {
    Layout layout(pango_layout_new(context_.get()));
    PangoLayout* l = static_cast<PangoLayout*>(layout.get());
    pango_layout_set_font_description(l, description_.get());
    pango_layout_set_attributes(l, attributes_.get());
    pango_layout_set_single_paragraph_mode(l, TRUE);
    // Text that is not UTF-8 shows replacement marks rather than being refused.
    gchar* valid = g_utf8_make_valid(line.data(), static_cast<gssize>(line.size()));
    // -1 means the length is taken from the terminating NUL of the validated copy.
    pango_layout_set_text(l, valid, -1);
    g_free(valid);
    return layout;
  }

 private:
  Context context_;
  FontDescription description_;
  Attributes attributes_;
};

struct LineSize {
  int Width = 0;
  int Height = 0;
};

// The logical extents include the font's line spacing and set both the width and the line pitch.
LineSize Measure(const Layout& layout) {
  PangoRectangle logical{};
  pango_layout_get_pixel_extents(static_cast<PangoLayout*>(layout.get()), nullptr, &logical);
  return {logical.width, logical.height};
}

// RGB24 keeps each pixel as a native 32-bit word with red in bits 16 to 23, green in bits 8 to 15
// and blue in bits 0 to 7. Reading whole words keeps this independent of byte order, and the bytes
// are written red, green, blue.
Bitmap FromSurface(cairo_surface_t* surface, int width, int height) {
  // Flushing makes pending drawing reach the pixel data before it is read.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
    std::uint8_t* out = bitmap.Row(y);
    for (int x = 0; x < width; ++x) {
      out[3 * x] = static_cast<std::uint8_t>(in[x] >> 16);
      out[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
      out[3 * x + 2] = static_cast<std::uint8_t>(in[x]);
    }
  }
  return bitmap;
}

}  // namespace

Bitmap RenderTextPicture(const std::vector<std::string>& lines, const TextFont& font) {
  // Lines past 11 are dropped and missing lines stay empty strings.
  std::vector<std::string> text(kTextPictureLines);
  std::copy_n(lines.begin(), std::min<std::size_t>(lines.size(), kTextPictureLines), text.begin());

  // Measured on a surface of its own: the picture's size comes from the measures.
  Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
  Cairo measuring(cairo_create(scratch.get()));
  LineSize sizes[kTextPictureLines];
  {
    const LineSetter setter(measuring.get(), font);
    for (int j = 0; j < kTextPictureLines; ++j) sizes[j] = Measure(setter.Set(text[j]));
  }
  int count = kTextPictureLines;
  while (count > 0 && text[count - 1].empty()) --count;
  int textWidth = kMinTextSide;
  int textHeight = count * sizes[0].Height;
  for (int j = 0; j < kTextPictureLines; ++j) {
    if (text[j].empty()) continue;
    textWidth = std::max(textWidth, sizes[j].Width);
    textHeight = std::max(textHeight, count * sizes[j].Height);
  }
  // With all lines empty, count is 0 and both sides come out at 16.
  textHeight = std::max(textHeight, kMinTextSide);
  const int width = PowerOfTwoSide(textWidth);
  const int height = PowerOfTwoSide(textHeight);

  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  // A surface that Cairo could not make is reported as PictureError.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw PictureError("Can't make a picture for the text");
  Cairo cr(cairo_create(surface.get()));
  // Black text would vanish on the usual black ground.
  const Rgb ground = (font.Color & 0xFFFFFF) == 0 ? Rgb{1, 1, 1} : Rgb{0, 0, 0};
  cairo_set_source_rgb(cr.get(), ground.R, ground.G, ground.B);
  cairo_paint(cr.get());
  const Rgb ink = ColourOf(font.Color);
  cairo_set_source_rgb(cr.get(), ink.R, ink.G, ink.B);
  const LineSetter setter(cr.get(), font);
  for (int j = 0; j < kTextPictureLines; ++j) {
    if (text[j].empty()) continue;
    const Layout layout = setter.Set(text[j]);
    // Example: width 512 and a 300-pixel line give x 106; a line wider than the picture gives a
    // negative value, which becomes 0.
    const int x = std::max(0, static_cast<int>(std::nearbyint(width / 2.0 - sizes[j].Width / 2.0)));
    // Line j is placed at j times its own height, as the header states.
    cairo_move_to(cr.get(), x, j * sizes[j].Height);
    pango_cairo_show_layout(cr.get(), static_cast<PangoLayout*>(layout.get()));
  }
  return FromSurface(surface.get(), width, height);
}

}  // namespace qe
