#include "vuq_sbrep/KsbInchostSLoopPtr.h"

namespace vuq {

// Defined here so that the class has one home for its virtual table.
KsbInchostSLoopPtr::~KsbInchostSLoopPtr() = default;

} // namespace vuq
