// hostsim.exe run as a user runs it, in a process of its own: its exit status and what it
// printed on standard output and standard error.
#pragma once

#include <windows.h>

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

struct RunResult {
  DWORD status = 0;
  std::string out;
  std::string err;
};

inline HANDLE Inheritable(const std::string& path) {
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, 0, nullptr);
}

// Runs hostsim.exe with the arguments and collects what it printed.
inline RunResult Hostsim(const std::string& arguments) {
  std::string out_path = TempFile("out.txt");
  std::string err_path = TempFile("err.txt");
  HANDLE out = Inheritable(out_path);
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
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
    run.status = 0xFFFFFFFF;
  } else {
    WaitForSingleObject(pi.hProcess, 120000);
    GetExitCodeProcess(pi.hProcess, &run.status);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  CloseHandle(out);
  CloseHandle(err);
  run.out = Slurp(out_path);
  run.err = Slurp(err_path);
  DeleteFileA(out_path.c_str());
  DeleteFileA(err_path.c_str());
  return run;
}
