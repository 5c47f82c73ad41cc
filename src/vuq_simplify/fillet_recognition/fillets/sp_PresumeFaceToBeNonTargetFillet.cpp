#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeNonTargetFillet.h"

#include "vuq_simplify/fillet_recognition/fillets/st_FilletFaceCheckSupport.h"

int sp_PresumeFaceToBeNonTargetFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                      int eDirection, int bOptionG2, int bOptionFreeEdges, double dMaxFilletAngle,
                                      int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut,
                                      double* pdAngleTolOut)
{
    return st_PresumeFaceToBeFillet(pzFace, dTol, dMaxRadius, dAngleTol, eDirection, bOptionG2, bOptionFreeEdges,
                                    dMaxFilletAngle, SP_KIND_NON_TARGET_FILLET_FACE, 0, piIsFillet, pdTolOut,
                                    pdMaxRadiusOut, pdAngleTolOut, nullptr);
}
