/*
 * Shows a modal dialog that edits an ExportLook: width and height spin controls bounded by
 * kSmallestSide..kLargestSide, a four-way smoothing choice and a transparency box that can be used
 * only for PNG. The controls start from the given look and are read back after OK. Cancel yields
 * nothing.
 */
#include "ui/export_options.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>

#include "session/render_cover.h"

namespace qe {

std::optional<ExportLook> AskExportLook(wxWindow* parent, const ExportLook& start, bool png) {
  wxDialog dialog(parent, wxID_ANY, "Export");
  auto* size = new wxFlexGridSizer(2, 6, 6);
  auto* width = new wxSpinCtrl(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, kSmallestSide, kLargestSide, start.Width);
  auto* height = new wxSpinCtrl(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, kSmallestSide, kLargestSide, start.Height);
  const wxString smoothings[] = {"Off", "2 x", "3 x", "4 x"};
  auto* smooth = new wxChoice(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, smoothings);
  // Smoothing is kept as 1..4 while the choice is 0-based. A start of 3 selects index 2, "3 x"; 0
  // or below clamps to 1, "Off".
  smooth->SetSelection(std::clamp(start.Smoothing, 1, 4) - 1);
  size->Add(new wxStaticText(&dialog, wxID_ANY, "Width:"), 0, wxALIGN_CENTER_VERTICAL);
  size->Add(width, 0, wxEXPAND);
  size->Add(new wxStaticText(&dialog, wxID_ANY, "Height:"), 0, wxALIGN_CENTER_VERTICAL);
  size->Add(height, 0, wxEXPAND);
  size->Add(new wxStaticText(&dialog, wxID_ANY, "Smooth edges:"), 0, wxALIGN_CENTER_VERTICAL);
  size->Add(smooth, 0, wxEXPAND);
  auto* transparent = new wxCheckBox(&dialog, wxID_ANY, "Transparent background");
  transparent->SetValue(png && start.Transparent);
  transparent->Enable(png);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(size, 0, wxALL | wxEXPAND, 10);
  column->Add(transparent, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  column->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
  dialog.SetSizerAndFit(column);
  dialog.CentreOnParent();
  // The controls belong to the dialog on the stack, so their values must be read here, before it
  // goes out of scope.
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  ExportLook look;
  look.Width = width->GetValue();
  look.Height = height->GetValue();
  look.Smoothing = smooth->GetSelection() + 1;
  // Guarded again by png, so a non-PNG export never comes back transparent.
  look.Transparent = png && transparent->GetValue();
  return look;
}

}  // namespace qe
