// Every output of the runner (the result, layout.svg, dialog.png) is written whole or not
// at all: a reader never finds a truncated file, and a write that fails (a full disk, a
// folder that is not there) leaves whatever was at the path before.
#pragma once

#include <windows.h>

#include <string>

namespace hostsim {

// Writes bytes to a temporary file in the path's folder and renames it into place. A path
// naming a device or a pipe (NUL, Z:\dev\stdout) cannot be replaced: it is written
// directly. False with "cannot write <what> to <path>: <the system's reason>".
bool WriteOutputFile(const std::string& what, const std::string& path, const std::string& bytes,
                     std::string* error);

// The same for standard output ("cannot write the result to standard output: Disk full.").
bool WriteStandardOutput(const std::string& what, const std::string& bytes, std::string* error);

// The system's words for an error code, without the line break ("Disk full.").
std::string SystemReason(DWORD code);

}  // namespace hostsim
