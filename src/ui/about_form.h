#pragma once
// The About window: the version, the product's address and a few facts about the machine. It is
// made at start and lives for the whole run; closing it only hides it.

#include <wx/frame.h>

#include <functional>
#include <string>

#include "app/system_facts.h"

class wxGenericHyperlinkCtrl;
class wxHyperlinkEvent;
class wxPanel;
class wxStaticText;

namespace qe {

class Tabout : public wxFrame {
 public:
  using RendererName = std::function<std::string()>;
  using OpenAddress = std::function<void(const std::string&)>;

  // rendererName reads the main window's GL renderer; openAddress opens a web address.
  Tabout(wxWindow* owner, std::string siteAddress, RendererName rendererName,
         OpenAddress openAddress);

  // The clock measurement's counter and waiting (the machine's own when empty).
  void SetClockSource(TickCounter counter, Wait wait);

  // Centred, on top, with the machine's facts filled in.
  void ShowAbout();

  wxStaticText* Label1 = nullptr;
  wxGenericHyperlinkCtrl* Label3 = nullptr;
  wxStaticText* Label4 = nullptr;
  wxStaticText* Label6 = nullptr;
  wxStaticText* Label7 = nullptr;
  wxPanel* Image1 = nullptr;

 private:
  void FormShow();
  void PaintPicture(wxPaintEvent& event);
  void Label3Click(wxHyperlinkEvent& event);

  std::string siteAddress_;
  RendererName rendererName_;
  OpenAddress openAddress_;
  TickCounter counter_;
  Wait wait_;
};

}  // namespace qe
