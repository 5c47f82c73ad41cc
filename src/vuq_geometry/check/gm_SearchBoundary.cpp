#include "vuq_geometry/check/gm_SearchBoundary.h"

#include "vuq_geometry/check/st_CurveFoot.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

int gm_SearchBoundary(const double adTol[3], NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piBoundary,
                      double* pdDist)
{
    static const char* const NAME = "gm_SearchBoundary";
    if (pzSurface == nullptr || adTol == nullptr)
        return erPush(NAME, 1, "No input NURBS surface ?"), 1;
    if (pzCurve == nullptr || pzCurve->ncpnt < 1 || piBoundary == nullptr || pdDist == nullptr)
        return erPush(NAME, 2, "No input NURBS curve ?"), 2;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double t0 = pzCurve->knot[pzCurve->mord - 1], t1 = pzCurve->knot[pzCurve->ncpnt];
    double aadP[3][3];
    for (int i = 0; i < 3; ++i)
        if (nwGtPtVc(&zTol, 0, t0 + 0.5 * i * (t1 - t0), pzCurve, aadP[i], nullptr, nullptr) != 0)
            return erPush(NAME, 4, "err in ap_CheckApxDist()."), 4;
    *piBoundary = -1;
    *pdDist = 0.0;
    double dBestSum = -1.0;
    for (int iBoundary = 1; iBoundary <= 4; ++iBoundary) {
        NW_CURVE* pzBnd = nullptr;
        int iDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, iBoundary, &pzBnd, &iDegen) != 0 || pzBnd == nullptr)
            return erPush(NAME, 3, "nfEdgeCv"), 3;
        if (iDegen != 0)
            continue;
        vuq::st_CurveFoot zFoot;
        if (!zFoot.Init(zTol, pzBnd))
            return erPush(NAME, 4, "err in ap_CheckApxDist()."), 4;
        double dSum = 0.0, dMax = 0.0;
        for (const auto& p : aadP) {
            double t = 0.0, d = 0.0;
            if (!zFoot.Foot(p, &t, &d))
                return erPush(NAME, 4, "err in ap_CheckApxDist()."), 4;
            dSum += d;
            dMax = std::max(dMax, d);
        }
        if (dBestSum < 0.0 || dSum < dBestSum) {
            dBestSum = dSum;
            *piBoundary = iBoundary;
            *pdDist = dMax;
        }
    }
    return 0;
}
