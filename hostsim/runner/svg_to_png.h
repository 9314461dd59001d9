// An SVG made into a PNG by the platform's rsvg-convert (Debian's librsvg2-bin).
//
// hostsim runs under wine, and wine starts a Unix program only without a process handle,
// standard handles or an exit status. So the conversion runs as a Unix shell that writes
// the PNG and then, last, a status line; the runner waits for the line and reads the PNG
// back, so that a PNG is used only when rsvg-convert said 0.
#pragma once

#include <string>

namespace hostsim {

// False with the reason when there is no rsvg-convert (or no wine to reach it) or it
// fails; then *png is empty.
bool SvgToPng(const std::string& svg, std::string* png, std::string* why_not);

}  // namespace hostsim
