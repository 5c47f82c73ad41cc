/*
 * Reports the curve as no side candidate and refuses; neither the direction nor the ratio has any
 * influence.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckTangentVectorAndSideFlag.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckTangentVectorAndSideFlag(const double* /*adTol*/, AX_ELEMENT* /*pzUvc*/, int /*iDir*/, double /*dRatio*/,
                                     int* pbIsSide)
{
    if (pbIsSide != nullptr)
        *pbIsSide = 0;
    return AX_NOT_AVAILABLE("sp_CheckTangentVectorAndSideFlag");
}
