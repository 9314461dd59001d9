/*
 * Answers whether a stream argument can be used and reports a violation on the caller's Op before
 * each no, so callers need only return their error. The lookup of an open stream reports nothing
 * and gives null instead.
 */
#include "stream_rules.h"

namespace hostsim {

bool KnownStream(int32_t stream_id, const Op& op) {
  if (IsModelledStream(stream_id)) return true;
  op.Violate(kCheckBadArgument, "unknown stream id " + std::to_string(stream_id));
  return false;
}

bool KnownTimeMode(int32_t mode, const Op& op) {
  if (mode == kTimeModeComp || mode == 0) return true;
  op.Violate(kCheckBadArgument, "unknown time mode " + std::to_string(mode));
  return false;
}

// The pointer leads into host.streams, so it ends when DisposeStream erases the entry.
const OpenStream* OpenStreamOf(HostState& host, StreamHandle stream) {
  auto it = host.streams.find(HandleValue(stream));
  return it == host.streams.end() ? nullptr : &it->second;
}

bool StreamLayerLives(HostState& host, const OpenStream& open, const Op& op) {
  if (host.project.HasLayer(open.layer)) return true;
  op.Violate(kCheckBadHandle, "the stream's layer was deleted");
  return false;
}

}  // namespace hostsim
