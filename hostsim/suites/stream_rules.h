// Checks that the stream and keyframe operations share.
#pragma once

#include "op.h"

namespace hostsim {

bool KnownStream(int32_t stream_id, const Op& op);
bool KnownTimeMode(int32_t mode, const Op& op);
// The open stream behind a handle, or null (the caller's handle check reports it).
const OpenStream* OpenStreamOf(HostState& host, StreamHandle stream);
// A stream whose layer the user deleted cannot be used.
bool StreamLayerLives(HostState& host, const OpenStream& open, const Op& op);

}  // namespace hostsim
