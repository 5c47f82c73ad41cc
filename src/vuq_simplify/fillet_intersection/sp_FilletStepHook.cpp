/*
 * Keeps one hook pointer for the whole process and asks the hook only about steps whose own result
 * is zero.
 */
#include "vuq_simplify/fillet_intersection/sp_FilletStepHook.h"

namespace {
SpFilletStepHook s_pfHook = nullptr;
} // namespace

SpFilletStepHook sp_GetFilletStepHook()
{
    return s_pfHook;
}

void sp_SetFilletStepHook(SpFilletStepHook pfHook)
{
    s_pfHook = pfHook;
}

bool sp_FilletStepFails(const char* acOperation, int iStep, int iRc)
{
    return iRc != 0 || (s_pfHook != nullptr && s_pfHook(acOperation, iStep) != 0);
}
