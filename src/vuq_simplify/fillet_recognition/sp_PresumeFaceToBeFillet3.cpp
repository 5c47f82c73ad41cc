#include "vuq_simplify/fillet_recognition/sp_PresumeFaceToBeFillet3.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_PresumeFaceToBeFillet3(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/,
                              int /*eDirection*/, int /*bOptionG2*/, int /*bOptionFreeEdges*/, int /*bProbe*/,
                              double /*dMaxFilletAngle*/, int* /*pbIsFillet*/, double* /*pdTolOut*/,
                              double* /*pdMaxRadiusOut*/, double* /*pdAngleTolOut*/, void* /*pzProbeRecord*/)
{
    return AX_NOT_AVAILABLE("sp_PresumeFaceToBeFillet3");
}
