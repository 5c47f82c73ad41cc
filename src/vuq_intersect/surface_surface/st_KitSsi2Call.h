// The failing kernel call of a second-generation operation: a record under
// the operation's name with the callee's code, then KxuRuntimeError with the
// callee's name.
#ifndef ST_KIT_SSI2_CALL_H
#define ST_KIT_SSI2_CALL_H

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"

#include "nurbs/zb/zb_types.h"

namespace vuq {

[[noreturn]] inline void st_RaiseCall(const char* acName, int iCode, const char* acCallee, const char* acFile,
                                      int iLine)
{
    KxuErrorLog::ErrorPush(acName, iCode, acCallee, acFile, iLine);
    throw KxuRuntimeErrorWithMsg(acCallee, acFile, iLine);
}

inline ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

} // namespace vuq

// A non-zero result of expr fails the operation acName.
#define ST_KIT_SSI2_CALL(acName, acCallee, expr)                                                             \
    do {                                                                                                     \
        const int iRcCall = (expr);                                                                          \
        if (iRcCall != 0)                                                                                    \
            ::vuq::st_RaiseCall((acName), iRcCall, (acCallee), __FILE__, __LINE__);                          \
    } while (0)

#endif
