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

// How a supervising process starts a child: RunSelf, or a test's stand-in. Its exit status,
// or with *why_not_started set when the system refused to make it; each line it prints goes
// to on_line.
using ProcessStart = std::function<long(const std::vector<std::string>& args,
                                        const std::function<void(const std::string&)>& on_line,
                                        std::string* why_not_started)>;

// Starts of a child that the system refused, or that ended before its first line, before
// it counts as never started: wine under load now and then refuses one.
constexpr int kStartAttempts = 3;

// The argument as a command line spells it for the child's argument parser.
std::string QuoteArgument(const std::string& arg);

}  // namespace hostsim
