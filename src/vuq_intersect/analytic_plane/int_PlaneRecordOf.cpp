/*
 * Gives plane code one record type to work with, copying a plane as it is and rebuilding an
 * infinite one with finite bounds.
 */
#include "vuq_intersect/analytic_plane/int_PlaneRecordOf.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

namespace {
const double c_dFar = 1.0e8;
}

int int_PlaneRecordOf(int iType, const void* pForm, NF_PLANE* pzPlane)
{
    if (pForm == nullptr || pzPlane == nullptr)
        return 1;
    if (iType == NF_TYPE_PLANE) {
        *pzPlane = *static_cast<const NF_PLANE*>(pForm);
        return 0;
    }
    if (iType != NF_TYPE_INFINITE_PLANE)
        return 1;
    *pzPlane = NF_PLANE{};
    pzPlane->type = NF_TYPE_PLANE;
    if (ac_GetInfinitePlaneAll(static_cast<const NF_INFINITE_PLANE*>(pForm), pzPlane->origin, pzPlane->u_vec,
                               pzPlane->v_vec, pzPlane->n_vec) != 0)
        return 1;
    // Both parameters run from -1e8 to 1e8, as the infinite record supplies only origin and
    // directions.
    pzPlane->ubgn = pzPlane->vbgn = -c_dFar;
    pzPlane->uend = pzPlane->vend = c_dFar;
    pzPlane->chghdr = ZB_CHANGE_HEADER{};
    return 0;
}
