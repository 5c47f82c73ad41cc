/*
 * Holds the kernel's global state in four file-local variables behind plain accessors, with no
 * locking and no checks. The setter stores the model pointer only, so a replaced model is not
 * freed here.
 */
#include "vuq_env/environment/ax_GetModel.h"

namespace {
_AX_MODEL* s_pzModel = nullptr;
int32_t s_iCurrentBodyId = -1;
int s_iInitializedFlag = 0;
int s_iLogActiveFlag = 0;
} // namespace

_AX_MODEL* ax_GetModel()
{
    return s_pzModel;
}

void ax_SetModel(_AX_MODEL* pzModel)
{
    s_pzModel = pzModel;
}

int32_t* ax_GetCurrentBodyIdPtr()
{
    // Callers get the address of the variable itself, so a write through it changes the current
    // body for everyone.
    return &s_iCurrentBodyId;
}

int ax_GetInitializedFlag()
{
    return s_iInitializedFlag;
}

void ax_SetInitializedFlag(int iFlag)
{
    s_iInitializedFlag = iFlag;
}

void ax_ClearInitializedFlag()
{
    s_iInitializedFlag = 0;
}

int ax_GetLogActiveFlag()
{
    return s_iLogActiveFlag;
}

void ax_SetLogActiveFlag(int iFlag)
{
    s_iLogActiveFlag = iFlag;
}
