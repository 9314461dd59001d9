// A window's pixels as a user sees them: a floating window with its frame and title, a
// child window (a panel container) with everything inside it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hostsim {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, three bytes a pixel
};

// The window's whole rectangle, frame and children, copied from its own device context once
// it has drawn them afresh. (PrintWindow and WM_PRINT leave out the frame and the children
// under wine.) False with a reason when it cannot be captured.
bool CaptureWindow(HWND window, Picture* picture, std::string* error);

// The picture as the bytes of a PNG file (stb_image_write).
bool EncodePng(const Picture& picture, std::string* encoded, std::string* error);

}  // namespace hostsim
