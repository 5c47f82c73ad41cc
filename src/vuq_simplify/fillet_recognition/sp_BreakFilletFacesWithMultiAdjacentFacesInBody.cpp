/*
 * Refuses each call through AX_NOT_AVAILABLE without using its arguments, so the caller's count
 * and id array keep their values.
 */
#include "vuq_simplify/fillet_recognition/sp_BreakFilletFacesWithMultiAdjacentFacesInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_BreakFilletFacesWithMultiAdjacentFacesInBody(AX_ELEMENT* /*pzBody*/, int* /*pnFillet*/, int** /*paiFilletId*/,
                                                    double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_BreakFilletFacesWithMultiAdjacentFacesInBody");
}
