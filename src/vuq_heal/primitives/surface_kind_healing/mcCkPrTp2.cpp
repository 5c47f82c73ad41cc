/*
 * Tells how surface A lies against one side of surface B by sampling that side and projecting each
 * sample onto A. The side's iso-curve only supplies the order and knots that space the samples;
 * points and cross derivatives are evaluated on B itself. Each projection starts from the foot
 * parameters of the one before, so the samples have to be taken in order along the side. Both
 * outputs are written only after the whole side has been walked, and a failure leaves them as they
 * were.
 */
#include "vuq_heal/primitives/surface_kind_healing/mcCkPrTp2.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr const char* kName = "mcCkPrTp2";
}

int hl_IsoCurveOfBndFlag(const double adTol[3], NF_SURFACE* pzSurface, int iFlag, NW_CURVE** ppzIso)
{
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    // The domain runs from knot order - 1 to the knot indexed by the control point count: with
    // order 4 and 5 control points, from uknot[3] to uknot[5].
    const double u0 = pzSurface->uknot[pzSurface->uord - 1], u1 = pzSurface->uknot[pzSurface->ucpnt];
    const double v0 = pzSurface->vknot[pzSurface->vord - 1], v1 = pzSurface->vknot[pzSurface->vcpnt];
    // Flags 1, 2 hold v at its start or end (the curve runs along u).
    const int iDir = iFlag <= 2 ? 2 : 1;
    // The flag is not range-checked here: above 4 it would give the side at u0, below 1 the one at
    // v0, so callers must pass 1 to 4.
    const double u = iFlag == 4 ? u1 : u0, v = iFlag == 2 ? v1 : v0;
    return nfNbsUvv(&zTol, iDir, u, v, pzSurface, ppzIso);
}

int mcCkPrTp2(const double adTol[3], NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB, int iSide, int* piRelation,
              double* pdDist)
{
    if (adTol == nullptr || pzSurfA == nullptr || pzSurfB == nullptr || piRelation == nullptr || pdDist == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    if (iSide < 1 || iSide > 4)
        return ax_Fail(kName, 2, "illegal side");
    double dTol = 0.0;
    if (const int iRc = ax_GetTolByIndex(11, &dTol))
        return ax_Fail(kName, iRc * 100 + 13, "ax_GetTolByIndex");
    if (adTol[1] > dTol)
        dTol = adTol[2];
    na::CurveHolder zIso;
    if (const int iRc = hl_IsoCurveOfBndFlag(adTol, pzSurfB, iSide, zIso.Out()); iRc != 0 || zIso.Get() == nullptr)
        return ax_Fail(kName, (iRc != 0 ? iRc : 1) * 100 + 3, "nfNbsUvv");
    const int k = zIso.Get()->mord;
    int nKnot = 0;
    double* adKnot = nullptr;
    if (const int iRc = gm_GetNbcKnots(adTol[1], zIso.Get(), &nKnot, &adKnot))
        return ax_Fail(kName, iRc * 100 + 6, "gm_GetNbcKnots");
    const std::vector<double> vKnot(adKnot, adKnot + std::max(nKnot, 0));
    void* pv = adKnot;
    ax_free(&pv);
    if (vKnot.size() < 2)
        return ax_Fail(kName, 106, "gm_GetNbcKnots");

    // The walk of projections onto A starts near the side's start.
    double adPoint[3], adFoot[3], u = 0.0, v = 0.0, dDist = 0.0;
    // One sampling step into the first span: for order 4 and knots 0 and 1 this is 0.125.
    const double t0 = vKnot[0] + (vKnot[1] - vKnot[0]) / (2.0 * k);
    if (const int iRc = nwCvVect(zIso.Get(), t0, 0, adPoint, nullptr))
        return ax_Fail(kName, iRc * 100 + 11, "nwCvVect");
    if (const int iRc = ax_stptos(pzSurfA, adPoint, adFoot, &u, &v, &dDist))
        return ax_Fail(kName, iRc * 100 + 7, "ax_stptos");

    const double b0 = iSide <= 2 ? pzSurfB->vknot[pzSurfB->vord - 1] : pzSurfB->uknot[pzSurfB->uord - 1];
    const double b1 = iSide <= 2 ? pzSurfB->vknot[pzSurfB->vcpnt] : pzSurfB->uknot[pzSurfB->ucpnt];
    const double dFixed = (iSide == 1 || iSide == 3) ? b0 : b1;
    int iRelation = HL_SIDE_ON_A, iLastSign = 0;
    bool bFound = false;
    double dMax = 0.0;
    // Order 4 gives 8 steps a span: knots 0, 1, 2 make 8 samples in the first span and 9 in the
    // last, 17 in all.
    const int nStep = 2 * k;
    for (size_t i = 0; i + 1 < vKnot.size(); ++i)
        for (int j = 0; j <= nStep; ++j) {
            if (j == nStep && i + 2 < vKnot.size())
                continue;  // the next span starts there
            const double t = std::min(vKnot[i] + (vKnot[i + 1] - vKnot[i]) * j / nStep, vKnot.back());
            const double su = iSide <= 2 ? t : dFixed, sv = iSide <= 2 ? dFixed : t;
            double adS[3], adSu[3], adSv[3];
            if (const int iRc = nfSfVect(pzSurfB, su, sv, 3, adS, adSu, adSv))
                return ax_Fail(kName, iRc * 100 + 9, "nfSfVect");
            // Out of B across the side.
            const double* adCross = iSide <= 2 ? adSv : adSu;
            // The derivative points towards growing parameters, so at a minimum side the way out
            // of B is its negative.
            const double dSign = (iSide == 1 || iSide == 3) ? -1.0 : 1.0;
            const double dLen = std::sqrt(adCross[0] * adCross[0] + adCross[1] * adCross[1] + adCross[2] * adCross[2]);
            if (dLen <= std::max(adTol[1], 1e-15))
                return ax_Fail(kName, 12, "degenerate direction");
            double uu = u, vv = v;
            int iStatus = 0;
            if (const int iRc = gm_SfPrp1(pzSurfA, adS, u, v, adFoot, &uu, &vv, &dDist, &iStatus))
                return ax_Fail(kName, iRc * 100 + 10, "gm_SfPrp1");
            u = uu, v = vv;
            // Taken before the tolerance test, so a distance is reported for a side that lies on A
            // as well.
            dMax = std::max(dMax, dDist);
            if (dDist <= dTol)
                continue;
            // Cosine of the angle between the way to A and the way out of B. On side 2 with adSv
            // (0, 2, 0), a foot 0.5 away in -y gives -1, so A lies inside.
            double dM = 0.0;
            for (int c = 0; c < 3; ++c)
                dM += (adFoot[c] - adS[c]) / dDist * dSign * adCross[c] / dLen;
            const int iSign = std::fabs(dM) < adTol[0] * 0.01 ? 0 : (dM > 0 ? 1 : -1);
            if (!bFound) {
                bFound = true;
                iRelation = iSign <= 0 ? HL_SIDE_INSIDE : HL_SIDE_BEYOND;
            } else if (iSign != 0 && iLastSign != 0 && iSign != iLastSign) {
                // Samples on A or with sign 0 leave iLastSign alone, so a change of side is
                // noticed across them; once set, this result stays.
                iRelation = HL_SIDE_CROSSED;
            }
            if (iSign != 0)
                iLastSign = iSign;
        }
    *piRelation = iRelation;
    *pdDist = dMax;
    return 0;
}
