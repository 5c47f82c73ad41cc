/*
 * Answers each call with the not-available result, without looking at the edge, face set or side.
 */
#include "vuq_simplify/fillet_removal/sp_GetUvcAtSpecifiedSideOfFaceGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetUvcAtSpecifiedSideOfFaceGroup(AX_ELEMENT* /*pzEdge*/, const st_ElementIdSet& /*setFace*/, int /*iSide*/, AX_ELEMENT** /*ppzUvc*/)
{
    return AX_NOT_AVAILABLE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
}
