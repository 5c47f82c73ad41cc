// A least form until the fillet presumption is built: it refuses.
#include "vuq_simplify/fillet_recognition/sp_PresumeFaceToBeFillet3.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_PresumeFaceToBeFillet3(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/,
                              int /*iDirSelector*/, int /*bOptionG2*/, int /*bOptionFreeEdges*/, int /*bProbe*/,
                              double /*dMaxFilletAngle*/, int* piIsFillet, double* /*pdTolOut*/,
                              double* /*pdMaxRadiusOut*/, double* /*pdAngleTolOut*/,
                              SP_FILLET_PROBE_RECORD* /*pzRecord*/)
{
    if (piIsFillet != nullptr)
        *piIsFillet = 0;
    return AX_NOT_AVAILABLE("sp_PresumeFaceToBeFillet3");
}
