// Test aid of the record containers, linked into test binaries only: replays
// a recorded history of adds and removes against a container, so that a
// sequence that broke a container can be run again.
#ifndef KXU_FILE_CONTAINER_TEST_AID_H
#define KXU_FILE_CONTAINER_TEST_AID_H

namespace mox {

class KxuFileContainer;

// Replays a text file of "Add <index> <size>" and "Remove <index> <any>"
// lines; an added file holds <size> zero bytes. Other commands are logged as
// "invalid command" and skipped.
void MogRepeatDebugHistory(KxuFileContainer* pzContainer, const char* acPath);

} // namespace mox

#endif
