#pragma once
// The camera of the main window.

namespace qe {

enum class ToolMode { Camera = 0, Select = 1, Move = 2, Scale = 3, Rotate = 4 };

struct ViewState {
  double Zoom = 0.5;
  double PanX = 0;
  double PanY = 0;
  double PanZ = 0;
  double Pitch = 0;  // degrees about X
  double Yaw = 0;    // degrees about Y
  float Spin = 0;    // auto-rotation angle about Y, degrees
  float Roll = 0;    // degrees about Z
  float SpinSpeed = 1.0f;
  float SavedSpinSpeed = 1.0f;
  bool FreeRunning = true;
  double FieldOfView = 40.0;
  double NearPlane = 1.0;
  double FarPlane = 1000;
};

}  // namespace qe
