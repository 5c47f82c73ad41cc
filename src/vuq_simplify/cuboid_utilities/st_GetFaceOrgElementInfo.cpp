/*
 * Refuses every call; the face is not read and neither output is written.
 */
#include "vuq_simplify/cuboid_utilities/st_GetFaceOrgElementInfo.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetFaceOrgElementInfo(AX_ELEMENT*, int*, int*)
{
    return AX_NOT_AVAILABLE("st_GetFaceOrgElementInfo");
}
