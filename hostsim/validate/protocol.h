// What a validation worker tells its supervisor, one line each on standard output:
//   @check CHECK         the check prepares its cases (it may run clean sessions)
//   @count CHECK N       the check has N cases, numbered from 1
//   @case CHECK N LABEL  case N of CHECK starts
//   @fail REASON         the running case failed for this reason (any number of lines)
//   @note TEXT           something worth knowing that is no failure
//   @tally WHAT          one more of WHAT, summed per check (how much the cases did)
//   @trace TEXT          one step of the running case, shown on request (--trace)
//   @end                 the running case is over
//   @unloadable REASON   the plug-in cannot be loaded at all: the run ends as bad input
// Lines go out at once, so that a worker that dies mid-case leaves the case named.
#pragma once

#include <string>

namespace hostsim {

namespace protocol {

void BeginCheck(const std::string& check);
void CaseCount(const std::string& check, int count);
void BeginCase(const std::string& check, int round, const std::string& label);
void Fail(const std::string& reason);
void Note(const std::string& text);
void Tally(const std::string& what);
void Trace(const std::string& step);
void EndCase();
void Unloadable(const std::string& reason);
// Whether any failure was told since the running case began.
bool CaseFailed();

}  // namespace protocol

}  // namespace hostsim
