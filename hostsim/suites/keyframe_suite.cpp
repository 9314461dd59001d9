// "AEGP Keyframe Suite" 1: inserting keys.
#include "op.h"
#include "stream_rules.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

HostError InsertKeyframe(StreamHandle stream, int32_t time_mode, const HostTime* time, int32_t* key_index) {
  const OpTimer timer;
  // Looked up before the Op is built, because the Op's detail names the stream and its layer; a
  // null result falls back to the plain name.
  const OpenStream* open = OpenStreamOf(Current(), stream);
  Op op(timer, kKeyframeSuiteName, kKeyframeSuiteVersion, 2, "insert keyframe",
        open ? std::string("key ") + StreamName(open->streamId) + " of " + Current().LayerLabel(open->layer)
             : std::string("insert keyframe"));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // The stream check must stay ahead of StreamLayerLives, which dereferences open.
  if (!host.Live(HandleValue(stream), HandleKind::kStream, op.label()) || !host.NotNull(time, "the time", op.label()) ||
      !host.NotNull(key_index, "the out index", op.label()) || !KnownTimeMode(time_mode, op) ||
      !StreamLayerLives(host, *open, op))
    return kHostErrGeneric;
  // Stays false when InsertKey adds no key; the index is still returned, but no change is
  // recorded.
  bool added = false;
  *key_index = host.project.InsertKey(open->layer, open->streamId, *time, &added);
  if (added) host.Change(std::string("adding a key to ") + StreamName(open->streamId) + " of " + host.LayerLabel(open->layer));
  return kHostNoError;
}

}  // namespace

// InsertKeyframe belongs at place 2.
const KeyframeSuite1 kKeyframeSuiteTable = {nullptr, nullptr, InsertKeyframe};

}  // namespace hostsim
