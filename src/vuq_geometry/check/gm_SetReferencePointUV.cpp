/*
 * Settles which end of a closed parameter range a point on the seam belongs to. The point's (u, v)
 * is taken from the caller or found by projection, and the surface is then classed as open or
 * closed in each direction. Where a closed direction has the parameter near an end, the sign of
 * the reference direction against the surface derivative picks the start or the end. u is settled
 * first and the v step evaluates with the result.
 */
#include "vuq_geometry/check/gm_SetReferencePointUV.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_eval.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

enum : int { GM_OPEN = 0, GM_CLOSED = 1, GM_PERIODIC = 2 };

// A periodic direction has a seam as well, so it is treated like a closed one.
bool st_IsClosed(int iStatus) { return iStatus == GM_CLOSED || iStatus == GM_PERIODIC; }

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double st_Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

} // namespace

int gm_SetReferencePointUV(const double adTol[3], double dTol, const double adPoint[3], const double adRefDir[3],
                           NF_SURFACE* pzSurface, const double* adUVIn, double adUVOut[2])
{
    const char* const acName = "gm_SetReferencePointUV";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || adPoint == nullptr || adRefDir == nullptr || pzSurface == nullptr ||
            adUVOut == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adP[3];
        if (adUVIn != nullptr) {
            // Given parameters are used as they are: adP is evaluated from them and adPoint is not
            // compared with it.
            if (nfGtPtVc(&zTol, 0, adUVIn[0], adUVIn[1], pzSurface, adP, nullptr, nullptr) != 0)
                return ax_Fail(acName, 12, "nfGtPtVc");
            adUVOut[0] = adUVIn[0];
            adUVOut[1] = adUVIn[1];
        } else {
            double u = 0.0, v = 0.0;
            if (ax_stptos(pzSurface, adPoint, adP, &u, &v, nullptr) != 0)
                return ax_Fail(acName, 11, "ax_stptos");
            adUVOut[0] = u;
            adUVOut[1] = v;
        }
        int iU = GM_OPEN, iV = GM_OPEN;
        if (gm_CheckNbfOpnCls(adTol, dTol, pzSurface, &iU, &iV) != 0)
            return ax_Fail(acName, 21, "gm_CheckNbfOpnCls");
        // Without a closed direction there is no seam, and the parameters stay as found.
        if (!st_IsClosed(iU) && !st_IsClosed(iV))
            return 0;
        double dUvTol = 0.0;
        if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
            return ax_Fail(acName, 22, "ax_GetModelUVTolerance");
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 23, "gm_GetSurfParamRange");
        const double u = adUVOut[0], v = adUVOut[1];
        if (st_IsClosed(iU) && (std::fabs(u - u0) <= dUvTol || std::fabs(u - u1) <= dUvTol)) {
            double adS[3], adSu[3];
            // Derivative order 1 asks for the u derivative at the start of the range, whichever
            // end the point was near.
            if (nfGtPtVc(&zTol, 1, u0, v, pzSurface, adS, adSu, nullptr) != 0)
                return ax_Fail(acName, 41, "nfGtPtVc");
            // Being near in parameter is not enough, the seam point must also coincide with adP.
            // For a range 0 to 1, a direction against adSu leads to values just below 1, so u
            // becomes 1; along adSu, or at a right angle to it, u becomes 0.
            if (st_Dist(adS, adP) <= adTol[0])
                adUVOut[0] = st_Dot(adRefDir, adSu) < 0.0 ? u1 : u0;
        }
        if (st_IsClosed(iV) && (std::fabs(v - v0) <= dUvTol || std::fabs(v - v1) <= dUvTol)) {
            double adS[3], adSv[3];
            // Order 2 asks for the v derivative, at the u that the step above may have moved.
            if (nfGtPtVc(&zTol, 2, adUVOut[0], v0, pzSurface, adS, nullptr, adSv) != 0)
                return ax_Fail(acName, 42, "nfGtPtVc");
            if (st_Dist(adS, adP) <= dTol)
                adUVOut[1] = st_Dot(adRefDir, adSv) < 0.0 ? v1 : v0;
        }
        return 0;
    });
}
