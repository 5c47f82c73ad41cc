/*
 * Keeps one process-wide hook pointer that the setter replaces and the ask function calls at a
 * step's points, answering 0 when none is set.
 */
#include "vuq_simplify/cuboid_approximation/relocation/KspACRelocationStepHook.h"

namespace {

KspACRelocationStepHook s_pfHook = nullptr;

} // namespace

KspACRelocationStepHook st_GetRelocationStepHook()
{
    return s_pfHook;
}

void st_SetRelocationStepHook(KspACRelocationStepHook pfHook)
{
    s_pfHook = pfHook;
}

int st_AskRelocationStepHook(KspACRelocationStep eStep, int iPoint, AX_ELEMENT* pzBody)
{
    return s_pfHook != nullptr ? s_pfHook(eStep, iPoint, pzBody) : 0;
}
