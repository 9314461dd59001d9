/*
 * Copies a window's pixels into a packed RGB buffer through an off-screen GDI bitmap.
 * CaptureWindow checks the window, has it repaint, copies its device context into a DrawingSurface
 * and reorders the bytes from there. The picture is written only after the copy has succeeded, so
 * a failure sets the error and leaves the picture as it was.
 */
#include "window_picture.h"

namespace hostsim {

namespace {

// A screen-compatible memory DC with a top-down 32-bit section selected; released with it.
class DrawingSurface {
 public:
  DrawingSurface(int width, int height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, the row order that Picture keeps.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // Four bytes a pixel leave no padding at the row ends, so pixel i starts at byte 4 * i
    // whatever the width.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // When this step or the one before fails, bits stays null, which is what ok() tests.
    if (dc_) bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_) old_ = SelectObject(dc_, bitmap_);
    bits_ = static_cast<const uint8_t*>(bits);
  }
  ~DrawingSurface() {
    // A bitmap cannot be deleted while a DC has it selected, so the old one goes back first, then
    // the bitmap and the DC are freed.
    if (old_) SelectObject(dc_, old_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
  }
  // A copy would free the same GDI handles a second time.
  DrawingSurface(const DrawingSurface&) = delete;
  DrawingSurface& operator=(const DrawingSurface&) = delete;

  bool ok() const { return bits_ != nullptr; }
  HDC dc() const { return dc_; }
  const uint8_t* bits() const { return bits_; }  // blue, green, red, unused

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  const uint8_t* bits_ = nullptr;
};

}  // namespace

bool CaptureWindow(HWND window, Picture* picture, std::string* error) {
  RECT outer{};
  if (!window || !IsWindow(window) || !GetWindowRect(window, &outer)) {
    *error = "there is no dialog window to capture";
    return false;
  }
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  if (width <= 0 || height <= 0) {
    *error = "the dialog window has no area to capture";
    return false;
  }
  // Frame and children drawn afresh, so that none is caught half painted.
  RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  DrawingSurface surface(width, height);
  if (!surface.ok()) {
    *error = "no drawing surface of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    return false;
  }
  // The window's own pixels, frame included: what it drew, whatever covers it on the screen.
  HDC own = GetWindowDC(window);
  // A window DC has its origin at the frame's top left corner, so (0, 0) with the size from
  // GetWindowRect covers the whole window.
  const BOOL drawn = own && BitBlt(surface.dc(), 0, 0, width, height, own, 0, 0, SRCCOPY);
  if (own) ReleaseDC(window, own);
  if (!drawn) {
    *error = "the dialog window could not be drawn (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  // GDI may still hold the copy in its batch; it must be done before the section's memory is read
  // directly.
  GdiFlush();
  picture->width = width;
  picture->height = height;
  // Widened before multiplying, so that a large window does not overflow int.
  picture->rgb.resize(static_cast<size_t>(width) * height * 3);
  const uint8_t* from = surface.bits();
  for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
    // Red is the third source byte: pixel 2 reads bytes 10, 9 and 8 into rgb[6], rgb[7] and
    // rgb[8].
    picture->rgb[3 * i] = from[4 * i + 2];
    picture->rgb[3 * i + 1] = from[4 * i + 1];
    picture->rgb[3 * i + 2] = from[4 * i];
  }
  return true;
}

}  // namespace hostsim
