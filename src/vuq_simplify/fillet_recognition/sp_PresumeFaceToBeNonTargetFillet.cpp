/*
 * Refuses the call with the not-available code and answers 0 through piIsFillet when that is
 * given; the relaxed tolerance, radius and angle are not written, so a caller must not read them
 * afterwards.
 */
#include "vuq_simplify/fillet_recognition/sp_PresumeFaceToBeNonTargetFillet.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_PresumeFaceToBeNonTargetFillet(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/,
                                      double /*dAngleTol*/, int /*eDirection*/, int /*bOptionG2*/,
                                      int /*bOptionFreeEdges*/, double /*dMaxFilletAngle*/, int* piIsFillet,
                                      double* /*pdTolOut*/, double* /*pdMaxRadiusOut*/, double* /*pdAngleTolOut*/)
{
    if (piIsFillet != nullptr)
        *piIsFillet = 0;
    return AX_NOT_AVAILABLE("sp_PresumeFaceToBeNonTargetFillet");
}
