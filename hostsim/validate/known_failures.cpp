/*
 * Reads the list of known failures, matches failures against it and counts the hits per entry.
 * Load has to come first, and Unseen means something only after the failures have gone through
 * Match, since it reports entries whose count is still zero.
 */
#include "known_failures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "verbs.h"

namespace hostsim {

namespace {

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string FileName(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ForPlugin(const KnownFailure& entry, const std::string& plugin_path) {
  return entry.plugin == "*" || Lower(entry.plugin) == Lower(FileName(plugin_path));
}

}  // namespace

bool KnownFailures::Load(const std::string& path, std::string* error) {
  std::string text;
  if (!ReadFile(path, &text, error)) return false;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    KnownFailure entry;
    fields >> entry.plugin;
    // Blank lines are skipped too; a # counts only at the start of the first field, so TEXT may
    // contain one.
    if (entry.plugin.empty() || entry.plugin[0] == '#') continue;
    fields >> entry.check;
    std::getline(fields >> std::ws, entry.text);
    size_t colon = entry.check.find(':');
    if (colon != std::string::npos) {
      // "fuzz:12" becomes check "fuzz" and round 12. A number that cannot be read gives 0, which
      // would mean any case, so the test below refuses it.
      entry.round = std::atoi(entry.check.c_str() + colon + 1);
      entry.check.erase(colon);
    }
    if (entry.check.empty() || entry.text.empty() || (colon != std::string::npos && entry.round <= 0)) {
      *error = path + ":" + std::to_string(number) + ": expected PLUGIN CHECK TEXT";
      return false;
    }
    entries_.push_back(entry);
  }
  return true;
}

bool KnownFailures::Match(const std::string& plugin_path, const std::string& check, int round,
                          const std::string& reason) {
  // The first entry that fits takes the hit, so a later one covering the same failure can stay
  // unseen.
  for (KnownFailure& entry : entries_) {
    if (entry.check == check && (entry.round == 0 || entry.round == round) && ForPlugin(entry, plugin_path) &&
        reason.find(entry.text) != std::string::npos) {
      ++entry.seen;
      return true;
    }
  }
  return false;
}

std::vector<KnownFailure> KnownFailures::Unseen(const std::string& plugin_path,
                                                const std::vector<std::string>& checks) const {
  std::vector<KnownFailure> unseen;
  // Entries for checks not in the given list are left out.
  for (const KnownFailure& entry : entries_)
    if (entry.seen == 0 && ForPlugin(entry, plugin_path) &&
        std::find(checks.begin(), checks.end(), entry.check) != checks.end())
      unseen.push_back(entry);
  return unseen;
}

}  // namespace hostsim
