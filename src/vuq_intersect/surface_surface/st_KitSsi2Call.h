// The failing kernel call of a second-generation operation: a record under
// the operation's name with the callee's code, then KxuRuntimeError with the
// callee's name.
#ifndef ST_KIT_SSI2_CALL_H
#define ST_KIT_SSI2_CALL_H

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/zb_types.h"

namespace vuq {

[[noreturn]] inline void st_RaiseCall(const char* acName, int iCode, const char* acCallee, const char* acFile,
                                      int iLine)
{
    KxuThrowCallFailure(acName, iCode, acCallee, acFile, iLine);
}

inline ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

} // namespace vuq

// A non-zero result of expr fails the operation acName.
#define ST_KIT_SSI2_CALL(acName, acCallee, expr) KXU_CALL(acName, acCallee, expr)

#endif
