/*
 * Creates the OpenGL canvas by walking the pixel-format fallbacks derived from the configuration
 * and taking the first request the display supports. If none is supported it uses the display's
 * default format. Not getting the first request is logged.
 */
#include "ui/frame_canvas.h"

#include <wx/glcanvas.h>

#include "app/event_log.h"
#include "session/pixel_format.h"

namespace qe {

namespace {

wxGLAttributes Attributes(const PixelFormatRequest& request) {
  wxGLAttributes attributes;
  attributes.PlatformDefaults().RGBA().DoubleBuffer();
  const int c = request.ChannelBits;
  // Zero or negative bit counts are left out, so the platform default applies; alpha is asked as
  // 0.
  if (c > 0) attributes.MinRGBA(c, c, c, 0);
  if (request.DepthBits > 0) attributes.Depth(request.DepthBits);
  if (request.StencilBits > 0) attributes.Stencil(request.StencilBits);
  const int a = request.AccumChannelBits;
  if (a > 0) attributes.MinAcumRGBA(a, a, a, 0);
  // The list must be terminated before the attributes are tested or used.
  attributes.EndList();
  return attributes;
}

}  // namespace

wxGLCanvas* CreateFrameCanvas(wxWindow* parent, const PixelConfig& config, EventLog& log) {
  const std::vector<PixelFormatRequest> requests = PixelFormatFallbacks(config);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const wxGLAttributes attributes = Attributes(requests[i]);
    if (!wxGLCanvas::IsDisplaySupported(attributes)) continue;
    // Only index 0 is the configuration's own request, so a match at any later index is logged as
    // a failure.
    if (i > 0) log.LogEvent("ERROR: Can't set pixel format.");
    return new wxGLCanvas(parent, attributes, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS);
  }
  // Whatever the display gives by default.
  log.LogEvent("ERROR: Can't set pixel format.");
  return new wxGLCanvas(parent, wxID_ANY, nullptr, wxDefaultPosition, wxDefaultSize,
                        wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS);
}

}  // namespace qe
