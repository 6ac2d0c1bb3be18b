/*
 * Sets the host window's title from the client area's current size and the given status text.
 */
#include "render/show_status.h"

#include "app/program.h"
#include "render/renderer.h"
#include "render/status_text.h"

namespace qe {

void ShowStatus(Renderer& renderer, const std::string& text) {
  renderer.program.host.SetTitle(StatusTitle(renderer.ClientWidth, renderer.ClientHeight, text));
}

}  // namespace qe
