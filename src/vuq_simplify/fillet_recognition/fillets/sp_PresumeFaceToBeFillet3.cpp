#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet3.h"

#include "vuq_simplify/fillet_recognition/fillets/st_FilletFaceCheckSupport.h"

int sp_PresumeFaceToBeFillet3(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                              int iDirSelector, int bOptionG2, int bOptionFreeEdges, int bProbe,
                              double dMaxFilletAngle, int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut,
                              double* pdAngleTolOut, SP_FILLET_PROBE_RECORD* pzRecord)
{
    return st_PresumeFaceToBeFillet(pzFace, dTol, dMaxRadius, dAngleTol, iDirSelector, bOptionG2, bOptionFreeEdges,
                                    dMaxFilletAngle, SP_KIND_FILLET_FACE, bProbe, piIsFillet, pdTolOut,
                                    pdMaxRadiusOut, pdAngleTolOut, pzRecord);
}
