// Private helpers of the S-brep's interface functions: their result codes,
// their error frame (the body raises, the frame logs under the function's
// name and answers 99) and the check of a called function's code.
#ifndef ST_SBREP_GUARD_H
#define ST_SBREP_GUARD_H

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"

enum : int { AX_SBREP_RC_OK = 0, AX_SBREP_RC_NOT_FOUND = -1, AX_SBREP_RC_FAILED = 99 };

// Usage: return AX_SBREP_GUARD(acName, [&] { ...; return AX_SBREP_RC_OK; });
#define AX_SBREP_GUARD(name, ...) KXU_GUARD_RC((name), static_cast<int>(AX_SBREP_RC_FAILED), __VA_ARGS__)

// A kernel call that must answer 0; otherwise the callee's name is raised.
#define AX_SBREP_CALL(callee, call)                                                                          \
    do {                                                                                                     \
        if ((call) != 0)                                                                                     \
            AX_RAISE(callee);                                                                                \
    } while (0)

#endif
