/*
 * Builds the main window's menu bar from File, Window and Help menus whose items carry the
 * MainMenuId values, so each choice arrives as a menu event under its id. Each menu belongs to the
 * bar once appended, and the bar goes to the caller.
 */
#include "ui/main_menu.h"

#include <wx/menu.h>

namespace qe {

wxMenuBar* MakeMainMenu() {
  auto* file = new wxMenu;
  file->Append(kNew1, "New...");
  file->Append(kOpen1, "Open...");
  file->Append(kSave1, "Save...");
  file->AppendSeparator();
  file->Append(kExport1, "Export...");
  file->AppendSeparator();
  file->Append(kExit1, "Exit");

  auto* window = new wxMenu;
  window->Append(kViewbar1, "Show Toolbar window");
  window->Append(kMainControlwindow1, "Show Main Control window");
  window->Append(kEdititemwindow1, "Show Edit Item window");

  auto* help = new wxMenu;
  help->Append(kUsermanual1, "Online manual...");
  help->AppendSeparator();
  help->Append(kAbout2, "About...");

  auto* bar = new wxMenuBar;
  bar->Append(file, "File");
  bar->Append(window, "Window");
  bar->Append(help, "Help");
  return bar;
}

}  // namespace qe
