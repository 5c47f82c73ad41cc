#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"

#include "nurbs/zb/er_stack.h"

namespace {

// Set from the thread that drives a conversion.
bool s_bSet = false;
double s_dTolerance = 0.0;

} // namespace

double sp_GetMergeFacesTolerance()
{
    if (s_bSet)
        return s_dTolerance;
    double d0 = 0.0;
    if (ax_GetTolByIndex(0, &d0) != 0) {
        erClear();
        return 0.0;
    }
    return d0;
}

int sp_SetMergeFacesTolerance(double dValue)
{
    s_bSet = true;
    s_dTolerance = dValue;
    return 0;
}

SP_MERGE_FACES_TOLERANCE_STATE st_GetMergeFacesToleranceState()
{
    return {s_bSet, s_dTolerance};
}

void st_SetMergeFacesToleranceState(const SP_MERGE_FACES_TOLERANCE_STATE& zState)
{
    s_bSet = zState.bSet;
    s_dTolerance = zState.dValue;
}
