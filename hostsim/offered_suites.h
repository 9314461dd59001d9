// What the host offers a plug-in: every suite by name and version, and the operation places
// of each that the host implements, named as calls and violations name them. The one table:
// acquiring a suite looks it up, a scene's `host.withhold` and `host.faults` are held
// against it, and hostsim/README.md lists it (a test compares the two).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hostsim {

struct OfferedOperation {
  int32_t place;     // the slot in the suite's table
  const char* name;  // "set stream value"
};

struct OfferedSuite {
  const char* name;
  int32_t version;  // the basic suite's is 0: it is handed over at entry, whatever version is asked
  const void* table;
  size_t slots;  // the table's length in function pointers, implemented or not
  std::vector<OfferedOperation> operations;  // by place
};

// The basic suite first (named "basic suite"), then every suite a plug-in can acquire.
const std::vector<OfferedSuite>& OfferedSuites();

// Null when the host has no such suite; the basic suite is found by name, at any version.
const OfferedSuite* FindOfferedSuite(const std::string& name, int32_t version);

// Null when the host implements no operation at that place of the suite.
const OfferedOperation* FindOfferedOperation(const OfferedSuite& suite, int32_t place);

// "acquire suite (basic suite, place 0)", "set stream value (AEGP Stream Suite 4, place 14)".
std::string OperationLabel(const OfferedSuite& suite, const OfferedOperation& operation);

}  // namespace hostsim
