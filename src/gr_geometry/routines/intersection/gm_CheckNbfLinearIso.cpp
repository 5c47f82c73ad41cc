/*
 * Decides whether a NURBS surface consists of straight lines in one parameter direction and, on
 * request, how short and long those lines get. The control net is tried first: if each of its rows
 * in that direction is straight, the answer is yes without building a curve. Otherwise iso-curves
 * are extracted at sampled parameters of the other direction and tested one after the other until
 * one is bent. The sampled parameters also serve the length range, so they are computed before
 * either test and held until the function returns.
 */
#include "gr_geometry/routines/intersection/gm_CheckNbfLinearIso.h"

#include "gr_geometry/routines/evaluation/ax_CheckOneSegCurveLengthIsSmall.h"
#include "gr_geometry/routines/intersection/gr_CalcDistBetweenTwoLines.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_SamplePointsOnSurface.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const char* const s_acFile = "gr_geometry/gm_CheckNbfLinearIso";

// A straight net is sufficient but not necessary, so *piStraight 0 with return 0 only means that
// the net does not settle the question; the caller then goes on to the iso-curves. adTol is read
// without a check here, so the caller must have refused a null one.
int st_CheckNbfLinearByControlPoints(const double adTol[3], const NF_SURFACE* pzSurface, int iDir, int* piStraight)
{
    const char* const acName = "st_CheckNbfLinearByControlPoints";
    if (piStraight == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *piStraight = 0;
    if (iDir != 0 && iDir != 1) {
        gr_ErrorPush(acName, 2, "invalid direction", s_acFile, __LINE__);
        return 2;
    }
    int n = 0, m = 0;
    if (const int iRc = ac_GetNbfNumCpt(pzSurface, iDir, &n)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfNumCpt", s_acFile, __LINE__);
        return 11;
    }
    // With two control points per row there is no inner point that could leave the line, so the
    // answer is given before any point is read.
    if (n == 2) {
        *piStraight = 1;
        return 0;
    }
    // m counts the rows, that is, the control points of the other direction.
    if (const int iRc = ac_GetNbfNumCpt(pzSurface, 1 - iDir, &m)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfNumCpt", s_acFile, __LINE__);
        return 12;
    }
    const double dUnder = adTol[1], dFit = adTol[2];
    // Index of control point k on line l of the direction.
    const auto Cpt = [&](int k, int l, double a[3]) {
        return iDir == 0 ? ac_GetNbfCptOrd(dUnder, pzSurface, k, l, a) : ac_GetNbfCptOrd(dUnder, pzSurface, l, k, a);
    };
    // Each row is measured against the line through its own first and last point, so the rows may
    // point in different directions, as in a trapezoid.
    for (int l = 0; l < m; ++l) {
        double a0[3], a1[3];
        if (const int iRc = Cpt(0, l, a0)) {
            gr_ErrorPush(acName, iRc, "ac_GetNbfCptOrd", s_acFile, __LINE__);
            return 21;
        }
        if (const int iRc = Cpt(n - 1, l, a1)) {
            gr_ErrorPush(acName, iRc, "ac_GetNbfCptOrd", s_acFile, __LINE__);
            return 22;
        }
        // The end points define the line and are skipped: n = 4 tests k = 1 and 2.
        for (int k = 1; k + 1 < n; ++k) {
            double p[3], d = 0.0;
            if (const int iRc = Cpt(k, l, p)) {
                gr_ErrorPush(acName, iRc, "ac_GetNbfCptOrd", s_acFile, __LINE__);
                return 31;
            }
            if (const int iRc = gr_CalcDistFromPointToLine2(dUnder, a0, a1, p, nullptr, nullptr, nullptr, &d)) {
                gr_ErrorPush(acName, iRc, "gr_CalcDistFromPointToLine2", s_acFile, __LINE__);
                return 41;
            }
            // One point too far off settles the net as not straight, and *piStraight still holds
            // its 0. A distance of exactly adTol[2] passes.
            if (d > dFit)
                return 0;
        }
    }
    *piStraight = 1;
    return 0;
}

} // namespace

