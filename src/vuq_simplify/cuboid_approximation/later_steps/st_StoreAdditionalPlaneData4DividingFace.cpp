#include "vuq_simplify/cuboid_approximation/later_steps/st_StoreAdditionalPlaneData4DividingFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_StoreAdditionalPlaneData4DividingFace(AX_ELEMENT*, _AX_BODY*)
{
    return AX_NOT_AVAILABLE("st_StoreAdditionalPlaneData4DividingFace");
}
