#include "vuq_simplify/fillet_intersection/sp_AdjustAngle4SurfaceBetweenFilletAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_AdjustAngle4SurfaceBetweenFilletAll(AX_ELEMENT* /*pzBody*/, int /*nFillet*/, AX_ELEMENT* const* /*apzFillet*/)
{
    return AX_NOT_AVAILABLE("sp_AdjustAngle4SurfaceBetweenFilletAll");
}
