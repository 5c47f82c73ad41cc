/*
 * Runs the closing corner pass over a whole body by passing face count -1 and no face list.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBodyFinal.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBodyFinal2.h"

int sp_CheckFilletCornerInBodyFinal(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol)
{
    return sp_CheckFilletCornerInBodyFinal2(pzBody, dTol, dMaxRadius, dAngleTol, -1, nullptr);
}
