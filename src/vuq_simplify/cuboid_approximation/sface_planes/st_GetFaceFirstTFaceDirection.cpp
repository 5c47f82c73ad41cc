#include "vuq_simplify/cuboid_approximation/sface_planes/st_GetFaceFirstTFaceDirection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetFaceFirstTFaceDirection(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_GetFaceFirstTFaceDirection");
    return 0;
}
