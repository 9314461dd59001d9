/*
 * Holds the run verb's help and its command-line parser. Both work from one table: RunHelp
 * describes the options, and ParseRunOptions takes the accepted names from that description. The
 * parser removes the --summary switch, lets SplitArguments divide the rest into named values and
 * files, and then checks counts and repeats.
 */
#include "run_options.h"

#include <algorithm>

#include "verbs.h"

namespace hostsim {

VerbHelp RunHelp() {
  VerbHelp help;
  help.purpose =
      "Plays one scene (SCENE.json, its format in hostsim/README.md) through the plug-in in the simulated host "
      "and writes the result document (its format there too) on standard output, unless --result or --summary "
      "sends it elsewhere.";
  // Names stand without their dashes, the form ParseRunOptions compares; an empty value name marks
  // a switch.
  help.options = {
      {"plugin", "PATH", "the plug-in DLL to load"},
      {"result", "FILE", "write the result document to FILE instead of standard output"},
      {"pictures", "DIR",
       "write pictures into the folder DIR: layout.svg, the layers after the session in the Top, Front and Right "
       "views and through the composition's camera (as they were before, faint beneath), with the volume the "
       "tool filled; layout.png, the same drawn by rsvg-convert where it is installed; and dialog.png, the "
       "dialog after the scene's last step"},
      {"summary", "",
       "print a summary on standard output in place of the result document: per layer Position (px), "
       "Orientation, X/Y/Z Rotation (degrees) and Scale (%) before and after, its keys; then what the plug-in "
       "reported, the undo groups, warnings and violations"},
  };
  help.statuses = {
      {kExitDone, "the scene played, whatever the plug-in did (its misuses of the host are the result's violations)"},
      {kExitBadInput,
       "bad input: a command line, scene or plug-in that cannot be used (the reason in one line), an output that "
       "cannot be written, or no display to make windows on"},
      {kExitCrashed, "the plug-in crashed the process"},
      {kExitInternal, "a failure of the harness or the platform"},
  };
  return help;
}

// Expects freshly made options, because a target that already holds text is taken as a repeated
// option. After false, some fields may already be filled.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* options, std::string* error) {
  const std::vector<OptionHelp> table = RunHelp().options;
  std::vector<std::string> rest;  // --summary is the one switch
  // The switch may stand anywhere and be repeated without harm.
  for (const std::string& arg : args) {
    if (arg == "--summary") options->summary = true;
    else rest.push_back(arg);
  }
  std::vector<std::pair<std::string, std::string>> named;
  std::vector<std::string> files;
  if (!SplitArguments(rest, OptionNames(table, false), &named, &files, error)) return false;
  int plugins = 0;
  for (const auto& [name, value] : named) {
    // Any name but plugin and result lands in the pictures folder, so a new option that takes a
    // value needs a branch of its own here.
    std::string* target = name == "plugin" ? &options->plugin
                          : name == "result" ? &options->resultFile
                                             : &options->picturesFolder;
    // Plug-ins are counted instead of refused at once: a second --plugin overwrites the first, and
    // the count of 2 then fails below with the message that says what to give.
    if (name == "plugin") ++plugins;
    if (name != "plugin" && !target->empty()) {
      *error = "--" + name + " is given twice";
      return false;
    }
    // Refusing empty values also keeps the repeat test sound, since a target once set is never
    // empty.
    if (value.empty()) {
      *error = "option --" + name + " needs a value";
      return false;
    }
    *target = value;
  }
  if (plugins != 1 || files.size() != 1) {
    *error = "give one --plugin PATH and one SCENE.json";
    return false;
  }
  options->scene = files[0];
  return true;
}

}  // namespace hostsim
