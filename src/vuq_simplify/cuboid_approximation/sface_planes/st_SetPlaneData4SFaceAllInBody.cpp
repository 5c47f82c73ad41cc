#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_SetPlaneData4SFaceAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, bool, const ST_FILLET_RELATION_MAP*, int, bool)
{
    return AX_NOT_AVAILABLE("st_SetPlaneData4SFaceAllInBody");
}
