/*
 * Passes each face-merging option straight to a row of the simplification settings and keeps no
 * value of its own, so a change made under either name is seen under both. The setters hand back
 * the settings' return code unchanged; any range check happens there.
 */
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

double sp_GetMergeFacesTolerance()
{
    return sp_GetMergeFaceTolerance();
}

int sp_SetMergeFacesTolerance(double dValue)
{
    return sp_SetMergeFaceTolerance(dValue);
}

double sp_GetMergeFacesCurveTolerance()
{
    return sp_GetMergeFaceTolerance2();
}

int sp_SetMergeFacesCurveTolerance(double dValue)
{
    return sp_SetMergeFaceTolerance2(dValue);
}

double sp_GetMergeFacesG2Limit()
{
    return sp_GetMergeFaceRatio();
}

int sp_SetMergeFacesG2Limit(double dValue)
{
    return sp_SetMergeFaceRatio(dValue);
}

int sp_GetMergeFacesAnalyticCheck()
{
    return sp_GetMergeFaceFlag1();
}

int sp_SetMergeFacesAnalyticCheck(int iValue)
{
    return sp_SetMergeFaceFlag1(iValue);
}

int sp_GetMergeFacesSeamCheckMode()
{
    return sp_GetMergeFaceFlag2();
}

int sp_SetMergeFacesSeamCheckMode(int iValue)
{
    return sp_SetMergeFaceFlag2(iValue);
}
