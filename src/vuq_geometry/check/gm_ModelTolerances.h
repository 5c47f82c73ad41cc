// Model tolerances 0 and 3, which most geometry-layer bindings hand to the
// geometry routines: a failure is logged under the caller's name with the
// reader as the callee, and its code is returned.
#ifndef GM_MODEL_TOLERANCES_H
#define GM_MODEL_TOLERANCES_H

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

inline int gm_GetModelTol0And3(const char* acCaller, double* pdTol0, double* pdTol3)
{
    if (const int iRc = ax_GetTolByIndex(0, pdTol0))
        return ax_Fail(acCaller, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(3, pdTol3))
        return ax_Fail(acCaller, iRc, "ax_GetTolByIndex");
    return 0;
}

#endif
