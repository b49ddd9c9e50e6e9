// Replay files (.dfr) from any bytes: a replay read is written back and read again equal.
#include "FuzzCheck.h"
#include "run/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
  df::fuzz::SlowWatch watch(_data, _size);
  using namespace df;
  const ReplayParse read = ParseReplay(fuzz::Text(_data, _size));
  fuzz::Check(read.Ok() == read.error.empty(), read.Ok() ? "read with an error" : "refused without a reason");
  if (read.Ok()) {
    const ReplayParse again = ParseReplay(WriteReplay(*read.replay));
    fuzz::Check(again.Ok() && *again.replay == *read.replay, "a replay read does not read back equal once written");
  }
  return 0;
}
