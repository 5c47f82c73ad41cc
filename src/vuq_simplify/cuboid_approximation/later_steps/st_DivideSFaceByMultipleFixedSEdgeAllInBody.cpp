#include "vuq_simplify/cuboid_approximation/later_steps/st_DivideSFaceByMultipleFixedSEdgeAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideSFaceByMultipleFixedSEdgeAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, bool, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_DivideSFaceByMultipleFixedSEdgeAllInBody");
}
