/*
 * Lays out a verb's help as text. FormatHelp first measures the option leads to find a common
 * column, then has Options print the public and the internal options separately, with Wrapped
 * breaking the long texts. The further lists are copied as they are, without wrapping.
 */
#include "verb_help.h"

#include <algorithm>
#include <sstream>

namespace hostsim {

namespace {

constexpr size_t kWidth = 100;

// Words of `text` in lines of at most kWidth, the first after `lead`, the others indented
// as far as the lead reaches. A word longer than a line keeps a line of its own.
std::string Wrapped(const std::string& lead, const std::string& text) {
  const std::string indent(lead.size(), ' ');
  std::string out = lead, line;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    // The lead's width counts on every line, since the indent repeats it: a lead of 20 leaves 80
    // characters for words. The test for an empty line keeps an overlong word from producing a
    // blank line first.
    if (!line.empty() && lead.size() + line.size() + 1 + word.size() > kWidth) {
      out += line + "\n" + indent;
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return out + line + "\n";
}

std::string OptionLead(const OptionHelp& option, size_t width) {
  std::string lead = "  --" + option.name + (option.value.empty() ? "" : " " + option.value);
  // The comparison keeps the unsigned subtraction from wrapping when the lead is wider than the
  // column, as with the width 0 used for measuring.
  return lead + std::string(width > lead.size() ? width - lead.size() : 0, ' ');
}

std::string Options(const std::vector<OptionHelp>& options, bool internal, size_t width) {
  std::string text;
  for (const OptionHelp& option : options)
    if (option.internal == internal) text += Wrapped(OptionLead(option, width), option.meaning);
  return text;
}

}  // namespace

// With `switches` true it returns the options whose value is empty, otherwise the rest; internal
// options are included in both.
std::vector<std::string> OptionNames(const std::vector<OptionHelp>& options, bool switches) {
  std::vector<std::string> names;
  for (const OptionHelp& option : options)
    if (option.value.empty() == switches) names.push_back(option.name);
  return names;
}

std::string FormatHelp(const std::string& verb, const std::string& usage, const VerbHelp& help) {
  // Internal options count too, so both lists align. If "  --pictures DIR" with its 16 characters
  // is the longest lead, the meanings start after 18.
  size_t width = 0;
  for (const OptionHelp& option : help.options)
    width = std::max(width, OptionLead(option, 0).size() + 2);
  std::string text = "usage: hostsim " + verb + " " + usage + "\n\n" + Wrapped("", help.purpose) + "\noptions:\n" +
                     Options(help.options, false, width);
  const std::string internal = Options(help.options, true, width);
  if (!internal.empty()) text += "between the runner's own processes (not for users):\n" + internal;
  for (const std::string& list : help.lists) text += "\n" + list;
  text += "\nexit status:\n";
  for (const StatusHelp& s : help.statuses) text += Wrapped("  " + std::to_string(s.status) + "  ", s.meaning);
  return text;
}

}  // namespace hostsim
