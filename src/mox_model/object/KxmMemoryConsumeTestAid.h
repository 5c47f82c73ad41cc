// Memory-consumption test mode, linked into test binaries only: when
// "QRV_MEMORY_CONSUME_MODE" reads above 0, every object header drags an
// unused block along, to simulate memory pressure. It changes no results.
#ifndef KXM_MEMORY_CONSUME_TEST_AID_H
#define KXM_MEMORY_CONSUME_TEST_AID_H

#include <cstdint>

namespace mox {

// Whether the mode is on for this run (read once, on the first header).
bool QrvIsMemoryConsumeModeOn();
// The blocks held for live headers.
uint64_t QrvMemoryConsumeBlockCount();

} // namespace mox

#endif
