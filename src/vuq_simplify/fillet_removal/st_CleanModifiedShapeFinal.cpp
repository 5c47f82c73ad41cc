#include "vuq_simplify/fillet_removal/st_CleanModifiedShapeFinal.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CleanModifiedShapeFinal(_AX_BODY* /*pzBody*/, double /*dTol*/, double /*dAngleTol*/, int32_t /*iMaxEdgeId*/, int32_t /*iMaxFaceId*/, const std::set<std::pair<int32_t, int32_t>>& /*setModifiedFace*/)
{
    return AX_NOT_AVAILABLE("st_CleanModifiedShapeFinal");
}
