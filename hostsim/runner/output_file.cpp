/*
 * Writes the runner's outputs with Win32 calls and turns failures into one-line messages.
 * WriteOutputFile first asks IsStream about the path: a device or pipe is written in place, while
 * anything else goes to a temporary file that is flushed, closed and only then renamed over the
 * target. The helpers report failure through the thread's last error, so callers read GetLastError
 * before any further call that could change it.
 */
#include "output_file.h"

#include <algorithm>
#include <cstdio>

namespace hostsim {

namespace {

// WriteFile may write less than asked; a write of nothing is a failure.
bool WriteAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // At most 1 MiB a call, so the count fits a DWORD however long the string is.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return false;
    if (written == 0) {
      // WriteFile reported success here and left no reason, so one is set for the callers that
      // read GetLastError.
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    done += written;
  }
  return true;
}

// Only a file on a disk, or nothing yet, may be replaced by renaming: a device (Z:\dev\full,
// NUL) or a pipe that were replaced would be gone for everyone else.
bool IsStream(const std::string& path) {
  // Access 0 only queries the object, and backup semantics let a folder be opened too. A path that
  // cannot be opened counts as no stream, and the temporary file's route then reports any real
  // trouble.
  HANDLE probe = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return false;
  const DWORD type = GetFileType(probe);
  CloseHandle(probe);
  return type != FILE_TYPE_DISK;
}

bool Fail(const std::string& what, const std::string& where, DWORD code, std::string* error) {
  *error = "cannot write " + what + " to " + where + ": " + SystemReason(code);
  return false;
}

bool WriteStream(const std::string& what, const std::string& path, const std::string& bytes, std::string* error) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Fail(what, path, GetLastError(), error);
  const bool written = WriteAll(file, bytes);
  // Taken before CloseHandle, which may replace the last error; it means something only when the
  // write failed.
  const DWORD code = GetLastError();
  CloseHandle(file);
  return written || Fail(what, path, code, error);
}

// The same folder keeps the rename on one volume, which MoveFileExA needs without its copy flag;
// the process id keeps two runners writing one path apart.
std::string TemporaryBeside(const std::string& path) {
  return path + "." + std::to_string(GetCurrentProcessId()) + ".partial";
}

}  // namespace

std::string SystemReason(DWORD code) {
  // FormatMessageA allocates the text itself, hence the LocalFree; on failure the size is 0 and
  // the bare number is given.
  char* text = nullptr;
  const DWORD size = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text), 0, nullptr);
  std::string reason = size ? std::string(text, size) : "system error " + std::to_string(code);
  if (text) LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  return reason;
}

bool WriteOutputFile(const std::string& what, const std::string& path, const std::string& bytes,
                     std::string* error) {
  if (IsStream(path)) return WriteStream(what, path, bytes, error);
  const std::string partial = TemporaryBeside(path);
  HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Fail(what, path, GetLastError(), error);
  // Flushed before the rename, so that the new name does not appear ahead of its data.
  bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
  DWORD code = GetLastError();
  // A failed close fails the output too, but does not hide the reason of an earlier failed write.
  if (!CloseHandle(file) && written) {
    written = false;
    code = GetLastError();
  }
  if (written && MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  if (written) code = GetLastError();
  // Runs after the code is saved, since deleting can change the last error.
  DeleteFileA(partial.c_str());
  return Fail(what, path, code, error);
}

bool WriteStandardOutput(const std::string& what, const std::string& bytes, std::string* error) {
  std::fflush(stdout);  // anything printed before goes first
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  // GetStdHandle gives null when the process has no standard output.
  if (!out || out == INVALID_HANDLE_VALUE) return Fail(what, "standard output", ERROR_INVALID_HANDLE, error);
  return WriteAll(out, bytes) || Fail(what, "standard output", GetLastError(), error);
}

}  // namespace hostsim
