#pragma once
// The export's options, asked after the file: the picture's size, smooth edges, and for PNG a
// transparent background.

#include <optional>

#include "session/export_drawing.h"

class wxWindow;

namespace qe {

// Starts from start; the transparent box is offered for PNG only. Nothing on cancel.
std::optional<ExportLook> AskExportLook(wxWindow* parent, const ExportLook& start, bool png);

}  // namespace qe