int gm_CheckNbfLinearIso(const double adTol[3], NF_SURFACE* pzSurface, int iDir, int nDensity, int* piStraight,
                         double adRange[2])
{
    const char* const acName = "gm_CheckNbfLinearIso";
    if (piStraight == nullptr || adTol == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *piStraight = 0;
    // Cleared before the direction is checked, so the range reads 0, 0 after a refused direction,
    // a later failure or a bent line. It is filled only after all end points were evaluated.
    if (adRange != nullptr)
        adRange[0] = adRange[1] = 0.0;
    if (iDir != 0 && iDir != 1) {
        gr_ErrorPush(acName, 2, "invalid direction", s_acFile, __LINE__);
        return 2;
    }
    // The samples lie in the direction that is held fixed: for iDir 0 the density goes to v and
    // the v parameters come back, for iDir 1 the same with u. This runs even when the net later
    // proves straight, so a refused density gives 11 for such a surface too.
    int32_t nS = 0;
    double* adS = nullptr;
    const int iSampleRc = iDir == 0
                              ? gr_SamplePointsOnSurface(adTol, pzSurface, 0, 0, nDensity, nullptr, nullptr, &nS, &adS)
                              : gr_SamplePointsOnSurface(adTol, pzSurface, 0, nDensity, 0, &nS, &adS, nullptr, nullptr);
    if (iSampleRc != 0) {
        gr_ErrorPush(acName, iSampleRc, "gr_SamplePointsOnSurface", s_acFile, __LINE__);
        return 11;
    }
    // From here on each return has to pass through Done, or the sample array leaks.
    const auto Done = [&](int iRc) {
        ts_free(reinterpret_cast<void**>(&adS));
        return iRc;
    };
    // The range of iDir itself, needed only for the end points of the lines further down.
    double t0 = 0.0, t1 = 0.0;
    if (const int iRc = ac_GetNbfStartParam(pzSurface, iDir, &t0)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfStartParam", s_acFile, __LINE__);
        return Done(12);
    }
    if (const int iRc = ac_GetNbfEndParam(pzSurface, iDir, &t1)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfEndParam", s_acFile, __LINE__);
        return Done(13);
    }
    int iNet = 0;
    if (const int iRc = st_CheckNbfLinearByControlPoints(adTol, pzSurface, iDir, &iNet)) {
        gr_ErrorPush(acName, iRc, "st_CheckNbfLinearByControlPoints", s_acFile, __LINE__);
        return Done(21);
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (iNet == 0) {
        for (int32_t i = 0; i < nS; ++i) {
            NW_CURVE* pzIso = nullptr;
            // Direction 0 holds v fixed (flag 2), direction 1 holds u fixed (flag 1).
            const int iRc = iDir == 0 ? nfNbsUvv(&zTol, 2, 0.0, adS[i], pzSurface, &pzIso)
                                      : nfNbsUvv(&zTol, 1, adS[i], 0.0, pzSurface, &pzIso);
            // A missing curve counts as a failure even when the return code is 0, since the steps
            // below need one.
            if (iRc != 0 || pzIso == nullptr) {
                nwFreNbs(&pzIso);
                gr_ErrorPush(acName, iRc, "nfNbsUvv", s_acFile, __LINE__);
                return Done(31);
            }
            double dLen = 0.0;
            if (const int iRc2 = gr_CalculateCurveLengthByPassPoints(adTol, pzIso, &dLen)) {
                nwFreNbs(&pzIso);
                gr_ErrorPush(acName, iRc2, "gr_CalculateCurveLengthByPassPoints", s_acFile, __LINE__);
                return Done(23);
            }
            // A curve no longer than adTol[0], such as an iso-line shrunk to a point, counts as
            // straight and is not handed to the line test.
            int iLine = 1;
            if (dLen > adTol[0]) {
                if (const int iRc2 = nwApNbLn(&zTol, adTol[2], pzIso, &iLine, nullptr)) {
                    nwFreNbs(&pzIso);
                    gr_ErrorPush(acName, iRc2, "nwApNbLn", s_acFile, __LINE__);
                    return Done(33);
                }
            }
            // Freed before the verdict is looked at, so the early return for a bent line leaves no
            // curve behind.
            nwFreNbs(&pzIso);
            if (iLine == 0)
                return Done(0);
        }
    }
    *piStraight = 1;
    if (adRange != nullptr) {
        double dMin = 0.0, dMax = 0.0;
        // Base of the codes for the end points: 31 and 32 for the start and end in direction 0, 33
        // and 34 in direction 1.
        const int iBase = iDir == 0 ? 31 : 33;
        for (int32_t i = 0; i < nS; ++i) {
            double a[3], b[3];
            // The ends of line i: for iDir 0 they are (t0, adS[i]) and (t1, adS[i]), for iDir 1
            // (adS[i], t0) and (adS[i], t1).
            const double ua = iDir == 0 ? t0 : adS[i], va = iDir == 0 ? adS[i] : t0;
            const double ub = iDir == 0 ? t1 : adS[i], vb = iDir == 0 ? adS[i] : t1;
            // *piStraight was already set to 1, so a failed evaluation has to take it back to 0
            // before returning.
            if (const int iRc = nfGtPtVc(&zTol, 0, ua, va, pzSurface, a, nullptr, nullptr)) {
                *piStraight = 0;
                gr_ErrorPush(acName, iRc, "nfGtPtVc", s_acFile, __LINE__);
                return Done(iBase);
            }
            if (const int iRc = nfGtPtVc(&zTol, 0, ub, vb, pzSurface, b, nullptr, nullptr)) {
                *piStraight = 0;
                gr_ErrorPush(acName, iRc, "nfGtPtVc", s_acFile, __LINE__);
                return Done(iBase + 1);
            }
            const double d = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                       (a[2] - b[2]) * (a[2] - b[2]));
            // The first line seeds both values; starting from the initial 0.0 would pin the
            // minimum at 0.
            dMin = i == 0 ? d : std::min(dMin, d);
            dMax = i == 0 ? d : std::max(dMax, d);
        }
        adRange[0] = dMin;
        adRange[1] = dMax;
    }
    return Done(0);
}
