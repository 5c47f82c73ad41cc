/*
 * Computes how many control points each direction needs once the surface is cut into Bezier pieces
 * at its distinct knots, raising the order to iMinOrder where it is lower.
 */
#include "gr_geometry/extension_vertex/gm_GetNumCptOfBezierSurface.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/gr_GetNbfKnots2.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>

int gm_GetNumCptOfBezierSurface(double dUnderflow, const NF_SURFACE* pzSurface, int iMinOrder, int32_t* pnU,
                                int32_t* pnV)
{
    static const char* const NAME = "gm_GetNumCptOfBezierSurface";
    if (pzSurface == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    int32_t iUOrd = 0, iVOrd = 0;
    if (nfGetInt(pzSurface, &iUOrd, &iVOrd, nullptr, nullptr, nullptr, nullptr) != 0)
        return GR_FAIL(NAME, 3, "nfGetInt");
    const int32_t aiOrd[2] = {iUOrd, iVOrd};
    int32_t* apnOut[2] = {pnU, pnV};
    for (int iUV = 0; iUV < 2; ++iUV) {
        int32_t nDistinct = 0;
        if (gr_GetNbfKnots(dUnderflow, pzSurface, iUV, &nDistinct, nullptr) != 0)
            return GR_FAIL(NAME, 4 + iUV, "gr_GetNbfKnots");
        // Adjacent pieces share a boundary point: order 4 with 3 distinct knots gives 3 x 2 + 1 =
        // 7. If v fails, the u count may already be written.
        if (apnOut[iUV] != nullptr)
            *apnOut[iUV] = (std::max<int32_t>(aiOrd[iUV], iMinOrder) - 1) * (nDistinct - 1) + 1;
    }
    return 0;
}
