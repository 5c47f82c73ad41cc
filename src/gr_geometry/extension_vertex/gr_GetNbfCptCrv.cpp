/*
 * Copies one row of a surface's control net, with the order and knots of the direction it runs in,
 * into a new curve. The direction flag picks which index is fixed and which one runs, and every
 * later choice of count, knots and error code follows from it.
 */
#include "gr_geometry/extension_vertex/gr_GetNbfCptCrv.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <vector>

int gr_GetNbfCptCrv(const NF_SURFACE* pzSurface, int iDirFlag, int32_t iIndex, NW_CURVE** ppzCurve)
{
    static const char* const NAME = "gr_GetNbfCptCrv";
    if (pzSurface == nullptr || ppzCurve == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    *ppzCurve = nullptr;
    if (iDirFlag != 0 && iDirFlag != 1)
        return GR_FAIL(NAME, 2, "invalid direction");
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
    if (nfGetInt(pzSurface, &iUOrd, &iVOrd, &nU, &nV, &nUKnot, &nVKnot) != 0)
        return GR_FAIL(NAME, 3, "nfGetInt");
    const bool bAlongU = iDirFlag == 1;
    const int iBase = bAlongU ? 20 : 10;
    // The index is checked against the direction that is held fixed: in a net of 5 by 3 points,
    // flag 1 allows 0 to 2 and reads 5 points.
    if (iIndex < 0 || iIndex >= (bAlongU ? nV : nU))
        return GR_FAIL(NAME, 3, "nfGetInt");
    const int32_t nAlong = bAlongU ? nU : nV;
    std::vector<double> vdUKnot, vdVKnot, vdPoint;
    try {
        vdUKnot.resize(nUKnot);
        vdVKnot.resize(nVKnot);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(NAME, iBase + 1, "ts_calloc");
    }
    if (nfGetDbl(pzSurface, nullptr, vdUKnot.data(), vdVKnot.data()) != 0)
        return GR_FAIL(NAME, iBase + 2, "nfGetDbl");
    try {
        vdPoint.resize(4 * static_cast<size_t>(nAlong));
    } catch (const std::bad_alloc&) {
        return GR_FAIL(NAME, iBase + 3, "ts_calloc");
    }
    for (int32_t j = 0; j < nAlong; ++j) {
        const int32_t iU = bAlongU ? j : iIndex, iV = bAlongU ? iIndex : j;
        // Each point takes four doubles, the weight included, hence the stride of 4.
        if (ac_GetNbfCntrolPoint(pzSurface, iU, iV, &vdPoint[4 * j]) != 0)
            return GR_FAIL(NAME, iBase + 4, "ac_GetNbfCntrolPoint");
    }
    const double* pdKnot = bAlongU ? vdUKnot.data() : vdVKnot.data();
    // Order, knots and point count must all come from the running direction, or they would not fit
    // together.
    if (nwStNURB(bAlongU ? iUOrd : iVOrd, nAlong, vdPoint.data(), pdKnot, ppzCurve) != 0) {
        *ppzCurve = nullptr;
        return GR_FAIL(NAME, 31, "nwStNURB");
    }
    return 0;
}
