#include "vuq_simplify/cuboid_approximation/later_steps/st_ExcludeSFace2BeIgnored.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ExcludeSFace2BeIgnored(_AX_BODY*, int, AX_ELEMENT* const*, int*, AX_ELEMENT***, ST_SFACE_EXCLUSION_MAP*)
{
    return AX_NOT_AVAILABLE("st_ExcludeSFace2BeIgnored");
}
