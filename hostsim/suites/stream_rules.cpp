#include "stream_rules.h"

namespace hostsim {

bool KnownStream(HostState& host, int32_t stream_id, const Op& op) {
  if (IsModelledStream(stream_id)) return true;
  host.Violate(kCheckBadArgument, op.label() + " in " + host.Context() + ": unknown stream id " +
                                      std::to_string(stream_id));
  return false;
}

bool KnownTimeMode(HostState& host, int32_t mode, const Op& op) {
  if (mode == kTimeModeComp || mode == 0) return true;
  host.Violate(kCheckBadArgument, op.label() + " in " + host.Context() + ": unknown time mode " + std::to_string(mode));
  return false;
}

const OpenStream* OpenStreamOf(HostState& host, StreamHandle stream) {
  auto it = host.streams.find(HandleValue(stream));
  return it == host.streams.end() ? nullptr : &it->second;
}

bool StreamLayerLives(HostState& host, const OpenStream& open, const Op& op) {
  if (host.project.HasLayer(open.layer)) return true;
  host.Violate(kCheckBadHandle, op.label() + " in " + host.Context() + ": the stream's layer was deleted");
  return false;
}

}  // namespace hostsim
