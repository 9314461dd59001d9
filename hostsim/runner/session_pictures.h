// What `hostsim run --pictures DIR` writes: DIR/layout.svg, the layers before the first
// Apply and after the session in four views with the volume the tool filled; DIR/layout.png,
// the same made by rsvg-convert when it is there; and DIR/dialog.png, the dialog as a user
// sees it after the last step (the floating window with its frame, or the panel container).
#pragma once

#include <string>
#include <vector>

#include "layout_svg.h"
#include "session_watch.h"
#include "window_picture.h"

namespace hostsim {

class SessionPictures : public SessionWatch {
 public:
  SessionPictures(int32_t width, int32_t height);

  void BeforeApplies(Host& host) override;
  // A dialog that cannot be captured becomes a warning of the session.
  void AfterSteps(Host& host) override;

  const LayoutDrawing& Drawing() const { return drawing_; }

  // Each picture is written whole or not at all; false with one line per picture that
  // could not be written. The folder is made when missing. A layout.png that cannot be
  // made is no failure: *warnings says why.
  bool Write(const std::string& folder, std::vector<std::string>* errors, std::vector<std::string>* warnings) const;

 private:
  LayoutDrawing drawing_;
  bool captured_ = false;
  Picture dialog_;
};

}  // namespace hostsim
