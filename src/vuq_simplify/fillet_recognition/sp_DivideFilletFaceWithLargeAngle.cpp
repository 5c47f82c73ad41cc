/*
 * Refuses with AX_RC_NOT_AVAILABLE without reading the body or the limits, so no face is cut.
 */
#include "vuq_simplify/fillet_recognition/sp_DivideFilletFaceWithLargeAngle.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_DivideFilletFaceWithLargeAngle(_AX_BODY* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/, double /*dLimit*/, int /*iMode*/)
{
    return AX_NOT_AVAILABLE("sp_DivideFilletFaceWithLargeAngle");
}
