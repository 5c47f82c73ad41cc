#include "vuq_simplify/cuboid_approximation/later_steps/st_RemoveWallFaceAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RemoveWallFaceAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_RemoveWallFaceAllInBody");
}
