#include "ui/tool_icons.h"

namespace qe {

wxBitmapBundle ToolIcon(int index) {
  if (index < 0 || index >= kToolIconCount) return {};
  // This overload parses a copy, so the compiled-in text stays read-only.
  return wxBitmapBundle::FromSVG(kToolIconSvg[index], wxSize(32, 32));
}

}  // namespace qe
