/*
 * Refuses every call; nothing is built into the body and no edge ids are appended to the vector.
 */
#include "vuq_simplify/cuboid_utilities/st_MakeTrimmedPlane4SFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MakeTrimmedPlane4SFace(AX_ELEMENT*, _AX_BODY*, double, int32_t, bool, const ST_SFACE_EXCLUSION_MAP*, std::vector<int32_t>*, void*)
{
    return AX_NOT_AVAILABLE("st_MakeTrimmedPlane4SFace");
}
