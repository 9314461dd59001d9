/*
 * Turns an SVG into PNG bytes by way of temporary files that share one base name. SvgToPng checks
 * the element count, writes the .svg and removes the files at the end; Convert starts the shell in
 * between, waits for the .status file and reads the .png. Each failure ends the work with one
 * reason in *why_not.
 */
#include "svg_to_png.h"

#include <windows.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace hostsim {

namespace {

constexpr DWORD kWaitMilliseconds = 120000;
constexpr size_t kMostElements = 1000000;  // rsvg-convert refuses a document with more
constexpr DWORD kPollMilliseconds = 20;

// The Unix path of a Windows path, through wine's own conversion; empty outside wine.
std::string UnixPath(const std::string& path) {
  using ToUnix = char*(__cdecl*)(const wchar_t*);
  auto to_unix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
  if (!to_unix) return "";
  std::wstring wide(path.begin(), path.end());
  char* unix_path = to_unix(wide.c_str());
  if (!unix_path) return "";
  std::string result = unix_path;
  // Wine allocates the returned path on the process heap and leaves it to the caller to free,
  // hence HeapFree and not free.
  HeapFree(GetProcessHeap(), 0, unix_path);
  return result;
}

// The path by which CreateProcessA can start /bin/sh, as wine maps it to a drive; empty outside
// wine, which Convert reports as a reason.
std::string WindowsShell() {
  using ToDos = wchar_t*(__cdecl*)(const char*);
  auto to_dos = reinterpret_cast<ToDos>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_dos_file_name")));
  if (!to_dos) return "";
  wchar_t* dos = to_dos("/bin/sh");
  if (!dos) return "";
  std::string result;
  for (const wchar_t* c = dos; *c; ++c) result += static_cast<char>(*c);
  HeapFree(GetProcessHeap(), 0, dos);
  return result;
}

// False only when the file cannot be opened; an empty file gives true and empty bytes, so callers
// test the content themselves.
bool Slurp(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  *bytes = text.str();
  return true;
}

// No field splitting or globbing, so that the paths need no quotes on the command line;
// only shell builtins besides rsvg-convert. The status line is one short write, after the
// PNG is whole.
const char kScript[] =
    "set -f; IFS=; "
    "if command -v rsvg-convert >/dev/null 2>&1; then rsvg-convert $1 >$2 2>$3.err; s=$?; else s=127; fi; "
    "echo $s >$3";

bool Convert(const std::string& base, std::string* png, std::string* why_not) {
  const std::string svg_file = base + ".svg", png_file = base + ".png", status_file = base + ".status";
  const std::string shell = WindowsShell();
  const std::string unix_base = UnixPath(base);
  if (shell.empty() || unix_base.empty()) {
    *why_not = "rsvg-convert is reached only under wine";
    return false;
  }
  // The paths stand unquoted on the command line, where a blank would split one argument into two
  // and shift $1 to $3.
  if (unix_base.find_first_of(" \"") != std::string::npos) {
    *why_not = "the temporary folder's path holds a blank or a quote";
    return false;
  }
  std::string command = "\"" + shell + "\" -c \"" + kScript + "\" sh " + unix_base + ".svg " + unix_base + ".png " +
                        unix_base + ".status";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    *why_not = "/bin/sh could not be started (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  // Either handle may be null here even though the start succeeded, so the end of the shell is
  // learned from the status file alone.
  if (process.hProcess) CloseHandle(process.hProcess);
  if (process.hThread) CloseHandle(process.hThread);
  std::string status;
  // The shell creates the status file before echo fills it, so its existence is not enough: only
  // the newline shows that the line is complete.
  for (DWORD waited = 0; !Slurp(status_file, &status) || status.find('\n') == std::string::npos;
       waited += kPollMilliseconds) {
    if (waited >= kWaitMilliseconds) {
      *why_not = "rsvg-convert gave no answer within " + std::to_string(kWaitMilliseconds / 1000) + " s";
      return false;
    }
    Sleep(kPollMilliseconds);
  }
  // The script itself sets 127 when the shell finds no rsvg-convert.
  if (status.rfind("127", 0) == 0) {
    *why_not = "rsvg-convert is not installed (Debian package librsvg2-bin)";
    return false;
  }
  // The newline belongs to the comparison: only a status of exactly 0 passes.
  if (status.rfind("0\n", 0) != 0) {
    std::string reason;
    Slurp(status_file + ".err", &reason);
    *why_not = "rsvg-convert failed: " + reason.substr(0, reason.find('\n'));
    return false;
  }
  if (!Slurp(png_file, png) || png->empty()) {
    *why_not = "rsvg-convert wrote no PNG";
    return false;
  }
  return true;
}

// Counts each '<' followed by a letter, so closing tags, comments and the XML declaration are left
// out: "<svg><g/></svg>" gives 2.
size_t Elements(const std::string& xml) {
  size_t count = 0;
  for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1))
    count += at + 1 < xml.size() && std::isalpha(static_cast<unsigned char>(xml[at + 1]));
  return count;
}

}  // namespace

bool SvgToPng(const std::string& svg, std::string* png, std::string* why_not) {
  png->clear();
  const size_t elements = Elements(svg);
  if (elements > kMostElements) {
    *why_not = "the picture has " + std::to_string(elements) + " elements, more than rsvg-convert reads (" +
               std::to_string(kMostElements) + ")";
    return false;
  }
  char folder[MAX_PATH] = {};
  if (!GetTempPathA(MAX_PATH, folder)) {
    *why_not = "no temporary folder";
    return false;
  }
  // The process id keeps runners that work at the same time from sharing files.
  const std::string base = std::string(folder) + "hostsim_layout_" + std::to_string(GetCurrentProcessId());
  const std::string svg_file = base + ".svg";
  {
    // The stream lives only in this block, so the file is closed before the shell reads it.
    std::ofstream out(svg_file, std::ios::binary);
    out.write(svg.data(), static_cast<std::streamsize>(svg.size()));
    if (!out) {
      *why_not = "cannot write the temporary " + svg_file;
      return false;
    }
  }
  const bool converted = Convert(base, png, why_not);
  if (!converted) png->clear();
  // Runs after success and failure alike; by now Convert has copied the PNG into memory. Files
  // that were never made are simply not found.
  for (const char* end : {".svg", ".png", ".status", ".status.err"})
    DeleteFileA((base + end).c_str());
  return converted;
}

}  // namespace hostsim
