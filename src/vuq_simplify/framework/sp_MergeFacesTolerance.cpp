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
