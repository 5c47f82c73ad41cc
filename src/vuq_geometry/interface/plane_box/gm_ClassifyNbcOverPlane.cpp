/*
 * Works in two passes. Control points come first: the two end ones are taken as points of the
 * curve and settle a side, inner ones only put it in doubt, and a side that none reaches is ruled
 * out, as a curve with positive weights stays in the hull of its control points. The curve is
 * sampled only if a side the caller asked for is still in doubt. Doubt that no sample confirms is
 * reported as 0.
 */
#include "vuq_geometry/interface/plane_box/gm_ClassifyNbcOverPlane.h"

#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <memory>

namespace {

// Hands the sampled parameters back to ax_free, which wants the address of a pointer.
struct ParamsRelease {
    void operator()(double* p) const { ax_free(reinterpret_cast<void**>(&p)); }
};

// Side states: 0 nothing beyond, 1 only an inner control point (tentative),
// 2 the curve itself.
void st_Mark(int* piState, bool bSure)
{
    // A sure mark replaces a tentative one and is never lowered again, so the order of the control
    // points does not matter.
    if (bSure)
        *piState = 2;
    else if (*piState == 0)
        *piState = 1;
}

} // namespace

int gm_ClassifyNbcOverPlane(const double adTol[3], double dDist, NW_CURVE* pzCurve, const double adPlanePnt[3],
                            const double adNormal[3], int* piAbove, int* piBelow)
{
    static const char* const acName = "gm_ClassifyNbcOverPlane";
    return KxuLogReturn(acName, 99, __FILE__, __LINE__, [&]() -> int {
        if (adTol == nullptr || pzCurve == nullptr || adPlanePnt == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        const double Z = adTol[1];
        // The negated form also refuses a NaN distance.
        if (!(Z < dDist))
            throw KxuRuntimeError("adTol[1] < dTolCheck", __FILE__, __LINE__);
        auto st_Signed = [&](const double* adP) {
            // With a score of 0 for each point neither side is reached, and both outputs become 0.
            if (adNormal == nullptr)
                return 0.0;
            // The normal's length scales this value: a point 1 above the plane scores 2 with the
            // normal (0, 0, 2), so dDist is a true distance only for a unit normal.
            return (adP[0] - adPlanePnt[0]) * adNormal[0] + (adP[1] - adPlanePnt[1]) * adNormal[1] +
                   (adP[2] - adPlanePnt[2]) * adNormal[2];
        };
        int32_t iOrder = 0, nCpt = 0, nKnot = 0;
        if (nwGetInt(pzCurve, &iOrder, &nCpt, &nKnot) != 0)
            throw KxuRuntimeErrorWithMsg("nwGetInt", __FILE__, __LINE__);
        if (!(0 < nCpt))
            throw KxuRuntimeError("0 < nCpt", __FILE__, __LINE__);
        int iAbove = 0, iBelow = 0;
        for (int i = 0; i < nCpt; ++i) {
            double adP[3];
            if (ac_GetNbcCptOrd(Z, pzCurve, i, adP) != 0)
                throw KxuRuntimeErrorWithMsg("ac_GetNbcCptOrd", __FILE__, __LINE__);
            const double s = st_Signed(adP);
            const bool bEnd = i == 0 || i == nCpt - 1;
            if (s > dDist)
                st_Mark(&iAbove, bEnd);
            if (s < -dDist)
                st_Mark(&iBelow, bEnd);
        }
        // Heights 1, -3, 1 with dDist 0.1 settle above by the ends and leave below in doubt; the
        // quadratic dips to -1 at t = 0.5, so samples there confirm it. With -1 in the middle it
        // only touches 0, and below stays 1.
        if ((iAbove == 1 && piAbove != nullptr) || (iBelow == 1 && piBelow != nullptr)) {
            const int nPerSpan = pzCurve->ratflg != 0 ? 3 * iOrder : iOrder;
            int nParam = 0;
            double* pdParam = nullptr;
            if (gm_SamplePointsOnCurve(Z, pzCurve, nPerSpan, &nParam, &pdParam) != 0)
                throw KxuRuntimeErrorWithMsg("gm_SamplePointsOnCurve", __FILE__, __LINE__);
            std::unique_ptr<double, ParamsRelease> pzGuard(pdParam);
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            // The end samples are skipped because the end control points have already judged them,
            // and the loop stops once no side is in doubt.
            for (int i = 1; i < nParam - 1 && (iAbove == 1 || iBelow == 1); ++i) {
                double adP[3];
                if (nwGtPtVc(&zTol, 0, pdParam[i], pzCurve, adP, nullptr, nullptr) != 0)
                    throw KxuRuntimeErrorWithMsg("nwGtPtVc", __FILE__, __LINE__);
                const double s = st_Signed(adP);
                if (s > dDist && iAbove == 1)
                    iAbove = 2;
                if (s < -dDist && iBelow == 1)
                    iBelow = 2;
            }
        }
        if (piAbove != nullptr)
            *piAbove = iAbove == 2 ? 1 : 0;
        if (piBelow != nullptr)
            *piBelow = iBelow == 2 ? 1 : 0;
        return 0;
    });
}
