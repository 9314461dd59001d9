// "AEGP Stream Suite" 4: opening, reading, setting and disposing layer streams.
#include <cmath>

#include "op.h"
#include "stream_rules.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

constexpr const char* kSuite = kStreamSuiteName;
constexpr int32_t kVersion = kStreamSuiteVersion;

const char* const kComponents[] = {"x", "y", "z", "w"};

HostError GetNewLayerStream(int32_t plugin_id, LayerHandle layer, int32_t stream_id, StreamHandle* stream) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 2, "get new layer stream",
        std::string("open ") + StreamName(stream_id) + " of " + Current().LayerLabel(HandleValue(layer)));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.OwnId(plugin_id, op.label()) || !host.Live(HandleValue(layer), HandleKind::kLayer, op.label()) ||
      !host.NotNull(stream, "the out stream", op.label()) || !KnownStream(stream_id, op))
    return kHostErrGeneric;
  // The handle is made only after the checks, so a failed call leaves nothing to dispose.
  uint64_t handle = host.handles.Make(HandleKind::kStream);
  // The record holds the layer's handle value, which may outlive the layer; SetStreamValue
  // therefore asks StreamLayerLives before it writes.
  host.streams[handle] = {HandleValue(layer), stream_id, host.Context()};
  *stream = AsHandle<StreamHandle>(handle);
  return kHostNoError;
}

HostError DisposeStream(StreamHandle stream) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 6, "dispose stream");
  // An injected failure goes on: the stream is still closed, and the failure's code is returned at
  // the end. Only another refusal leaves here, with the stream untouched.
  if (!op.ok() && !op.injected()) return op.code();
  HostState& host = op.host();
  uint64_t handle = HandleValue(stream);
  if (!host.Live(handle, HandleKind::kStream, op.label())) return kHostErrGeneric;
  // Entry and handle go together, as they came, so that a live stream handle has an entry for
  // SetStreamValue to use.
  host.streams.erase(handle);
  host.handles.Kill(handle);
  return op.code();
}

HostError SetStreamValue(int32_t plugin_id, StreamHandle stream, const LayerStreamValue* value) {
  const OpTimer timer;
  // Looked up before Op because the log text names the stream and its layer. It may be null until
  // Live has passed below.
  const OpenStream* open = OpenStreamOf(Current(), stream);
  Op op(timer, kSuite, kVersion, 14, "set stream value",
        open ? std::string("set ") + StreamName(open->streamId) + " of " + Current().LayerLabel(open->layer)
             : std::string("set stream value"));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // StreamLayerLives has to come after Live, since *open is dereferenced for it and a handle that
  // is not open gives null.
  if (!host.OwnId(plugin_id, op.label()) || !host.Live(HandleValue(stream), HandleKind::kStream, op.label()) ||
      !host.NotNull(value, "the value", op.label()) || !StreamLayerLives(host, *open, op))
    return kHostErrGeneric;
  // A mismatch is reported but does not stop the call: the value goes to the stream given as the
  // argument.
  if (value->stream != stream)
    op.Violate(kCheckBadArgument, "the value names another stream than the one it is set on");
  Vec4 v{value->x, value->y, value->z, value->w};
  // All four components are tested before the project is touched. With {1, 2, nan, 0}, x and y
  // pass, z is reported, and nothing is written.
  for (size_t c = 0; c < v.size(); ++c) {
    if (std::isfinite(v[c])) continue;
    op.Violate(kCheckNonFinite, std::string(kComponents[c]) + " of " + StreamName(open->streamId) + " of " +
               host.LayerLabel(open->layer) + " is not finite; the value was refused");
    return kHostErrGeneric;
  }
  host.project.SetValue(open->layer, open->streamId, v);
  ++host.valuesSet[open->streamId];
  host.Change(std::string("setting ") + StreamName(open->streamId) + " of " + host.LayerLabel(open->layer));
  return kHostNoError;
}

HostError GetLayerStreamValue(LayerHandle layer, int32_t stream_id, int32_t time_mode, const HostTime* time,
                              uint8_t /*pre_expression*/, double* components, void* /*reserved*/) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 15, "get layer stream value",
        std::string("read ") + StreamName(stream_id) + " of " + Current().LayerLabel(HandleValue(layer)));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.Live(HandleValue(layer), HandleKind::kLayer, op.label()) || !host.NotNull(time, "the time", op.label()) ||
      !host.NotNull(components, "the out components", op.label()) || !KnownStream(stream_id, op) ||
      !KnownTimeMode(time_mode, op))
    return kHostErrGeneric;
  Vec4 v = host.project.ValueAt(HandleValue(layer), stream_id, *time);
  // The caller's array needs room for kStreamComponents doubles.
  for (size_t c = 0; c < kStreamComponents; ++c) components[c] = v[c];
  return kHostNoError;
}

}  // namespace

// Places 2, 6, 14 and 15 are filled, matching the numbers the functions give to Op.
const StreamSuite4 kStreamSuiteTable = {
    nullptr, nullptr, GetNewLayerStream, nullptr, nullptr, nullptr, DisposeStream,     nullptr,
    nullptr, nullptr, nullptr,           nullptr, nullptr, nullptr, SetStreamValue,    GetLayerStreamValue,
};

}  // namespace hostsim
