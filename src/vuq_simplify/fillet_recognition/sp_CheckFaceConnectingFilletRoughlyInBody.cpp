/*
 * Refuses before any face is visited, so fillet chains already in the body stay exactly as they
 * were.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckFaceConnectingFilletRoughlyInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFaceConnectingFilletRoughlyInBody(AX_ELEMENT* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/,
                                              double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_CheckFaceConnectingFilletRoughlyInBody");
}
