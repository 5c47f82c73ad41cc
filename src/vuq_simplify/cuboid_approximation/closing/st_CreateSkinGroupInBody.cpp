#include "vuq_simplify/cuboid_approximation/closing/st_CreateSkinGroupInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateSkinGroupInBody(_AX_BODY*)
{
    return AX_NOT_AVAILABLE("st_CreateSkinGroupInBody");
}
