/*
 * Refuses for every selection mode alike; the mode is not even checked for range, and the body
 * stays unchanged.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckFaceConnectingFilletRoughlyInBody2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFaceConnectingFilletRoughlyInBody2(AX_ELEMENT* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/,
                                               double /*dAngleTol*/, int /*eSelectionMode*/)
{
    return AX_NOT_AVAILABLE("sp_CheckFaceConnectingFilletRoughlyInBody2");
}
