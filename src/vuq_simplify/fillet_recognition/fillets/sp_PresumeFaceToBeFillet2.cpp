#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet2.h"

#include "vuq_simplify/fillet_recognition/fillets/st_FilletFaceCheckSupport.h"

int sp_PresumeFaceToBeFillet2(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                              int iDirSelector, int bOptionFreeEdges, int* piIsFillet, double* pdTolOut,
                              double* pdMaxRadiusOut, double* pdAngleTolOut)
{
    return st_PresumeFaceToBeFillet(pzFace, dTol, dMaxRadius, dAngleTol, iDirSelector, 0, bOptionFreeEdges, -1.0,
                                    SP_KIND_FILLET_FACE, 0, piIsFillet, pdTolOut, pdMaxRadiusOut, pdAngleTolOut,
                                    nullptr);
}
