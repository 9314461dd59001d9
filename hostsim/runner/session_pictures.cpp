#include "session_pictures.h"

#include <windows.h>

#include <fstream>

#include "dialog_view.h"
#include "svg_to_png.h"
#include "tool_volume.h"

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

// Every picture file but the dialog's goes through here.
bool WriteBytes(const std::string& path, const std::string& bytes, std::string* error) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out) return true;
  *error = "cannot write " + path;
  return false;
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
  drawing_.volume = ReadVolume(ListItems(dialog), drawing_.width, drawing_.height, drawing_.after);
  std::string error;
  if (!dialog) {
    host.Warn("no dialog picture: the plug-in shows no dialog");
  } else if (!CaptureWindow(dialog, &dialog_, &error)) {
    host.Warn("no dialog picture: " + error);
  } else {
    captured_ = true;
  }
}

bool SessionPictures::Write(const std::string& folder, std::string* error, std::vector<std::string>* warnings) const {
  if (!MakeFolder(folder)) {
    *error = "cannot make the folder " + folder;
    return false;
  }
  const std::string svg = LayoutSvg(drawing_);
  if (!WriteBytes(folder + "\\layout.svg", svg, error)) return false;
  std::string png, why_not;
  if (SvgToPng(svg, &png, &why_not)) {
    if (!WriteBytes(folder + "\\layout.png", png, error)) return false;
  } else {
    warnings->push_back("no layout.png: " + why_not);
  }
  return !captured_ || WritePng(folder + "\\dialog.png", dialog_, error);
}

}  // namespace hostsim
