// Running a child process (in practice this executable again), for jobs that must survive
// a crash or a hang of the plug-in they drive, or that need a process of their own to
// measure.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hostsim {

// RunProgram's result for a process that could not be started.
constexpr long kNotStarted = -1;

// Runs the program with the arguments; each line of its standard output (without the line
// end) goes to on_line as it arrives; its standard error is the caller's. Returns its exit
// status, or kNotStarted with the system's reason in *why_not_started.
long RunProgram(const std::string& program, const std::vector<std::string>& args,
                const std::function<void(const std::string&)>& on_line, std::string* why_not_started = nullptr);

// RunProgram on this program.
long RunSelf(const std::vector<std::string>& args, const std::function<void(const std::string&)>& on_line,
             std::string* why_not_started = nullptr);

// The argument as a command line spells it for the child's argument parser.
std::string QuoteArgument(const std::string& arg);

}  // namespace hostsim
