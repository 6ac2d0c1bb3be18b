#pragma once
// The program-wide state: the document, the camera, the configuration and the requests that
// tool windows leave for the next frame. Front ends and tests each create their own.

#include <array>
#include <cstdint>
#include <string>

#include "app/config.h"
#include "app/event_log.h"
#include "app/host.h"
#include "app/loading_progress.h"
#include "codecs/bitmap.h"
#include "document/cover.h"
#include "interaction/view_state.h"
#include "textures/edit_item_record.h"

namespace qe {

class CoverPictures;

// The main window's place and size, kept current by the window (or the headless renderer).
struct WindowGeometry {
  int Width = 0;
  int Height = 0;
  int Left = 0;
  int Top = 0;
};

// What the mouse handlers keep from the last press; opening a cover sets the angles too.
struct DragState {
  int PressX = 0;  // client pixels
  int PressY = 0;
  float PressYaw = 0;
  float PressPitch = 0;
  float PressRoll = 0;
  float PressSpin = 0;
  float PressAngle = 0;         // the selected item's angle
  std::uint32_t PressTick = 0;  // of the last left press
  bool LeftDown = false;
  bool MiddleDown = false;
  bool MoveArmed = false;
  double PressPoint[3] = {0, 0, 0};  // under the pointer at a Move press, in the item's frame
  double PressItemX = 0;
  double PressItemY = 0;
  bool ScaleArmed = false;
  int ActiveHandle = 1;
};

// Requests served by the frame after drawing, in this order.
struct RequestFlags {
  bool ProjectionDirty = false;
  bool AutosizeRequest = false;
  bool TextureReloadRequest = false;
  int TextureSlot = 0;  // main picture 1 Cover, 2 Root, 3 Background, 4 Table
  std::string TexturePath;
  bool ApplyPending = false;
  bool PictureChanged = false;
};

inline constexpr int kMainPictureCount = 4;

struct Program {
  Program(Host& frontEnd, std::string appPath)
      : host(frontEnd),
        AppPath(std::move(appPath)),
        Log(frontEnd, AppPath + "log.txt"),
        Progress(frontEnd) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void LogEvent(const std::string& message) { Log.LogEvent(message); }

  Host& host;
  std::string AppPath;  // the program folder, with a trailing '/'
  EventLog Log;
  // The loading progress splash as loads drive it: New and Open show it, every texture and
  // model load steps it.
  LoadingProgress Progress;
  PixelConfig Config;

  tCover Cover{};  // zero-filled until the defaults are set
  ViewState View;
  DragState Drag;
  WindowGeometry Window;
  // The main window's client area (the picture's size headless), kept current by its resize.
  int ClientWidth = 1024;
  int ClientHeight = 768;
  ToolMode Tool = ToolMode::Camera;
  RequestFlags Flags;

  bool HiddenChecksVisible = false;  // Ctrl+Enter showed "Chrome" and its two neighbours
  bool FirstActivation = true;
  bool OpeningCover = false;
  bool LowFpsWarned = false;
  int SelectedItem = -1;  // the item list's selection, -1 when none

  // The Main Control window's pictures "Cover", "Root", "Background" and "Table" (main picture n
  // at n - 1), decoded; texture preparation encodes them into the book folder.
  std::array<Bitmap, kMainPictureCount> MainPictures;
  // The Edit Item window's contents, written into the item by the frame.
  EditItemRecord EditItem;

  // Attached by texture preparation; not owned.
  CoverPictures* Pictures = nullptr;
};

}  // namespace qe
