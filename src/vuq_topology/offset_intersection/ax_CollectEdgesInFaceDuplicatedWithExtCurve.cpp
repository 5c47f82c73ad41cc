/*
 * Finds the edges of one face that coincide with a given curve on its surface and hands them out
 * as an allocated array. The tolerances in the surface's parameter space come first, because the
 * loop data, the curve's UV box and the collecting call take them as input. Both outputs are
 * written after the last step that can fail, so a raise leaves the caller's values as they were.
 */
#include "vuq_topology/offset_intersection/ax_CollectEdgesInFaceDuplicatedWithExtCurve.h"

#include "vuq_topology/offset_intersection/st_SsiCrvBreakData.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>

int ax_CollectEdgesInFaceDuplicatedWithExtCurve(const double adTole[3], double dTol, const double adUvTol[2],
                                                AX_ELEMENT* pzFace, NW_CURVE* pzCurve, NW_CURVE* pzUvCurve,
                                                NF_SURFACE* pzSurf, int* pnEdgeDuplicate,
                                                AX_ELEMENT*** papzEdgeDuplicate)
{
    return KXU_GUARD_RC("ax_CollectEdgesInFaceDuplicatedWithExtCurve", 99, [&] {
        AX_CHECK(pnEdgeDuplicate && papzEdgeDuplicate);
        AX_CHECK(adTole && adUvTol && pzFace && pzCurve && pzUvCurve && pzSurf);
        double adSurfTolUv[2] = {0, 0}, dUvLen = 0.0;
        ax_GetSurfTolCoincUv(adTole, pzSurf, adSurfTolUv);
        ax_CalcUVPrmLenFor3DLength(pzSurf, dTol, &dUvLen);
        st_SsiFaceLoopData zFace;
        // This exit also returns 0, so the caller must preset both outputs to tell it from a
        // finished search.
        if (!st_PrepareSsiFaceLoopData(adTole, adSurfTolUv, pzFace, &zFace))
            return 0;
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        double adUvBox[4] = {0, 0, 0, 0};
        if (nwBoxNbs2(&zTol, pzUvCurve, 2, adUvBox, adUvBox + 2) != 0)
            AX_RAISE("nwBoxNbs2");
        // Minima sit at 0 and 1, maxima at 2 and 3, so i pairs the two ends of one parameter
        // direction.
        for (int i = 0; i < 2; ++i) {
            adUvBox[i] -= adSurfTolUv[i];
            adUvBox[2 + i] += adSurfTolUv[i];
        }
        std::vector<st_SsiBreakData> vzBreak;
        std::vector<AX_ELEMENT*> vpzEdge;
        st_CollectEdgesInFaceDuplicatedWithExtCurve(adTole, dTol, adUvTol, adSurfTolUv, dUvLen, zFace, pzSurf,
                                                    pzCurve, pzUvCurve, adUvBox, &vzBreak, &vpzEdge);
        AX_ELEMENT** ap = nullptr;
        // An empty result keeps ap null instead of requesting a block of size zero.
        if (!vpzEdge.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vpzEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            ap = static_cast<AX_ELEMENT**>(pv);
            std::copy(vpzEdge.begin(), vpzEdge.end(), ap);
        }
        *pnEdgeDuplicate = static_cast<int>(vpzEdge.size());
        *papzEdgeDuplicate = ap;
        return 0;
    });
}
