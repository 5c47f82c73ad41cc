// The two ways the element operations turn a failed step into an exception
// inside their guards: a kernel call that answers non-zero throws with the
// callee's name, a broken precondition with the text of the condition.
#ifndef ST_THROW_ON_FAILURE_H
#define ST_THROW_ON_FAILURE_H

#include "mox_utility/base/KxuException.h"

#define ST_CALL(call, callee)                                                \
    do {                                                                     \
        if ((call) != 0)                                                     \
            throw KxuRuntimeErrorWithMsg((callee), __FILE__, __LINE__);      \
    } while (0)

#define ST_REQUIRE(cond)                                                     \
    do {                                                                     \
        if (!(cond))                                                         \
            throw KxuRuntimeError(#cond, __FILE__, __LINE__);                \
    } while (0)

#endif
