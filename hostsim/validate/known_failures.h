// Failures already found and reported, listed so that they do not hide new ones: a file of
// lines "PLUGIN CHECK TEXT", where PLUGIN is the DLL's file name (or * for every one),
// CHECK a check name, or CHECK:N for its case N alone (under the seed and rounds the list is
// used with), and TEXT a piece of the failure's reason; # starts a comment.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

struct KnownFailure {
  std::string plugin;
  std::string check;
  int round = 0;  // 0: any case of the check
  std::string text;
  int seen = 0;
};

class KnownFailures {
 public:
  bool Load(const std::string& path, std::string* error);
  // Counts and answers whether the failure of the plug-in's check is a known one.
  bool Match(const std::string& plugin_path, const std::string& check, int round, const std::string& reason);
  // The entries for this plug-in and these checks that matched nothing.
  std::vector<KnownFailure> Unseen(const std::string& plugin_path, const std::vector<std::string>& checks) const;

 private:
  std::vector<KnownFailure> entries_;
};

}  // namespace hostsim
