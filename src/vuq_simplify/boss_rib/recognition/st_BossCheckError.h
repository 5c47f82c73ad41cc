// The error rule of the boss recognition's private operations: a failed
// call raises KxuRuntimeErrorWithMsg with the callee's name; the
// operation's guard (KXU_GUARD) records it under its own name.
#ifndef ST_BOSS_CHECK_ERROR_H
#define ST_BOSS_CHECK_ERROR_H

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#define ST_BOSS_CALL(callee, call)                                                                              \
    do {                                                                                                        \
        if ((call) != 0)                                                                                        \
            throw KxuRuntimeErrorWithMsg((callee), __FILE__, __LINE__);                                         \
    } while (0)

#endif
