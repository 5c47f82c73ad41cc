/*
 * Forwards to the full recognition with its last argument fixed at 0 and returns that code
 * unchanged.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFilletInBody2.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"

int sp_CheckAllFilletInBody2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int bSelected)
{
    return sp_CheckAllFilletInBody3(pzBody, dTol, dMaxRadius, dAngleTol, bSelected, 0);
}
