#include "session_pictures.h"

#include <windows.h>

#include <fstream>

namespace hostsim {

namespace {

// Makes the folder and any missing parent; true when it exists afterwards.
bool MakeFolder(const std::string& folder) {
  if (folder.empty()) return false;
  DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  size_t slash = folder.find_last_of("/\\");
  if (slash != std::string::npos && slash > 0 && folder[slash - 1] != ':') MakeFolder(folder.substr(0, slash));
  return CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

SessionPictures::SessionPictures(int32_t width, int32_t height) {
  drawing_.width = width;
  drawing_.height = height;
}

void SessionPictures::BeforeApplies(Host& host) { drawing_.before = ReadPoses(host); }

void SessionPictures::AfterSteps(Host& host) {
  drawing_.after = ReadPoses(host);
  HWND dialog = host.DialogWindow();
  std::string error;
  if (!dialog) {
    host.Warn("no dialog picture: the plug-in shows no dialog");
  } else if (!CaptureWindow(dialog, &dialog_, &error)) {
    host.Warn("no dialog picture: " + error);
  } else {
    captured_ = true;
  }
}

bool SessionPictures::Write(const std::string& folder, std::string* error) const {
  if (!MakeFolder(folder)) {
    *error = "cannot make the folder " + folder;
    return false;
  }
  const std::string svg_path = folder + "\\layout.svg";
  std::ofstream svg(svg_path, std::ios::binary);
  svg << LayoutSvg(drawing_);
  if (!svg) {
    *error = "cannot write " + svg_path;
    return false;
  }
  return !captured_ || WritePng(folder + "\\dialog.png", dialog_, error);
}

}  // namespace hostsim
