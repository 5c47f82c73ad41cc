#include "vuq_simplify/fillet_recognition/sp_CheckAllFillet.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckAllFilletInBody3(AX_ELEMENT* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/,
                             int /*bSelected*/, int /*bKeepGiven*/)
{
    return AX_NOT_AVAILABLE("sp_CheckAllFilletInBody3");
}

int sp_OptimizeAllFilletFacesInBody4SBrepCreation(AX_ELEMENT* /*pzBody*/, int* /*pnFillet*/,
                                                  int32_t** /*paiFilletId*/, double /*dTol*/, double /*dMaxRadius*/,
                                                  double /*dAngleTol*/, int* pbChanged)
{
    // Nothing was rearranged.
    if (pbChanged != nullptr)
        *pbChanged = 0;
    return AX_NOT_AVAILABLE("sp_OptimizeAllFilletFacesInBody4SBrepCreation");
}

int sp_PresumeFaceToBeNonTargetFillet(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/,
                                      double /*dAngleTol*/, int /*eDirection*/, int /*bOptionG2*/,
                                      int /*bOptionFreeEdges*/, double /*dMaxFilletAngle*/, int* piIsFillet,
                                      double* /*pdTolOut*/, double* /*pdMaxRadiusOut*/, double* /*pdAngleTolOut*/)
{
    if (piIsFillet != nullptr)
        *piIsFillet = 0;
    return AX_NOT_AVAILABLE("sp_PresumeFaceToBeNonTargetFillet");
}
