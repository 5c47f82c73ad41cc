/*
 * Decides whether a curve passes over a seam of a closed surface. The closed directions give the
 * candidate seam curves, and each is intersected with the curve; a hit counts when neither end of
 * the curve lies on that seam. The first seam that counts ends the search. Distances are judged
 * against model tolerance 0, while the caller's tolerances steer the geometry calls.
 */
#include "vuq_topology/face_extension/ax_ConnectTrimmingVertices.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/zb/er_stack.h"

#include <vector>

int ax_IsCurveCrossingSeamOfNbf(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pzCurve,
                                bool* pbIsCrossingSeam)
{
    static const char* const NAME = "ax_IsCurveCrossingSeamOfNbf";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(pbIsCrossingSeam);
        *pbIsCrossingSeam = false;
        double D = 0;
        if (ax_GetTolByIndex(0, &D) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, D, pzSurface, &iU, &iV) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");
        // The seams: the low-end boundary of each closed direction.
        std::vector<NW_CURVE*> vpzSeam;
        // Pairs the closed flag of a direction with the number of its low-end boundary: 1 for u, 3
        // for v.
        for (const auto& z : {std::make_pair(iU, 1), std::make_pair(iV, 3)}) {
            if (z.first != 1 && z.first != 2)
                continue;
            NW_CURVE* pzSeam = nullptr;
            int iDegen = 0;
            if (ac_GetNbfBndCrv(pzSurface, z.second, &pzSeam, &iDegen) != 0)
                AX_RAISE("ac_GetNbfBndCrv");
            // A boundary collapsed to a point is a pole, which a curve cannot cross as it would a
            // seam.
            if (pzSeam != nullptr && iDegen == 0)
                vpzSeam.push_back(pzSeam);
        }
        // An open surface is answered here, before the curve is looked at.
        if (vpzSeam.empty())
            return 0;
        double adTerm[2][3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, adTerm[0], adTerm[1], nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        for (NW_CURVE* pzSeam : vpzSeam) {
            IT_CC_RESULT zRes;
            itInitCCResult(&zRes);
            // A failed intersection is logged and the next seam tried, so it does not fail the
            // whole call.
            if (itCrvCrv(&zTol, D, 1, pzCurve, pzSeam, &zRes) != 0) {
                ax_Warn(NAME, 0, "itCrvCrv");
                continue;
            }
            // Written as a negation so that a distance that is not a number is skipped too; a
            // distance of exactly D is no hit either.
            if (!(zRes.dist < D))
                continue;
            // A touch at one of the curve's own ends is no crossing.
            bool bEndOnSeam = false;
            for (const double* adPoint : adTerm) {
                double dDist = 0;
                if (ax_cvprp0(adTol, adTol[0], pzSeam, adPoint, nullptr, nullptr, &dDist) != 0) {
                    ax_Warn(NAME, 0, "ax_cvprp0");
                    continue;
                }
                if (dDist < D)
                    bEndOnSeam = true;
            }
            if (!bEndOnSeam) {
                *pbIsCrossingSeam = true;
                return 0;
            }
        }
        return 0;
    });
}
