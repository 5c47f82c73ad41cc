/*
 * Returns the refusal code without looking at the S-face list or its count.
 */
#include "vuq_simplify/cuboid_approximation/st_CheckNarrowRegionInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CheckNarrowRegionInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, int, AX_ELEMENT* const*, bool)
{
    return AX_NOT_AVAILABLE("st_CheckNarrowRegionInBody");
}
