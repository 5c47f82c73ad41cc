/*
 * Refuses the call with the not-available code, leaving count and id array as the caller passed
 * them.
 */
#include "vuq_simplify/fillet_recognition/sp_RebuildFilletIdArray.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_RebuildFilletIdArray(AX_ELEMENT* /*pzBody*/, int* /*pnFillet*/, int** /*paiFilletId*/, int /*nFace*/, AX_ELEMENT* const* /*apzFace*/)
{
    return AX_NOT_AVAILABLE("sp_RebuildFilletIdArray");
}
