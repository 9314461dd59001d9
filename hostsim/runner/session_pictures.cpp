/*
 * Collects what the pictures of a session need while it plays and writes them afterwards.
 * BeforeApplies and AfterSteps read the layer poses, the volume and the dialog's image from the
 * live host; Write then works from those copies alone, so it can run once the host is gone.
 */
#include "session_pictures.h"

#include <windows.h>

#include "output_file.h"

#include "dialog_view.h"
#include "svg_to_png.h"
#include "tool_volume.h"

namespace hostsim {

namespace {

// Makes the folder and any missing parent; false with the system's reason when it does not
// exist afterwards.
bool MakeFolder(const std::string& folder, std::string* reason) {
  DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return true;
    *reason = "a file of that name is in the way";
    return false;
  }
  // Either separator counts. For "out\a\b" the call works back to "out" and then creates each
  // level on the way out. It stops before a drive or root: "C:\pics" and "/pics" try no parent.
  size_t slash = folder.find_last_of("/\\");
  if (slash != std::string::npos && slash > 0 && folder[slash - 1] != ':') {
    std::string ignored;  // the folder's own failure below says why
    MakeFolder(folder.substr(0, slash), &ignored);
  }
  if (CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return true;
  *reason = SystemReason(GetLastError());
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
  // Needs the poses read above, so drawing_.after must be filled first.
  drawing_.volume = ReadVolume(ListItems(dialog), drawing_.width, drawing_.height, drawing_.after);
  std::string error;
  if (!dialog) {
    host.Warn("no dialog picture: the plug-in shows no dialog");
  } else if (!CaptureWindow(dialog, &dialog_, &error)) {
    host.Warn("no dialog picture: " + error);
  } else {
    // Set only when dialog_ holds an image; otherwise Write leaves out dialog.png, and the warning
    // above says why.
    captured_ = true;
  }
}

bool SessionPictures::Write(const std::string& folder, std::vector<std::string>* errors,
                            std::vector<std::string>* warnings) const {
  std::string error;
  if (folder.empty() || !MakeFolder(folder, &error)) {
    errors->push_back("cannot make the folder " + folder + " for the pictures: " + error);
    return false;
  }
  // The caller's list may already hold errors, so success means that this call added none.
  const size_t before = errors->size();
  const std::string svg = LayoutSvg(drawing_);
  if (!WriteOutputFile("the layout picture", folder + "\\layout.svg", svg, &error)) errors->push_back(error);
  std::string png, why_not;
  // A failed conversion is only a warning, as layout.svg does not depend on it; a failed write is
  // an error.
  if (!SvgToPng(svg, &png, &why_not))
    warnings->push_back("no layout.png: " + why_not);
  else if (!WriteOutputFile("the layout image", folder + "\\layout.png", png, &error))
    errors->push_back(error);
  if (captured_ && !(EncodePng(dialog_, &png, &error) &&
                     WriteOutputFile("the dialog picture", folder + "\\dialog.png", png, &error)))
    errors->push_back(error);
  return errors->size() == before;
}

}  // namespace hostsim
