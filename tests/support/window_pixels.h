// A window's pixels as the platform drew them, read back from its device context once
// every pending paint of it and its children is done.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

class WindowPixels {
 public:
  // The client area, or with frame the whole window (caption and borders included).
  static WindowPixels Capture(HWND window, bool frame = false) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    UpdateWindow(window);
    RECT r{};
    if (frame) {
      GetWindowRect(window, &r);
    } else {
      GetClientRect(window, &r);
    }
    WindowPixels pixels;
    pixels.width_ = r.right - r.left;
    pixels.height_ = r.bottom - r.top;
    if (pixels.width_ <= 0 || pixels.height_ <= 0) return pixels;
    const HDC source = frame ? GetWindowDC(window) : GetDC(window);
    const HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width_;
    info.bmiHeader.biHeight = -pixels.height_;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, pixels.width_, pixels.height_, source, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* row = static_cast<const uint32_t*>(bits);
    pixels.bgrx_.assign(row, row + static_cast<size_t>(pixels.width_) * pixels.height_);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return pixels;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // CLR_INVALID outside the capture.
  COLORREF At(int x, int y) const {
    if (!Contains(x, y)) return CLR_INVALID;
    const uint32_t p = bgrx_[static_cast<size_t>(y) * width_ + x];
    return RGB((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
  }
  // How many pixels of the rectangle (clipped to the capture) pass the test.
  int Count(const RECT& r, const std::function<bool(COLORREF)>& test) const {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) count += Contains(x, y) && test(At(x, y));
    }
    return count;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> bgrx_;
};
