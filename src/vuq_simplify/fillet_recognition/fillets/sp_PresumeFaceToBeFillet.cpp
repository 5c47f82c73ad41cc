#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet2.h"

int sp_PresumeFaceToBeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int* piIsFillet,
                             double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut)
{
    return sp_PresumeFaceToBeFillet2(pzFace, dTol, dMaxRadius, dAngleTol, -1, 0, piIsFillet, pdTolOut,
                                     pdMaxRadiusOut, pdAngleTolOut);
}
