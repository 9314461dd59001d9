// hostsim.exe run as a user runs it, in a process of its own: its exit status and what it
// printed on standard output and standard error.
#pragma once

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "beside_test.h"

inline std::string TempFile(const std::string& name) {
  char dir[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + "hostsim_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr int kStartAttempts = 3;

struct RunResult {
  DWORD status = 0;
  std::string out;
  std::string err;
};

inline HANDLE Inheritable(const std::string& path, DWORD disposition = CREATE_ALWAYS) {
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, disposition, 0, nullptr);
}

// Runs hostsim.exe with the arguments and collects what it printed; standard output goes to
// the device when one is named (Z:\dev\full), and run.out stays empty.
inline RunResult Hostsim(const std::string& arguments, const char* stdout_device = nullptr) {
  std::string out_path = stdout_device ? stdout_device : TempFile("out.txt");
  std::string err_path = TempFile("err.txt");
  HANDLE out = Inheritable(out_path, stdout_device ? OPEN_EXISTING : CREATE_ALWAYS);
  HANDLE err = Inheritable(err_path);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = out;
  si.hStdError = err;
  std::string command = "\"" + BesideTest("..\\hostsim\\hostsim.exe") + "\" " + arguments;
  PROCESS_INFORMATION pi{};
  RunResult run;
  // Wine under load now and then refuses a start: try again a few times, saying why.
  bool started = false;
  for (int attempt = 1; attempt <= kStartAttempts && !started; ++attempt) {
    started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    if (!started) {
      std::fprintf(stderr, "hostsim.exe did not start (CreateProcess failed: error %lu), attempt %d of %d\n",
                   GetLastError(), attempt, kStartAttempts);
      Sleep(500 * attempt);
    }
  }
  if (!started) {
    run.status = 0xFFFFFFFF;
  } else {
    WaitForSingleObject(pi.hProcess, 120000);
    GetExitCodeProcess(pi.hProcess, &run.status);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  CloseHandle(out);
  CloseHandle(err);
  if (!stdout_device) {
    run.out = Slurp(out_path);
    DeleteFileA(out_path.c_str());
  }
  run.err = Slurp(err_path);
  DeleteFileA(err_path.c_str());
  return run;
}
