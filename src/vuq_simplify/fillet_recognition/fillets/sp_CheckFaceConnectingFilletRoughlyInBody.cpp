/*
 * Forwards to the general check with selection mode 0, so a face needs no selection attribute to
 * be considered.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFaceConnectingFilletRoughlyInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFaceConnectingFilletRoughlyInBody2.h"

int sp_CheckFaceConnectingFilletRoughlyInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol)
{
    return sp_CheckFaceConnectingFilletRoughlyInBody2(pzBody, dTol, dMaxRadius, dAngleTol, 0);
}
