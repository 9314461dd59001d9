/*
 * Starts a program with its standard output on a pipe, hands that output on line by line and
 * blocks until the program has ended. RunProgram builds the command line with QuoteArgument, gives
 * the child inheritable copies of the caller's standard input and error, and cuts what it reads
 * into lines with SplitLines; RunSelf does the same with this executable's path. The order in
 * which handles are closed matters, because the output ends only once the last write end is
 * closed.
 */
#include "child_process.h"

#include <windows.h>

namespace hostsim {

namespace {

std::string SelfPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

// A null or invalid handle gives null; a copy that was made is the caller's to close.
HANDLE InheritableCopy(HANDLE handle) {
  HANDLE copy = nullptr;
  if (!handle || handle == INVALID_HANDLE_VALUE) return nullptr;
  DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS);
  return copy;
}

// Hands on each complete line and leaves the unfinished rest in pending, so a line split over two
// reads still arrives whole.
void SplitLines(std::string& pending, const std::function<void(const std::string&)>& on_line) {
  size_t end;
  while ((end = pending.find('\n')) != std::string::npos) {
    std::string line = pending.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pending.erase(0, end + 1);
    on_line(line);
  }
}

// "CreatePipe failed: error 1450 (Insufficient system resources...)".
std::string SystemFailure(const char* call) {
  // Read first, because FormatMessageA may itself change the last error.
  const DWORD error = GetLastError();
  char message[256] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, message,
                                sizeof message, nullptr);
  while (length > 0 && (message[length - 1] == '\r' || message[length - 1] == '\n' || message[length - 1] == '.'))
    message[--length] = '\0';
  std::string text = std::string(call) + " failed: error " + std::to_string(error);
  return length > 0 ? text + " (" + message + ")" : text;
}

long NotStarted(const char* call, std::string* why) {
  if (why) *why = SystemFailure(call);
  return kNotStarted;
}

}  // namespace

std::string QuoteArgument(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') quoted.append(backslashes * 2 + 1, '\\');
    else quoted.append(backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

long RunSelf(const std::vector<std::string>& args, const std::function<void(const std::string&)>& on_line,
             std::string* why_not_started) {
  return RunProgram(SelfPath(), args, on_line, why_not_started);
}

long RunProgram(const std::string& program, const std::vector<std::string>& args,
                const std::function<void(const std::string&)>& on_line, std::string* why_not_started) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read_end = nullptr, write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &inherit, 0)) return NotStarted("CreatePipe", why_not_started);
  // The pipe's handles are both made inheritable, but only the write end is meant for the child.
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  HANDLE err = InheritableCopy(GetStdHandle(STD_ERROR_HANDLE));
  HANDLE in = InheritableCopy(GetStdHandle(STD_INPUT_HANDLE));
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = in;
  si.hStdOutput = write_end;
  si.hStdError = err;
  std::string command = QuoteArgument(program);
  for (const std::string& arg : args) command += " " + QuoteArgument(arg);
  PROCESS_INFORMATION pi{};
  BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  // Taken before the CloseHandle calls, which may change the last error.
  const std::string why = started ? "" : SystemFailure("CreateProcess");
  // If the caller kept its write end open, the read loop below would never see the end of the
  // output.
  CloseHandle(write_end);
  if (err) CloseHandle(err);
  if (in) CloseHandle(in);
  if (!started) {
    CloseHandle(read_end);
    if (why_not_started) *why_not_started = why;
    return kNotStarted;
  }
  std::string pending;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    pending.append(buffer, got);
    SplitLines(pending, on_line);
  }
  // A last line without a line end is handed on too.
  if (!pending.empty()) on_line(pending);
  CloseHandle(read_end);
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(pi.hProcess, &status);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<long>(status);
}

}  // namespace hostsim
